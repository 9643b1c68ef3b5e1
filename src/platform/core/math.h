/// Scalars, vectors and rotations.
///
/// Metres and degrees. Left-handed: +x is right, +y up and +z forward. Nothing here returns NaN for
/// a degenerate input, so prefer `normalized` to GLM's `normalize`. `dot`, `cross`, `length`,
/// `distance` and `inverse` are GLM's own.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;  ///< Starts as the identity. In `a * b`, `b` is applied first.
using Mat4 = glm::mat4;  ///< Starts as the identity.

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float tau = 2.0f * pi;
inline constexpr float degToRad = pi / 180.0f;
inline constexpr float radToDeg = 180.0f / pi;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
}  // namespace axis

constexpr float square(float value)
{
    return value * value;
}

/// Unlike `std::clamp` this tolerates `low > high`; the lower limit is tested first.
template <class Number>
    requires std::is_arithmetic_v<Number>
constexpr Number clamp(Number value, std::type_identity_t<Number> low,
                       std::type_identity_t<Number> high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float clamp01(float value)
{
    return clamp(value, 0.0f, 1.0f);
}

/// Zero counts as positive.
constexpr float sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float lerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}

constexpr float lerp(float from, float to, float t)
{
    return lerpUnclamped(from, to, clamp01(t));
}

/// Where `value` lies between the two ends, in 0..1; 0 when they are equal.
constexpr float inverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : clamp01((value - from) / (to - from));
}

/// Like `lerp`, easing in and out by 3t² − 2t³.
constexpr float smoothLerp(float from, float to, float t)
{
    t = clamp01(t);
    return lerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

/// Halves go to the even neighbour. All three saturate, and read NaN as 0.
int roundToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);

bool approximately(float a, float b);
float moveTowards(float from, float to, float maxStep);
/// Wraps into 0..period, also from below zero.
float repeat(float value, float period);
/// Runs from 0 to `peak` and back, over and over.
float pingPong(float value, float peak);
/// The shortest turn from one heading to another, in −180..180.
float deltaAngle(float from, float to);
/// A critically damped spring that arrives in about `smoothTime`. The caller keeps `velocity`.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

inline float lengthSquared(Vec2 vector)
{
    return dot(vector, vector);
}

inline float lengthSquared(Vec3 vector)
{
    return dot(vector, vector);
}

inline float distanceSquared(Vec3 a, Vec3 b)
{
    return lengthSquared(a - b);
}

/// Vectors no longer than this have no direction.
inline constexpr float shortestDirection = 1e-5f;

/// The unit vector, or zero for a vector that has no direction.
template <int Size>
glm::vec<Size, float> normalized(glm::vec<Size, float> vector)
{
    const float size = length(vector);
    return size > shortestDirection ? vector / size : glm::vec<Size, float>(0);
}

inline Vec3 withY(Vec3 vector, float y)
{
    return {vector.x, y, vector.z};
}

/// The horizontal part of a vector.
inline Vec3 flat(Vec3 vector)
{
    return withY(vector, 0);
}

inline float flatDistance(Vec3 a, Vec3 b)
{
    return length(flat(a - b));
}

/// The horizontal point at `radians` from +x towards +z. Such bearings run opposite to yaw.
inline Vec3 onCircle(float radians, float radius = 1)
{
    return {std::cos(radians) * radius, 0, std::sin(radians) * radius};
}

inline Vec3 lerpUnclamped(Vec3 from, Vec3 to, float t)
{
    return from + (to - from) * t;
}

inline Vec3 lerp(Vec3 from, Vec3 to, float t)
{
    return lerpUnclamped(from, to, clamp01(t));
}

inline Vec2 lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * clamp01(t);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Vec2 clampLength(Vec2 vector, float maxLength);
Vec3 clampLength(Vec3 vector, float maxLength);
Vec3 projectOnto(Vec3 vector, Vec3 direction);
Vec3 projectOnPlane(Vec3 vector, Vec3 normal);
/// The length of the path through `points`, in their order; 0 for fewer than two.
float pathLength(std::span<const Vec3> points);
/// Turns one direction towards another and blends their lengths.
Vec3 slerp(Vec3 from, Vec3 to, float t);
/// Turns a direction towards another by at most `maxDegrees`, keeping its length.
Vec3 rotateTowards(Vec3 from, Vec3 to, float maxDegrees);
/// In 0..180; 0 when either vector has no direction.
float angleBetween(Vec3 a, Vec3 b);
/// In −180..180. About `axis::up`, a turn to the right is positive.
float signedAngle(Vec3 from, Vec3 to, Vec3 about);
bool isFinite(Vec3 vector);

/// Applies roll (z), then pitch (x, positive looks down), then yaw (y, positive turns right).
Quat euler(float pitch, float yaw, float roll);
Quat euler(Vec3 degrees);
/// The inverse of `euler`, with each angle in 0..360.
Vec3 toEuler(Quat rotation);
Quat aroundAxis(float degrees, Vec3 about);
/// Points +z along `forward`, with +y as near `up` as can be. Identity for a zero `forward`.
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
/// The shortest turn from one direction to another. Identity when either is zero.
Quat rotationBetween(Vec3 from, Vec3 to);
Quat slerp(Quat from, Quat to, float t);
Quat slerpUnclamped(Quat from, Quat to, float t);
/// Cheaper than `slerp`, and not quite even in speed.
Quat lerp(Quat from, Quat to, float t);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
float angleBetween(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 placement(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point)
{
    return Vec3(matrix * Vec4(point, 1));
}

inline Vec3 transformVector(const Mat4& matrix, Vec3 vector)
{
    return Vec3(matrix * Vec4(vector, 0));
}
