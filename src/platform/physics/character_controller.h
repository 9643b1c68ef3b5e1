/// The capsule that a walking character is moved by.
#pragma once

#include "platform/physics/collider.h"

/// Which parts of the capsule a move was stopped at.
struct MoveContacts {
    bool below = false;
    bool sides = false;
    bool above = false;
};

/// Slides along walls, climbs steps and slopes, and passes through nothing at any speed. It has no
/// gravity or momentum of its own. To teleport it, set its object's position.
///
/// Scenery that moves into it, such as a lift or a door, pushes it out at its next move. Spheres,
/// capsules and rigid bodies only block it, so a crowd cannot shove it about.
class CharacterController : public CapsuleCollider {
public:
    float slopeLimit = 45;     ///< The steepest ground it stands on, in degrees.
    float stepHeight = 0.35f;  ///< The highest ledge it walks onto.
    float skinWidth = 0.04f;   ///< The gap it keeps to everything, the floor included.

    /// Moves the object as far as it can go; any number of times a frame. Does nothing while
    /// disabled.
    MoveContacts move(Vec3 displacement);

    /// Whether the last move left it standing on something.
    bool isGrounded() const { return grounded_; }
    /// What the last move really covered, divided by that frame's time.
    Vec3 velocity() const { return velocity_; }

private:
    bool grounded_ = false;
    Vec3 velocity_{0};
};
