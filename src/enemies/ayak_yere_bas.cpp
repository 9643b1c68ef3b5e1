/*
 * Compares the lowest point of the renderer's bounds with a floor height sampled by ray about four
 * times a second, and shifts the model by the difference. Death switches the component off, and a
 * pool reset discards the sampled floor so that the next use measures afresh.
 */
#include "enemies/ayak_yere_bas.h"

#include "enemies/enemy_ai.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "player/health_system.h"

namespace {

constexpr float sampleInterval = 0.25f;
constexpr Vec3 rayStart{0, 2.5f, 0};
constexpr float rayLength = 40;
constexpr float settled = 1e-4f;  ///< A correction too small to see.

/// Everything below a point, nearest first. Valid until the next call.
std::span<RayHit> castDown(Vec3 origin)
{
    // A full buffer may have cut hits off, so it doubles, 16 to 32, and the ray is cast again.
    static std::vector<RayHit> groundHits(16);
    while (true) {
        const std::span<RayHit> hits = physics::raycastAll(
            origin, axis::down, rayLength, groundHits, layers::all, Triggers::Ignore);
        if (hits.size() < groundHits.size())
            return hits;
        groundHits.resize(groundHits.size() * 2);
    }
}

}  // namespace

void AyakYereBas::onStart()
{
    hs = get<HealthSystem>();
    rend = getInChildren<SkinnedRenderer>();
    if (!rend) {
        setEnabled(false);
        return;
    }
    rend->fixedBounds.reset();
    model = rend->object();
    // Climbs to the object's direct child, so that the whole model moves and not just the
    // renderer's branch.
    while (model != object() && model->parent() != object())
        model = model->parent();
}

void AyakYereBas::HavuzSifirla()
{
    boundsTaze = false;
    zeminY.reset();
    sayac = 0;
}

void AyakYereBas::onLateUpdate()
{
    if (hs && hs->IsDead()) {
        setEnabled(false);
        return;
    }
    if (clocks::scale() <= 0 || !rend || !model)
        return;
    const bool followsPose = !rend->fixedBounds;
    // The flag takes this frame's state but the test reads the previous one, so the first frame of
    // pose-following bounds is skipped.
    if (!std::exchange(boundsTaze, followsPose) || !followsPose)
        return;

    sayac -= clocks::delta();
    if (sayac <= 0) {
        sayac = sampleInterval;
        zeminY = SampleGround();
    }
    if (!zeminY)
        return;
    // With the floor at 0 and the lowest point at -0.2, the model rises by 0.2.
    const float correction = clamp(*zeminY - rend->bounds().min().y, -maksKayma, maksKayma);
    // A body already standing is left untouched, so that its tree is not marked moved.
    if (std::abs(correction) > settled)
        model->move(axis::up * correction);
}

std::optional<float> AyakYereBas::SampleGround() const
{
    for (const RayHit& hit : castDown(position() + rayStart)) {
        const Object& other = *hit.object();
        // Without this an enemy would be lifted onto a creature beneath it.
        const bool isCreature = other.getInParents<HealthSystem>() || other.getInParents<EnemyAI>();
        if (!isCreature && !other.isWithin(object()))
            return hit.point.y;
    }
    return {};
}
