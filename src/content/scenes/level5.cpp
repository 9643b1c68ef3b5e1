#include "content/scenes/level5.h"

#include "campaign/story/level_intro.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"
#include "platform/render/render.h"
#include "shell/dil.h"

using namespace cehennem;

namespace {

/// The shop's guns wait either side of the start, along z.
constexpr Vec3 shopRow{-6, 0, 6};
constexpr Vec3 ownShopRow{6, 0, 6};

/// Smoke over a burning horizon. The floor is dull obsidian, the lava and the posts glow, and the
/// fog is a dark wine, so that a demon's outline stands out against the lava behind it.
const level::Atmosphere hell{
    .sky = "Gok/CehennemKalbi",
    .fog = {0.1f, 0.03f, 0.05f},
    .fogDensity = 0.012f,
    .ambientSky = {0.24f, 0.17f, 0.3f},
    .ambientEquator = {0.22f, 0.12f, 0.16f},
    .ambientGround = {0.08f, 0.04f, 0.05f},
    .sun = {1, 0.52f, 0.32f},
    .sunIntensity = 0.9f,
    .sunAngles = {28, 160, 0},
};
/// Pale and strong: once hell wakes its lights and filter turn the whole place red, and a demon's
/// outline must still stand out from the red behind it.
constexpr Color enemyRim{1, 0.95f, 0.8f, 0.9f};

/// Over the mouth's door to the lava fields and the posts' lights, along the way to the gate and
/// the throne room under the vortex of souls, and down to the hero.
void addIntro()
{
    const Ref<LevelIntro> intro = Object::create("LevelIntro")->add<LevelIntro>();
    intro->oyuncuBaslangic = start;
    intro->sahneler = {
        {.basPos = {0, 20, -14},
         .sonPos = {0, 16, -4},
         .basBakis = {0, 14, 190},
         .sonBakis = {0, 12, 190},
         .sure = 3.4f,
         .metin = Dil::T("KAYIT #2008 - CEHENNEMİN KALBİ")},
        {.basPos = {-34, 12, 30},
         .sonPos = {-26, 9, 58},
         .basBakis = {30, 2, 70},
         .sonBakis = {28, 2, 90},
         .sure = 3.4f,
         .metin = "Kadranda 2008 yazıyordu.\\nBurası DcMonalds'a hiç benzemiyor."},
        {.basPos = {6, 6, 104},
         .sonPos = {3, 5, 122},
         .basBakis = {0, 6, 160},
         .sonBakis = {0, 8, 176},
         .sure = 3.4f,
         .metin = "Dört zincir, bir kapı, bir taht.\\nTahtta oturan da kalkmayı unutmuş."},
        {.basPos = {0, 5, 14},
         .sonPos = start + Vec3{0, 1.62f, 0},
         .basBakis = {0, 2, 40},
         .sonBakis = start + Vec3{0, 1.6f, 12},
         .sure = 3.2f,
         .metin = "Sıcak. Ama ben daha sıcağım."},
    };
}

}  // namespace

void buildLevel5()
{
    level::LevelKit kit("Cehennem", hell);
    render::globals().set("_ZivoRimRenk", enemyRim);
    kit.trimWith(level::Surface::Obsidian);
    addPlayable({
        .start = start,
        .startYaw = 0,
        .viewDistance = 300,
        .music = "Muzik/Cehennem",
        .surfaceSteps = true,
        .hud = {.mapMin = {-50, -16}, .mapSize = 216, .mapCameraHeight = 60, .mapWindow = 60},
    });
    addChapterStart(kit, shopRow, ownShopRow);
    addIntro();
    buildPlan(kit);
    buildFights(kit);
    kit.finish();
}
