#include "content/scenes/level1_vitrin.h"

#include "campaign/story/bolum_cikis_karti.h"
#include "campaign/story/onboarding_system.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"

void buildLevel1Vitrin()
{
    level::LevelKit kit("Vitrin");
    vitrin::buildPlan(kit);
    vitrin::buildFights(kit);

    addPlayable({
        .start = {0, 0.05f, -26},
        .startYaw = 0,
        .viewDistance = 320,
        .music = "Muzik/Level1",
        .hud = {.mapMin = {-95, -35}, .mapSize = 195, .mapCameraHeight = 60, .mapWindow = 70},
    });
    Object::create("BolumCikisKarti")->add<BolumCikisKarti>();
    Object::create("Onboarding")->add<OnboardingSystem>();
    kit.finish();
}
