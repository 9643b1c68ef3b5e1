/*
 * Burns a short fuse under a blinking ring, then strikes once. Kur starts the clock and draws the
 * ring, onUpdate quickens the blinking, and Patla deals the damage and removes the object. The
 * ring has its own object, which onDestroy takes along.
 */
#include "endless/enemies/patlama_gecikme.h"

#include "endless/enemies/sonsuz_varyant.h"
#include "feedback/effects/efektler.h"
#include "platform/physics/physics.h"
#include "platform/render/ribbon.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/player_rules.h"

namespace {

constexpr float SURE = 0.7f;
constexpr float YARICAP = 3.2f;
/// The share of its maximum health that the blast takes from an enemy.
constexpr float enemyShare = 0.2f;
constexpr float shakeRange = 10;

void hurtEnemiesRound(Vec3 center)
{
    // Bounds one blast to 64 colliders.
    std::array<Ref<Collider>, 64> tampon;
    std::vector<Ref<HealthSystem>> vurulan;
    for (const Ref<Collider>& collider : physics::overlapSphere(
             center, YARICAP, tampon, layers::only(layers::enemy), Triggers::Ignore)) {
        const Ref<HealthSystem> enemy = collider ? player_rules::livingEnemyOf(*collider) : nullptr;
        // An enemy with several colliders turns up once for each, but may be hurt only once.
        if (!enemy || std::ranges::count(vurulan, enemy) > 0)
            continue;
        vurulan.push_back(enemy);
        enemy->PrepareImpact(normalized(enemy->position() - center) + axis::up, 1.5f);
        enemy->TakeDamage(player_rules::scaleDamage(float(enemy->maxHealth), enemyShare));
    }
}

}  // namespace

// The ring is drawn once, at the present position, so the object must be in place before this
// call. It must also precede the first update, which uses the ring.
void PatlamaGecikme::Kur(int h)
{
    hasar = h;
    bas = clocks::now();
    halka = SonsuzVaryant::HalkaOlustur();
    SonsuzVaryant::HalkaCiz(*halka, position(), YARICAP);
}

void PatlamaGecikme::onUpdate()
{
    const float t = (clocks::now() - bas) / SURE;
    // The blink rate climbs from 8 to 22; halfway through the fuse, at 0.35 seconds, it is 15.
    SonsuzVaryant::HalkaYanipSon(*halka, {1, 0.35f, 0.05f}, lerp(8, 22, t));
    if (t >= 1)
        Patla();
}

void PatlamaGecikme::Patla()
{
    destroy(object());
    const Vec3 center = position();
    Efektler::BombaPatlamasi(center + axis::up * 0.5f, YARICAP);
    SonsuzVaryant::OyuncuyaAlan(center, YARICAP, hasar);
    hurtEnemiesRound(center);
    // The shake reaches 10 m, well beyond the 3.2 m that hurts.
    const Ref<Object> player = SonsuzVaryant::Oyuncu();
    if (player && distance(player->position(), center) <= shakeRange)
        CameraShake::Request(0.2f, 0.3f);
}

void PatlamaGecikme::onDestroy()
{
    if (halka)
        destroy(halka->object());
}
