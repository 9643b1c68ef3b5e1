/// The GPU's copies of meshes and textures.
#pragma once

#include "platform/render/detail/draw_queue.h"
#include "platform/render/detail/gl.h"

namespace gpu {

/// Lets go of the chip's copies of the meshes and textures that no draw has used for a while, and
/// hands their memory back to the system, so that a level the player crosses holds what was seen
/// lately rather than all that was ever seen. The next draw of one uploads it again. Called before
/// each frame is drawn.
void releaseIdle();
/// The bytes of the meshes and textures that the chip holds.
std::size_t heldBytes();

/// What the chip holds of one mesh or texture, and when a draw last used it.
class ChipCopy {
public:
    ChipCopy() = default;
    ChipCopy(const ChipCopy&) = delete;
    ChipCopy& operator=(const ChipCopy&) = delete;
    virtual ~ChipCopy();

    /// Lets go of what the chip holds if no draw has used it since `since`. Returns the bytes.
    std::size_t releaseIfIdle(float since);
    /// For what could only be uploaded again by making it anew.
    void keepWhileIdle() { keeps_ = true; }

protected:
    bool isReleased() const { return released_; }
    void markUsed();
    /// After an upload of so many bytes.
    void setHeld(std::size_t bytes);
    virtual void letGo() = 0;

private:
    std::size_t bytes_ = 0;
    float lastUse_ = 0;
    bool released_ = false;
    bool keeps_ = false;
};

class MeshBuffers : public ChipCopy {
public:
    /// Uploads the mesh if it is new, has changed or was let go. An unsound one is logged, and
    /// draws nothing.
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
    /// Returns the bytes that the indices take.
    std::size_t fillIndices(std::span<const int> indices, GLenum usage);
    void pointAttributes(bool skinned);
    void letGo() override;

    Name layout_{glGenVertexArrays, glDeleteVertexArrays};
    Buffer vertices_;
    Buffer indices_;
    std::vector<int> subMeshStarts_;  ///< With the end of the last.
    bool skinned_ = true;
    GLenum indexType_ = GL_UNSIGNED_INT;
};

class Image : public ChipCopy {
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
    /// Gives it a new, empty name.
    void letGo() override;

    std::unique_ptr<Name> name_ = std::make_unique<Name>(glGenTextures, glDeleteTextures);
    std::optional<Sampling> sampling_;
    bool hasMipmaps_ = false;
};

}  // namespace gpu
