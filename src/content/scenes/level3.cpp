#include "content/scenes/level3.h"

#include "campaign/story/level_intro.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"
#include "platform/render/render.h"
#include "shell/dil.h"

namespace {

/// Inside the village's gate, facing north up the lane to the temple.
constexpr Vec3 start{0, 0.05f, 0};
/// The shop's guns wait either side of the start, along z.
constexpr Vec3 shopRow{-5.6f, 0, 1};
constexpr Vec3 ownShopRow{5.6f, 0, 1};

/// A clear night under a low moon: the lanterns and the temple's red light are the warmest and
/// brightest things in view; fog and ambient are the cold blue of moonlight.
const level::Atmosphere night{
    .sky = "Gok/TapinakGecesi",
    .fog = {0.05f, 0.06f, 0.1f},
    .fogDensity = 0.012f,
    .ambientSky = {0.24f, 0.27f, 0.4f},
    .ambientEquator = {0.19f, 0.17f, 0.22f},
    .ambientGround = {0.12f, 0.09f, 0.08f},
    .sun = {0.55f, 0.66f, 0.95f},
    .sunIntensity = 0.5f,
    .sunAngles = {30, 220, 0},
};

/// Moonlight on the samurai's shoulders, so that their dark lacquer stands out from the lanes.
constexpr Color enemyRim{0.55f, 0.7f, 1, 0.45f};

/// From high over the village's gate to the temple's light, over the roofs to the square, along
/// the lanterns of the lane, and down to the player.
void addIntro()
{
    const Ref<LevelIntro> intro = Object::create("LevelIntro")->add<LevelIntro>();
    intro->oyuncuBaslangic = start;
    intro->sahneler = {
        {.basPos = {0, 18, -16},
         .sonPos = {0, 15, -8},
         .basBakis = {0, 10, 200},
         .sonBakis = {0, 9, 200},
         .sure = 3.2f,
         .metin = Dil::T("KAYIT #4219 - İSİMSİZ KÖY")},
        {.basPos = {-20, 10, 24},
         .sonPos = {-14, 8, 44},
         .basBakis = {0, 2, 58},
         .sonBakis = {0, 2, 60},
         .sure = 3.4f,
         .metin = "Yine gelişigüzel bir yüzyıl seçtim.\\nBu sefer en azından manzara düzgün."},
        {.basPos = {3, 3, 68},
         .sonPos = {1.5f, 2.6f, 90},
         .basBakis = {0, 2.4f, 112},
         .sonBakis = {0, 3, 140},
         .sure = 3.4f,
         .metin = "Kimse yok. Ama fenerler hâlâ yanıyor.\\nDemek çok olmadı. Tam zamanında "
                  "geldim."},
        {.basPos = {0, 4, 12},
         .sonPos = start + Vec3{0, 1.62f, 0},
         .basBakis = {0, 2, 40},
         .sonBakis = start + Vec3{0, 1.6f, 12},
         .sure = 3.2f,
         .metin = "Tapınakta bir şey uyanıyor.\\nİyi. Uyuyana vurmak zevksiz oluyor."},
    };
}

}  // namespace

void buildLevel3()
{
    level::LevelKit kit("Koy", night);
    render::globals().set("_ZivoRimRenk", enemyRim);
    kit.trimWith(level::Surface::Wood);
    addPlayable({
        .start = start,
        .startYaw = 0,
        .viewDistance = 300,
        .music = "Muzik/Level3",
        .surfaceSteps = true,
        .hud = {.mapMin = {-80, -20}, .mapSize = 235, .mapCameraHeight = 40, .mapWindow = 60},
    });
    addChapterStart(kit, shopRow, ownShopRow);
    addIntro();
    koy::buildPlan(kit);
    koy::buildFights(kit);
    kit.finish();
}
