/*
 * Measures meshes and merges them. Bounds are worked out on request and cached until `markChanged`
 * drops them; recomputing normals and appending call it themselves. Appending renumbers the source
 * vertices in use, copies their values, then writes the triangles with the new numbers.
 */
#include "platform/render/mesh.h"

namespace {

/// Extends one per-vertex list, padding whichever of the two meshes lacks it.
template <class Value>
void appendValues(std::vector<Value>& target, int targetVertices, const std::vector<Value>& source,
                  std::span<const int> picked, Value missing)
{
    if (target.empty() && source.empty())
        return;
    // Gives the older vertices the filler if they had no values: 4 uncoloured ones get 4 whites
    // before the new colours follow.
    target.resize(targetVertices, missing);
    for (const int vertex : picked)
        target.push_back(source.empty() ? missing : source.at(vertex));
}

/// Unlike `normalized`, this keeps the direction of the tiny normals of tiny triangles.
Vec3 directionOrUp(Vec3 vector)
{
    const float size = length(vector);
    return size > 1e-18f ? vector / size : axis::up;
}

void include(std::optional<Bounds>& bounds, Vec3 point)
{
    if (bounds)
        bounds->include(point);
    else
        bounds = Bounds{.center = point};
}

}  // namespace

Shared<Mesh> Mesh::create(std::string name)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    return mesh;
}

int Mesh::triangleCount() const
{
    int indices = 0;
    for (const Indices& subMesh : subMeshes)
        indices += countOf(subMesh);
    return indices / 3;
}

Bounds Mesh::bounds() const
{
    if (fixedBounds)
        return *fixedBounds;
    if (positions.empty())
        return {};
    if (!measured_) {
        Vec3 low = positions.front();
        Vec3 high = low;
        for (const Vec3& position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        measured_ = Bounds::between(low, high);
    }
    return *measured_;
}

std::span<const std::optional<Bounds>> Mesh::boneBounds() const
{
    // `markChanged` empties the cache, so equal sizes mean that it is filled, or that there are no
    // bones. The returned span views this cache and must not be kept across a change.
    if (boneBounds_.size() == bindPoses.size())
        return boneBounds_;
    boneBounds_.assign(bindPoses.size(), std::nullopt);
    for (int vertex = 0; vertex < countOf(skin); ++vertex) {
        for (int i = 0; i < 4; ++i) {
            const int bone = skin[vertex].bones[i];
            // Unused slots name bone 0 with weight 0 by default; counting them would stretch that
            // bone's box over vertices it does not move.
            if (skin[vertex].weights[i] > 0)
                include(boneBounds_.at(bone),
                        transformPoint(bindPoses.at(bone), positions.at(vertex)));
        }
    }
    return boneBounds_;
}

void Mesh::markChanged()
{
    ++revision_;
    measured_.reset();
    boneBounds_.clear();
    gpuCopy_.stale = true;
}

void Mesh::recomputeNormals()
{
    // Rounding leaves a residue where opposite faces meet; it is judged against their area.
    constexpr float cancelled = 1e-4f;
    normals.assign(positions.size(), Vec3(0));
    // Sums the lengths of the vectors that `normals` adds up. Two opposite faces of length 1 leave
    // about 0 against a limit of 2 × 0.0001, so the normal points up, as it does for a vertex in
    // no triangle.
    std::vector<float> areas(positions.size());
    for (const Indices& indices : subMeshes) {
        for (int i = 0; i + 2 < countOf(indices); i += 3) {
            const Vec3 a = positions.at(indices[i]);
            const Vec3 face =
                cross(positions.at(indices[i + 1]) - a, positions.at(indices[i + 2]) - a);
            for (const int vertex : std::span(indices).subspan(i, 3)) {
                // The cross product keeps its length, so larger faces weigh more.
                normals[vertex] += face;
                areas[vertex] += length(face);
            }
        }
    }
    for (int i = 0; i < vertexCount(); ++i)
        normals[i] =
            length(normals[i]) > areas[i] * cancelled ? directionOrUp(normals[i]) : axis::up;
    markChanged();
}

void Mesh::append(const Mesh& source, const Mat4& placement, int subMesh)
{
    // Appending a mesh to itself would read lists while they grow, so a copy becomes the source.
    if (&source == this)
        append(Mesh(source), placement, subMesh);
    else
        appendTriangles(source, source.subMeshes, placement, subMesh);
}

void Mesh::appendSubMesh(const Mesh& source, int sourceSubMesh, const Mat4& placement, int subMesh)
{
    if (&source == this)
        appendSubMesh(Mesh(source), sourceSubMesh, placement, subMesh);
    else
        appendTriangles(source, {&source.subMeshes.at(sourceSubMesh), 1}, placement, subMesh);
}

void Mesh::appendTriangles(const Mesh& source, std::span<const Indices> lists,
                           const Mat4& placement, int subMesh)
{
    constexpr int unused = -1;
    // Used vertices are first marked 0, then given their new index: vertices 2 and 5, added to a
    // mesh of 10, become 10 and 11. An index out of range throws here, before the mesh is altered.
    std::vector<int> renumbered(source.positions.size(), unused);
    for (const Indices& indices : lists) {
        for (const int vertex : indices)
            renumbered.at(vertex) = 0;
    }
    // Taken before positions are added, as it is both the first new index and the length to which
    // older lists are padded.
    const int first = vertexCount();
    std::vector<int> picked;
    for (int vertex = 0; vertex < source.vertexCount(); ++vertex) {
        if (renumbered[vertex] == unused)
            continue;
        renumbered[vertex] = first + countOf(picked);
        picked.push_back(vertex);
        positions.push_back(transformPoint(placement, source.positions[vertex]));
    }
    appendValues(normals, first, source.normals, picked, axis::up);
    appendValues(uvs, first, source.uvs, picked, Vec2(0));
    appendValues(colors, first, source.colors, picked, colors::white);
    appendValues(glow, first, source.glow, picked, 0.0f);
    // Bone numbers are copied unchanged, so they must mean the same bones in both meshes.
    appendValues(skin, first, source.skin, picked, BoneWeights());

    const glm::mat3 axes(placement);
    const bool mirrored = determinant(axes) < 0;
    // Keeps normals square to their faces under uneven scaling, without a division that a
    // flattening placement would break. Scaling x by 2 gives factors 1, 2, 2, which tilts slanted
    // normals away from x. Mirroring flips the result, hence the negation below.
    const glm::mat3 cofactors(cross(axes[1], axes[2]), cross(axes[2], axes[0]),
                              cross(axes[0], axes[1]));
    for (int i = first; i < countOf(normals); ++i)
        normals[i] = directionOrUp(cofactors * (mirrored ? -normals[i] : normals[i]));

    // Never shrinks: asking for sub-mesh 2 of a mesh with one adds an empty sub-mesh 1 as well.
    subMeshes.resize(std::max(countOf(subMeshes), subMesh + 1));
    Indices& target = subMeshes[subMesh];
    for (const Indices& indices : lists) {
        // A mirrored placement turns the winding round, so the last two corners swap to restore
        // it. Leftover indices that make no whole triangle are dropped.
        for (int i = 0; i + 2 < countOf(indices); i += 3) {
            for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2})
                target.push_back(renumbered[indices[i + corner]]);
        }
    }
    markChanged();
}
