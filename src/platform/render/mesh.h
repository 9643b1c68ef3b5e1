/// Meshes: triangles, with what is needed to colour, skin and morph them.
#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/utility.h"
#include "platform/render/detail/gpu_copy.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Three vertex indices a triangle. (a, b, c) faces along (b − a) × (c − a).
using Indices = std::vector<int>;

/// The bones that move one vertex. The weights sum to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// A morph of a mesh: how far each vertex moves at full weight.
struct ShapeKey {
    std::string name;
    std::vector<Vec3> offsets;
};

/// Fill the lists and draw it. Each per-vertex list is empty or as long as `positions`. After
/// editing a mesh that has been drawn or measured, call `markChanged`; every frame is fine.
class Mesh {
public:
    static Shared<Mesh> create(std::string name = {});

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;  ///< Every shader multiplies by these.
    /// How brightly a vertex shines in its own colour: 0 not at all, 3 blooms. For eyes and embers.
    std::vector<float> glow;
    std::vector<BoneWeights> skin;
    /// For each bone, from the mesh's space to the bone's in the rest pose.
    std::vector<Mat4> bindPoses;
    std::vector<ShapeKey> shapeKeys;
    /// Each is drawn with the renderer's material of the same index.
    std::vector<Indices> subMeshes = std::vector<Indices>(1);
    /// Stands in for the measured bounds.
    std::optional<Bounds> fixedBounds;

    /// The first sub-mesh, which for most meshes is the only one.
    Indices& triangles() { return subMeshes.at(0); }
    const Indices& triangles() const { return subMeshes.at(0); }
    int vertexCount() const { return countOf(positions); }
    int triangleCount() const;
    Bounds bounds() const;
    /// The box, in each bone's own space, round the vertices that it moves; none if it moves none.
    std::span<const std::optional<Bounds>> boneBounds() const;

    void markChanged();
    /// Counts the changes.
    int revision() const { return revision_; }
    /// Smooths across shared vertices. Where faces cancel out, the normal points up.
    void recomputeNormals();
    /// Adds a placed copy of all of `source` to one sub-mesh, which is made if need be. A mirroring
    /// placement keeps the faces outward. Skin weights come along; bind poses and shape keys do
    /// not.
    void append(const Mesh& source, const Mat4& placement = Mat4(1), int subMesh = 0);
    /// The same for one sub-mesh of `source`, taking only the vertices that it uses.
    void appendSubMesh(const Mesh& source, int sourceSubMesh, const Mat4& placement = Mat4(1),
                       int subMesh = 0);

    /// For the renderer.
    gpu::Copy<gpu::MeshBuffers>& gpuCopy() const { return gpuCopy_; }

private:
    void appendTriangles(const Mesh& source, std::span<const Indices> lists, const Mat4& placement,
                         int subMesh);

    int revision_ = 0;
    mutable std::optional<Bounds> measured_;
    mutable std::vector<std::optional<Bounds>> boneBounds_;
    mutable gpu::Copy<gpu::MeshBuffers> gpuCopy_;
};
