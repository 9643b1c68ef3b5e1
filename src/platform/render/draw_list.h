/// What a `Renderer` subclass hands its geometry to, once for each camera.
#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"

class Camera;
class Renderer;

namespace gpu {
class DrawQueue;
}

/// A vertex in world space.
struct DrawVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color = colors::white;
    Vec3 normal = axis::up;  ///< Only lit materials read it.
};

/// One of many copies of a mesh, in world space.
struct MeshInstance {
    Mat4 matrix;
    Color color = colors::white;  ///< Multiplies the material's.
};

/// The spans are copied; meshes and materials must last until the frame is drawn. The submitting
/// renderer's overrides, shadow switches and sorting apply. Draws are sorted and merged afterwards.
class DrawList {
public:
    DrawList(const Camera& camera, gpu::DrawQueue& queue);

    const Camera& camera;
    /// The camera's place and axes, for geometry that faces it.
    const Vec3 eye;
    const Vec3 right;
    const Vec3 up;
    const Vec3 forward;

    /// Geometry made for this frame. It casts no shadow.
    void addTriangles(const Material& material, std::span<const DrawVertex> vertices,
                      std::span<const int> indices);
    /// Four corners a quad, clockwise seen from its front.
    void addQuads(const Material& material, std::span<const DrawVertex> corners);
    void addInstances(const Mesh& mesh, const Material& material,
                      std::span<const MeshInstance> instances, int subMesh = 0);

    /// For the renderers of this folder.
    gpu::DrawQueue& queue() { return queue_; }

private:
    gpu::DrawQueue& queue_;
};
