/*
 * Lets an enemy throw slow fireballs at the player. Kur sets the first delay; onUpdate then waits,
 * checks range and sight, runs a wind-up of 0.55 s and calls Ates, which sets the next delay.
 * TopcuSayi rises in Kur and falls in onDestroy, so Kur must run once for each component.
 */
#include "endless/enemies/topcu_varyant.h"

#include "endless/enemies/sonsuz_varyant.h"
#include "feedback/effects/piksel_efekt.h"
#include "platform/physics/primitives.h"
#include "platform/scene/scenes.h"
#include "player/health_system.h"
#include "player/player_rules.h"
#include "player/projectile.h"

namespace {

constexpr float MENZIL = 26;
constexpr float HIZ = 9;
constexpr float HASAR = 16;
constexpr float HAZIRLIK = 0.55f;
constexpr float retryDelay = 0.6f;
constexpr int glowFrames = 4;

/// The fireball's template.
Ref<Object> SablonKur()
{
    const Ref<Object> ball = Object::createTemplate("AgirAtesTopu");
    ball->setLocalScale(0.55f);
    const Ref<MeshRenderer> look = ball->add<MeshRenderer>();
    look->mesh = shapeMesh(Shape::Sphere);
    look->setMaterial(Material::unlit({1, 0.55f, 0.12f}));
    look->castsShadows = false;
    addCollider(*ball, Shape::Sphere)->setTrigger(true);
    const Ref<Projectile> flight = ball->add<Projectile>();
    flight->speed = HIZ;
    flight->lifeTime = 5;
    return ball;
}

}  // namespace

void TopcuVaryant::Kur(Ref<HealthSystem> h, float hc)
{
    hs = h;
    hasarCarp = hc;
    ++SonsuzVaryant::TopcuSayi;
    sonraki = clocks::now() + rng().range(2.5f, 4.5f);
}

void TopcuVaryant::onUpdate()
{
    const Ref<Object> player = SonsuzVaryant::Oyuncu();
    const float now = clocks::now();
    if (!hs || hs->IsDead() || !player || now < sonraki)
        return;
    const Vec3 hand = position() + axis::up * 1.3f + forward() * 0.6f;
    const Vec3 target = player->position() + axis::up * 1.1f;
    // Range and sight are checked only at the start, so a wind-up once begun goes on even if the
    // player steps behind cover. The target is taken anew in each frame, so the ball flies to
    // where he is at the release.
    if (!hazirBas) {
        if (distance(hand, target) > MENZIL || !SonsuzVaryant::GorusAcik(hand, target)) {
            sonraki = now + retryDelay;
            return;
        }
        hazirBas = now;
    }

    const float t = (now - *hazirBas) / HAZIRLIK;
    if (scenes::frame() % glowFrames == 0)
        PikselEfekt::Flas(hand, {1, 0.6f, 0.2f}, 0.4f + 0.6f * t, 0.06f);
    if (t >= 1)
        Ates(hand, target);
}

void TopcuVaryant::Ates(Vec3 el, Vec3 hedef)
{
    hazirBas.reset();
    sonraki = clocks::now() + rng().range(5.5f, 7.5f);

    // One template serves all gunners, and is built again if it has gone.
    static Ref<Object> sablon;
    if (!sablon)
        sablon = SablonKur();
    const Vec3 aim = normalized(hedef - el);
    const Ref<Object> ball = clone(sablon, el, lookRotation(aim));
    ball->get<Projectile>()->Init(player_rules::scaleDamage(HASAR, hasarCarp), aim, false);
}

void TopcuVaryant::onDestroy()
{
    // SonsuzVaryant::Sifirla may have zeroed the count while this gunner still existed; the floor
    // keeps it from reaching -1.
    SonsuzVaryant::TopcuSayi = std::max(0, SonsuzVaryant::TopcuSayi - 1);
}
