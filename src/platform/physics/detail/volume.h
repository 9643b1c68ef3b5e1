#pragma once

#include "platform/physics/detail/triangle_mesh.h"

#include <variant>

namespace physics::detail {

/// A mesh where it stands. Its matrices lie apart, so that a volume of any form, the form's kind
/// with it, takes no more than the two lines of memory that a box does.
struct PlacedMesh {
    struct Placing {
        Mat4 toWorld;
        Mat4 toLocal;
    };

    PlacedMesh(std::shared_ptr<const TriangleMesh> triangles, const Mat4& placement);

    const Mat4& toWorld() const { return placing->toWorld; }
    const Mat4& toLocal() const { return placing->toLocal; }

    std::shared_ptr<const TriangleMesh> mesh;
    std::shared_ptr<const Placing> placing;
};

/// The room that a collider takes up in the world.
class Volume {
public:
    using Form = std::variant<Capsule, Box, PlacedMesh>;

    Volume() = default;
    explicit Volume(Form form);

    /// Takes a new shape of a convex form, as `Volume(shape)` would, in place: a moving collider
    /// keeps its form, and need not build a volume to copy in.
    template <class Convex>
        requires std::is_same_v<Convex, Capsule> || std::is_same_v<Convex, Box>
    void reform(const Convex& shape)
    {
        if (auto* kept = std::get_if<Convex>(&form_)) {
            *kept = shape;
            bounds_ = boundsOf(*kept);
        } else {
            *this = Volume(shape);
        }
    }

    const Form& form() const { return form_; }
    const Bounds& bounds() const { return bounds_; }
    /// A bare point, or a shape at no finite place. It collides with nothing.
    bool isEmpty() const { return bounds_.extents == Vec3(0) || !isFinite(bounds_.max()); }
    bool isRound() const { return std::holds_alternative<Capsule>(form_); }

    bool contains(Vec3 point) const;
    bool overlaps(const Capsule& probe) const;

    /// Exact when either is round; otherwise a mesh counts as the box around it.
    bool overlaps(const Volume& other) const;

    /// The probe's nearest approach or deepest overlap, if the gap is at most `reach`.
    std::optional<Contact> nearest(const Capsule& probe, float reach) const;

    std::optional<Contact> castRay(const Path& ray) const;
    std::optional<Contact> sweep(Sweep sweep) const;

    /// Visits at least the surface inside `region`, facing outwards. Round forms come as prisms.
    void forEachTriangle(const Bounds& region, Visitor<void(const Triangle&)> visit) const;

private:
    /// Before the form, which is large: a search tests the bounds of many it never looks into.
    Bounds bounds_;
    Form form_;
};

/// Whether a probe touches a placed mesh, found by a search of the mesh's tree alone: the answer
/// that a volume's overlap gives, by the longer way.
bool touchesBySearch(const PlacedMesh& placed, const Capsule& probe);

/// The box that holds everything a sweep passes through.
Bounds boundsOf(const Sweep& sweep);

}  // namespace physics::detail
