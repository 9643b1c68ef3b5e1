#include "content/levels/level_kit.h"
#include "content/scenes/level6.h"

using namespace level;
using namespace sehir;

void sehir::buildFights(LevelKit& /*kit*/) {}
