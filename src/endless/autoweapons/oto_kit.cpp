/*
 * Gives the weapons shared timers, scaled damage, enemy lookups, area strikes and rings that
 * follow the ground. A base value passes through damage to pick up the run's multiplier, and hit
 * then deals it under the weapon's id; strike and strikeOnce feed hit from forEachEnemy, which
 * filters colliders through livingEnemyOf and living. The timers keep no state here: the caller
 * owns the float that due or tick changes.
 */
#include "endless/autoweapons/oto_kit.h"

#include "endless/arenas/arena_uretici.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/effect_kit.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace oto {

bool runIsLive()
{
    return SonsuzMod::Instance && !SonsuzMod::Instance->Bitti;
}

float fireRate()
{
    return SonsuzYukseltmeler::OtoAtisHizi();
}

int damage(float base)
{
    return roundToInt(base * SonsuzYukseltmeler::OtoHasar());
}

float boundedArea()
{
    return clamp(SonsuzStat::Alan(), 0.5f, 1.5f);
}

bool due(float& next, float period)
{
    if (clocks::now() < next)
        return false;
    // Counted from now, not from the old due time, so a late frame or a long wait brings no burst
    // of catch-up shots.
    next = clocks::now() + period;
    return true;
}

bool tick(float& left, float interval)
{
    left -= clocks::delta();
    if (left > 0)
        return false;
    left = interval;
    return true;
}

void hit(std::string_view id, Ref<HealthSystem> target, int amount)
{
    // The id must be one of the weapon table's, as its entry supplies the name.
    SonsuzIstatistik::Vur(id, SonsuzOtoSilah::Bul(id)->ad, target, amount);
}

Ref<HealthSystem> living(Ref<Object> enemy)
{
    const Ref<HealthSystem> health =
        enemy && enemy->isActive() ? enemy->get<HealthSystem>() : nullptr;
    return health && !health->IsDead() ? health : nullptr;
}

Ref<HealthSystem> livingEnemyOf(Ref<Collider> collider)
{
    const Ref<EnemyAI> brain = collider ? collider->getInParents<EnemyAI>() : nullptr;
    return brain ? living(brain->object()) : nullptr;
}

void strike(std::string_view id, const Area& area, int amount)
{
    forEachEnemy(area, [&](Ref<HealthSystem> enemy) { hit(id, enemy, amount); });
}

int strikeOnce(std::string_view id, const Area& area, int amount)
{
    SonsuzVurusSeti struck;
    int kills = 0;
    forEachEnemy(area, [&](Ref<HealthSystem> enemy) {
        // An enemy with several colliders is visited once for each; only the first visit counts.
        if (!struck.add(enemy))
            return;
        hit(id, enemy, amount);
        // An enemy that the hit has removed altogether counts as a kill too.
        kills += !enemy || enemy->IsDead();
    });
    return kills;
}

Vec3 arc(Vec3 from, Vec3 to, float height, float t)
{
    return lerp(from, to, t) + axis::up * (std::sin(pi * t) * height);
}

Vec3 flatLook(const Object& player)
{
    const Ref<Camera> camera = Camera::main();
    return flat(camera ? camera->forward() : player.forward());
}

std::optional<Vec3> groundBelow(Vec3 from)
{
    // Bodies are no ground: a fire would hang in the air once they had walked on.
    const LayerMask ground = layers::allBut(layers::enemy, layers::player);
    if (const auto found = physics::raycast(from, axis::down, 12, ground, Triggers::Ignore))
        return found->point + Vec3(0, 0.05f, 0);
    return std::nullopt;
}

Vec3 splash(float lift, float liftSpread, float slowest, float fastest)
{
    Random& dice = effects::dice();
    const Vec3 way{dice.value() - 0.5f, lift + liftSpread * dice.value(), dice.value() - 0.5f};
    return normalized(way) * dice.range(slowest, fastest);
}

void setRadius(Object& ring, float radius, float thickness)
{
    ring.setLocalScale({radius, thickness, radius});
}

Shared<Material> patterned(Color color, float glow, Shared<Texture> picture)
{
    const Shared<Material> material = Material::lit(color, glow);
    // Copied here and moved on the next line; the other way round, this slot would get an empty
    // picture.
    material->setTexture(picture);
    material->set(Property::emissionMap, std::move(picture));
    return material;
}

Shared<Mesh> bendable(const Shared<Mesh>& flat)
{
    const Shared<Mesh> own = Mesh::create(flat->name + "_Zemin");
    own->append(*flat);
    return own;
}

void layOnGround(Object& ring, float lift)
{
    const Ref<MeshRenderer> renderer = ring.get<MeshRenderer>();
    if (!renderer || !renderer->mesh || !EnemyAI::SonsuzZemin)
        return;
    Mesh& mesh = *renderer->mesh;
    const Mat4& toWorld = ring.worldMatrix();
    const float height = ring.position().y;
    // Keeps the division below from meeting a zero scale.
    const float thickness = std::max(ring.localScale().y, 1e-4f);
    std::vector<Vec3>& points = mesh.positions;
    for (int i = 0; i < countOf(points); ++i) {
        // A ring's segments do not share vertices, but each repeats two of the last one's, one
        // and three places back: those need no second look at the ground.
        const auto same = [&](int back) {
            // Only x and z are compared, as the earlier point's height has already been changed.
            return i >= back && points[i - back].x == points[i].x &&
                   points[i - back].z == points[i].z;
        };
        if (same(1) || same(3)) {
            points[i].y = points[i - (same(1) ? 1 : 3)].y;
            continue;
        }
        // The old height is dropped, so repeated calls do not pile up the bends.
        const Vec3 world = transformPoint(toWorld, withY(points[i], 0));
        // Undoes the ring's own height and scale: ground at 2, lift 0.1, ring at 1.5 and thickness
        // 0.5 give 1.2, which is drawn at 1.5 + 0.6 = 2.1.
        points[i].y =
            (ArenaUretici::GorunenYukseklik(world.x, world.z) + lift - height) / thickness;
    }
    mesh.markChanged();
}

}  // namespace oto
