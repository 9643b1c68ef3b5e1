/*
 * Gathers triangles into one vertex list and one index list, cut into runs that each have a single
 * texture and clip.
 */
#include "platform/render/overlay.h"

#include "platform/render/detail/quads.h"

void OverlayBatch::addTriangles(const Texture* texture, std::span<const OverlayVertex> vertices,
                                std::span<const int> indices)
{
    if (indices.empty())
        return;
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().clip != clip)
        runs_.push_back({texture, clip, countOf(indices_), 0});
    runs_.back().indexCount += countOf(indices);
    // Indices are shifted by the vertices already held, so this comes before the append: with 8
    // held, 0, 1, 2 become 8, 9, 10.
    for (const int index : indices)
        indices_.push_back(countOf(vertices_) + index);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void OverlayBatch::addQuads(const Texture* texture, std::span<const OverlayVertex> corners)
{
    addTriangles(texture, corners, gpu::quadIndices(countOf(corners)));
}

void OverlayBatch::clear()
{
    clip.reset();
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}
