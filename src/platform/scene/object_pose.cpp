#include "platform/scene/component.h"

#include <cstring>

namespace {

/// Undoes a scale. An axis that was scaled to nothing gives 0.
Vec3 unscale(Vec3 vector, Vec3 scale)
{
    for (int i = 0; i < 3; ++i)
        vector[i] = std::abs(scale[i]) > 1e-12f ? vector[i] / scale[i] : 0;
    return vector;
}

}  // namespace

Vec3 Object::worldScale() const
{
    if (!parent_)
        return localScale_;
    const Mat4& matrix = worldMatrix();
    return {dot(Vec3(matrix[0]), right()), dot(Vec3(matrix[1]), up()),
            dot(Vec3(matrix[2]), forward())};
}

void Object::setWorldScale(Vec3 scale)
{
    setLocalScale(1);
    setLocalScale(unscale(scale, worldScale()));
}

void Object::setPosition(Vec3 position)
{
    setLocalPosition(parent_ ? parent_->toLocalPoint(position) : position);
}

void Object::setRotation(Quat rotation)
{
    const Quat local =
        glm::normalize(parent_ ? conjugate(parent_->rotation()) * rotation : rotation);
    // A figure that turns to a still mark comes to rest on the same bits, frame after frame:
    // writing them again would only mark its tree stale and call its watchers for nothing.
    if (std::memcmp(&local, &localRotation_, sizeof(Quat)) == 0)
        return;
    setLocalRotation(local);
}

void Object::setPose(Vec3 position, Quat rotation)
{
    setPosition(position);
    setRotation(rotation);
}

void Object::orbit(Vec3 center, Vec3 about, float degrees)
{
    const Quat turn = aroundAxis(degrees, about);
    setPose(center + turn * (position() - center), turn * rotation());
}

void Object::lookAt(Vec3 point, Vec3 up)
{
    const Vec3 direction = point - position();
    if (length(direction) > shortestDirection)
        setRotation(lookRotation(direction, up));
}

Vec3 Object::toLocalPoint(Vec3 point) const
{
    const Vec3 inParent = parent_ ? parent_->toLocalPoint(point) : point;
    return unscale(conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void Object::refreshWorldPose() const
{
    const Mat4 local = placement(localPosition_, localRotation_, localScale_);
    if (parent_) {
        const WorldPose& above = parent_->worldPose();
        worldPose_ = {.matrix = above.matrix * local, .rotation = above.rotation * localRotation_};
        parent_->childPoseFresh_ = true;
    } else {
        worldPose_ = {.matrix = local, .rotation = localRotation_};
    }
    worldPoseStale_ = false;
}

Mat4 Object::worldMatrixUnkept() const
{
    if (!worldPoseStale_)
        return worldPose_.matrix;
    // As `refreshWorldPose` works it out, down from the nearest ancestor whose pose is kept, so
    // that the two agree to the last bit.
    const Mat4 local = placement(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->worldMatrixUnkept() * local : local;
}

Vec3 Object::positionUnkept() const
{
    if (!worldPoseStale_)
        return Vec3(worldPose_.matrix[3]);
    if (!parent_)
        return localPosition_;
    // The last column of the product, summed in the order that the product sums it.
    const Mat4 above = parent_->worldMatrixUnkept();
    const Vec3 at = localPosition_;
    return Vec3(above[0] * at.x + above[1] * at.y + above[2] * at.z + above[3] * 1.0f);
}

void Object::listPoseWatchers()
{
    forgetPoseWatchers();
    for (Component* component : components_) {
        if (!component->watchesPose_)
            continue;
        if (!poseWatcher_) {
            poseWatcher_ = component;
            continue;
        }
        if (!laterPoseWatchers_)
            laterPoseWatchers_ = std::make_unique<std::vector<Component*>>();
        laterPoseWatchers_->push_back(component);
    }
}

void Object::forgetPoseWatchers()
{
    poseWatcher_ = nullptr;
    laterPoseWatchers_.reset();
}

void Object::markTreeStale()
{
    worldPoseStale_ = true;
    if (poseWatcher_) {
        poseWatcher_->onTransformChanged();
        if (laterPoseWatchers_) {
            for (Component* component : *laterPoseWatchers_)
                component->onTransformChanged();
        }
    }
    // Most children of a moving figure are still stale from its last move, as nothing has asked
    // for their pose since: then they are not read at all.
    if (!childPoseFresh_)
        return;
    childPoseFresh_ = false;
    for (Object* child : children_)
        child->invalidateWorldPose();
}
