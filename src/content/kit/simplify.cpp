#include "content/kit/detail/points.h"
#include "content/kit/solid.h"

#include <algorithm>
#include <numeric>

namespace kit {

namespace {

/// A part is dropped when the root of its area is less than this many tolerances.
constexpr float smallestPart = 4.5f;
/// With fewer, a limb loses its bulk and a horn its tip.
constexpr int fewestFaces = 14;

/// The pieces of a solid that share no point with each other.
std::vector<Solid> looseParts(const Solid& solid)
{
    const detail::Points points = detail::sharedPoints(solid);
    std::vector<std::uint32_t> leader(points.positions.size());
    std::iota(leader.begin(), leader.end(), 0);
    const auto leaderOf = [&](std::size_t corner) {
        std::uint32_t point = points.indices[corner];
        while (leader[point] != point)
            point = leader[point] = leader[leader[point]];
        return point;
    };
    for (std::size_t corner = 0; corner < points.indices.size(); ++corner)
        leader[leaderOf(corner)] = leaderOf(corner - corner % 3);

    std::vector<Solid> parts(leader.size());
    for (std::size_t face = 0; face < solid.faces.size(); ++face)
        parts[leaderOf(face * 3)].faces.push_back(solid.faces[face]);
    std::erase_if(parts, [](const Solid& part) { return part.faces.empty(); });
    return parts;
}

class Part {
public:
    Part(Solid piece, float modelTop) : solid(std::move(piece)), points(detail::sharedPoints(solid))
    {
        float volume = 0;
        for (const Solid::Face& face : solid.faces) {
            volume += dot(face.centre() - points.positions[0], face.areaNormal()) / 6;
            area += length(face.areaNormal()) / 2;
            glows |= face.corners[0].paint.glow > 1;
        }
        isTopmost = approximately(solid.bounds().max().y, modelTop);
        isSheet = std::abs(volume) < 1e-4f * area * std::sqrt(area);
    }

    /// Eyes and horns are small, but a distant creature is known by them, so they go last.
    std::vector<std::uint32_t> keptAt(float tolerance) const
    {
        const float importance = glows ? 10 : isTopmost ? 4 : 1;
        if (std::sqrt(area) * importance < smallestPart * tolerance)
            return {};
        // Sliding along a sheet measures as no error, so collapsing would eat its outline.
        return isSheet ? points.indices : detail::collapse(points, fewestFaces, tolerance);
    }

    Solid reduced(float tolerance) const
    {
        const std::vector<std::uint32_t> kept = keptAt(tolerance);
        if (kept.size() == points.indices.size())
            return solid;

        std::vector<std::size_t> cornerAt(points.positions.size());
        for (std::size_t corner = 0; corner < points.indices.size(); ++corner)
            cornerAt[points.indices[corner]] = corner;

        Solid result;
        result.faces.resize(kept.size() / 3);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const std::size_t corner = cornerAt[kept[i]];
            result.faces[i / 3].corners[i % 3] = solid.faces[corner / 3].corners[corner % 3];
            result.faces[i / 3].binding = solid.faces[corner / 3].binding;
        }
        return result.smoothed(90);
    }

private:
    Solid solid;
    detail::Points points;
    float area = 0;
    bool glows = false;
    bool isTopmost = false;
    bool isSheet = false;
};

/// The least tolerance, up to `coarse`, that brings the parts within a budget.
float toleranceFor(const std::vector<Part>& parts, int triangles, float coarse)
{
    constexpr int halvings = 9;
    float fine = 0;
    for (int i = 0; i < halvings; ++i) {
        const float middle = (fine + coarse) / 2;
        int count = 0;
        for (const Part& part : parts)
            count += countOf(part.keptAt(middle)) / 3;
        (count > triangles ? fine : coarse) = middle;
    }
    return coarse;
}

}  // namespace

Solid Solid::simplified(int triangles) const
{
    if (triangleCount() <= triangles)
        return *this;

    // One tolerance for all parts spends the triangles where the outline needs them.
    constexpr float coarsestShare = 0.1f;
    const Bounds box = bounds();
    std::vector<Part> parts;
    for (Solid& part : looseParts(*this))
        parts.emplace_back(std::move(part), box.max().y);
    const float tolerance = toleranceFor(parts, triangles, length(box.size()) * coarsestShare);

    Solid result{.bindings = bindings};
    for (const Part& part : parts) {
        const Solid reduced = part.reduced(tolerance);
        result.faces.insert(result.faces.end(), reduced.faces.begin(), reduced.faces.end());
    }
    return result;
}

}  // namespace kit
