/*
 * Finds a direction's angles, their difference from the camera pivot's present view, and the drag
 * that makes up that difference.
 */
#include "tools/drive/aim.h"

#include "platform/scene/object.h"
#include "player/mobile_look_controller.h"

Vec2 anglesOf(Vec3 direction)
{
    return Vec2(std::atan2(direction.x, direction.z),
                std::atan2(-direction.y, length(flat(direction)))) /
           degToRad;
}

Vec2 turnTo(const MobileLookController& controller, Vec2 angles)
{
    const Vec2 view = anglesOf(controller.cameraPivot->rotation() * axis::forward);
    // Yaw takes the short way round: from 170 to -170 degrees is a turn of 20, not -340.
    return {deltaAngle(view.x, angles.x), angles.y - view.y};
}

Vec2 dragFor(const MobileLookController& controller, Vec2 turn)
{
    const float degreesPerPixel = controller.sensitivity * MobileLookController::SensCarpani() *
                                  MobileLookController::CozunurlukOlcegi();
    return Vec2(turn.x, -turn.y) / degreesPerPixel;
}
