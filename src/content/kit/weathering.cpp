#include "content/kit/detail/points.h"
#include "content/kit/solid.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace kit {

namespace {

/// The cells of a coarse grid that a model's surface passes through.
class Shell {
public:
    explicit Shell(const Solid& solid)
    {
        const Bounds box = solid.bounds();
        cell = std::max(length(box.size()), 1e-4f) / cellsAcross;
        origin = box.min() - cell;
        counts = glm::ivec3(box.size() / cell) + 3;
        filled.resize(static_cast<std::size_t>(counts.x) * counts.y * counts.z);
        for (const Solid::Face& face : solid.faces)
            fill(face.corners[0].position, face.corners[1].position, face.corners[2].position);
        for (int d = 0; d < directionCount; ++d) {
            for (int step = 0; step < reachInCells; ++step) {
                const Vec3 along = directions()[d] * (cell * step);
                reach[d].x[step] = along.x;
                reach[d].y[step] = along.y;
                reach[d].z[step] = along.z;
            }
        }
    }

    /// The part of the sky, in 0..1, that nearby surfaces hide from a point.
    float occlusion(Vec3 point, Vec3 normal) const
    {
        // Starting clear of the point's own cell keeps a flat surface from shading itself.
        const Vec3 start = point + normal * (cell * 1.8f);
        // Every ray sets out from the same cell: where that is outside the grid, each goes free at
        // once, and where it is filled, each is stopped at once.
        const int first = cellAt(start);
        if (first < 0)
            return 0;
        float hidden = 0;
        float total = 0;
        for (int d = 0; d < directionCount; ++d) {
            const float weight = dot(directions()[d], normal);
            if (weight > 0) {
                total += weight;
                hidden += weight * (filled[first] ? 1 : blocked(start, reach[d]));
            }
        }
        return total > 0 ? hidden / total : 0;
    }

private:
    static constexpr float cellsAcross = 96;
    static constexpr int reachInCells = 12;
    static constexpr int directionCount = 24;

    /// A golden-angle spiral over the sphere.
    static const std::array<Vec3, directionCount>& directions()
    {
        static const auto spiral = [] {
            std::array<Vec3, directionCount> result{};
            for (int i = 0; i < directionCount; ++i) {
                const float y = 1 - (2.0f * i + 1) / directionCount;
                const float radius = std::sqrt(1 - y * y);
                result[i] = {radius * std::cos(2.39996f * i), y, radius * std::sin(2.39996f * i)};
            }
            return result;
        }();
        return spiral;
    }

    /// The cell that holds a point, or -1 outside the grid.
    int cellAt(Vec3 point) const
    {
        const glm::ivec3 at((point - origin) / cell);
        if (at.x < 0 || at.y < 0 || at.z < 0 || at.x >= counts.x || at.y >= counts.y ||
            at.z >= counts.z)
            return -1;
        return (at.z * counts.y + at.y) * counts.x + at.x;
    }

    void fill(Vec3 a, Vec3 b, Vec3 c)
    {
        const auto stepsAlong = [&](Vec3 edge) {
            return 1 + static_cast<int>(length(edge) / cell * 1.3f);
        };
        const int rows = std::max(stepsAlong(b - a), stepsAlong(c - a));
        for (int row = 0; row <= rows; ++row) {
            const Vec3 left = glm::mix(a, b, static_cast<float>(row) / rows);
            const Vec3 right = glm::mix(a, c, static_cast<float>(row) / rows);
            const int steps = stepsAlong(right - left);
            for (int step = 0; step <= steps; ++step)
                filled[cellAt(glm::mix(left, right, static_cast<float>(step) / steps))] = 1;
        }
    }

    /// How far a ray has gone at each step, coordinate by coordinate.
    struct Reach {
        std::array<float, reachInCells> x, y, z;
    };

    /// 1 for a ray that is stopped at once, falling to 0 for one that goes free. The ray's first
    /// cell, the start's own, is known to be inside and empty.
    float blocked(Vec3 start, const Reach& along) const
    {
        // Every step's cell first, as `cellAt` finds it, in a loop that runs several steps at a
        // time; then the first of them that leaves the grid or is filled.
        std::array<int, reachInCells> cells{};
        for (int step = 0; step < reachInCells; ++step) {
            const int x = static_cast<int>(((start.x + along.x[step]) - origin.x) / cell);
            const int y = static_cast<int>(((start.y + along.y[step]) - origin.y) / cell);
            const int z = static_cast<int>(((start.z + along.z[step]) - origin.z) / cell);
            const bool inside =
                (x >= 0) & (y >= 0) & (z >= 0) & (x < counts.x) & (y < counts.y) & (z < counts.z);
            cells[step] = inside ? (z * counts.y + y) * counts.x + x : -1;
        }
        for (int step = 1; step < reachInCells; ++step) {
            if (cells[step] < 0)
                break;
            if (filled[cells[step]])
                return 1 - 0.5f * step / reachInCells;
        }
        return 0;
    }

    float cell;
    Vec3 origin;
    glm::ivec3 counts;
    std::vector<std::uint8_t> filled;
    /// By direction.
    std::array<Reach, directionCount> reach;
};

/// Occlusion at every corner. It is measured a little way into each face, since the corners of a
/// part are often buried in its neighbour, and then evened out between faces that shade as one.
std::vector<float> cornerOcclusion(const Solid& solid)
{
    constexpr float inset = 0.3f;
    constexpr float sameSurface = 0.95f;
    const Shell shell(solid);
    const detail::Points points = detail::sharedPoints(solid);

    struct Sample {
        Vec3 normal;
        float occlusion;
    };
    // The samples of each shared point, in the order of the corners, side by side in one list:
    // those of point p are from firstAt[p] to firstAt[p + 1].
    std::vector<std::size_t> firstAt(points.positions.size() + 1);
    for (const std::uint32_t point : points.indices)
        ++firstAt[point + 1];
    for (std::size_t p = 1; p < firstAt.size(); ++p)
        firstAt[p] += firstAt[p - 1];
    std::vector<Sample> samples(points.indices.size());
    std::vector<std::size_t> filledAt(firstAt.begin(), firstAt.end() - 1);
    for (std::size_t i = 0; i < points.indices.size(); ++i) {
        const Solid::Face& face = solid.faces[i / 3];
        const Solid::Corner& corner = face.corners[i % 3];
        const Vec3 point = glm::mix(corner.position, face.centre(), inset);
        samples[filledAt[points.indices[i]]++] = {
            corner.normal, shell.occlusion(point, detail::unit(face.areaNormal()))};
    }

    std::vector<float> result(points.indices.size());
    for (std::size_t i = 0; i < result.size(); ++i) {
        int count = 0;
        const std::uint32_t at = points.indices[i];
        for (const Sample& sample :
             std::span(samples).subspan(firstAt[at], firstAt[at + 1] - firstAt[at])) {
            if (dot(sample.normal, solid.faces[i / 3].corners[i % 3].normal) > sameSurface) {
                result[i] += sample.occlusion;
                ++count;
            }
        }
        result[i] /= std::max(count, 1);
    }
    return result;
}

}  // namespace

Solid Solid::weathered(const Weathering& weathering) const
{
    constexpr float blotchesAcross = 9;
    const std::vector<float> occlusion = cornerOcclusion(*this);
    const float blotch = std::max(length(bounds().size()), 1e-4f) / blotchesAcross;
    std::size_t index = 0;
    return detail::withCorners(*this, [&](Corner& corner) {
        const float hidden = occlusion[index++];
        const float noise = detail::lumps(corner.position / blotch);
        const float worn = weathering.wear * corner.exposure * (1 - hidden) * (0.8f + 0.5f * noise);
        const float light = (1 - weathering.occlusion * hidden) * (1 + weathering.mottle * noise);
        const auto channel = [&](float value) {
            const float bare = std::min(value * 1.7f + 0.18f, 1.0f);
            return std::min(lerp(value, bare, worn) * light, 1.0f);
        };
        Color& color = corner.paint.color;
        color = lerp(Color{channel(color.r), channel(color.g), channel(color.b), color.a}, color,
                     corner.paint.glow * 4);
    });
}

}  // namespace kit
