#include "content/scenes/square_trial.h"

#include "content/levels/city.h"
#include "content/levels/level_kit.h"
#include "content/scenes/level6.h"
#include "content/scenes/playable.h"
#include "player/zincir_kanca.h"

using namespace sehir;

void buildSquareTrial()
{
    // The city's dusk, as the keepers' own yard has it.
    level::LevelKit kit("Meydan", level::yardDusk);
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
