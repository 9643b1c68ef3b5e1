/*
 * Keeps copies of meshes and textures on the graphics chip and lets go of those left idle.
 * `MeshBuffers::of` and `Image::bind` find or make the copy that hangs on an asset, upload it when
 * it is stale or was released, and mark it used. `releaseIdle` walks weak lists of the copies and
 * empties the idle ones; the emptied object stays with its asset, so a later draw refills it.
 * Uploads, releases and destruction all adjust one shared byte count, which `heldBytes` reports.
 */
#include "platform/render/detail/assets.h"

#include "platform/core/heap.h"
#include "platform/scene/clocks.h"

#include <bit>

namespace gpu {
namespace {

// Attributes 0 to 5 belong to the vertex, as `pointAttributes` sets them.
constexpr int firstInstanceAttribute = 6;
// One attribute carries one Vec4, so an `Instance` has to be a whole number of them.
constexpr int instanceAttributes = sizeof(Instance) / sizeof(Vec4);
/// Seconds without a draw after which the chip's copy of a mesh or texture is let go: long enough
/// that what turns out of view and back keeps its copy.
constexpr float idleSeconds = 10;
constexpr float sweepInterval = 1;
/// Handing memory back to the system walks the whole heap, so it waits until this much is free.
constexpr std::size_t worthTrimming = std::size_t(1) << 20;

/// The copies that the chip holds, and when to look for idle ones next.
struct Held {
    // Weak, so that a listed copy still dies with its asset.
    std::vector<std::weak_ptr<MeshBuffers>> meshes;
    std::vector<std::weak_ptr<Image>> images;
    std::size_t bytes = 0;
    float nextSweep = 0;
};

Held& held()
{
    return immortal<Held>();
}

template <class Resource>
Resource& ensureHeld(Copy<Resource>& copy, std::vector<std::weak_ptr<Resource>>& list)
{
    // A release empties the copy but leaves this pointer set, so no copy is listed twice.
    if (!copy.resource) {
        copy.resource = std::make_shared<Resource>();
        list.push_back(copy.resource);
    }
    return *copy.resource;
}

/// Lets go of each idle copy in the list, and forgets those whose asset has gone.
template <class Resource>
std::size_t releaseIdleIn(std::vector<std::weak_ptr<Resource>>& list, float since)
{
    std::size_t freed = 0;
    std::erase_if(list, [&](const std::weak_ptr<Resource>& copy) {
        const std::shared_ptr<Resource> resource = copy.lock();
        if (resource)
            freed += resource->releaseIfIdle(since);
        // A copy that was just emptied stays listed, since its asset may be drawn again.
        return !resource;
    });
    return freed;
}

// Each optional list must be empty or as long as the positions, and each index must name a vertex:
// with 4 positions, 3 normals or an index of 4 fail. `vertexOf` relies on this when it reads the
// lists unchecked.
bool isSound(const Mesh& mesh)
{
    const auto fit = [&](const auto&... lists) {
        return ((lists.empty() || lists.size() == mesh.positions.size()) && ...);
    };
    const auto isVertex = [&](int index) { return index >= 0 && index < mesh.vertexCount(); };
    return fit(mesh.normals, mesh.uvs, mesh.colors, mesh.glow, mesh.skin) &&
           std::ranges::all_of(mesh.subMeshes, [&](const Indices& indices) {
               return std::ranges::all_of(indices, isVertex);
           });
}

/// As the chip reads a signed normalised 10-bit number: the nearest of 511 steps each way.
std::uint32_t snorm10(float value)
{
    const int steps = roundToInt(clamp(value, -1.0f, 1.0f) * 511);
    // The mask cuts the sign bits that would spill into the neighbouring fields: -1 gives -511,
    // kept as 0x201.
    return static_cast<std::uint32_t>(steps) & 0x3ffu;
}

std::uint32_t packNormal(Vec3 normal)
{
    return snorm10(normal.x) | snorm10(normal.y) << 10 | snorm10(normal.z) << 20;
}

/// The nearest half float.
std::uint16_t half(float value)
{
    return std::bit_cast<std::uint16_t>(static_cast<_Float16>(value));
}

Vertex vertexOf(const Mesh& mesh, int index)
{
    const auto pick = [&](const auto& list, auto missing) {
        return list.empty() ? missing : list[index];
    };
    Vertex vertex{.position = mesh.positions[index],
                  .normal = pick(mesh.normals, axis::up),
                  .uvGlow = {pick(mesh.uvs, Vec2(0)), pick(mesh.glow, 0.0f)},
                  .color = pick(mesh.colors, colors::white),
                  .skin = pick(mesh.skin, BoneWeights())};
    // Bones are in world space, so weights a little off 1 would tear a far figure apart.
    const float total = dot(vertex.skin.weights, Vec4(1));
    // Weights of 0.5, 0.25, 0.25 and 0.25 add up to 1.25 and become 0.4, 0.2, 0.2 and 0.2. With no
    // weight at all, the first bone takes everything.
    vertex.skin.weights = total > 0 ? vertex.skin.weights / total : Vec4(1, 0, 0, 0);
    return vertex;
}

}  // namespace

void releaseIdle()
{
    Held& all = held();
    const float now = clocks::sinceLaunch();
    if (now < all.nextSweep)
        return;
    all.nextSweep = now + sweepInterval;
    const float since = now - idleSeconds;
    const std::size_t freed = releaseIdleIn(all.meshes, since) + releaseIdleIn(all.images, since);
    if (freed >= worthTrimming)
        heap::handBack();
}

std::size_t heldBytes()
{
    return held().bytes;
}

ChipCopy::~ChipCopy()
{
    // A released copy has `bytes_` at zero, so nothing is subtracted twice.
    held().bytes -= bytes_;
}

std::size_t ChipCopy::releaseIfIdle(float since)
{
    // A copy with `keeps_` set is exempt however long it lies idle.
    if (released_ || keeps_ || lastUse_ >= since)
        return 0;
    letGo();
    released_ = true;
    held().bytes -= bytes_;
    return std::exchange(bytes_, 0);
}

void ChipCopy::markUsed()
{
    lastUse_ = clocks::sinceLaunch();
}

void ChipCopy::setHeld(std::size_t bytes)
{
    // The difference may wrap below zero, but unsigned addition wraps back: going from 40 bytes to
    // 10 turns a total of 100 into 70.
    held().bytes += bytes - bytes_;
    bytes_ = bytes;
    released_ = false;
}

const MeshBuffers& MeshBuffers::of(const Mesh& mesh)
{
    MeshBuffers& buffers = ensureHeld(mesh.gpuCopy(), held().meshes);
    // The exchange stands first so that it runs in either case. Behind `isReleased()` it would be
    // skipped for a released copy, and a flag left set would cause a second upload at the next
    // draw.
    if (std::exchange(mesh.gpuCopy().stale, false) || buffers.isReleased())
        buffers.upload(mesh);
    buffers.markUsed();
    return buffers;
}

MeshBuffers::MeshBuffers()
{
    glBindVertexArray(layout_);
    pointAttributes(true);
    // Instance attributes step once per instance instead of once per vertex. The layout remembers
    // this, so `bind` need not repeat it.
    for (int i = 0; i < instanceAttributes; ++i)
        glVertexAttribDivisor(firstInstanceAttribute + i, 1);
}

void MeshBuffers::pointAttributes(bool skinned)
{
    // OpenGL ties an attribute to the array buffer bound when its pointer is set. The caller must
    // have bound `layout_` already, as that is what records the pointers.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
    if (skinned) {
        setAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
        setAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
        setAttribute(2, 3, sizeof(Vertex), offsetof(Vertex, uvGlow));
        setAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
        setAttribute(4, 4, sizeof(Vertex), offsetof(Vertex, skin.bones), GL_UNSIGNED_BYTE);
        setAttribute(5, 4, sizeof(Vertex), offsetof(Vertex, skin.weights));
    } else {
        setAttribute(0, 3, sizeof(UnskinnedVertex), offsetof(UnskinnedVertex, position));
        // OpenGL demands four components for this packed type, though the normal uses three.
        // Normalising maps -511..511 back to -1..1.
        setAttribute(1, 4, sizeof(UnskinnedVertex), offsetof(UnskinnedVertex, normal),
                     GL_INT_2_10_10_10_REV, true);
        setAttribute(2, 3, sizeof(UnskinnedVertex), offsetof(UnskinnedVertex, uvGlow));
        setAttribute(3, 4, sizeof(UnskinnedVertex), offsetof(UnskinnedVertex, color),
                     GL_HALF_FLOAT);
        // Only the skinning programs read the bones, and they draw only meshes with a skin.
        glDisableVertexAttribArray(4);
        glDisableVertexAttribArray(5);
    }
    // Refilling a buffer keeps its name, so the pointers need setting again only when the vertex
    // format changes.
    skinned_ = skinned;
}

void MeshBuffers::fill(std::span<const Vertex> vertices, std::span<const int> indices, GLenum usage)
{
    // The index buffer's binding is part of the layout, so this comes before the indices are
    // filled.
    glBindVertexArray(layout_);
    if (!skinned_)
        pointAttributes(true);
    vertices_.fill(GL_ARRAY_BUFFER, vertices, usage);
    indices_.fill(GL_ELEMENT_ARRAY_BUFFER, indices, usage);
    indexType_ = GL_UNSIGNED_INT;
}

std::size_t MeshBuffers::fillIndices(std::span<const int> indices, GLenum usage)
{
    // Most meshes have fewer vertices than 16 bits can count: their indices take half the room.
    if (std::ranges::all_of(indices, [](int index) { return index <= 0xffff; })) {
        // 36 indices take 72 bytes here instead of 144. A negative index would also pass the test
        // above, but `isSound` has ruled those out.
        std::vector<std::uint16_t> small(indices.begin(), indices.end());
        indices_.fill(GL_ELEMENT_ARRAY_BUFFER, std::span<const std::uint16_t>(small), usage);
        indexType_ = GL_UNSIGNED_SHORT;
        return small.size() * sizeof(std::uint16_t);
    }
    indices_.fill(GL_ELEMENT_ARRAY_BUFFER, indices, usage);
    indexType_ = GL_UNSIGNED_INT;
    return indices.size_bytes();
}

void MeshBuffers::bind(const Buffer& instances, int firstInstance) const
{
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, instances.name());
    // The draw call takes no first instance, so the offset supplies it: instance 10 starts 10 *
    // sizeof(Instance) bytes in, and each further attribute 16 bytes later.
    for (int i = 0; i < instanceAttributes; ++i)
        setAttribute(firstInstanceAttribute + i, 4, sizeof(Instance),
                     firstInstance * sizeof(Instance) + i * sizeof(Vec4));
}

void MeshBuffers::drawSubMesh(int subMesh, int instanceCount) const
{
    // Sub-meshes of 6 and 3 indices give starts of 0, 6 and 9, so the second draws 3 indices from
    // 6. A rejected mesh has only the leading 0 and draws nothing.
    if (subMesh + 1 < countOf(subMeshStarts_))
        drawIndexed(subMeshStarts_[subMesh], subMeshStarts_[subMesh + 1] - subMeshStarts_[subMesh],
                    instanceCount, indexType_);
}

void MeshBuffers::letGo()
{
    glBindVertexArray(layout_);
    // Empty fills drop the data but keep the buffer names that the layout refers to.
    vertices_.fill(GL_ARRAY_BUFFER, std::span<const Vertex>());
    indices_.fill(GL_ELEMENT_ARRAY_BUFFER, std::span<const int>());
}

void MeshBuffers::upload(const Mesh& mesh)
{
    // One that was let go and is drawn again has not changed.
    const GLenum usage = subMeshStarts_.empty() || isReleased() ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    subMeshStarts_ = {0};
    // Clears the released flag, so `usage` must be chosen before this. A mesh rejected below then
    // counts as uploaded with zero bytes, and does not log its error again at every draw.
    setHeld(0);
    if (!isSound(mesh))
        return logError("The lists of the mesh \"{}\" do not fit its vertices", mesh.name);

    Indices indices;
    for (const Indices& subMesh : mesh.subMeshes) {
        // The sub-meshes share one vertex list, so their indices are joined without an offset.
        indices.insert(indices.end(), subMesh.begin(), subMesh.end());
        subMeshStarts_.push_back(countOf(indices));
    }
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.positions.size());
    for (int i = 0; i < mesh.vertexCount(); ++i)
        vertices.push_back(vertexOf(mesh, i));
    if (!mesh.skin.empty()) {
        glBindVertexArray(layout_);
        if (!skinned_)
            pointAttributes(true);
        vertices_.fill(GL_ARRAY_BUFFER, std::span<const Vertex>(vertices), usage);
        return setHeld(vertices.size() * sizeof(Vertex) + fillIndices(indices, usage));
    }

    // Most meshes have no skin: their copy leaves out the bones, and packs the normal and the
    // colour, 36 bytes a vertex in place of 72. The normal moves by at most a 1,022nd.
    std::vector<UnskinnedVertex> unskinned;
    unskinned.reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        unskinned.push_back({.position = vertex.position,
                             .normal = packNormal(vertex.normal),
                             .uvGlow = vertex.uvGlow,
                             .color = {half(vertex.color.r), half(vertex.color.g),
                                       half(vertex.color.b), half(vertex.color.a)}});
    glBindVertexArray(layout_);
    if (skinned_)
        pointAttributes(false);
    vertices_.fill(GL_ARRAY_BUFFER, std::span<const UnskinnedVertex>(unskinned), usage);
    setHeld(unskinned.size() * sizeof(UnskinnedVertex) + fillIndices(indices, usage));
}

void Image::bind(int unit, const Texture* texture, bool allowMipmaps)
{
    const Texture& source = texture ? *texture : *Texture::white();
    Image& image = ensureHeld(source.gpuCopy(), held().images);
    // The upload and sampling calls below act on whichever texture is bound, so this has to come
    // first.
    bindTexture(unit, *image.name_);
    if (std::exchange(source.gpuCopy().stale, false) || image.isReleased()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.width(), source.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, source.pixels().data());
        // The smaller levels still show the old pixels, so `setSampling` must generate them again.
        image.hasMipmaps_ = false;
        image.setHeld(std::size_t(source.width()) * std::size_t(source.height()) * 4);
    }
    image.setSampling({source.filter, source.wrap, source.mipmaps && allowMipmaps});
    image.markUsed();
}

void Image::letGo()
{
    // Replacing the name gives up the old texture and its storage together.
    name_ = std::make_unique<Name>(glGenTextures, glDeleteTextures);
    // The new texture has none of the old settings. Were they still remembered, `setSampling`
    // would take them as applied and return early.
    sampling_.reset();
    hasMipmaps_ = false;
}

void Image::setSampling(Sampling sampling)
{
    // Mipmaps are generated when first asked for, and at most once per upload.
    if (sampling.mipmaps && !std::exchange(hasMipmaps_, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    if (std::exchange(sampling_, sampling) == sampling)
        return;
    const bool point = sampling.filter == Filter::Point;
    setPlainSampling(point ? GL_NEAREST : GL_LINEAR);
    // Follows `setPlainSampling` so that this minifying filter is the one that stays. Both choices
    // read a single level, without blending two.
    if (sampling.mipmaps)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST);
    if (sampling.wrap == Wrap::Repeat) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
}

}  // namespace gpu
