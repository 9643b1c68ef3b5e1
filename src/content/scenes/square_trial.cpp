#include "content/scenes/square_trial.h"

#include "content/levels/level_kit.h"
#include "content/scenes/level6.h"
#include "content/scenes/playable.h"
#include "player/zincir_kanca.h"

using namespace sehir;

void buildSquareTrial()
{
    // The city's dusk, as the keepers' own yard has it.
    level::LevelKit kit("Meydan", {.sky = "Gok/GeceSehir",
                                   .fog = {0.2f, 0.24f, 0.3f},
                                   .fogDensity = 0.012f,
                                   .ambientSky = {0.45f, 0.52f, 0.62f},
                                   .ambientEquator = {0.34f, 0.36f, 0.4f},
                                   .ambientGround = {0.16f, 0.16f, 0.17f},
                                   .sun = {1, 0.86f, 0.7f},
                                   .sunIntensity = 0.8f,
                                   .sunAngles = {30, 150, 0}});
    // The street before the gate, where its guards stand.
    kit.floor({80, 160}, {170, 275}, 0, level::Surface::Asphalt);
    // By the square the chapter has long given the player the hook.
    ZincirKanca::Acik(true);
    const Ref<Object> player = addPlayable({.start = {squareMouth.x, 0.05f, 168},
                                            .startYaw = 0,
                                            .loadout = {0, 1, 2, 3, 4},
                                            .hud = {.mapMin = {80, 160}, .mapSize = 115}});
    player->getOrAdd<ZincirKanca>();
    // The way up the street to the gate, as the city's own route ends.
    kit.walk({squareMouth.x, 0, 170});
    buildSquare(kit);
    kit.finish();
}
