// The city, from the diner on the main street east to the crossroads, north to the subway's
// mouth, under the blocked avenue and up into the park before the clock-tower square.

#include "content/levels/level_kit.h"
#include "content/scenes/level6.h"

using namespace level;
using namespace sehir;

void sehir::buildPlan(LevelKit& kit)
{
    kit.floor({cityMin.x, cityMin.y}, {cityMax.x, cityMax.y}, 0, Surface::Asphalt);
}
