/*
 * Picks the row of fazlar that fits the run's minute and blends air, sun, crater glow and ash
 * towards it. FazaGec sets the start and goal of a blend, Karistir writes the mix to the scene,
 * and Patla runs on a countdown beside them. The crater's material and position are statics that
 * SonsuzVolkanHarita sets, and the glow is skipped while the material is null.
 */
#include "endless/arenas/volkan_evrim.h"

#include "endless/arenas/oto_mat.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/sonsuz_flas.h"
#include "hud/ui_manager.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/light.h"
#include "player/camera_shake.h"
#include "shell/dil.h"

namespace {

constexpr float GECIS = 18;
// Indices into fazlar, not minutes: row 2 holds from minute 10 and row 4 from minute 20.
constexpr int homurtuFazi = 2;
constexpr int uyanisFazi = 4;
constexpr Color agizTaban{1, 0.45f, 0.08f};
constexpr Color kulRengi{0.62f, 0.63f, 0.68f, 0.3f};

void AgziParlat(float seviye)
{
    if (VolkanEvrim::agizMat)
        VolkanEvrim::agizMat->setEmission(agizTaban * (seviye * 3));
}

}  // namespace

void VolkanEvrim::onStart()
{
    if (const Ref<SonsuzAtmosfer> genel = findFirst<SonsuzAtmosfer>())
        genel->setEnabled(false);
    gunes = Light::sun();
    const Hava ilk = Hava::Oku();
    // clang-format off
    fazlar = {
        {0,  {ilk.sis,               0.0032f, ilk.ambient},           1,    6,  gunes ? gunes->color : colors::white},
        {5,  {{0.27f, 0.24f, 0.30f}, 0.0040f, ilk.ambient * 0.94f},   1.6f, 12, {0.74f, 0.72f, 0.82f}},
        {10, {{0.31f, 0.22f, 0.28f}, 0.0048f, {0.44f, 0.38f, 0.48f}}, 2.4f, 20, {0.84f, 0.70f, 0.74f}, {26, 38}, 0.18f},
        {15, {{0.37f, 0.20f, 0.26f}, 0.0056f, {0.48f, 0.35f, 0.44f}}, 3.2f, 30, {0.94f, 0.66f, 0.64f}, {16, 24}, 0.18f},
        {20, {{0.44f, 0.19f, 0.24f}, 0.0064f, {0.54f, 0.33f, 0.40f}}, 4.2f, 40, {1.00f, 0.62f, 0.55f}, {9, 14},  0.35f},
    };
    // clang-format on
    kaynak = hedef = fazlar.front();
    KulKur();
}

void VolkanEvrim::KulKur()
{
    // Flakes live 7 seconds, so even the last phase's 40 a second keep about 280 alive, within the
    // cap of 300.
    kul = createParticles("VolkanKul", object(), OtoMat::Saydam(kulRengi, 0),
                          {.worldSpace = true,
                           .maxParticles = 300,
                           .lifetime = 7,
                           .speed = 0,
                           .size = {0.03f, 0.07f},
                           // The flakes are far smaller than a pixel beyond a few metres.
                           .leastPixels = 2,
                           .color = kulRengi,
                           .gravity = 0.03f,
                           .rate = hedef.kul,
                           .shape = EmitterShape::box({46, 10, 46}, {0, 15, 0}),
                           .drift = {.x = {-0.6f, 0.6f}, .y = {-0.5f, -0.2f}, .z = {-0.6f, 0.6f}}});
}

void VolkanEvrim::onUpdate()
{
    const Ref<SonsuzMod> kosu = SonsuzMod::Instance;
    if (!kosu)
        return;
    // Searched from the end, which needs dk in rising order: at minute 12.5 the rows for 20 and 15
    // are passed over and index 2 is left.
    int faz = countOf(fazlar) - 1;
    while (faz > 0 && fazlar[faz].dk > kosu->Dakika())
        --faz;
    if (faz != aktif)
        FazaGec(faz);
    if (gecis < 1) {
        gecis = std::min(1.0f, gecis + clocks::delta() / GECIS);
        Karistir(ease::smooth(gecis));
    }
    if (kul && kosu->Oyuncu())
        kul->object()->setPosition(kosu->Oyuncu()->position());
    // Earlier rows leave patlamaArasi at zero, which would erupt in every frame. The counter
    // starts at 0, so the first eruption comes as soon as row 2 begins.
    if (aktif >= homurtuFazi) {
        patlamaSayac -= clocks::delta();
        if (patlamaSayac <= 0)
            Patla();
    }
}

void VolkanEvrim::FazaGec(int faz)
{
    aktif = faz;
    kaynak = std::exchange(hedef, fazlar[faz]);
    // Starts from the air and sun on show now, so a blend that the next one cuts short does not
    // jump.
    kaynak.hava = Hava::Oku();
    if (gunes)
        kaynak.gunes = gunes->color;
    gecis = 0;
    if (faz >= homurtuFazi)
        UIManager::Announce(Dil::T(faz >= uyanisFazi ? "VOLKAN UYANDI" : "VOLKAN HOMURDANIYOR..."));
}

void VolkanEvrim::Karistir(float t)
{
    Hava::Karistir(kaynak.hava, hedef.hava, t).Uygula();
    if (gunes)
        gunes->color = lerp(kaynak.gunes, hedef.gunes, t);
    AgziParlat(lerp(kaynak.agiz, hedef.agiz, t));
    if (kul)
        kul->settings.rate = lerp(kaynak.kul, hedef.kul, t);
}

void VolkanEvrim::Patla()
{
    patlamaSayac = rng().range(hedef.patlamaArasi.x, hedef.patlamaArasi.y);
    SonsuzFlas::Patlama(agizPoz);
    CameraShake::Request(hedef.sarsinti, 0.6f);
    start(AgizFlas());
}

Sequence VolkanEvrim::AgizFlas()
{
    // The sine rises and falls once, so a glow of 2.4 peaks at 3.5 times that, 8.4, and ends back
    // at 2.4.
    co_await tween(1.2f, [&](float t) { AgziParlat(hedef.agiz * (1 + 2.5f * std::sin(pi * t))); });
}

void VolkanEvrim::onDestroy()
{
    agizMat = nullptr;
}
