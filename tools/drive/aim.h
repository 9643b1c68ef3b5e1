/// From where the player should look to the drag that turns the view there. Angles are (yaw,
/// pitch) in degrees, and a positive pitch looks down.
#pragma once

#include "platform/core/math.h"

class MobileLookController;

Vec2 anglesOf(Vec3 direction);
/// The shortest turn from the present view to these angles.
Vec2 turnTo(const MobileLookController& controller, Vec2 angles);
/// In screen pixels. Sticky aim may leave the turn short.
Vec2 dragFor(const MobileLookController& controller, Vec2 turn);
