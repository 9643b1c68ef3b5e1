#pragma once

#include "platform/core/geometry.h"

#include <LinearMath/btTransform.h>

/// Bullet's formulas hold in either handedness, so coordinates cross over unchanged.
namespace physics::detail {

inline btVector3 toBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline btQuaternion toBullet(Quat q)
{
    return {q.x, q.y, q.z, q.w};
}

inline Vec3 fromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline Quat fromBullet(const btQuaternion& q)
{
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace physics::detail
