/// Questions about the scene's colliders: casts and overlaps.
///
/// Every query sees the colliders where their objects are at that moment, so there is nothing to
/// synchronise. None allocates or calls back, so queries nest freely.
#pragma once

#include "platform/physics/collider.h"

#include <optional>

/// Whether a query sees trigger colliders.
enum class Triggers { Hit, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};       ///< On the collider's surface.
    Vec3 normal{0};      ///< Out of that surface.
    float distance = 0;  ///< How far the ray, or the sphere's centre, had travelled.

    Ref<Object> object() const { return collider->object(); }
};

namespace physics {

/// What rigid bodies fall by. Characters bring their own.
inline Vec3 gravity{0, -9.81f, 0};

/// The first collider on a ray. A cast ignores any collider that it starts in. `direction` may
/// have any length; zero hits nothing.
///
///     if (const auto hit = physics::raycast(eye, aim, 50, layers::allBut(layers::player)))
///         sparks(hit->point, hit->normal);
std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = infinity,
                              LayerMask mask = layers::defaultRays,
                              Triggers triggers = Triggers::Hit);

std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask mask = layers::defaultRays,
                               Triggers triggers = Triggers::Hit);

/// The first collider that a moving sphere touches, ignoring what it overlaps at the start.
std::optional<RayHit> sphereCast(Vec3 origin, float radius, Vec3 direction,
                                 float maxDistance = infinity, LayerMask mask = layers::defaultRays,
                                 Triggers triggers = Triggers::Hit);

/// One hit for each collider on the way, nearest first, as many as fit. Gives the part of `buffer`
/// that was filled.
std::span<RayHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                             std::span<RayHit> buffer, LayerMask mask = layers::defaultRays,
                             Triggers triggers = Triggers::Hit);

/// As `raycastAll`. What the sphere overlaps at the start is reported, with distance, point and
/// normal all zero.
std::span<RayHit> sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                std::span<RayHit> buffer, LayerMask mask = layers::defaultRays,
                                Triggers triggers = Triggers::Hit);

/// The colliders that a sphere touches, as many as fit, those with the nearest bounds first. Gives
/// the part of `buffer` that was filled.
///
///     std::array<Ref<Collider>, 16> buffer;
///     for (Ref<Collider> other : physics::overlapSphere(position(), 4, buffer))
std::span<Ref<Collider>> overlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> buffer,
                                       LayerMask mask = layers::all,
                                       Triggers triggers = Triggers::Hit);

/// The same for a capsule whose caps are centred on `a` and `b`.
std::span<Ref<Collider>> overlapCapsule(Vec3 a, Vec3 b, float radius,
                                        std::span<Ref<Collider>> buffer,
                                        LayerMask mask = layers::all,
                                        Triggers triggers = Triggers::Hit);

/// As `overlapSphere`, but misses none: `found` is replaced, and grows when it must.
void overlapSphereAll(Vec3 center, float radius, std::vector<Ref<Collider>>& found,
                      LayerMask mask = layers::all, Triggers triggers = Triggers::Hit);

/// Whether a sphere touches anything at all.
bool checkSphere(Vec3 center, float radius, LayerMask mask = layers::defaultRays,
                 Triggers triggers = Triggers::Hit);

/// From now on the two pass through each other, as bodies or characters, and raise no triggers.
void ignoreCollision(Collider& first, Collider& second);

}  // namespace physics
