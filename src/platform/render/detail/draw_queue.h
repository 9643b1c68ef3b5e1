/// Gathers one camera's draws, and sorts and merges them into batches. It knows nothing of GL.
#pragma once

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"

namespace gpu {

/// The top three rows of a placement.
using Rows = glm::mat3x4;

/// A vertex as `surface_vertex.glsl` reads it.
struct Vertex {
    Vec3 position{0};
    Vec3 normal = axis::up;
    Vec3 uvGlow{0};
    Color color = colors::white;
    BoneWeights skin{};
};

struct Instance {
    Rows rows;
    Color color;
    Vec3 emission;
    float firstBone;
};

/// A material as one renderer shows it.
struct Look {
    const Material* material = nullptr;
    const Properties* overrides = nullptr;
    const Properties* slotOverrides = nullptr;

    const PropertyValue* find(Property property) const;
};

/// What a draw takes over from its renderer.
struct Origin {
    const Renderer* renderer = nullptr;
    Bounds bounds{.extents = Vec3(1e6f)};
    bool inView = true;
    bool inShadowMap = false;
    bool viewModel = false;
    /// False for merged scenery, whose renderer lends its layer and shadows but not its overrides.
    bool overrides = true;
};

struct Draw {
    Origin origin;
    Look look;
    const Mesh* mesh = nullptr;  ///< Null for triangles made this frame.
    int subMesh = 0;
    bool skinned = false;
    bool mirrored = false;
    int firstInstance = 0;
    int instanceCount = 0;
    int firstIndex = 0;  ///< These two are for triangles made this frame.
    int indexCount = 0;

    std::size_t shapeKey = 0;  ///< Equal for draws that can share a call in the shadow map.
    std::size_t key = 0;       ///< Equal for draws that can share a call in the picture.
    int queue = 0;
    float distance = 0;

    bool receivesShadows() const;
};

/// One draw call. Its ranges lie in the queue's `instances` and `indices`.
struct Batch {
    std::span<const Draw* const> draws;
    int firstInstance = 0;
    int instanceCount = 0;
    int firstIndex = 0;
    int indexCount = 0;

    const Draw& first() const { return *draws.front(); }
};

class DrawQueue {
public:
    /// Queues above this are drawn after the sky, from back to front.
    static constexpr int lastSolidQueue = 2500;

    /// Starts afresh, with everything that lies in the view or can shade it.
    void gather(const Camera& camera, const Frustum& view, const std::optional<Frustum>& shadowMap);

    /// Whether anything of the renderer is needed. If so, the draws that follow are its own, but
    /// for its overrides unless `withOverrides`.
    bool admit(const Renderer& renderer, const Bounds& bounds, bool withOverrides = true);
    void addMesh(const Mesh& mesh, int subMesh, const Material& material,
                 std::span<const MeshInstance> copies, int firstBone = -1);
    void addTriangles(const Material& material, std::span<const DrawVertex> corners,
                      std::span<const int> triangles);
    int boneCount() const { return countOf(bones); }
    void addBone(const Mat4& matrix);

    std::vector<Batch> shadowBatches;
    std::vector<Batch> solidBatches;
    std::vector<Batch> clearBatches;
    std::vector<Instance> instances;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Rows> bones;

private:
    using Order = std::vector<const Draw*>;

    void clear();
    void findViewModels(const Object& object);
    Draw startDraw(const Material& material, int slot) const;
    void finishDraw(Draw draw, std::span<const MeshInstance> copies, int firstBone);
    void sort();
    void merge(const Order& order, std::size_t Draw::* key, std::vector<Batch>& batches);

    Vec3 eye_{0};
    LayerMask mask_ = layers::all;
    Frustum view_;
    std::optional<Frustum> shadowMap_;
    std::vector<const Renderer*> viewModels_;
    Origin origin_;
    std::vector<Draw> draws_;
    std::vector<Instance> unsortedInstances_;
    std::vector<int> unsortedIndices_;
    std::vector<MeshInstance> looseInView_;
    Order shadowOrder_;
    Order solidOrder_;
    Order clearOrder_;
};

}  // namespace gpu
