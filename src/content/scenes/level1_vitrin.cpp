#include "content/scenes/level1_vitrin.h"

#include "campaign/story/level_intro.h"
#include "content/levels/level_kit.h"
#include "content/scenes/playable.h"
#include "platform/render/render.h"
#include "shell/dil.h"

namespace {

constexpr Vec3 start{0, 0.05f, -26};

/// A dusk of ash and cold smoke rather than the campaign's crimson: so the burning eye, the lamps
/// and the route are the warmest and brightest things in view, and the enemies' pale rim draws
/// their outline against walls and ground of their own colour.
const level::Atmosphere dusk{
    .sky = "Gok/KulAlacasi",
    .fog = {0.12f, 0.075f, 0.1f},
    .fogDensity = 0.011f,
    .ambientSky = {0.36f, 0.3f, 0.4f},
    .ambientEquator = {0.3f, 0.2f, 0.2f},
    .ambientGround = {0.11f, 0.08f, 0.08f},
    .sun = {1, 0.7f, 0.5f},
    .sunIntensity = 1.05f,
};
constexpr Color enemyRim{0.62f, 0.8f, 1, 0.5f};
/// The first of the shop's special guns, on the floor; the rest follow it along z. The shop's own
/// guns lie likewise across the start.
constexpr Vec3 shopRow{-5.5f, 0, -28};
constexpr Vec3 ownShopRow{5.5f, 0, -28};

/// Over the yard to the hall and the gate, across to the quarry's post, and down to the hero.
void addIntro()
{
    const Ref<LevelIntro> intro = Object::create("LevelIntro")->add<LevelIntro>();
    intro->oyuncuBaslangic = start;
    intro->sahneler = {
        {.basPos = {0, 16, -36},
         .sonPos = {0, 13, -30},
         .basBakis = {0, 8, 62},
         .sonBakis = {0, 7, 62},
         .sure = 3.2f,
         .metin = Dil::T("KAYIT #4211 - BİLİNMEYEN BOYUT")},
        {.basPos = {-18, 10, 8},
         .sonPos = {-10, 8, 30},
         .basBakis = {0, 5, 60},
         .sonBakis = {0, 4, 61},
         .sure = 3.4f,
         .metin = "Kadranı rastgele bıraktım. Hep öyle yaparım.\\nKızıl gökyüzü. Demir ve kükürt "
                  "kokusu."},
        {.basPos = {-44, 9, 36},
         .sonPos = {-56, 7, 14},
         .basBakis = {-70, 3, -12},
         .sonBakis = {-70, 3, -16},
         .sure = 3.4f,
         .metin = "Kapı dört zincirle mühürlenmiş.\\nDört direk, haritanın dört ucunda."},
        {.basPos = {0, 3.2f, -14},
         .sonPos = start + Vec3{0, 1.62f, 0},
         .basBakis = {0, 1.8f, 10},
         .sonBakis = start + Vec3{0, 1.6f, 12},
         .sure = 3.2f,
         .metin = "Canım zaten sıkılıyordu.\\nBakalım burası ne kadar dayanacak."},
    };
}

}  // namespace

void buildLevel1Vitrin()
{
    level::LevelKit kit("Vitrin", dusk);
    render::globals().set("_ZivoRimRenk", enemyRim);
    addPlayable({
        .start = start,
        .startYaw = 0,
        .viewDistance = 320,
        .music = "Muzik/Level1",
        .ambiyans = Ambiyans::Tur::Cehennem,
        .surfaceSteps = true,
        .hud = {.mapMin = {-95, -35}, .mapSize = 195, .mapCameraHeight = 60, .mapWindow = 70},
    });
    addChapterStart(kit, shopRow, ownShopRow);
    addIntro();
    vitrin::buildPlan(kit);
    vitrin::buildFights(kit);
    kit.finish();
}
