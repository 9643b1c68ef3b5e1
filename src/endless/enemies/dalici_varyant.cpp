/*
 * Drives an enemy that leaps at the player, as a small state machine: wait, crouch, fly, and back
 * to waiting. `Kur` has to come first, as it supplies the AI, the health and the warning ring. A
 * leap takes over the AI's movement lock and fixes its landing point at the start. Landing and
 * breaking off both go through `Iptal`, which gives the lock back and hides the ring.
 */
#include "endless/enemies/dalici_varyant.h"

#include "endless/enemies/sonsuz_varyant.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/piksel_efekt.h"
#include "platform/render/ribbon.h"
#include "player/camera_shake.h"
#include "player/health_system.h"

namespace {

constexpr float HAZIRLIK = 0.45f;
constexpr float UCUS = 0.75f;
constexpr float TEPE = 6.5f;
constexpr float YARICAP = 2.6f;
constexpr float HASAR = 14;
constexpr float SERSEM = 1.3f;
constexpr float shortestLeap = 5;
constexpr float longestLeap = 16;
constexpr float retryDelay = 0.4f;
constexpr float turnRate = 12;
constexpr float shakeRange = 8;

constexpr Palette TOZ{{{0.45f, 0.36f, 0.3f, 0.5f},
                       {0.62f, 0.5f, 0.4f, 0.4f},
                       {0.3f, 0.24f, 0.22f, 0.3f},
                       {0.7f, 0.5f, 0.3f, 0}}};

}  // namespace

void DaliciVaryant::Kur(Ref<EnemyAI> a, Ref<HealthSystem> h, float hc)
{
    ai = a;
    hs = h;
    hasarCarp = hc;
    // Counted here and taken off again in `onDestroy`.
    ++SonsuzVaryant::DaliciSayi;
    sonraki = clocks::now() + rng().range(3, 6);
    halka = SonsuzVaryant::HalkaOlustur();
}

void DaliciVaryant::onUpdate()
{
    // Death in mid-leap ends here too, so the ring does not stay lit.
    if (!hs || hs->IsDead() || !ai) {
        Iptal();
        return;
    }
    const Ref<Object> player = SonsuzVaryant::Oyuncu();
    if (!player)
        return;
    if (durum == Durum::Bekle && clocks::now() >= sonraki && !ai->Sersem())
        DalisiDene(player->position());
    // Asked again because `DalisiDene` may just have begun a leap, whose crouch then starts in
    // this same frame.
    if (durum == Durum::Bekle)
        return;

    SonsuzVaryant::HalkaYanipSon(*halka, {1, 0.12f, 0.08f}, 10);
    if (durum == Durum::Hazirlik)
        Comel();
    else
        Uc();
}

void DaliciVaryant::Gec(Durum yeni)
{
    durum = yeni;
    durumBas = clocks::now();
}

void DaliciVaryant::DalisiDene(Vec3 oyuncu)
{
    const float gap = flatDistance(position(), oyuncu);
    if (gap < shortestLeap || gap > longestLeap ||
        !SonsuzVaryant::GorusAcik(position() + axis::up, oyuncu + axis::up)) {
        // A failed try waits 0.4 s, which spares a sight test every frame.
        sonraki = clocks::now() + retryDelay;
        return;
    }
    Gec(Durum::Hazirlik);
    // The old value is kept because the lock may already have been set by something else; `Iptal`
    // puts it back.
    eskiKilit = std::exchange(ai->hareketKilidi, true);
    // Fixed from here on. Crouch and flight give the player 0.45 + 0.75 = 1.2 s to get out of the
    // ring.
    hedef = withY(oyuncu, SonsuzVaryant::Zemin(oyuncu.x, oyuncu.z, oyuncu.y));
    SonsuzVaryant::HalkaCiz(*halka, hedef, YARICAP);
}

void DaliciVaryant::Comel()
{
    // Almost on top of the target there is no useful direction to turn to.
    if (flatDistance(position(), hedef) > 0.1f)
        turnTowards(*object(), flat(hedef - position()), turnRate);
    if (clocks::now() - durumBas < HAZIRLIK)
        return;
    Gec(Durum::Ucus);
    bas = position();
    PikselEfekt::Parca(bas + axis::up * 0.1f, axis::up, 0.8f, TOZ, 6, 0.3f, 2, 4, 0.06f, 0.12f,
                       0.3f, 0.5f);
}

void DaliciVaryant::Uc()
{
    const float t = clamp01((clocks::now() - durumBas) / UCUS);
    // A straight line plus a parabola that is 0 at both ends: it adds 4.875 at a quarter of the
    // flight and the full 6.5 halfway.
    object()->setPosition(lerp(bas, hedef, t) + axis::up * (4 * TEPE * t * (1 - t)));
    if (t >= 1)
        Indi();
}

void DaliciVaryant::Indi()
{
    Iptal();
    sonraki = clocks::now() + rng().range(6, 9);
    // Uses the drawn ring's centre and radius, so the warning matches the hit. A multiplier of 1.5
    // gives 21 damage.
    const bool hit = SonsuzVaryant::OyuncuyaAlan(hedef, YARICAP, roundToInt(hasarCarp * HASAR));
    PikselEfekt::Parca(hedef + axis::up * 0.1f, axis::up * 0.4f, 1.6f, TOZ, 12, 0.4f, 3, 6, 0.07f,
                       0.15f, 0.35f, 0.6f);
    PikselEfekt::Flas(hedef + axis::up * 0.3f, {1, 0.55f, 0.3f}, 1.6f, 0.07f);
    if (distance(SonsuzVaryant::Oyuncu()->position(), hedef) <= shakeRange)
        CameraShake::Request(0.15f, hit ? 0.35f : 0.15f);
    // The daze leaves the enemy open after landing, and `onUpdate` tries no leap while it lasts.
    ai->Sersemlet(SERSEM);
}

void DaliciVaryant::Iptal()
{
    // Only a leap under way has taken the lock. While waiting, `eskiKilit` is stale and must not
    // be written back, as this also runs every frame once the enemy is dead.
    if (durum != Durum::Bekle && ai)
        ai->hareketKilidi = eskiKilit;
    durum = Durum::Bekle;
    if (halka)
        halka->setEnabled(false);
}

void DaliciVaryant::onDestroy()
{
    // The floor keeps the count from going negative if `Kur` never ran.
    SonsuzVaryant::DaliciSayi = std::max(0, SonsuzVaryant::DaliciSayi - 1);
    if (halka)
        destroy(halka->object());
}
