/// What the auto-weapons have in common: their timing, damage, area strikes and thrown arcs.
#pragma once

#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/core/sonsuz_vurus_seti.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"
#include "player/health_system.h"

#include <array>

class Material;
class Mesh;
class Texture;

namespace oto {

/// Whether there is a run, and it is not over.
bool runIsLive();
/// The factor that shortens the weapons' periods.
float fireRate();
/// Base damage under the run's multiplier.
int damage(float base);
/// The area factor, for weapons that may neither shrink nor grow by more than half.
float boundedArea();

/// Once game time has reached `next`, sets it a period ahead and returns true.
bool due(float& next, float period);
/// Runs `left` down by this frame. When it is used up, winds it to `interval` and returns true.
bool tick(float& left, float interval);

/// Deals a hit in the name of a weapon of the table.
void hit(std::string_view id, Ref<HealthSystem> target, int amount);

/// The object's health, unless it is gone or dead.
Ref<HealthSystem> living(Ref<Object> enemy);
/// The health of the living enemy that a collider belongs to.
Ref<HealthSystem> livingEnemyOf(Ref<Collider> collider);

struct Area {
    static constexpr int mostSlots = 48;

    Vec3 center;
    float radius;
    int slots;    ///< The most colliders that are looked at.
    int cap = 0;  ///< Above 0, only the nearest so many count.
    LayerMask mask = layers::only(layers::enemy);
};

/// Calls `visit(Ref<HealthSystem>)` for each collider of a living enemy, nearest first if `sorted`.
/// A hit may set off other area strikes, so each has a buffer of its own.
void forEachEnemy(const Area& area, auto&& visit, bool sorted = false)
{
    std::array<Ref<Collider>, Area::mostSlots> buffer;
    std::span<Ref<Collider>> found = physics::overlapSphere(
        area.center, area.radius, std::span(buffer).first(area.slots), area.mask, Triggers::Ignore);
    if (sorted || area.cap > 0)
        found = SonsuzOtoSilah::HedefKirp(area.center, found, area.cap);
    for (const Ref<Collider>& collider : found) {
        if (const Ref<HealthSystem> enemy = livingEnemyOf(collider))
            visit(enemy);
    }
}

/// Hits once for each collider.
void strike(std::string_view id, const Area& area, int amount);
/// Hits each enemy once, and returns how many died of it.
int strikeOnce(std::string_view id, const Area& area, int amount);

/// The point at `t` of a throw that rises `height` above the straight line.
Vec3 arc(Vec3 from, Vec3 to, float height, float t);
/// The horizontal part of the way that the camera looks, or the player if there is none.
Vec3 flatLook(const Object& player);
/// Just above the first thing below `from` within 12 m.
std::optional<Vec3> groundBelow(Vec3 from);
/// A random velocity for debris. Before normalising, its rise is `lift` plus up to `liftSpread`.
Vec3 splash(float lift, float liftSpread, float slowest, float fastest);
/// Scales a flat ring or disc.
void setRadius(Object& ring, float radius, float thickness = 1);
/// A lit material whose picture shades its colour and its glow alike, so that a shape lit by its
/// own glow still shows its pattern and is not washed to one flat colour.
Shared<Material> patterned(Color color, float glow, Shared<Texture> picture);
/// A copy of a shared flat mesh, for `layOnGround` to bend.
Shared<Mesh> bendable(const Shared<Mesh>& flat);
/// Lays a flat ring that follows the player over the arena's ground as it is drawn, `lift` above
/// it, so that it reads as a ring on the floor and not as a plane that the slopes cut into pieces.
/// Its mesh must be its own (`bendable`); only its heights change. Call it after the ring has been
/// placed and scaled; without an arena's ground the ring stays flat.
void layOnGround(Object& ring, float lift);

}  // namespace oto
