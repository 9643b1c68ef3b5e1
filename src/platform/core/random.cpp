/*
 * Fills a table of 55 numbers from a seed, then makes each draw the difference of two entries a
 * fixed distance apart and stores it over one of them. The shapes are built from such draws, so
 * changing how many a method takes, or in what order, changes everything that follows for the same
 * seed.
 */
#include "platform/core/random.h"

namespace {

constexpr std::int32_t modulus = std::numeric_limits<std::int32_t>::max();
constexpr int tableSize = 55;

/// Signed 32-bit arithmetic that wraps, as the generator's definition has it, where a large seed
/// leaves a negative entry in the table.
std::int32_t wrapped(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

/// The difference, plus the modulus when it is negative.
std::int32_t subtract(std::int32_t a, std::int32_t b)
{
    const std::int32_t difference = wrapped(std::int64_t{a} - b);
    return difference < 0 ? wrapped(std::int64_t{difference} + modulus) : difference;
}

}  // namespace

Random::Random(int seed)
{
    constexpr std::int32_t goldenDigits = 161803398;
    // The smallest integer has no magnitude of its own: it seeds as the modulus does.
    const std::int32_t magnitude =
        seed == std::numeric_limits<int>::min() ? modulus : std::abs(seed);
    std::int32_t previous = goldenDigits - magnitude;
    std::int32_t current = 1;
    table_[tableSize] = previous;
    for (int i = 1; i < tableSize; ++i) {
        // 21 and 55 share no factor, so the places 21, 42, 8 and so on reach each of 1 to 54 once;
        // entry 55 is already set.
        const int place = 21 * i % tableSize;
        table_[place] = current;
        current = subtract(previous, current);
        previous = table_[place];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= tableSize; ++i)
            table_[i] = subtract(table_[i], table_[1 + (i + 30) % tableSize]);
    }
}

double Random::nextDouble()
{
    lead_ = lead_ == tableSize ? 1 : lead_ + 1;
    lag_ = lag_ == tableSize ? 1 : lag_ + 1;
    std::int32_t draw = wrapped(std::int64_t{table_[lead_]} - table_[lag_]);
    // Keeps the scaled result below 1.
    if (draw == modulus)
        draw = modulus - 1;
    if (draw < 0)
        draw = wrapped(std::int64_t{draw} + modulus);
    table_[lead_] = draw;
    return draw * (1.0 / modulus);
}

int Random::rangeInt(int low, int high)
{
    // A double holds the span even where high - low would overflow an int. A draw of 0.99 between
    // 3 and 7 gives 3 + 3 = 6.
    const double span = static_cast<double>(high) - low;
    return static_cast<int>(low + static_cast<std::int64_t>(nextDouble() * span));
}

Vec2 Random::insideCircle()
{
    // Area grows with the square of the radius, so the root spreads points evenly instead of
    // crowding the centre. The cube root does the same for volume in insideSphere.
    const float radius = std::sqrt(value());
    const Vec3 point = onCircle(value() * tau, radius);
    return {point.x, point.z};
}

Vec3 Random::insideSphere()
{
    const float radius = std::cbrt(value());
    return onSphere() * radius;
}

Vec3 Random::onSphere()
{
    // Bands of equal height have equal area on a sphere, so an even height gives even points.
    // Height 0.6 leaves a ring of radius 0.8.
    const float height = signedValue();
    return withY(onCircle(value() * tau, std::sqrt(1 - square(height))), height);
}

Quat Random::rotation()
{
    const Quat aim = rotationBetween(axis::forward, onSphere());
    // The roll leaves forward in place and so only adds spin around the direction that aim has
    // picked.
    return aim * aroundAxis(range(0, 360), axis::forward);
}

Random& rng()
{
    static Random shared(1);
    return shared;
}
