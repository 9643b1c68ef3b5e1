#include "content/scenes/level6.h"

#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"

using namespace sehir;

namespace {

/// A grey afternoon over the city, the air faintly cyan with the court's time.
const level::Atmosphere city{
    .fog = {0.62f, 0.68f, 0.72f},
    .fogDensity = 0.006f,
    .ambientSky = {0.62f, 0.68f, 0.74f},
    .ambientEquator = {0.5f, 0.52f, 0.54f},
    .ambientGround = {0.26f, 0.25f, 0.24f},
    .sun = {1, 0.94f, 0.84f},
    .sunIntensity = 1.1f,
    .sunAngles = {42, 130, 0},
};

}  // namespace

void buildLevel6()
{
    level::LevelKit kit("Sehir", city);
    addPlayable({
        .start = {9, 0.05f, 6},
        .startYaw = 0,
        .viewDistance = 300,
        .surfaceSteps = true,
        .hud = {.mapMin = {cityMin.x, cityMin.y},
                .mapSize = cityMax.x - cityMin.x,
                .mapCameraHeight = 80,
                .mapWindow = 60},
    });
    buildPlan(kit);
    buildDiner(kit);
    buildFights(kit);
    buildSquare(kit);
    kit.finish();
}
