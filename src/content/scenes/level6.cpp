#include "content/scenes/level6.h"

#include "campaign/chapter6/level6_hedef_rehberi.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"

using namespace sehir;

namespace {

/// Dusk over the city: the last of the sun low in the west, the streets going blue under a dark
/// sky, so that the lamps, the shops' signs and the court's rift of time, cyan and gold in the
/// north, are the brightest things in view.
const level::Atmosphere city{
    .sky = "Gok/SehirAksami",
    .fog = {0.17f, 0.17f, 0.23f},
    .fogDensity = 0.008f,
    .ambientSky = {0.34f, 0.38f, 0.52f},
    .ambientEquator = {0.3f, 0.27f, 0.32f},
    .ambientGround = {0.13f, 0.12f, 0.14f},
    .sun = {1, 0.6f, 0.4f},
    .sunIntensity = 0.75f,
    .sunAngles = {16, 75, 0},
};

/// The guns bought in the shop lie in the middle of the main street's first block, beyond the reach
/// of its first fights: the diner's opening has no room for them, and a start at the checkpoint
/// passes them too.
constexpr Vec3 shopRow{70, 0, 17.5f};
constexpr Vec3 ownShopRow{70, 0, 22.5f};
constexpr Vec3 shopStep{2.4f, 0, 0};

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
    // Not the level-start hints of the other chapters: the diner's own script opens this one.
    addExitCard();
    addShopGuns(kit, shopRow, ownShopRow, shopStep);
    // After the city, whose subway ceiling it keeps out of the map's picture.
    Object::create("L6HedefRehberi")->add<Level6HedefRehberi>();
    kit.finish();
}
