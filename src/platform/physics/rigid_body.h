/// Rigid bodies: debris that falls, bounces and tumbles.
#pragma once

#include "platform/physics/collider.h"

/// What `onCollision` hears, on both objects, when a body begins to touch something.
struct Collision {
    Ref<Collider> other;
    Vec3 point{0};
    Vec3 normal{0};  ///< Out of `other`.
};

/// Moves its object, in game time. Its shape is that of the colliders on and below the object;
/// with none it falls through everything. Every field may be written at any time.
class RigidBody : public BuiltinComponent {
public:
    float mass = 1;
    float linearDamping = 0;  ///< Speed decays at this rate per second.
    float angularDamping = 0.05f;
    bool useGravity = true;
    /// A kinematic body is not simulated: it stays where it is put, as a plain collider does.
    bool isKinematic = false;

    Vec3 velocity{0};
    Vec3 angularVelocity{0};  ///< Radians per second about the world's axes.

    /// Blasts are tuned for drama, and would throw a light shard out of sight within a frame.
    float maxBlastSpeed = 12;
    float maxSpin = 12;  ///< Radians per second.

    void addImpulse(Vec3 impulse) { velocity += impulse / mass; }
    /// Shows in `angularVelocity` after the next physics step.
    void addAngularImpulse(Vec3 impulse) { pendingSpin_ += impulse; }
    /// An impulse away from a point `upwardModifier` below `center`. It is `strength` at the centre
    /// and fades to nothing at `radius`.
    void addExplosionImpulse(float strength, Vec3 center, float radius, float upwardModifier = 0);

    /// For the simulation: the angular impulse gathered since it last asked.
    Vec3 takeAngularImpulse() { return std::exchange(pendingSpin_, Vec3(0)); }

private:
    void onEnable() override;

    Vec3 pendingSpin_{0};
};
