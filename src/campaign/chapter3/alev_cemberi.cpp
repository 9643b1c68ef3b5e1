/*
 * Runs the ring as a single timed sequence. Olustur makes the object and fills in its fields,
 * onStart finds the player and starts Akis, and Akis builds the flames and lights, raises them,
 * checks the player on each frame of the burning, lets them fall and destroys the object. Yogunluk
 * scales the three emitters together, while Akis writes the lights itself. Aktif is set by Olustur
 * and cleared in onDestroy.
 */
#include "campaign/chapter3/alev_cemberi.h"

#include "campaign/chapter3/duello_efekt.h"
#include "hud/hasar_geri_bildirim.h"
#include "hud/ui_manager.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/light.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace {

constexpr float acilis = 1;
constexpr float sonme = 1.4f;
// Seconds left to the particles still in the air after the emitters stop, before the object goes.
constexpr float kalinti = 2.5f;
constexpr float icPay = 0.6f;  ///< Metres past the circle that still count as inside.
constexpr int isikAdedi = 6;
constexpr float isikGucu = 9;

/// Particles a second of each system while the ring burns at full strength.
constexpr float sinirHizi = 200;
constexpr float alanHizi = 260;
constexpr float dumanHizi = 60;

}  // namespace

Ref<AlevCemberi> AlevCemberi::Olustur(Vec3 merkezNokta, float r, float sure)
{
    // Removed at once and not at the end of the frame, so that two rings never burn together.
    if (Aktif)
        destroyNow(Aktif->object());
    const Ref<Object> nesne = Object::create("AlevCemberi");
    nesne->setPosition(merkezNokta);
    const Ref<AlevCemberi> cember = nesne->add<AlevCemberi>([&](AlevCemberi& it) {
        it.yaricap = r;
        it.omur = sure;
    });
    Aktif = cember;
    return cember;
}

// With 0.6 seconds at 9 a second, 5.4 rounds to 5. An interval of 0.05 would round to 0 and is
// lifted to 1.
int AlevCemberi::TikHasari(float aralik, int saniyeBasi)
{
    return std::max(1, roundToInt(aralik * float(saniyeBasi)));
}

void AlevCemberi::onStart()
{
    // Fixed here: moving the object later does not move the safe circle.
    merkez = position();
    oyuncu = findByTag("Player");
    if (oyuncu)
        oyuncuCan = oyuncu->get<HealthSystem>();
    start(Akis());
}

void AlevCemberi::onDestroy()
{
    // A newer ring may already be in Aktif, and the old one must not clear it.
    if (Aktif == this)
        Aktif = {};
}

// Makes an emitter that runs at a rate of 0; nothing shows until Yogunluk raises it.
Ref<ParticleEmitter> AlevCemberi::AlevSistemi(std::string ad, int maks, float icR, float disR,
                                              float hiz, Color renk, float boyut, float omurSn)
{
    const Shared<Material> mat = DuelloParcacik(3050);
    // The band's width as a share of the outer radius: 8.9 to 12.5 gives 0.288. An outer radius no
    // larger than the inner gives a thin line.
    const float kalinlik = disR <= icR ? 0.02f : clamp01((disR - icR) / disR);
    Curve boy;
    boy.keys = {{0, 0.35f}, {0.3f, 1}, {1, 0.15f}};
    const Ref<ParticleEmitter> sistem = createParticles(
        std::move(ad), object(), mat,
        {.loops = true,
         .worldSpace = true,
         .maxParticles = maks,
         .lifetime = {0.6f * omurSn, omurSn},
         .speed = {0.5f * hiz, hiz},
         .size = {0.6f * boyut, 1.6f * boyut},
         // Across the arena they would shrink to specks: the far side of the ring must read too.
         .leastPixels = 3,
         .roll = {-60, 60},
         .color = renk,
         .gravity = -0.12f,
         .rate = 0,
         .shape = EmitterShape::circle(disR, kalinlik),
         // They lick upwards as they spread, so that the ring stands as a wall.
         .drift = {.y = {0.8f * hiz, 1.6f * hiz}},
         .colorOverLife = {.colorKeys = {{0, {1, 0.95f, 0.6f}},
                                         {0.35f, {1, 0.5f, 0.12f}},
                                         {1, {0.7f, 0.12f, 0.03f}}},
                           .alphaKeys = {{0, 0}, {0.15f, 0.9f}, {0.6f, 0.6f}, {1, 0}}},
         .sizeOverLife = boy,
         .spin = {-60, 60}});
    sistem->object()->setPose(merkez, euler(-90, 0, 0));
    sistem->sortBias = -5;
    sistem->play();
    return sistem;
}

void AlevCemberi::Isiklar()
{
    for (int i = 0; i < isikAdedi; ++i) {
        // Six lights 60 degrees apart, just outside the circle. They start dark and Akis brightens
        // them.
        const float teta = float(i) * tau / isikAdedi;
        const Ref<Object> nesne = Object::create(fmt::format("AlevIsik_{}", i), object());
        nesne->setLocalPosition(
            {std::sin(teta) * (yaricap + 1.2f), 1.2f, std::cos(teta) * (yaricap + 1.2f)});
        isiklar.push_back(addPointLight(nesne, {1, 0.42f, 0.12f}, 0, 11));
    }
}

void AlevCemberi::Yogunluk(float k)
{
    if (sinirAlev)
        sinirAlev->settings.rate = k * sinirHizi;
    if (alanAlev)
        alanAlev->settings.rate = k * alanHizi;
    if (duman)
        duman->settings.rate = k * dumanHizi;
}

Sequence AlevCemberi::Akis()
{
    sinirAlev = AlevSistemi("SinirAlev", 200, yaricap, yaricap + 0.35f, 2.6f, {1, 0.62f, 0.2f, 1},
                            0.55f, 2.2f);
    alanAlev = AlevSistemi("AlanAlev", 260, yaricap + 0.4f, disYaricap, 1.5f, {1, 0.42f, 0.1f, 1},
                           0.45f, 1.5f);
    duman = AlevSistemi("Duman", 60, yaricap, disYaricap, 0.9f, {0.12f, 0.08f, 0.07f, 0.5f}, 0.9f,
                        3.2f);
    // Smoke shares the flames' set-up and then departs from it: larger puffs, and alpha blending
    // so that its dark colour can cover what is behind.
    duman->settings.size = {1.2f, 2.6f};
    duman->materials.front()->blend = Blend::Alpha;
    Isiklar();

    co_await tween(acilis, [this](float k) {
        Yogunluk(k);
        for (const Ref<Light>& isik : isiklar)
            if (isik)
                isik->intensity = k * isikGucu;
    });
    aktif = true;
    const float bas = clocks::now();
    // Sondur only sets the flag read here, so a ring put out while opening still opens fully and
    // then dies down without burning.
    while (clocks::now() - bas < omur && !sonduruldu) {
        const float t = clocks::now();
        // Two waves of different pace make the flicker: the base moves between 7.65 and 10.35, and
        // the factor below between 0.7 and 1.2.
        const float taban = (0.85f + pingPong(1.6f * t, 0.3f)) * isikGucu;
        for (const Ref<Light>& isik : isiklar)
            if (isik)
                isik->intensity = taban * (0.7f + pingPong(3 * t, 0.5f));
        CezaKontrol();
        co_await nextFrame();
    }
    aktif = false;
    co_await tween(sonme, [this](float u) {
        const float k = 1 - u;
        Yogunluk(k);
        for (const Ref<Light>& isik : isiklar)
            if (isik)
                isik->intensity = k * isikGucu;
    });
    Yogunluk(0);
    co_await seconds(kalinti);
    destroy(object());
}

// Called on each frame of the burning, but hurts at most once per hasarAraligi. The time of the
// last tick is kept while the player is inside, so stepping in and out does not bring the next one
// sooner. Height is ignored, and with a radius of 8.5 the damage starts beyond 9.1.
void AlevCemberi::CezaKontrol()
{
    if (!oyuncu || !oyuncuCan)
        return;
    const float simdi = clocks::now();
    if (simdi - sonHasar < hasarAraligi ||
        flatDistance(oyuncu->position(), merkez) <= yaricap + icPay)
        return;
    sonHasar = simdi;
    oyuncuCan->TakeDamage(TikHasari(hasarAraligi, saniyeBasiHasar));
    HasarGeriBildirim::Goster(0.4f);
    UIManager::Announce(Dil::T("YANIYORSUN - ÇEMBERİN İÇİNE GİR!"));
}
