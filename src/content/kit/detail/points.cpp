/*
 * Shared geometry helpers: one joins the corners of a solid into distinct points, one thins the
 * triangles over such points, and one gives smooth noise.
 */
#include "content/kit/detail/points.h"

#include <meshoptimizer.h>

namespace kit::detail {

Points sharedPoints(const Solid& solid)
{
    if (solid.faces.empty())
        return {};

    // Snapping joins points that differ only by rounding, such as the seam of a lathe.
    constexpr float stepsPerMetre = 20000;
    std::vector<glm::ivec3> snapped;
    snapped.reserve(solid.faces.size() * 3);
    // Cells are 0.05 millimetres wide. The 0.37 moves their borders away from round measures: 0.1
    // metres lands at 2000.37, so a tiny rounding error either way still floors to 2000.
    for (const Solid::Face& face : solid.faces)
        for (const Solid::Corner& corner : face.corners)
            snapped.emplace_back(glm::floor(corner.position * stepsPerMetre + 0.37f));

    Points points;
    points.indices.resize(snapped.size());
    points.positions.resize(meshopt_generateVertexRemap(points.indices.data(), nullptr,
                                                        snapped.size(), snapped.data(),
                                                        snapped.size(), sizeof(glm::ivec3)));
    // Keeps true positions instead of snapped ones; where corners were joined, the last one wins.
    for (std::size_t i = 0; i < snapped.size(); ++i)
        points.positions[points.indices[i]] = solid.faces[i / 3].corners[i % 3].position;
    return points;
}

std::vector<std::uint32_t> collapse(const Points& points, int triangles, float tolerance)
{
    const auto wanted = static_cast<std::size_t>(triangles) * 3;
    std::vector<std::uint32_t> kept = points.indices;
    if (kept.size() > wanted) {
        const float* positions = &points.positions[0].x;
        // The simplifier takes its error relative to the mesh's size: 0.01 metres on a mesh 2
        // metres across is 0.005.
        const float size = meshopt_simplifyScale(positions, points.positions.size(), sizeof(Vec3));
        kept.resize(meshopt_simplify(kept.data(), points.indices.data(), points.indices.size(),
                                     positions, points.positions.size(), sizeof(Vec3), wanted,
                                     tolerance / size, 0, nullptr));
    }
    // These still index the original positions, some of which may no longer be used.
    return kept;
}

float lumps(Vec3 point)
{
    // Each axis is shifted by a sine of another one, which breaks up the regular pattern that
    // plain sines would show. The mean of three sines stays within -1..1.
    const Vec3 bent = point * 2.1f + glm::sin(Vec3(point.y, point.z, point.x) * 3.7f + 1.3f);
    return (std::sin(bent.x + bent.z * 0.6f) + std::sin(bent.y * 1.3f - bent.x * 0.7f + 2) +
            std::sin(bent.z * 1.1f + bent.y * 0.5f + 4)) /
           3;
}

}  // namespace kit::detail
