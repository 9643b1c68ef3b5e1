/// Solids: what models are while they are being made.
#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/utility.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class Mesh;

namespace kit {

/// What a surface looks like. A plain colour converts to it.
struct Paint {
    Paint(Color color = {1, 1, 1, 1}, float glow = 0) : color(color), glow(glow) {}

    Color color;
    float glow;  ///< How brightly it shines in its own colour: 0 not at all, 3 blooms.
};

/// Dirt and wear, baked into vertex colours by `Solid::weathered`. Glowing paint is left alone.
struct Weathering {
    float occlusion = 0.6f;  ///< How dark creases and hollows get.
    float wear = 0.35f;      ///< How much bevels and ridges lighten.
    float mottle = 0.1f;     ///< Blotchy change of brightness.
};

/// Painted triangles: a part, or a whole model. Start from the functions of `shapes.h` or a `Blob`,
/// shape it with the calls below, each of which returns a changed copy, and join parts with `+`:
///
///     Solid gun = box({0.04f, 0.05f, 0.2f}).painted(steel);
///     gun += rod({0, 0, 0.1f}, {0, 0, 0.3f}, 0.012f).painted(iron);
///     gun += box({0.004f, 0.01f, 0.1f}).at(0.02f, 0, 0).painted({ember, 3}).mirrored();
///     Shared<Mesh> mesh = gun.weathered().mesh("Gun");
///
/// Models stand on y = 0 and face +z, so their right side is +x.
class [[nodiscard]] Solid {
public:
    struct Corner {
        Vec3 position{};
        Vec3 normal{};
        Paint paint;
        float exposure = 0;  ///< 1 on a bevel or ridge, where paint wears off first.
    };
    struct Face {
        std::array<Corner, 3> corners;
        int binding = -1;  ///< Index into `bindings`; -1 follows whichever bones are nearest.

        Vec3 centre() const;
        /// The normal, as long as twice the face's area.
        Vec3 areaNormal() const;
    };

    std::vector<Face> faces;
    std::vector<std::vector<std::string>> bindings;  ///< Sets of bone names.

    Solid& operator+=(const Solid& other);
    friend Solid operator+(Solid a, const Solid& b) { return a += b; }

    /// Moved by an offset.
    Solid at(Vec3 offset) const;
    Solid at(float x, float y, float z) const { return at({x, y, z}); }
    /// Turned about the origin by Euler degrees.
    Solid turned(float x, float y, float z) const;
    /// Turned so that its +y points along `direction`.
    Solid aimed(Vec3 direction) const;
    Solid scaled(Vec3 factors) const;
    Solid scaled(float factor) const { return scaled(Vec3(factor)); }
    Solid transformed(const Mat4& matrix) const;

    /// Narrowed towards the end that `axis` (a signed unit axis) points at, where each of the other
    /// two dimensions is multiplied by its part of `factors`.
    Solid tapered(Vec3 axis, Vec3 factors) const;
    Solid tapered(Vec3 axis, float factor) const { return tapered(axis, Vec3(factor)); }
    /// Every point pushed about by up to `amount` metres, in lumps about `size` across.
    Solid roughened(float amount, float size, int seed = 0) const;
    /// Every point moved to where `move` says: bends, shears, bulges.
    Solid warped(const std::function<Vec3(Vec3)>& move) const;

    /// Its reflection in x = 0, bound to the other side's bones.
    Solid flipped() const;
    /// Itself and its reflection: model one side only.
    Solid mirrored() const { return *this + flipped(); }
    /// `count` copies, each `step` further on.
    Solid repeated(int count, Vec3 step) const;
    /// `count` copies spread evenly round an axis through the origin.
    Solid around(int count, Vec3 axis = {0, 1, 0}) const;
    /// With back faces too, for cloth and wings.
    Solid twoSided() const;

    Solid faceted() const;
    /// Shaded smoothly across edges flatter than `crease` degrees.
    Solid smoothed(float crease = 70) const;
    /// With no edge longer than `length`, so that vertex colours have something to vary over.
    Solid subdivided(float length) const;
    /// Reduced to about so many triangles: the distant mesh. The smallest parts go first.
    Solid simplified(int triangles) const;

    Solid painted(Paint paint) const;
    /// Each corner repainted by a function of its position, normal and present paint.
    Solid paintedBy(const std::function<Paint(const Corner&)>& brush) const;
    /// Whole faces repainted where `test` accepts their centre and normal: crisp markings.
    Solid paintedWhere(Paint paint, const std::function<bool(Vec3, Vec3)>& test) const;
    /// Fading from its present paint at `from` into `paint` at `to`: hot tips, muddy hems.
    Solid faded(Paint paint, Vec3 from, Vec3 to) const;
    /// Call it once, on the whole model, so that parts shade each other.
    Solid weathered(const Weathering& weathering = {}) const;

    /// Faces not yet bound follow these bones: one holds them rigidly, several share them by
    /// distance and bend them at the joints.
    template <class... Names>
    Solid on(const Names&... bones) const
    {
        return boundTo({std::string(bones)...});
    }

    /// Show it with a white lit material. A texture is projected along the three axes, and repeats
    /// every `tile` metres. For a mesh that bends, see `Rig::skin`.
    Shared<Mesh> mesh(std::string name, float tile = 1) const;
    Bounds bounds() const;
    int triangleCount() const { return static_cast<int>(faces.size()); }

private:
    Solid boundTo(std::vector<std::string> bones) const;
};

/// The name of a bone's twin: "Hand.L" and "Hand.R", "Leg_L" and "Leg_R", "KolSol" and "KolSag".
/// A name with no side is its own twin.
std::string otherSide(std::string name);

}  // namespace kit
