#include "platform/render/static_batch.h"

#include "platform/render/detail/assets.h"
#include "platform/render/detail/draw_queue.h"
#include "platform/render/detail/running.h"
#include "platform/render/draw_list.h"

#include <map>

namespace {

/// A mesh with more triangles is worth a draw of its own.
constexpr int largestMember = 4000;
/// A group that is both wider and heavier than this is halved, so that culling and lights can tell
/// its parts apart.
constexpr float widestGroup = 32;
constexpr int heaviestGroup = 1200;

struct Style {
    int layer;
    bool castsShadows;
    bool receivesShadows;

    static Style of(const Renderer& renderer)
    {
        return {renderer.object()->layer(), renderer.castsShadows, renderer.receivesShadows};
    }

    auto operator<=>(const Style&) const = default;
};

constexpr Vec4 untiled{1, 1, 0, 0};

/// The base map's tiling that a renderer sets for itself, or `untiled`.
Vec4 tilingOf(const MeshRenderer& renderer)
{
    const PropertyValue* own = renderer.overrides.find(Property::baseMapTiling);
    const Vec4* tiling = own ? std::get_if<Vec4>(own) : nullptr;
    return tiling ? *tiling : untiled;
}

bool canMerge(const MeshRenderer& renderer)
{
    if (!renderer.isRunning() || !renderer.mesh)
        return false;
    // A renderer's own tiling is baked into the merged texture coordinates, which the materials
    // then show as they are; any other override it keeps for itself.
    const bool tiledAlone =
        renderer.overrides.entries().size() == 1 && renderer.overrides.has(Property::baseMapTiling);
    if (!renderer.overrides.isEmpty() && !tiledAlone)
        return false;
    for (int slot = 0; slot < countOf(renderer.materials); ++slot) {
        const Shared<Material>& material = renderer.materials[slot];
        // A shader of the game's own may read local positions, which merging would change.
        if (!material || material->isTransparent() || renderer.findSlotOverrides(slot) ||
            !material->shader()->recipe().source.empty())
            return false;
        if (tiledAlone && material->getVector(Property::baseMapTiling) != untiled)
            return false;
    }
    return true;
}

/// A renderer as it was when it was merged.
struct Member {
    Ref<MeshRenderer> renderer;
    Shared<Mesh> mesh = renderer->mesh;
    int revision = mesh->revision();
    std::vector<Shared<Material>> materials = renderer->materials;
    Mat4 matrix = renderer->object()->worldMatrix();
    Vec4 tiling = tilingOf(*renderer);
    Style style = Style::of(*renderer);
    bool dropped = false;

    bool isUnchanged() const
    {
        return renderer && canMerge(*renderer) && renderer->mesh == mesh &&
               mesh->revision() == revision && renderer->materials == materials &&
               renderer->object()->worldMatrix() == matrix && tilingOf(*renderer) == tiling &&
               Style::of(*renderer) == style;
    }
};

struct Part {
    const Member* member;
    int subMesh;

    Vec3 center() const { return transformPoint(member->matrix, member->mesh->bounds().center); }
};

struct Group {
    std::vector<Part> parts;
    Mesh merged;
    bool released = false;

    void merge()
    {
        merged = Mesh();
        released = false;
        reserve();
        for (const Part& part : parts) {
            const int first = merged.vertexCount();
            merged.appendSubMesh(*part.member->mesh, part.subMesh, part.member->matrix);
            const Vec4 tiling = part.member->tiling;
            if (tiling == untiled)
                continue;
            for (int vertex = first; vertex < countOf(merged.uvs); ++vertex)
                merged.uvs[vertex] = merged.uvs[vertex] * Vec2(tiling) + Vec2(tiling.z, tiling.w);
        }
    }

    /// Room for all the parts at once: grown part by part, the lists would hold up to twice what
    /// they need while the chip takes its copy.
    void reserve()
    {
        std::size_t vertices = 0;
        std::size_t indices = 0;
        bool uvs = false;
        bool colors = false;
        bool glow = false;
        for (const Part& part : parts) {
            const Mesh& mesh = *part.member->mesh;
            vertices += mesh.positions.size();
            indices += mesh.subMeshes[part.subMesh].size();
            uvs |= !mesh.uvs.empty();
            colors |= !mesh.colors.empty();
            glow |= !mesh.glow.empty();
        }
        merged.positions.reserve(vertices);
        merged.normals.reserve(vertices);
        merged.uvs.reserve(uvs ? vertices : 0);
        merged.colors.reserve(colors ? vertices : 0);
        merged.glow.reserve(glow ? vertices : 0);
        merged.triangles().reserve(indices);
    }

    /// Once the graphics chip holds the merged vertices, nothing reads them here: a change among
    /// the parts merges them anew from their own meshes. The bounds and triangles stay, for culling
    /// and for the draw.
    void releaseUploaded()
    {
        const gpu::Copy<gpu::MeshBuffers>& copy = merged.gpuCopy();
        if (released || !copy.resource || copy.stale)
            return;
        // Made anew from the parts, for one draw, the merged vertices would take more than the
        // chip's copy that they stand in for.
        copy.resource->keepWhileIdle();
        merged.fixedBounds = merged.bounds();
        for (auto* list : {&merged.positions, &merged.normals})
            std::vector<Vec3>().swap(*list);
        std::vector<Vec2>().swap(merged.uvs);
        std::vector<Color>().swap(merged.colors);
        std::vector<float>().swap(merged.glow);
        released = true;
    }
};

void divide(std::span<Part> parts, std::vector<Group>& groups)
{
    Bounds spread{.center = parts.front().center()};
    int triangles = 0;
    for (const Part& part : parts) {
        spread.include(part.center());
        triangles += countOf(part.member->mesh->subMeshes[part.subMesh]) / 3;
    }
    const Vec3 size = spread.size();
    const int longest = size.x >= std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
    if (size[longest] <= widestGroup || triangles <= heaviestGroup) {
        groups.push_back({.parts = {parts.begin(), parts.end()}});
        groups.back().merge();
        return;
    }
    std::ranges::sort(parts, {}, [&](const Part& part) { return part.center()[longest]; });
    divide(parts.first(parts.size() / 2), groups);
    divide(parts.subspan(parts.size() / 2), groups);
}

}  // namespace

struct StaticBatch::Groups {
    std::vector<Member> members;
    std::vector<Group> all;
};

void StaticBatch::submit(DrawList& list)
{
    if (!*groups_)
        gather();
    for (Member& member : (*groups_)->members) {
        if (member.dropped || member.isUnchanged())
            continue;
        member.dropped = true;
        if (member.renderer)
            *member.renderer->batch_ = nullptr;
    }
    for (Group& group : (*groups_)->all) {
        if (std::erase_if(group.parts, [](const Part& part) { return part.member->dropped; }) > 0)
            group.merge();
        if (group.parts.empty())
            continue;
        group.releaseUploaded();
        const auto [member, subMesh] = group.parts.front();
        const MeshInstance inPlace;
        // The tiling of its members is in the merged mesh already.
        if (list.queue().admit(*member->renderer, group.merged.bounds(), false))
            list.queue().addMesh(group.merged, 0, *member->materials[subMesh], {&inPlace, 1});
    }
}

void StaticBatch::onEnable()
{
    gpu::running().batches.push_back(this);
}

void StaticBatch::onDisable()
{
    std::erase(gpu::running().batches, this);
    if (!*groups_)
        return;
    for (const Member& member : (*groups_)->members) {
        if (member.renderer && !member.dropped)
            *member.renderer->batch_ = nullptr;
    }
    groups_->reset();
}

void StaticBatch::gather()
{
    *groups_ = std::make_shared<Groups>();
    std::vector<Member>& members = (*groups_)->members;
    for (const Ref<MeshRenderer>& renderer : getAllInChildren<MeshRenderer>()) {
        if (*renderer->batch_ || !canMerge(*renderer) ||
            renderer->mesh->triangleCount() > largestMember)
            continue;
        members.push_back({renderer});
        *renderer->batch_ = this;
    }

    std::map<std::pair<const Material*, Style>, std::vector<Part>> alike;
    for (const Member& member : members) {
        const int slots = std::min(countOf(member.materials), countOf(member.mesh->subMeshes));
        for (int slot = 0; slot < slots; ++slot)
            alike[{member.materials[slot].get(), member.style}].push_back({&member, slot});
    }
    for (auto& [look, parts] : alike)
        divide(parts, (*groups_)->all);
}
