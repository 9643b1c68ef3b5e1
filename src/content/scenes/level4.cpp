#include "content/scenes/level4.h"

#include "campaign/story/level_intro.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"
#include "platform/render/render.h"
#include "shell/dil.h"

namespace {

/// Inside the necropolis's gate, facing north up the avenue to the plaza and the skull door.
constexpr Vec3 start{0, 0.05f, 0};
/// The shop's guns wait either side of the start, along z.
constexpr Vec3 shopRow{-4.2f, 0, 2};
constexpr Vec3 ownShopRow{4.2f, 0, 2};

/// A cursed night: a cold green fog and ambient, a pale moon, and the curse's lanterns as the
/// brightest things in view. The scene's probes are brightened on load, so the ambient is kept
/// low here.
const level::Atmosphere cursedNight{
    .sky = "Gok/NekropolGecesi",
    .fog = {0.04f, 0.09f, 0.06f},
    .fogDensity = 0.014f,
    .ambientSky = {0.2f, 0.3f, 0.26f},
    .ambientEquator = {0.15f, 0.2f, 0.16f},
    .ambientGround = {0.07f, 0.08f, 0.06f},
    .sun = {0.6f, 0.8f, 0.7f},
    .sunIntensity = 0.5f,
    .sunAngles = {36, 200, 0},
};

/// Moonlight on the bones, so that the dead stand out from the dark soil.
constexpr Color enemyRim{0.6f, 0.85f, 0.7f, 0.45f};

/// From high over the gate, across the graves to the plaza, close over the skull door, and down
/// to the player.
void addIntro()
{
    const Ref<LevelIntro> intro = Object::create("LevelIntro")->add<LevelIntro>();
    intro->oyuncuBaslangic = start;
    intro->sahneler = {
        {.basPos = {0, 18, -7},
         .sonPos = {0, 14, 4},
         .basBakis = {0, 4, 90},
         .sonBakis = {0, 4, 110},
         .sure = 3.4f,
         .metin = Dil::T("KAYIT #0873 - LANETLİ NEKROPOL")},
        {.basPos = {-30, 9, 8},
         .sonPos = {-22, 7, 30},
         .basBakis = {-40, 1, 20},
         .sonBakis = {0, 2, 60},
         .sure = 3.6f,
         .metin = "Kadran bu sefer beni bir mezarlığın ortasına bıraktı.\\nHiç şaşırmadım. "
                  "Artık şaşırmıyorum."},
        {.basPos = {6, 4, 64},
         .sonPos = {2, 3.2f, 74},
         .basBakis = {0, 3.5f, 84},
         .sonBakis = {0, 3.8f, 84},
         .sure = 3.6f,
         .metin = "Kapı üç kafatası istiyor. Tabii ki istiyor.\\nBurada her şey bir şey ister."},
        {.basPos = {0, 5, 14},
         .sonPos = start + Vec3{0, 1.62f, 0},
         .basBakis = {0, 2, 40},
         .sonBakis = start + Vec3{0, 1.6f, 12},
         .sure = 3,
         .metin = ""},
    };
}

}  // namespace

void buildLevel4()
{
    level::LevelKit kit("Nekropol", cursedNight);
    render::globals().set("_ZivoRimRenk", enemyRim);
    kit.trimWith(level::Surface::Headstone);
    addPlayable({
        .start = start,
        .startYaw = 0,
        .viewDistance = 300,
        .music = "Muzik/Level4",
        .surfaceSteps = true,
        .hud = {.mapMin = {-76, -16}, .mapSize = 168, .mapCameraHeight = 40, .mapWindow = 60},
    });
    addChapterStart(kit, shopRow, ownShopRow);
    addIntro();
    nekropol::buildPlan(kit);
    nekropol::buildFights(kit);
    kit.finish();
}
