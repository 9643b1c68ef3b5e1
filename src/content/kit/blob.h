/// Blobs: bodies sculpted from volumes that melt together.
#pragma once

#include "content/kit/solid.h"

#include <vector>

namespace kit {

/// Flesh: simple volumes that melt into each other, turned into one skin.
///
///     Solid skull = Blob(0.03f).paint(bone).ball({0, 1.7f, 0}, {0.1f, 0.11f, 0.12f})
///                       .mirror().paint(black).carve().ball({0.04f, 1.7f, 0.11f}, 0.03f)
///                       .solid(120);
///
/// `paint`, `blend`, `mirror` and `carve` hold for the volumes that follow them. Anything thinner
/// than about a twentieth of the whole is lost: loft fingers and thin limbs instead.
class Blob {
public:
    /// `blend` is the distance in metres over which volumes melt together.
    explicit Blob(float blend = 0.05f) { brush.blend = blend; }

    Blob& paint(Paint paint);
    Blob& blend(float distance);
    /// Volumes appear on both sides of x = 0.
    Blob& mirror(bool on = true);
    /// Volumes are cut out of what is there so far, and paint the hollow.
    Blob& carve(bool on = true);

    Blob& ball(Vec3 centre, float radius) { return ball(centre, Vec3(radius)); }
    Blob& ball(Vec3 centre, Vec3 radii, Vec3 angles = {});
    /// A capsule whose radius changes from one end to the other.
    Blob& limb(Vec3 from, Vec3 to, float fromRadius, float toRadius);
    Blob& box(Vec3 centre, Vec3 size, Vec3 angles = {});

    /// The skin, smooth-shaded, in about so many triangles. `cells` is how finely the longest
    /// dimension is sampled; the cost grows with its square.
    Solid solid(int triangles, int cells = 32) const;

private:
    struct Volume {
        enum class Kind { Ball, Limb, Box } kind = Kind::Ball;
        Vec3 centre{};
        Vec3 extents{};  ///< For a limb, the way from `centre` to its other end.
        Vec2 radii{};    ///< Of a limb's ends.
        glm::mat3 toLocal{1};
        Paint paint;
        float blend = 0;
        bool mirrored = false;
        bool carves = false;

        float distance(Vec3 point) const;
        Bounds bounds() const;
    };

    Blob& add(Volume::Kind kind, Vec3 centre, Vec3 extents, Vec3 angles);
    float distance(Vec3 point) const;
    Solid::Corner cornerAt(Vec3 point, float step) const;

    Volume brush;
    std::vector<Volume> volumes;
};

}  // namespace kit
