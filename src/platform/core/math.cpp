/*
 * Does the arithmetic behind roundings, springs, angles and rotations, giving degenerate input a
 * defined result. Templates at the top serve the float and vector versions alike. Turning a
 * direction goes through `rotationBetween` to a quaternion, which is then applied to the vector.
 * Angles come and go in degrees and become radians only for the trigonometry.
 */
#include "platform/core/math.h"

namespace {

int saturate(float whole)
{
    // This is 2 to the 31st, which a float holds exactly. The largest int is one less and has no
    // float of its own, hence `>=` below; casting a float out of range would be undefined.
    constexpr float limit = 2147483648.0f;
    if (std::isnan(whole))
        return 0;
    if (whole >= limit)
        return std::numeric_limits<int>::max();
    return static_cast<int>(std::max(whole, -limit));
}

template <class Vector>
Vector stepTowards(Vector from, Vector to, float maxStep)
{
    const float gap = distance(from, to);
    // The test for 0 matters when `maxStep` is negative: it prevents a division by zero.
    return gap == 0 || gap <= maxStep ? to : from + (to - from) / gap * maxStep;
}

template <class Vector>
Vector limitLength(Vector vector, float maxLength)
{
    const float size = length(vector);
    return size > maxLength && size > 0 ? vector / size * maxLength : vector;
}

// Solves the spring exactly rather than stepping it, so long frames stay stable and two steps of
// 0.5 s match one of 1 s. From 1 to 0 at rest, with both times 1, stiffness is 2, drift 2 and the
// result 3 · e⁻² ≈ 0.41.
template <class Value>
Value dampedSpring(Value from, Value to, Value& velocity, float smoothTime, float deltaTime)
{
    const float stiffness = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Value offset = from - to;
    const Value drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

Vec3 anyPerpendicular(Vec3 direction)
{
    // A cross product with a nearly parallel axis vanishes, so steep directions are crossed with
    // `right` instead of `up`.
    return normalized(cross(direction, std::abs(direction.y) < 0.9f ? axis::up : axis::right));
}

}  // namespace

int roundToInt(float value)
{
    return saturate(std::nearbyint(value));
}

int floorToInt(float value)
{
    return saturate(std::floor(value));
}

int ceilToInt(float value)
{
    return saturate(std::ceil(value));
}

bool approximately(float a, float b)
{
    // The tolerance scales with the larger value, so nothing but 0 itself is approximately 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float moveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + sign(to - from) * maxStep;
}

float repeat(float value, float period)
{
    if (period <= 0)
        return 0;
    // Flooring wraps negatives upwards: −1 with period 360 gives 359. Rounding can yield `period`
    // itself, as for a tiny negative value.
    return clamp(value - std::floor(value / period) * period, 0.0f, period);
}

float pingPong(float value, float peak)
{
    // With a peak of 10, 13 gives 10 − 3 = 7, and −2 wraps to 18 and gives 2.
    return peak - std::abs(repeat(value, peak * 2) - peak);
}

float deltaAngle(float from, float to)
{
    // From 10 to 350 wraps to 340, so the turn is −20. An exact half turn stays 180.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime)
{
    return dampedSpring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return stepTowards(from, to, maxStep);
}

Vec2 clampLength(Vec2 vector, float maxLength)
{
    return limitLength(vector, maxLength);
}

Vec3 clampLength(Vec3 vector, float maxLength)
{
    return limitLength(vector, maxLength);
}

float pathLength(std::span<const Vec3> points)
{
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += distance(points[i - 1], points[i]);
    return total;
}

Vec3 projectOnto(Vec3 vector, Vec3 direction)
{
    // `direction` may have any length. If it has none the projection is zero, and `projectOnPlane`
    // returns its vector unchanged.
    const Vec3 unit = normalized(direction);
    return unit * dot(vector, unit);
}

Vec3 projectOnPlane(Vec3 vector, Vec3 normal)
{
    return vector - projectOnto(vector, normal);
}

Vec3 slerp(Vec3 from, Vec3 to, float t)
{
    // Without a direction at both ends there is nothing to turn, so the vectors are blended
    // straight.
    if (length(from) <= shortestDirection || length(to) <= shortestDirection)
        return lerp(from, to, t);
    const Quat turn = slerp(Quat(), rotationBetween(from, to), t);
    return turn * normalized(from) * lerp(length(from), length(to), t);
}

Vec3 rotateTowards(Vec3 from, Vec3 to, float maxDegrees)
{
    return rotateTowards(Quat(), rotationBetween(from, to), maxDegrees) * from;
}

float angleBetween(Vec3 a, Vec3 b)
{
    // Sine and cosine both carry the same factor of the lengths, so the inputs need not be unit
    // vectors. Unlike an arc cosine, this stays accurate near 0 and 180.
    const float across = length(cross(a, b));
    const float along = dot(a, b);
    return across == 0 && along == 0 ? 0 : std::atan2(across, along) * radToDeg;
}

float signedAngle(Vec3 from, Vec3 to, Vec3 about)
{
    return angleBetween(from, to) * sign(dot(about, cross(from, to)));
}

bool isFinite(Vec3 vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Quat euler(float pitch, float yaw, float roll)
{
    return glm::angleAxis(yaw * degToRad, axis::up) *
           glm::angleAxis(pitch * degToRad, axis::right) *
           glm::angleAxis(roll * degToRad, axis::forward);
}

Quat euler(Vec3 degrees)
{
    return euler(degrees.x, degrees.y, degrees.z);
}

Vec3 toEuler(Quat rotation)
{
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const Vec3 right = basis[0];
    const Vec3 up = basis[1];
    const Vec3 forward = basis[2];

    // The horizontal part of forward is the cosine of the pitch. Pitch thus lies within 90 either
    // side of level before wrapping: looking up by 30 reads as 330.
    const float level = length(flat(forward));
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-3f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are one turn: call it yaw.
        radians.y = std::atan2(-right.z, right.x);
    }

    // Rounding noise just below zero must not read as 360.
    const auto wrap = [](float degrees) {
        return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
    };
    return {wrap(radians.x * radToDeg), wrap(radians.y * radToDeg), wrap(radians.z * radToDeg)};
}

Quat aroundAxis(float degrees, Vec3 about)
{
    const Vec3 unit = normalized(about);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * degToRad, unit);
}

Quat lookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = normalized(forward);
    const Vec3 x = normalized(cross(normalized(up), z));
    // Reached when `forward` is zero or parallel to `up`, which leaves no sideways axis.
    if (x == Vec3(0))
        return rotationBetween(axis::forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat rotationBetween(Vec3 from, Vec3 to)
{
    const Vec3 start = normalized(from);
    const Vec3 end = normalized(to);
    const float along = dot(start, end);
    // For opposite directions the sum below is close to zero and cannot be normalized; any
    // perpendicular axis serves for the half turn.
    if (along < -0.999999f)
        return aroundAxis(180, anyPerpendicular(start));
    // One plus the cosine, with the cross product, points along the half-angle quaternion. For 90°
    // it is 1 and a unit axis, normalized to 0.707 each.
    return glm::normalize(Quat(1 + along, cross(start, end)));
}

Quat slerp(Quat from, Quat to, float t)
{
    return slerpUnclamped(from, to, clamp01(t));
}

Quat slerpUnclamped(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, t));
}

Quat lerp(Quat from, Quat to, float t)
{
    t = clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round.
    return glm::normalize(from * (1 - t) + to * (sign(dot(from, to)) * t));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float gap = angleBetween(from, to);
    return gap <= maxDegrees || gap == 0 ? to : slerpUnclamped(from, to, maxDegrees / gap);
}

float angleBetween(Quat a, Quat b)
{
    const Quat turn = conjugate(a) * b;
    // The parts are the sine and cosine of half the angle, hence the doubling. The absolute value
    // keeps the result within 180.
    return 2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * radToDeg;
}

Mat4 placement(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Each basis column takes its own scale, so scaling acts along the object's axes before the
    // rotation.
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0),
            Vec4(position, 1)};
}
