#include "content/scenes/level2.h"

#include "campaign/story/level_intro.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"

namespace {

/// Where the intro leaves the player: inside the open entrance, facing north along the lobby.
constexpr Vec3 start{0, hastane::groundFloor, -32};
/// The shop's guns wait in two rows either side of the start, along z.
constexpr Vec3 shopRow{-5.5f, hastane::groundFloor, -37};
constexpr Vec3 ownShopRow{5.5f, hastane::groundFloor, -37};

/// Cold and dark, the fog the blue-green of the city's haze; the moon comes in low from the
/// south-west. Inside, the tubes do the lighting.
const level::Atmosphere night{
    .sky = "Gok/GeceSehir",
    .fog = {0.05f, 0.09f, 0.1f},
    .fogDensity = 0.018f,
    .ambientSky = {0.26f, 0.34f, 0.36f},
    .ambientEquator = {0.18f, 0.23f, 0.23f},
    // Ceilings face the ground: lit by it, they would go black under the tubes.
    .ambientGround = {0.17f, 0.2f, 0.19f},
    .sun = {0.55f, 0.7f, 0.9f},
    .sunIntensity = 0.35f,
    .sunAngles = {38, 30, 0},
};

/// The hospital's own fly-through is the intro's default: over the forecourt to the sign, through
/// the open entrance and into the lobby.
void addIntro()
{
    Object::create("LevelIntro")->add<LevelIntro>()->oyuncuBaslangic = start;
}

}  // namespace

void buildLevel2()
{
    level::LevelKit kit("Hastane", night);
    kit.trimWith(level::Surface::Concrete);
    addPlayable({
        .start = start,
        .startYaw = 0,
        .viewDistance = 260,
        .music = "Muzik/Level2",
        .ambiyans = Ambiyans::Tur::Hastane,
        .surfaceSteps = true,
        // Each storey is photographed from under its own ceiling.
        .hud = {.mapMin = {-40, -60},
                .mapSize = 106,
                .mapCameraHeight = 3.5f,
                .mapWindow = 50,
                .mapStoreys = {hastane::groundFloor, hastane::upperFloor}},
    });
    addChapterStart(kit, shopRow, ownShopRow);
    addIntro();
    hastane::buildPlan(kit);
    hastane::buildFights(kit);
    kit.finish();
}
