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
    struct UnskinnedVertex {
        Vec3 position;
        Vec3 normal;
        Vec3 uvGlow;
        Color color;
    };

    void upload(const Mesh& mesh);
    void pointAttributes(bool skinned);

    Name layout_{glGenVertexArrays, glDeleteVertexArrays};
    Buffer vertices_;
    Buffer indices_;
    std::vector<int> subMeshStarts_;  ///< With the end of the last.
    bool skinned_ = true;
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
