/*
 * Builds solids out of triangles, with no state kept between calls. Flat-sided shapes rest on
 * `box` and `extrude`; round ones rest on `lathe` and `loft`, which place rings with `ellipse`,
 * join them with `addBand` and close them with `addCaps`. All faces pass through `addFace`, which
 * takes the facing from the order of the corners and drops triangles without area, so a ring may
 * shrink to a point or a bevel to nothing.
 */
#include "content/kit/shapes.h"

#include "content/kit/detail/points.h"

#include <algorithm>
#include <numeric>

namespace kit {

namespace {

using Loop = std::vector<Vec3>;

constexpr float bevelShare = 0.14f;  ///< Of a part's smallest dimension.

/// Adds a triangle, unless it has no area.
void addFace(Solid& solid, Vec3 a, Vec3 b, Vec3 c, float exposure = 0)
{
    const Vec3 normal = cross(b - a, c - a);
    // Skipping these also keeps `normalize` from dividing by zero, and it is what takes `box` from
    // 44 triangles to 12 when its bevel is 0.
    if (length(normal) < 1e-10f)
        return;
    const auto corner = [&](Vec3 position) {
        return Solid::Corner{position, glm::normalize(normal), {}, exposure};
    };
    solid.faces.push_back({.corners = {corner(a), corner(b), corner(c)}});
}

void addFan(Solid& solid, const Loop& loop, float exposure = 0)
{
    for (std::size_t i = 2; i < loop.size(); ++i)
        addFace(solid, loop[0], loop[i - 1], loop[i], exposure);
}

/// Adds a polygon of a convex body round the origin, whichever way its points run.
void addOutward(Solid& solid, Loop loop, float exposure)
{
    // On such a body a face looks away from the origin, so its normal agrees with its points. Off
    // centre this test could turn faces inside out.
    if (dot(cross(loop[1] - loop[0], loop[2] - loop[0]), loop[0]) < 0)
        std::ranges::reverse(loop);
    addFan(solid, loop, exposure);
}

/// Joins two loops, which as polygons face from `near` towards `far`.
void addBand(Solid& solid, const Loop& near, const Loop& far, float exposure = 0)
{
    for (std::size_t i = 0; i < near.size(); ++i) {
        const std::size_t next = (i + 1) % near.size();
        // Each side is a quad cut from `near[i]` to `far[next]`, so both loops need the same
        // number of points. Where one loop is a single point, one triangle of the two remains.
        addFace(solid, near[i], near[next], far[next], exposure);
        addFace(solid, near[i], far[next], far[i], exposure);
    }
}

void addCaps(Solid& solid, Loop first, const Loop& last)
{
    // Both loops face from first to last, so the first is reversed to look out of the body.
    std::ranges::reverse(first);
    addFan(solid, first);
    addFan(solid, last);
}

/// An ellipse that faces along `u` × `v`, with a flat side towards `u`.
Loop ellipse(Vec3 centre, Vec3 u, Vec3 v, int sides)
{
    Loop loop;
    for (int i = 0; i < sides; ++i) {
        // The half step puts an edge, not a point, in the direction of `u`: four sides give 45°,
        // 135°, 225° and 315°.
        const float angle = tau * (i + 0.5f) / sides;
        loop.push_back(centre + u * std::cos(angle) + v * std::sin(angle));
    }
    return loop;
}

/// The direction across `axis` that is closest to `wanted`.
Vec3 across(Vec3 axis, Vec3 wanted)
{
    // Within about 18° of the axis too little of `wanted` is left over, so z stands in, or x if
    // the axis itself runs mostly along z. `axis` must have length 1.
    if (std::abs(dot(axis, wanted)) > 0.95f)
        wanted = std::abs(axis.z) < 0.7f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    return glm::normalize(wanted - axis * dot(axis, wanted));
}

float turn(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void makeAnticlockwise(std::vector<Vec2>& outline)
{
    // The signed areas of the fan add up correctly even for a concave outline, because the parts
    // outside it cancel.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::ranges::reverse(outline);
}

/// Triangles that fill an anticlockwise outline, found by clipping ears.
std::vector<std::array<int, 3>> triangulate(const std::vector<Vec2>& outline)
{
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto triangleAt = [&](std::size_t i) {
        return std::array{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
    };
    const auto isEar = [&](std::array<int, 3> triangle) {
        const Vec2 a = outline[triangle[0]], b = outline[triangle[1]], c = outline[triangle[2]];
        return turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                          turn(c, a, p) >= 0;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        std::size_t i = 0;
        // If no earlier candidate is an ear, the last is taken untested, so each round removes a
        // point and the loop ends even on an outline that crosses itself.
        while (i + 1 < left.size() && !isEar(triangleAt(i)))
            ++i;
        triangles.push_back(triangleAt(i));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>((i + 1) % left.size()));
    }
    return triangles;
}

/// An anticlockwise outline moved inwards and placed at a depth.
Loop insetLoop(const std::vector<Vec2>& outline, float inset, float z)
{
    const auto inward = [](Vec2 from, Vec2 to) {
        // The edge turned a quarter to the left, which is inwards when anticlockwise: (0, 0) to
        // (1, 0) gives (0, 1).
        return detail::unit({from.y - to.y, to.x - from.x, 0});
    };
    Loop loop;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 before = inward(outline[(i + count - 1) % count], outline[i]);
        const Vec3 after = inward(outline[i], outline[(i + 1) % count]);
        // Shifts both edges at the corner by `inset`: a right angle divides by 1, a straight line
        // by 2 to undo the doubled normal. The floor of 0.25 holds a very sharp corner to at most
        // 2.83 insets.
        const Vec3 mitre = (before + after) / std::max(1 + dot(before, after), 0.25f);
        loop.push_back(Vec3(outline[i], z) + mitre * inset);
    }
    return loop;
}

float shortestEdge(const std::vector<Vec2>& outline)
{
    float shortest = glm::distance(outline.front(), outline.back());
    for (std::size_t i = 1; i < outline.size(); ++i)
        shortest = std::min(shortest, glm::distance(outline[i - 1], outline[i]));
    return shortest;
}

/// Whether a step of a lathe's line is short and slanted, as a chamfer is.
bool isChamfer(Vec2 from, Vec2 to)
{
    const Vec2 step = glm::abs(to - from);
    // A step of (0.02, 0.02) at radius 0.1 is 0.028 long, under the limit of 0.04, and counts. One
    // that touches the axis never does.
    return std::min(step.x, step.y) > 0.3f * std::max(step.x, step.y) &&
           length(step) < 0.4f * std::min(from.x, to.x);
}

}  // namespace

Solid box(Vec3 size, float bevel)
{
    const float smallest = std::min({size.x, size.y, size.z});
    bevel = bevel < 0 ? smallest * bevelShare : std::min(bevel, smallest * 0.49f);

    // Each corner is cut into three points, one on the face of each axis.
    const auto point = [&](Vec3 corner, int axis) {
        // A point reaches the full half size along its own axis alone. With size 2 and bevel 0.2,
        // the corner (1, 1, 1) gives (1, 0.8, 0.8) on the x face.
        Vec3 reach = size * 0.5f - bevel;
        reach[axis] += bevel;
        return corner * reach;
    };
    constexpr Vec2 quadrants[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    Solid solid;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        Loop low, high;
        for (const Vec2 signs : quadrants) {
            Vec3 a(-1), b(1);
            a[u] = b[u] = signs.x;
            a[v] = b[v] = signs.y;
            low.push_back(point(a, axis));
            high.push_back(point(b, axis));
            addOutward(solid, {point(a, u), point(b, u), point(b, v), point(a, v)}, 1);
            // The four edges along x already touch all eight corners; the other axes would add the
            // same triangles again.
            if (axis == 0)
                for (const Vec3 corner : {a, b})
                    addOutward(solid, {point(corner, 0), point(corner, 1), point(corner, 2)}, 1);
        }
        addOutward(solid, low, 0);
        addOutward(solid, high, 0);
    }
    return solid;
}

Solid beam(Vec3 from, Vec3 to, Vec2 section, float bevel)
{
    const Vec3 along = detail::unit(to - from);
    const Vec3 level = cross(Vec3(0, 1, 0), along);
    // `level` is as long as the sine of the angle to the vertical. Below 0.3, about 17°, x decides
    // the side instead.
    const Vec3 side = length(level) > 0.3f ? glm::normalize(level) : across(along, {1, 0, 0});
    return box({section, glm::distance(from, to)}, bevel)
        .transformed(glm::mat3(side, cross(along, side), along))
        .at((from + to) * 0.5f);
}

Solid extrude(std::vector<Vec2> outline, float depth, float bevel)
{
    makeAnticlockwise(outline);
    if (bevel < 0)
        bevel = std::min(depth * bevelShare, shortestEdge(outline) * 0.4f);
    const float half = depth / 2;
    // A bevel deeper than half the depth leaves no straight wall, and the two slopes meet at z =
    // 0.
    const float wall = std::max(half - bevel, 0.0f);
    const Loop loops[] = {insetLoop(outline, bevel, -half), insetLoop(outline, 0, -wall),
                          insetLoop(outline, 0, wall), insetLoop(outline, bevel, half)};
    Solid solid;
    addBand(solid, loops[0], loops[1], 1);
    addBand(solid, loops[1], loops[2]);
    addBand(solid, loops[2], loops[3], 1);
    // Front and back share their x and y, so one triangulation fills both, with the corners
    // reversed at the back.
    for (const auto [a, b, c] : triangulate({loops[0].begin(), loops[0].end()})) {
        addFace(solid, loops[0][c], loops[0][b], loops[0][a]);
        addFace(solid, loops[3][a], loops[3][b], loops[3][c]);
    }
    return solid;
}

Solid profile(std::vector<Vec2> outline, float width, float bevel)
{
    return extrude(std::move(outline), width, bevel).turned(0, -90, 0);
}

Solid lathe(std::vector<Vec2> line, int sides)
{
    const auto loopAt = [&](Vec2 point) {
        return ellipse({0, point.y, 0}, {0, 0, point.x}, {point.x, 0, 0}, sides);
    };
    // With its axis the line encloses an area, which tells the outside however it was walked.
    const bool closed = line.front() == line.back();
    // These axis points must be added after `closed` is read. They stay first and last even if the
    // line is reversed, so the loop below can skip them.
    line.insert(line.begin(), Vec2(0, line.front().y));
    line.emplace_back(0, line.back().y);
    makeAnticlockwise(line);

    Solid solid;
    for (std::size_t i = 1; i + 2 < line.size(); ++i)
        addBand(solid, loopAt(line[i]), loopAt(line[i + 1]), isChamfer(line[i], line[i + 1]));
    if (!closed)
        addCaps(solid, loopAt(line[1]), loopAt(line[line.size() - 2]));
    return solid;
}

Solid barrel(std::vector<Vec2> line, int sides)
{
    return lathe(std::move(line), sides).turned(90, 0, 0);
}

Solid rod(Vec3 from, Vec3 to, float radius, int sides)
{
    return loft({{from, radius}, {to, radius}}, sides).faceted();
}

Solid spike(Vec3 base, Vec3 tip, float radius, int sides)
{
    return loft({{base, radius}, {tip, 0}}, sides).faceted();
}

Solid ring(float radius, float thickness, int sides)
{
    const float h = thickness / 2;
    // The last point repeats the first, so `lathe` adds no caps and the hole stays open.
    return lathe(
        {{radius + h, -h}, {radius + h, h}, {radius - h, h}, {radius - h, -h}, {radius + h, -h}},
        sides);
}

Solid ball(Vec3 radii, int sides)
{
    const int bands = std::max(sides / 2, 2);
    std::vector<Vec2> line{{0, -1}};
    for (int i = 1; i < bands; ++i)
        line.emplace_back(std::sin(pi * i / bands), -std::cos(pi * i / bands));
    line.emplace_back(0, 1);
    const Solid sphere = detail::withCorners(lathe(line, sides), [](Solid::Corner& corner) {
        // On a unit sphere a point is its own normal. This must precede the scaling, which then
        // corrects the normals for uneven radii.
        corner.normal = corner.position;
        corner.exposure = 0;
    });
    return sphere.scaled(radii);
}

Solid ball(float radius, int sides)
{
    return ball(Vec3(radius), sides);
}

Solid rock(Vec3 size, int seed)
{
    return box(Vec3(1), 0.26f).roughened(0.17f, 0.7f, seed).scaled(size).faceted();
}

Solid loft(const std::vector<Section>& sections, int sides)
{
    std::vector<Loop> loops;
    Vec3 side(1, 0, 0);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const auto& [centre, radius, depth] = sections[i];
        const Vec3 in = normalized(centre - sections[i > 0 ? i - 1 : i].centre);
        const Vec3 out = normalized(sections[std::min(i + 1, sections.size() - 1)].centre - centre);
        const Vec3 axis = detail::unit(in + out);
        // Starting from the previous section's side keeps the rings from twisting against each
        // other.
        side = across(axis, side);
        loops.push_back(ellipse(centre, side * radius,
                                cross(axis, side) * (depth > 0 ? depth : radius), sides));
    }
    Solid skin;
    for (std::size_t i = 1; i < loops.size(); ++i)
        addBand(skin, loops[i - 1], loops[i]);
    // Smoothed before the caps go on, so that those stay flat with a hard rim.
    skin = skin.smoothed(130);
    addCaps(skin, loops.front(), loops.back());
    return skin;
}

Solid horn(Vec3 base, Vec3 bend, Vec3 tip, float radius, int segments, int sides)
{
    std::vector<Section> sections;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        // A quadratic curve with `bend` as its control point. The radius stays fuller than a
        // cone's, 0.625 of the base at halfway, and reaches 0 at the tip.
        sections.push_back({glm::mix(glm::mix(base, bend, t), glm::mix(bend, tip, t), t),
                            radius * (1 - t) * (1 + 0.5f * t)});
    }
    return loft(sections, sides);
}

Solid rag(const std::vector<Vec3>& hem, Vec3 drop, int seed)
{
    const auto below = [&](Vec3 point, float share, float spread) {
        // The noise depends on the point and the seed alone, so neighbouring strips tear at the
        // same height where they meet.
        return point + drop * (share + spread * detail::lumps(point * 23.0f + 7.1f * seed));
    };
    Solid cloth;
    for (std::size_t i = 1; i < hem.size(); ++i) {
        const Vec3 a = hem[i - 1], b = hem[i];
        const Vec3 tornA = below(a, 0.6f, 0.2f), tornB = below(b, 0.6f, 0.2f);
        addFan(cloth, {tornA, a, b, tornB, below((a + b) * 0.5f, 1, 0.2f)});
    }
    // Smoothing comes first, while there is one layer; the back then takes the same normals
    // reversed.
    return cloth.smoothed().twoSided();
}

Solid sheet(const std::vector<Vec3>& outline)
{
    Solid solid;
    addFan(solid, outline);
    return solid.twoSided();
}

}  // namespace kit
