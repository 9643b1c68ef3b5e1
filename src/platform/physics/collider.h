/// Colliders: the shapes that casts hit, characters bump into and triggers notice.
///
/// They follow their objects' position, rotation and scale by themselves, and are gone while
/// disabled or inactive. Sizes are in the object's own space, and can be read at any time.
#pragma once

#include "platform/scene/component.h"

class Mesh;

namespace physics::detail {
class Space;
class TriangleMesh;
class Volume;
struct Box;
struct Capsule;
struct Occupant;
}  // namespace physics::detail

class Collider : public BuiltinComponent {
public:
    /// A trigger blocks nothing. Instead, both its object and that of each collider it overlaps get
    /// `onTriggerEnter`, then `onTriggerStay` in every later frame, then `onTriggerExit`. Two
    /// colliders that have never moved take no notice of each other.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { reshape(center_, center); }

    /// In world space.
    Bounds bounds() const;
    /// The nearest point of the shape; `point` itself when it is inside.
    Vec3 closestPoint(Vec3 point) const;

    /// For the platform: the shape as it stands in the world.
    const physics::detail::Volume& volume() const;

protected:
    void onCreate() override { watchTransform(); }
    void onEnable() override;
    void onDisable() override;

    template <class Dimension>
    void reshape(Dimension& dimension, Dimension value)
    {
        dimension = std::move(value);
        onTransformChanged();
    }

private:
    friend class physics::detail::Space;

    virtual physics::detail::Volume measure() const = 0;
    /// Measures it again into the volume that it had, as `measure` would.
    virtual void remeasure(physics::detail::Volume& volume) const;
    void onTransformChanged() final;

    // What a move of its object reads comes first, on the line that the call to it reads: a
    // crowd's figures move in every frame, and their colliders are read again from memory each
    // time.
    bool trigger_ = false;
    /// Waits among the colliders that the space places again at its next search.
    Transient<bool> queued_;
    Vec3 center_{0};
    mutable Transient<std::shared_ptr<physics::detail::Occupant>> occupant_;
};

class BoxCollider : public Collider {
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 size) { reshape(size_, size); }

private:
    physics::detail::Box shape() const;
    physics::detail::Volume measure() const override;
    void remeasure(physics::detail::Volume& volume) const override;

    Vec3 size_{1};
};

/// Stays round: the largest of the three scales counts.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius) { reshape(radius_, radius); }

private:
    physics::detail::Volume measure() const override;

    float radius_ = 0.5f;
};

/// Stands along the object's y axis. Its radius takes the larger of the x and z scales.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius) { reshape(radius_, radius); }
    /// From tip to tip.
    float height() const { return height_; }
    void setHeight(float height) { reshape(height_, height); }

private:
    physics::detail::Capsule shape() const;
    physics::detail::Volume measure() const override;
    void remeasure(physics::detail::Volume& volume) const override;

    float radius_ = 0.5f;
    float height_ = 2;
};

/// Stands along the object's y axis, with flat ends and sixteen sides. Takes any scale.
class CylinderCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius) { reshape(radius_, radius); }
    float height() const { return height_; }
    void setHeight(float height) { reshape(height_, height); }

private:
    physics::detail::Volume measure() const override;

    float radius_ = 0.5f;
    float height_ = 2;
};

/// A surface of triangles, for terrain and other irregular scenery. It has no inside, and rays
/// hit only its front faces. Without triangles it collides with nothing.
class MeshCollider : public Collider {
public:
    /// Copies the triangles of every sub-mesh as they are now. Clones share the copy.
    void setMesh(const Mesh& mesh);
    void setTriangles(std::vector<Vec3> vertices, std::vector<int> indices);

private:
    physics::detail::Volume measure() const override;

    std::shared_ptr<const physics::detail::TriangleMesh> triangles_;
};
