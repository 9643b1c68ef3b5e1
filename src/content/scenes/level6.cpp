#include "content/scenes/level6.h"

#include "campaign/chapter6/level6_hedef_rehberi.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"

using namespace sehir;

namespace {

/// A grey dusk over the city, the court's rift of time glowing cyan and gold in the north.
const level::Atmosphere city{
    .sky = "Gok/SehirAksami",
    .fog = {0.5f, 0.52f, 0.54f},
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
    level::LevelKit kit("L6_Sehir", city);
    addPlayable({
        .start = {9, 0.05f, 6},
        .startYaw = 0,
        .viewDistance = 300,
        .music = "Muzik/Level6",
        .ambiyans = Ambiyans::Tur::Sehir,
        .surfaceSteps = true,
        .hud = {.mapMin = {cityMin.x, cityMin.y},
                .mapSize = cityMax.x - cityMin.x,
                .mapCameraHeight = 80,
                .mapWindow = 88},
    });
    buildPlan(kit);
    buildDiner(kit);
    buildFights(kit);
    buildSquare(kit);
    // After the city, whose subway ceiling it keeps out of the map's picture.
    Object::create("L6HedefRehberi")->add<Level6HedefRehberi>();
    kit.finish();
}
