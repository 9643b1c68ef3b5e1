/*
 * HavuzdanOynat wakes an idle burst of the given template or clones a new one, and each update
 * flies the cubes until the timer runs out. Retire then puts the object back in its template's
 * pool, or destroys it. The pools are shared by all bursts; a new burst builds its cubes in
 * onStart, while a reused one is relaunched by onEnable.
 */
#include "enemies/death_burst.h"

#include "feedback/effects/effect_shape.h"
#include "platform/render/camera.h"

#include <unordered_map>

namespace {

constexpr int mostIdleBursts = 16;  ///< For each template.
constexpr float gravity = 12;
constexpr float shardSize = 0.2f;
/// Within this of the eye a shard shrinks with its distance to it, so that a shot that breaks on
/// the player does not fill the view with cubes.
constexpr float nearEye = 1.5f;

/// The idle bursts of each template.
std::unordered_map<Ref<Object>, std::vector<Ref<Object>>> havuz;

Shared<Material> shardMaterial(Color color)
{
    static std::vector<Shared<Material>> matOnbellek;
    const auto known = std::ranges::find(matOnbellek, color, &Material::color);
    return known != matOnbellek.end() ? *known : matOnbellek.emplace_back(Material::lit(color));
}

/// Always upwards.
Vec3 launchDirection()
{
    const Vec3 any = rng().onSphere();
    // A y of -0.5 becomes 0.7 before normalizing, and a level direction gets 0.3.
    return normalized(withY(any, 0.8f * std::abs(any.y) + 0.3f));
}

}  // namespace

void DeathBurst::HavuzSifirla()
{
    havuz.clear();
}

bool DeathBurst::HavuzdanOynat(Ref<Object> prefab, Vec3 position)
{
    if (!prefab || !prefab->get<DeathBurst>())
        return false;
    // Creates the template's pool when absent. Retire looks the pool up without creating it, so a
    // first burst needs this entry to return to.
    std::vector<Ref<Object>>& idle = havuz[prefab];
    std::erase_if(idle, [](const Ref<Object>& burst) { return !burst; });
    if (idle.empty()) {
        clone(prefab, position, {})->get<DeathBurst>()->kaynakPrefab = prefab;
        return true;
    }
    const Ref<Object> burst = idle.back();
    idle.pop_back();
    burst->setPose(position, {});
    burst->setActive(true);
    return true;
}

void DeathBurst::onStart()
{
    const Shared<Material> material = shardMaterial(shardColor);
    for (int i = 0; i < shardCount; ++i)
        shards.push_back({.cube = effectShape(Shape::Cube, material, {.parent = object()})});
    // A new burst has no cubes until now, so launching from onEnable alone would leave them still.
    Launch();
}

void DeathBurst::Launch()
{
    // Without this a reused burst would retire in its first update.
    timer = 0;
    for (Shard& shard : shards) {
        if (!shard.cube)
            continue;
        shard.cube->setLocalPose(Vec3(0), rng().rotation());
        shard.cube->setLocalScale(rng().range(0.12f, 0.25f));
        const Vec3 direction = launchDirection();
        shard.velocity = direction * burstSpeed * rng().range(0.6f, 1.3f);
    }
}

void DeathBurst::onUpdate()
{
    const float seconds = clocks::delta();
    timer += seconds;
    const Ref<Camera> eye = Camera::main();
    const Vec3 eyePosition = eye ? eye->object()->position() : Vec3(0);
    // With the default life of 0.7 seconds, a cube at 0.35 seconds has shrunk from 0.2 to 0.1.
    const float size = shardSize * std::max(0.0f, 1 - timer / shardLife);
    for (Shard& shard : shards) {
        if (!shard.cube)
            continue;
        shard.velocity.y -= gravity * seconds;
        shard.cube->move(shard.velocity * seconds);
        const float near =
            eye ? std::min(1.0f, length(shard.cube->position() - eyePosition) / nearEye) : 1;
        shard.cube->setLocalScale(size * near);
    }
    if (timer >= shardLife)
        Retire();
}

void DeathBurst::Retire()
{
    // A burst not made by HavuzdanOynat has an empty template, which is never a key here, so it is
    // destroyed.
    const auto pool = havuz.find(kaynakPrefab);
    if (pool == havuz.end() || countOf(pool->second) >= mostIdleBursts) {
        destroy(object());
        return;
    }
    object()->setActive(false);
    pool->second.push_back(object());
}
