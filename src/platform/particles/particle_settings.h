/// How a particle emitter behaves. Metres, seconds and degrees.
#pragma once

#include "platform/core/curve.h"
#include "platform/core/random.h"
#include "platform/scene/layers.h"

#include <optional>
#include <vector>

/// A number that each particle draws for itself: `{0.2f, 0.5f}`, or just `0.3f`.
struct Spread {
    Spread(float value = 0) : low(value), high(value) {}
    Spread(float low, float high) : low(low), high(high) {}

    float draw(Random& random) const { return low == high ? low : random.range(low, high); }

    float low;
    float high;
};

/// Where particles are born and which way they set off, in the emitter's own space.
struct EmitterShape {
    enum class Kind { Point, Sphere, Cone, Box, Circle };

    /// Outwards.
    static EmitterShape sphere(float radius) { return {.kind = Kind::Sphere, .radius = radius}; }
    /// From a disc along +z, leaning out by up to `angle`.
    static EmitterShape cone(float angle, float radius)
    {
        return {.kind = Kind::Cone, .radius = radius, .angle = angle};
    }
    /// Along +z.
    static EmitterShape box(Vec3 size, Vec3 offset = {})
    {
        return {.kind = Kind::Box, .size = size, .offset = offset};
    }
    /// Outwards, in the xy plane.
    static EmitterShape circle(float radius, float thickness = 1)
    {
        return {.kind = Kind::Circle, .radius = radius, .thickness = thickness};
    }

    Kind kind = Kind::Point;  ///< A point emits along +z.
    float radius = 0;
    float thickness = 1;  ///< The share of the radius that emits, from the rim inwards.
    float angle = 0;
    Vec3 size{0};
    Vec3 offset{0};
};

struct ParticleBurst {
    float time = 0;  ///< Seconds into each cycle.
    Spread count;
};

/// Motion on top of a particle's own velocity, in the space that it is simulated in.
struct ParticleDrift {
    Spread x{};
    Spread y{};
    Spread z{};
    Curve overLife{};  ///< Multiplies x, y and z.
    Vec3 orbit{0};     ///< Radians a second round each of the emitter's axes.
    float radial = 0;  ///< Away from the emitter.
};

struct ParticleNoise {
    float strength = 0;   ///< Metres a second.
    float frequency = 1;  ///< Eddies a metre.
    float scrollSpeed = 0;
};

/// Bouncing off colliders; triggers are passed through.
struct ParticleCollision {
    LayerMask mask = layers::defaultRays;
    float dampen = 0;        ///< The share of its speed that a particle loses.
    float bounce = 1;        ///< The share of its speed into the surface that it gets back.
    float lifetimeLoss = 0;  ///< The share of its whole lifetime that it loses.
    float radiusScale = 1;
};

/// Drawn out along the velocity, to size × `lengthScale` + speed × `velocityScale`.
struct ParticleStretch {
    float velocityScale = 0;
    float lengthScale = 2;
};

/// Curves and gradients run from birth at 0 to death at 1, and multiply; empty ones do nothing.
struct ParticleSettings {
    float duration = 5;  ///< Of one cycle.
    bool loops = true;
    bool playsOnEnable = true;
    /// In world space particles stay behind when the emitter moves. Its scale never matters.
    bool worldSpace = false;
    int maxParticles = 1000;  ///< A full emitter drops new ones.

    Spread lifetime = 5;
    Spread speed = 5;
    Spread size = 1;
    /// Billboards are drawn at least this many of the world's pixels across, however far away.
    float leastPixels = 0;
    Spread roll{};                ///< At birth, about the line of sight.
    bool randomRotation = false;  ///< At birth, about all three axes: for meshes.
    Color color = colors::white;
    float gravity = 0;  ///< Times the world's; below 0 they rise.

    float rate = 0;  ///< Particles a second.
    std::vector<ParticleBurst> bursts{};
    EmitterShape shape{};

    float drag = 0;  ///< Speed falls by a factor of e in 1 / `drag` seconds.
    float speedLimit = infinity;
    Curve speedOverLife{};
    ParticleDrift drift{};
    ParticleNoise noise{};
    Gradient colorOverLife{};
    Curve sizeOverLife{};
    Spread spin{};    ///< Degrees a second, about the line of sight.
    Spread tumble{};  ///< Degrees a second, drawn for each of the three axes: for meshes.
    std::optional<ParticleCollision> collision{};
    std::optional<ParticleStretch> stretch{};
};
