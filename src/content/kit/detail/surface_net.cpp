/*
 * Finds the zero surface of a distance function and covers it with triangles. `Field` samples the
 * function on a grid, then `surfaceNet` looks for grid edges whose ends lie on opposite sides.
 * Each such edge yields two triangles between the four cells around it, and each cell involved
 * supplies one shared point.
 */
#include "content/kit/detail/surface_net.h"

namespace kit::detail {

namespace {

using Cell = glm::ivec3;

Cell unitCell(int axis)
{
    Cell step(0);
    step[axis] = 1;
    return step;
}

template <class Visit>
void forEachCell(Cell from, Cell to, Visit visit)
{
    for (int z = from.z; z < to.z; ++z)
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x)
                visit(Cell(x, y, z));
}

/// Distances on a grid: exact near the surface, and only of the right sign elsewhere.
class Field {
public:
    // Adds a margin round the region: 2 metres in cells of 0.25 give 8 + 5 = 13 samples, with the
    // region between samples 2 and 10.
    Field(const std::function<float(Vec3)>& distance, const Bounds& region, float cell)
        : counts(Cell(region.size() / cell) + 5), origin(region.min() - 2 * cell), cell(cell),
          values(static_cast<std::size_t>(counts.x) * counts.y * counts.z)
    {
        constexpr int block = 3;
        constexpr float nearInCells = 3.5f;
        forEachCell(Cell(0), (counts + block - 1) / block, [&](Cell index) {
            // One sample in the middle decides for 27. The block's corners are 1.73 cells from it,
            // so at 3.5 cells or more the sign holds throughout, provided the distance changes no
            // faster than the point moves. Both ends of a crossed edge are then exact.
            const Cell first = index * block;
            const float middle = distance(position(Vec3(first + 1)));
            const bool near = std::abs(middle) < nearInCells * cell;
            forEachCell(first, glm::min(first + block, counts), [&](Cell at) {
                values[offset(at)] = near ? distance(position(Vec3(at))) : middle;
            });
        });
    }

    std::size_t size() const { return values.size(); }
    int offset(Cell at) const { return (at.z * counts.y + at.y) * counts.x + at.x; }
    bool inside(Cell at) const { return values[offset(at)] < 0; }

    /// The average of the points where the surface crosses the edges of a cell.
    Vec3 surfacePoint(Cell at) const
    {
        // The cell must have a crossed edge, or this divides by 0; `surfaceNet` asks only for
        // cells that touch one. With -0.01 and 0.03 at the ends, the crossing lies 0.25 along the
        // edge.
        Vec3 sum(0);
        float crossings = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const Cell step = unitCell(axis);
            forEachCell(at, at + 2 - step, [&](Cell from) {
                const float a = values[offset(from)], b = values[offset(from + step)];
                if ((a < 0) != (b < 0)) {
                    sum += Vec3(from) + Vec3(step) * (a / (a - b));
                    ++crossings;
                }
            });
        }
        return position(sum / crossings);
    }

    // Must stay declared before `values`, whose size is computed from it.
    const Cell counts;

private:
    Vec3 position(Vec3 at) const { return origin + at * cell; }

    Vec3 origin;
    float cell;
    std::vector<float> values;
};

}  // namespace

Points surfaceNet(const std::function<float(Vec3)>& distance, const Bounds& region, float cell)
{
    const Field field(distance, region, cell);
    Points net;
    std::vector<int> pointOfCell(field.size(), -1);
    // Makes a cell's point on first use and returns the same index afterwards, so neighbouring
    // quads join up.
    const auto pointIn = [&](Cell at) {
        int& index = pointOfCell[field.offset(at)];
        if (index < 0) {
            index = countOf(net.positions);
            net.positions.push_back(field.surfacePoint(at));
        }
        return static_cast<std::uint32_t>(index);
    };

    // Every grid edge that the surface crosses gets a quad, joining the four cells round it.
    forEachCell(Cell(1), field.counts - 1, [&](Cell at) {
        for (int axis = 0; axis < 3; ++axis) {
            if (field.inside(at) == field.inside(at + unitCell(axis)))
                continue;
            // `u`, `v` and `axis` turn in cyclic order, so the triangles face along `axis`. If the
            // inside is at the far end, the swap turns them the other way, and they face outwards
            // in both cases.
            Cell u = unitCell((axis + 1) % 3), v = unitCell((axis + 2) % 3);
            if (!field.inside(at))
                std::swap(u, v);
            net.indices.insert(net.indices.end(),
                               {pointIn(at - u - v), pointIn(at - v), pointIn(at),
                                pointIn(at - u - v), pointIn(at), pointIn(at - u)});
        }
    });
    return net;
}

}  // namespace kit::detail
