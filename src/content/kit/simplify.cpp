#include "content/kit/detail/points.h"
#include "content/kit/solid.h"

#include <algorithm>
#include <numeric>

namespace kit {

namespace {

/// Collapsing edges never removes a closed part, and a part needs this many faces to keep a shape.
constexpr int facesPerPart = 12;
/// Eyes are tiny, and what a distant creature is seen by.
constexpr float glowImportance = 60;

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

float importance(const Solid& part)
{
    float sum = 0;
    for (const Solid::Face& face : part.faces)
        sum += length(face.areaNormal()) * (1 + glowImportance * face.corners[0].paint.glow);
    return std::sqrt(sum);
}

Solid collapsed(const Solid& part, int triangles)
{
    if (part.triangleCount() <= triangles)
        return part;

    const detail::Points points = detail::sharedPoints(part);
    const std::vector<std::uint32_t> kept = detail::collapse(points, triangles);
    std::vector<std::size_t> cornerAt(points.positions.size());
    for (std::size_t corner = 0; corner < points.indices.size(); ++corner)
        cornerAt[points.indices[corner]] = corner;

    Solid result;
    result.faces.resize(kept.size() / 3);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::size_t corner = cornerAt[kept[i]];
        result.faces[i / 3].corners[i % 3] = part.faces[corner / 3].corners[corner % 3];
        result.faces[i / 3].binding = part.faces[corner / 3].binding;
    }
    return result.smoothed();
}

}  // namespace

Solid Solid::simplified(int triangles) const
{
    if (triangleCount() <= triangles)
        return *this;

    struct Part {
        Solid solid;
        float importance;
    };
    std::vector<Part> parts;
    float importanceLeft = 0;
    for (Solid& part : looseParts(*this)) {
        const float weight = importance(part);
        parts.push_back({std::move(part), weight});
        importanceLeft += weight;
    }
    std::ranges::stable_sort(parts, {}, &Part::importance);

    // Smallest first, so that what a dropped or simple part leaves unspent goes to the larger ones.
    Solid result{.faces = {}, .bindings = bindings};
    for (const Part& part : parts) {
        const float share = part.importance / std::max(importanceLeft, part.importance + 1e-12f);
        const int budget = roundToInt(share * (triangles - result.triangleCount()));
        importanceLeft -= part.importance;
        if (budget * 2 < std::min(facesPerPart, part.solid.triangleCount()))
            continue;
        const Solid reduced = collapsed(part.solid, std::max(budget, facesPerPart));
        result.faces.insert(result.faces.end(), reduced.faces.begin(), reduced.faces.end());
    }
    return result;
}

}  // namespace kit
