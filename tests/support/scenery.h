/// Bare colliders to build a test's level from.
#pragma once

#include "platform/physics/collider.h"

template <class Kind>
Ref<Kind> addColliderAt(Vec3 position, Vec3 scale = Vec3(1), Quat rotation = {})
{
    const Ref<Object> object = Object::create("Collider");
    object->setLocalPose(position, rotation, scale);
    return object->add<Kind>();
}

/// A static box.
inline Ref<BoxCollider> addBlock(Vec3 center, Vec3 size, Quat rotation = {})
{
    const Ref<BoxCollider> block = addColliderAt<BoxCollider>(center, size, rotation);
    block->object()->isStatic = true;
    return block;
}

/// Its top is at height 0.
inline Ref<BoxCollider> addFloor(float side = 400)
{
    return addBlock({0, -0.5f, 0}, {side, 1, side});
}

/// Climbs towards +z from `foot`, the middle of its lower edge.
inline Ref<BoxCollider> addRamp(Vec3 foot, float degrees, float length, float width = 6)
{
    const Quat tilt = euler(-degrees, 0, 0);
    return addBlock(foot + tilt * Vec3(0, -0.25f, length / 2), {width, 0.5f, length}, tilt);
}

inline float hillHeight(float x, float z)
{
    return 2 * std::sin(x * 0.2f) * std::cos(z * 0.15f);
}

/// A static mesh of `hillHeight`, with a vertex every metre, centred on the origin.
inline Ref<MeshCollider> addHills(int side = 100)
{
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    for (int row = 0; row <= side; ++row) {
        for (int column = 0; column <= side; ++column) {
            const Vec2 at = Vec2(column, row) - static_cast<float>(side) / 2;
            const int here = countOf(vertices);
            const int ahead = here + side + 1;
            vertices.emplace_back(at.x, hillHeight(at.x, at.y), at.y);
            if (row < side && column < side)
                indices.insert(indices.end(), {here, ahead, here + 1, here + 1, ahead, ahead + 1});
        }
    }
    const Ref<MeshCollider> hills = addColliderAt<MeshCollider>(Vec3(0));
    hills->setTriangles(std::move(vertices), std::move(indices));
    hills->object()->isStatic = true;
    return hills;
}
