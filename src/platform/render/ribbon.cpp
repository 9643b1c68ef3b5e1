/*
 * Turns a path of world points into a strip of triangles, built afresh at each submit because it
 * may turn to the eye. Lines and trails supply the path; the ribbon drops repeated points, lays a
 * rung across each one left and joins neighbouring rungs. All ribbons share one working path and
 * strip, so their contents hold until the next ribbon needs them. Trails leave marks behind their
 * object, which each step ages and trims.
 */
#include "platform/render/ribbon.h"

#include "platform/render/draw_list.h"
#include "platform/scene/frame.h"
#include "platform/scene/run_list.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr float longestMitre = 2;  ///< In widths: a sharp corner must not grow a spike.

/// A cut across a ribbon.
struct Rung {
    Vec3 centre;
    Vec3 side;  ///< From the centre to the right-hand edge.
    Vec3 facing;
    float along;
    Color color;
};

/// Working space that all ribbons share.
struct Strip {
    std::vector<Vec3> path;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;

    void add(const Rung& rung)
    {
        // Rung i owns vertices 2i on the left and 2i + 1 on the right. The second rung adds the
        // triangles 0, 2, 3 and 0, 3, 1.
        const int left = countOf(vertices);
        vertices.push_back({rung.centre - rung.side, {rung.along, 1}, rung.color, rung.facing});
        vertices.push_back({rung.centre + rung.side, {rung.along, 0}, rung.color, rung.facing});
        if (left > 0)
            indices.insert(indices.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }

    /// A half disc on the rung whose edges are these vertices, swept from `from` to `to`.
    void addCap(int from, int to, int points)
    {
        DrawVertex vertex = vertices[from];
        const Vec3 centre = (vertex.position + vertices[to].position) * 0.5f;
        const Vec3 side = vertex.position - centre;
        // The order of `from` and `to` decides the way the cap bulges: starting from the right
        // edge it points back along the path, from the left edge forward.
        const Vec3 outward = cross(vertex.normal, side);
        const Vec2 fromUv = vertex.uv;
        int previous = to;
        // A fan around `from`, starting beside `to`. With 3 points the angles are 135, 90 and 45
        // degrees; with 0 the end stays flat.
        for (int i = points; i > 0; --i) {
            const float angle = pi * static_cast<float>(i) / static_cast<float>(points + 1);
            vertex.position = centre + side * std::cos(angle) + outward * std::sin(angle);
            vertex.uv = lerp(vertices[to].uv, fromUv, 0.5f + 0.5f * std::cos(angle));
            indices.insert(indices.end(), {from, countOf(vertices), previous});
            previous = countOf(vertices);
            vertices.push_back(vertex);
        }
    }
};

/// From a corner's centre to its edge, for a half width of 1.
Vec3 mitre(Vec3 arriving, Vec3 leaving, Vec3 facing)
{
    const Vec3 before = normalized(cross(facing, normalized(arriving)));
    const Vec3 after = normalized(cross(facing, normalized(leaving)));
    const Vec3 side = normalized(before + after);
    // Lengthens the side so that the ribbon keeps its width round the corner: a right angle gives
    // 1 / 0.71, about 1.41. Turns sharper than 120 degrees stop at 2. An open end passes one zero
    // direction, which must normalise to zero for the other to set the length alone.
    return side / std::max({dot(side, before), dot(side, after), 1 / longestMitre});
}

}  // namespace

void Ribbon::setWidth(float start, float end)
{
    startWidth = start;
    endWidth = end;
}

const std::vector<Vec3>& Ribbon::worldPath() const
{
    std::vector<Vec3>& path = immortal<Strip>().path;
    path.clear();
    tracePath(path);
    // Closed before repeats are dropped, so a last point already on the first is not doubled: A,
    // B, B, C becomes A, B, C, A.
    if (isClosed() && !path.empty())
        path.push_back(path.front());
    const auto repeats = std::ranges::unique(
        path, [](Vec3 a, Vec3 b) { return distance(a, b) <= shortestDirection; });
    path.erase(repeats.begin(), repeats.end());
    return path;
}

Bounds Ribbon::bounds() const
{
    const std::vector<Vec3>& path = worldPath();
    Bounds box{.center = path.empty() ? position() : path.front()};
    for (const Vec3 point : path)
        box.include(point);
    // The furthest that a mitred corner can reach: at a width of 0.5 it is 0.25 × 2 = 0.5 metres
    // from its point.
    box.extents += std::max(startWidth, endWidth) * widthScale * longestMitre / 2;
    return box;
}

void Ribbon::submit(DrawList& list)
{
    const std::vector<Vec3>& path = worldPath();
    // Two distinct points give a length above 0, which the division by `total` below needs.
    if (path.size() < 2 || !material())
        return;

    Strip& strip = immortal<Strip>();
    strip.vertices.clear();
    strip.indices.clear();
    const int last = countOf(path) - 1;
    const float total = pathLength(path);
    float travelled = 0;
    for (int i = 0; i <= last; ++i) {
        // A closed path ends on its first point again, so the neighbours skip that double. In A,
        // B, C, A both ends see C before and B after, and their rungs meet. An open end is its own
        // neighbour.
        const Vec3 before = path[i > 0 ? i - 1 : isClosed() ? last - 1 : i];
        const Vec3 after = path[i < last ? i + 1 : isClosed() ? 1 : i];
        const Vec3 toEye = normalized(list.eye - path[i]);
        const Vec3 facing = liesFlat ? forward() * sign(dot(forward(), toEye)) : toEye;
        // The first point of a closed path has a neighbour before it, but no distance has been
        // travelled yet.
        travelled += i > 0 ? distance(before, path[i]) : 0;
        const float along = travelled / total;
        const float width = lerp(startWidth, endWidth, along) * widthScale;
        const Vec3 side = mitre(path[i] - before, after - path[i], facing) * width * 0.5f;
        strip.add({path[i], side, facing, along, gradient.at(along)});
    }
    if (!isClosed()) {
        // Right to left at the start and left to right at the end, so that both caps bulge
        // outwards.
        strip.addCap(1, 0, capVertices);
        strip.addCap(2 * last, 2 * last + 1, capVertices);
    }
    list.addTriangles(*material(), strip.vertices, strip.indices);
}

void Line::tracePath(std::vector<Vec3>& path) const
{
    for (const Vec3 point : points)
        path.push_back(worldSpace ? point : object()->toWorldPoint(point));
}

void Trail::stepAll()
{
    RunList<Trail>::forEach([](Trail& trail) { trail.step(clocks::delta()); });
}

void Trail::onEnable()
{
    Ribbon::onEnable();
    RunList<Trail>::add(*this);
    frame::addSystem(Stage::Effects, stepAll);
}

void Trail::onDisable()
{
    RunList<Trail>::leave(*this);
    // Otherwise a trail switched on elsewhere would stretch from its old place.
    clear();
    Ribbon::onDisable();
}

void Trail::step(float seconds)
{
    // The remains of the earlier trail go, or a straight stretch would join them to the new one.
    if (emitting && !wasEmitting_)
        clear();
    wasEmitting_ = emitting;

    for (Mark& mark : *marks_)
        mark.age += seconds;
    dropExpired();
    // Comes after ageing, so a new mark starts at age 0. The first is set at once, later ones when
    // the object is far enough from the last.
    if (emitting &&
        (marks_->empty() || distance(marks_->back().position, position()) >= pointSpacing))
        marks_->push_back({position()});
}

void Trail::dropExpired()
{
    std::vector<Mark>& marks = *marks_;
    auto alive = std::ranges::find_if(marks, [&](const Mark& it) { return it.age < lifetime; });
    // The tail slides along its last stretch, rather than jumping from point to point.
    if (alive != marks.begin() && alive != marks.end()) {
        // Steps back to the youngest expired mark, which stays as the tail's end. With a lifetime
        // of 5 and ages 5.2 and 4.8 it moves halfway to the younger one. Its age becomes 5, so the
        // next step that adds time slides it on. When every mark has expired, all are dropped.
        const Mark younger = *alive--;
        const float gone = inverseLerp(alive->age, younger.age, lifetime);
        *alive = {lerp(alive->position, younger.position, gone), lifetime};
    }
    marks.erase(marks.begin(), alive);
}

void Trail::tracePath(std::vector<Vec3>& path) const
{
    // Reaches the object between marks. Before the step that notices the switch-on, the old marks
    // are still there and must not be joined to it.
    if (emitting && wasEmitting_)
        path.push_back(position());
    for (const Mark& mark : *marks_ | std::views::reverse)
        path.push_back(mark.position);
}
