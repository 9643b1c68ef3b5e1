/*
 * Edits solids made of loose triangles, in which every corner carries its own position, normal,
 * paint and exposure. Apart from `+=`, the methods that edit leave the solid as it is and return a
 * changed copy, so calls can be chained. Corners at the same place are separate copies, so a
 * change must treat equal positions equally or the surface tears open. Bindings are indices into
 * the solid's own list and are renumbered when solids are joined.
 */
#include "content/kit/solid.h"

#include "content/kit/detail/meshing.h"
#include "content/kit/detail/points.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace kit {

using detail::withCorners;

namespace {

void reverseWinding(Solid& solid)
{
    for (Solid::Face& face : solid.faces)
        std::swap(face.corners[1], face.corners[2]);
}

Solid::Corner midway(const Solid::Corner& a, const Solid::Corner& b)
{
    return {.position = (a.position + b.position) * 0.5f,
            .normal = normalized(a.normal + b.normal),
            .paint = detail::mix(a.paint, b.paint, 0.5f),
            .exposure = (a.exposure + b.exposure) * 0.5f};
}

/// Halves the longest edge until all are short. Neighbours cut a shared edge at the same points,
/// so no cracks open.
void split(Solid::Face face, float length, std::vector<Solid::Face>& pieces)
{
    const auto edge = [&](int i) {
        return glm::distance(face.corners[i].position, face.corners[(i + 1) % 3].position);
    };
    const int longest = std::ranges::max({0, 1, 2}, {}, edge);
    if (edge(longest) <= length) {
        pieces.push_back(face);
        return;
    }
    const int next = (longest + 1) % 3;
    Solid::Face other = face;
    // With AB the longest edge of A, B, C and M its middle, the halves are A, M, C and M, B, C,
    // which keeps the winding. `length` must be above 0 for the halving to end.
    face.corners[next] = other.corners[longest] = midway(face.corners[longest], face.corners[next]);
    split(face, length, pieces);
    split(other, length, pieces);
}

}  // namespace

std::string otherSide(std::string name)
{
    constexpr std::pair<std::string_view, std::string_view> sides[] = {
        {".L", ".R"}, {"_L", "_R"}, {"Sol", "Sag"}};
    // Only the end of a name counts, and both halves of a pair are equally long, so one length
    // serves either way: "Hand.L" gives "Hand.R". Other names come back unchanged.
    for (const auto& [left, right] : sides) {
        if (name.ends_with(left) || name.ends_with(right))
            return name.replace(name.size() - left.size(), left.size(),
                                name.ends_with(left) ? right : left);
    }
    return name;
}

Vec3 Solid::Face::centre() const
{
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

Vec3 Solid::Face::areaNormal() const
{
    // Twice the area long, and it points to the side from which the corners run anticlockwise.
    return cross(corners[1].position - corners[0].position,
                 corners[2].position - corners[0].position);
}

Solid& Solid::operator+=(const Solid& other)
{
    // Taken before anything is appended: with 2 bindings here, the other solid's binding 1 becomes
    // 3, while a negative one stays unbound.
    const int firstBinding = static_cast<int>(bindings.size());
    // By index, since a solid may be added to itself.
    for (std::size_t i = 0, count = other.bindings.size(); i < count; ++i)
        bindings.push_back(other.bindings[i]);
    // Room for all at once, growing as a vector does, since a model is built by many additions.
    if (const std::size_t needed = faces.size() + other.faces.size(); needed > faces.capacity())
        faces.reserve(std::max(needed, 2 * faces.capacity()));
    for (std::size_t i = 0, count = other.faces.size(); i < count; ++i) {
        faces.push_back(other.faces[i]);
        if (faces.back().binding >= 0)
            faces.back().binding += firstBinding;
    }
    return *this;
}

Solid Solid::at(Vec3 offset) const
{
    return withCorners(*this, [&](Corner& corner) { corner.position += offset; });
}

Solid Solid::turned(float x, float y, float z) const
{
    return transformed(glm::mat4_cast(euler(x, y, z)));
}

Solid Solid::aimed(Vec3 direction) const
{
    return transformed(glm::mat4_cast(rotationBetween({0, 1, 0}, direction)));
}

Solid Solid::scaled(Vec3 factors) const
{
    return transformed(placement({}, {}, factors));
}

Solid Solid::transformed(const Mat4& matrix) const
{
    const glm::mat3 linear(matrix);
    // Under uneven scaling a normal moved like a point would no longer be square to its face; the
    // inverse transpose is. No scale factor may be 0, since the matrix needs an inverse.
    const glm::mat3 normals = glm::transpose(glm::inverse(linear));
    Solid result = withCorners(*this, [&](Corner& corner) {
        corner.position = linear * corner.position + Vec3(matrix[3]);
        corner.normal = normalized(normals * corner.normal);
    });
    // Mirroring turns the faces inside out, which this undoes.
    if (glm::determinant(linear) < 0)
        reverseWinding(result);
    return result;
}

Solid Solid::tapered(Vec3 axis, Vec3 factors) const
{
    const Bounds box = bounds();
    const Vec3 reach = axis * box.extents;
    // Along the axis the factor is forced to 1, so the length stays. With the y axis and factors
    // of 0.5, x and z shrink to 0.75 halfway and 0.5 at the end.
    const Vec3 atEnd = glm::mix(factors, Vec3(1), glm::abs(axis));
    return warped([&](Vec3 point) {
        const float t = detail::alongSegment(point, box.center - reach, box.center + reach);
        return box.center + (point - box.center) * glm::mix(Vec3(1), atEnd, t);
    });
}

Solid Solid::roughened(float amount, float size, int seed) const
{
    const Vec3 origin = Vec3(17.3f, 5.9f, 11.1f) * static_cast<float>(seed);
    return warped([&](Vec3 point) {
        const Vec3 p = point / size + origin;
        return point +
               amount * Vec3(detail::lumps(p), detail::lumps(p + 31.7f), detail::lumps(p - 47.1f));
    });
}

Solid Solid::warped(const std::function<Vec3(Vec3)>& move) const
{
    Solid result = *this;
    for (Face& face : result.faces) {
        // The old facing has to be read before the corners move. Turning each normal along with
        // its face carries smooth shading over without working it out again.
        const Vec3 before = detail::unit(face.areaNormal());
        for (Corner& corner : face.corners)
            corner.position = move(corner.position);
        const Quat turn = rotationBetween(before, detail::unit(face.areaNormal()));
        for (Corner& corner : face.corners)
            corner.normal = turn * corner.normal;
    }
    return result;
}

Solid Solid::flipped() const
{
    // The negative factor makes `transformed` reverse the winding; the bones are then renamed to
    // match the new side.
    Solid result = scaled({-1, 1, 1});
    for (std::vector<std::string>& bones : result.bindings)
        std::ranges::transform(bones, bones.begin(), otherSide);
    return result;
}

Solid Solid::repeated(int count, Vec3 step) const
{
    Solid result;
    for (int i = 0; i < count; ++i)
        result += at(step * static_cast<float>(i));
    return result;
}

Solid Solid::around(int count, Vec3 axis) const
{
    Solid result;
    // Four copies stand at 0°, 90°, 180° and 270°, as a full turn would repeat the first. Each
    // copy also brings its own bindings.
    for (int i = 0; i < count; ++i)
        result += transformed(glm::mat4_cast(aroundAxis(360.0f * i / count, axis)));
    return result;
}

Solid Solid::twoSided() const
{
    Solid back = withCorners(*this, [](Corner& corner) { corner.normal = -corner.normal; });
    reverseWinding(back);
    return *this + back;
}

Solid Solid::faceted() const
{
    Solid result = *this;
    for (Face& face : result.faces)
        for (Corner& corner : face.corners)
            corner.normal = detail::unit(face.areaNormal());
    return result;
}

Solid Solid::smoothed(float crease) const
{
    const detail::Points points = detail::sharedPoints(*this);
    std::vector<std::vector<Vec3>> normalsAt(points.positions.size());
    for (std::size_t i = 0; i < points.indices.size(); ++i)
        normalsAt[points.indices[i]].push_back(detail::unit(faces[i / 3].areaNormal()));

    const float leastAgreement = std::cos(glm::radians(crease));
    // Starts from the face's own normal, against which its neighbours are compared. At a crease of
    // 60° the limit is 0.5, so faces at a right angle, with 0, keep a hard edge. Faces count the
    // same whatever their size.
    Solid result = faceted();
    for (std::size_t i = 0; i < points.indices.size(); ++i) {
        Vec3& normal = result.faces[i / 3].corners[i % 3].normal;
        Vec3 sum(0);
        for (const Vec3 neighbour : normalsAt[points.indices[i]])
            if (dot(neighbour, normal) >= leastAgreement)
                sum += neighbour;
        normal = detail::unit(sum);
    }
    return result;
}

Solid Solid::subdivided(float length) const
{
    Solid result{.faces = {}, .bindings = bindings};
    for (const Face& face : faces)
        split(face, length, result.faces);
    return result;
}

Solid Solid::painted(Paint paint) const
{
    return withCorners(*this, [&](Corner& corner) { corner.paint = paint; });
}

Solid Solid::paintedBy(const std::function<Paint(const Corner&)>& brush) const
{
    return withCorners(*this, [&](Corner& corner) { corner.paint = brush(corner); });
}

Solid Solid::paintedWhere(Paint paint, const std::function<bool(Vec3, Vec3)>& test) const
{
    Solid result = *this;
    for (Face& face : result.faces)
        if (test(face.centre(), detail::unit(face.areaNormal())))
            for (Corner& corner : face.corners)
                corner.paint = paint;
    return result;
}

Solid Solid::faded(Paint paint, Vec3 from, Vec3 to) const
{
    // Blended at the corners, so a fade is only as fine as the faces; calling `subdivided` first
    // gives it more steps.
    return paintedBy([&](const Corner& corner) {
        return detail::mix(corner.paint, paint, detail::alongSegment(corner.position, from, to));
    });
}

Solid Solid::boundTo(std::vector<std::string> bones) const
{
    Solid result = *this;
    // Faces bound earlier keep their bones, so the most particular bindings go first. The index is
    // that of the entry appended below.
    for (Face& face : result.faces)
        if (face.binding < 0)
            face.binding = static_cast<int>(bindings.size());
    result.bindings.push_back(std::move(bones));
    return result;
}

Shared<Mesh> Solid::mesh(std::string name, float tile) const
{
    return detail::weld(*this, std::move(name), tile).mesh;
}

Bounds Solid::bounds() const
{
    // Begins at a real corner, so a solid away from the origin is not stretched to reach it. An
    // empty one gives a box of no size at the origin.
    Vec3 low = faces.empty() ? Vec3(0) : faces.front().corners[0].position;
    Vec3 high = low;
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
    }
    return Bounds::between(low, high);
}

}  // namespace kit
