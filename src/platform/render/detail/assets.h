/// The GPU's copies of meshes and textures.
#pragma once

#include "platform/render/detail/draw_queue.h"
#include "platform/render/detail/gl.h"

namespace gpu {

class MeshBuffers {
public:
    /// Uploads the mesh if it is new or has changed. An unsound one is logged, and draws nothing.
    static const MeshBuffers& of(const Mesh& mesh);

    MeshBuffers();
    void fill(std::span<const Vertex> vertices, std::span<const int> indices, GLenum usage);
    /// Readies it to be drawn with the instances of a buffer, from `firstInstance` on.
    void bind(const Buffer& instances, int firstInstance) const;
    void drawSubMesh(int subMesh, int instanceCount) const;

private:
    /// A vertex of a mesh without a skin, kept small: the software renderer holds every mesh, and
    /// the scenery's batches hold each placement's own copy.
    struct UnskinnedVertex {
        Vec3 position;
        std::uint32_t normal;  ///< Signed and normalised, 10 bits each of x, y and z.
        Vec3 uvGlow;
        std::array<std::uint16_t, 4> color;  ///< Half floats.
    };

    void upload(const Mesh& mesh);
    void fillIndices(std::span<const int> indices, GLenum usage);
    void pointAttributes(bool skinned);

    Name layout_{glGenVertexArrays, glDeleteVertexArrays};
    Buffer vertices_;
    Buffer indices_;
    std::vector<int> subMeshStarts_;  ///< With the end of the last.
    bool skinned_ = true;
    GLenum indexType_ = GL_UNSIGNED_INT;
};

class Image {
public:
    /// Uploads the texture if it is new or has changed. Null stands for white.
    static void bind(int unit, const Texture* texture, bool allowMipmaps = true);

private:
    struct Sampling {
        Filter filter;
        Wrap wrap;
        bool mipmaps;

        bool operator==(const Sampling&) const = default;
    };

    void setSampling(Sampling sampling);

    Name name_{glGenTextures, glDeleteTextures};
    std::optional<Sampling> sampling_;
    bool hasMipmaps_ = false;
};

}  // namespace gpu
