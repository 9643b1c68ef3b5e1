#pragma once

#include "platform/physics/detail/volume.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace physics::detail {

/// A volume taken apart as Bullet wants it: a rigid pose, and a size within that pose.
struct Fit {
    explicit Fit(const Volume& volume);

    btTransform pose;
    glm::mat3 size;
};

/// A volume's twin in the dynamics world.
class BulletShape {
public:
    /// Bullet cannot move a hollow mesh, so one that `moves` becomes its convex hull.
    BulletShape(const Volume& volume, bool moves);

    btCollisionShape* get() const { return shape_.get(); }
    /// Whether a change of pose is all it takes to follow the volume.
    bool suits(const Volume& volume) const;

private:
    glm::mat3 size_;
    std::shared_ptr<const TriangleMesh> mesh_;
    std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace physics::detail
