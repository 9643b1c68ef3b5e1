/*
 * Throws bones at the nearest enemy and lets each one run its own chain of flights and strikes.
 * onUpdate picks the first target and starts one Sek coroutine for each bone; Sek waits for
 * KemikUcur to draw a flight, deals the hit and asks EnYakinFarkli for the next target. A bone
 * flies to where its target stood at launch and the damage falls due on arrival, so a target may
 * die or vanish in the meantime.
 */
#include "endless/autoweapons/oto_kemik.h"

#include "endless/arenas/oto_mesh.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/effect_shape.h"

namespace {

constexpr float range = 10;
constexpr float bounceRange = 6;
/// A bone whose target has died hits the nearest enemy within this distance.
constexpr float reaimRange = 2.5f;
constexpr float bounceShare = 0.8f;

/// The nearest living enemy that has not been struck.
Ref<HealthSystem> EnYakinFarkli(Vec3 point, float reach, const SonsuzVurusSeti& struck)
{
    const Ref<SonsuzSpawner> spawner = SonsuzOtoSilah::Spawner();
    if (!spawner)
        return {};
    Ref<HealthSystem> chosen;
    float nearest = square(reach);
    for (const Ref<Object>& enemy : spawner->canlilar) {
        // A vanished enemy counts as infinitely far, so it is never nearer than the best so far.
        const float away = enemy ? distanceSquared(enemy->position(), point) : infinity;
        const Ref<HealthSystem> health = away < nearest ? oto::living(enemy) : nullptr;
        if (health && !struck.contains(health)) {
            nearest = away;
            chosen = health;
        }
    }
    return chosen;
}

Sequence KemikUcur(Vec3 from, Vec3 to, float duration)
{
    static const Shared<Material> kemikMat = Material::lit({0.94f, 0.92f, 0.82f}, 1.4f);
    const Ref<Object> bone = effectShape(OtoMesh2::Kemik(), kemikMat,
                                         {.name = "Kemik", .rotation = lookRotation(to - from)});
    const ScopeGuard tidy([bone] { destroy(bone); });
    const float height = clamp(0.16f * distance(from, to), 0.15f, 1.1f);
    co_await tween(duration, [&](float t) {
        bone->setPosition(oto::arc(from, to, height, t));
        bone->rotateLocal(euler(1250 * clocks::delta(), 0, 0));
    });
}

}  // namespace

void OtoKemik::onUpdate()
{
    if (!oto::runIsLive() || !oto::due(sonraki, Periyot()))
        return;
    const Ref<EnemyAI> target = SonsuzOtoSilah::EnYakinDusman(position(), range);
    if (!target)
        return;
    for (int left = Adet(); left > 0; --left)
        start(Sek(target->get<HealthSystem>(), Hasar(), Sekme(seviye)));
}

int OtoKemik::Hasar() const
{
    return oto::damage(16 + 9 * seviye);
}

int OtoKemik::Adet() const
{
    return std::min(seviye / 3, 2) + 1;
}

float OtoKemik::Periyot() const
{
    return std::max(2 - 0.24f * seviye, 0.9f) / oto::fireRate();
}

Sequence OtoKemik::Sek(Ref<HealthSystem> hedef, int hasar, int kalanSekme)
{
    // Each bone has its own set: bones of one throw may strike the same enemy, but one bone never
    // strikes an enemy twice.
    SonsuzVurusSeti struck;
    Vec3 from = position() + Vec3(0, 1.1f, 0);
    float share = 1;
    // The first strike is not a bounce: 1 bounce means up to 2 strikes, of 25 and 20 at level 1
    // with no multiplier.
    for (int i = 0; i <= kalanSekme && hedef; ++i) {
        const Vec3 arrival = hedef->position() + axis::up;
        co_await KemikUcur(from, arrival,
                           clamp(distance(from, arrival) / MermiHizi(seviye), 0.06f, 0.8f));

        // Another bone may have killed the target during the flight; the hit then passes to a near
        // neighbour, or the bone ends here.
        if (!hedef || !oto::living(hedef->object()))
            hedef = EnYakinFarkli(arrival, reaimRange, struck);
        if (!hedef)
            co_return;
        struck.add(hedef);
        oto::hit("kemik", hedef, roundToInt(share * hasar));

        hedef = EnYakinFarkli(arrival, bounceRange, struck);
        from = arrival;
        share *= bounceShare;
    }
}
