/*
 * Checks the maths helpers: axes and rotations, degenerate input, rounding, curves, noise and the
 * seeded random generator. Rotations are compared by angle or by their effect on an axis where
 * several sets of angles can describe the same turn. The random draws are pinned to exact values,
 * so a changed generator fails here.
 */
#include "platform/core/curve.h"
#include "platform/core/noise.h"
#include "platform/core/random.h"
#include "support/matchers.h"

TEST(Maths, SpaceIsLeftHandedAndPositivePitchLooksDown)
{
    EXPECT_THAT(cross(axis::up, axis::forward), isNear(axis::right));
    EXPECT_THAT(euler(90, 0, 0) * axis::forward, isNear(axis::down));
    EXPECT_THAT(euler(0, 90, 0) * axis::forward, isNear(axis::right));
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward back to right.
    // Another order would end elsewhere.
    EXPECT_THAT(euler(90, 90, 90) * axis::right, isNear(axis::right)) << "z, then x, then y";
    EXPECT_NEAR(signedAngle(axis::forward, axis::right, axis::up), 90, 1e-3f);
}

TEST(Maths, RotationsSurviveTheRoundTrips)
{
    // Angles come back from 0 up to 360, so a pitch of -20 reads as 340.
    EXPECT_THAT(toEuler(euler(-20, 200, 30)), isNear({340, 200, 30}));
    Random random(3);
    for (int i = 0; i < 200; ++i) {
        // The first two turns pitch straight down and up, where yaw and roll share an axis and
        // their angles are ambiguous.
        const Quat turn = i < 2 ? euler(i == 0 ? 90 : -90, 40, 10) : random.rotation();
        EXPECT_LT(angleBetween(euler(toEuler(turn)), turn), 0.1f);
        EXPECT_LT(angleBetween(lookRotation(turn * axis::forward, turn * axis::up), turn), 0.1f);
    }
}

TEST(Maths, DegenerateInputNeverGivesNaN)
{
    EXPECT_EQ(normalized(Vec3(1e-6f, 0, 0)), Vec3(0));
    EXPECT_EQ(lookRotation(Vec3(0)), Quat());
    EXPECT_EQ(rotationBetween(Vec3(0), axis::up), Quat());
    EXPECT_THAT(lookRotation(axis::up) * axis::forward, isNear(axis::up));
    EXPECT_THAT(rotationBetween(axis::up, axis::down) * axis::up, isNear(axis::down));
    // An empty range would divide zero by zero; the result is 0 instead.
    EXPECT_EQ(inverseLerp(2, 2, 2), 0);
}

TEST(Maths, RoundingIsHalfToEvenAndInterpolationClamps)
{
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
    // A value beyond the range of int is held at its limit.
    EXPECT_EQ(roundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(lerp(0, 10, 2), 10);
    EXPECT_EQ(lerp(Vec3(0), Vec3(1), -1), Vec3(0));
}

TEST(Maths, CurvesFollowTheirKeys)
{
    const Curve ramp = Curve::linear({{0, 0}, {0.5f, 2}, {1, 1}});
    // 0.125 is a quarter of the way to the key at 0.5, so the value is a quarter of 2.
    EXPECT_FLOAT_EQ(ramp.at(0.125f), 0.5f);
    EXPECT_FLOAT_EQ(ramp.at(0.625f), 1.75f);
    EXPECT_FLOAT_EQ(ramp.at(9), 1);
    EXPECT_FLOAT_EQ(Gradient::between(colors::white, colors::clear).at(0.25f).a, 0.75f);
}

TEST(Maths, NoiseKeepsItsRangeFarFromTheOrigin)
{
    std::vector<float> samples;
    for (int i = 0; i < 2000; ++i)
        samples.push_back(perlinNoise(5000 + i * 0.37f, -5000 + i * 0.11f));
    EXPECT_LT(std::ranges::min(samples), 0.2f);
    EXPECT_GT(std::ranges::max(samples), 0.8f);
}

TEST(Maths, IntegerDrawsExcludeTheTopAndFollowTheSeed)
{
    Random first(7);
    Random second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = first.rangeInt(-1, 3);
        ASSERT_EQ(drawn, second.rangeInt(-1, 3));
        seen.insert(drawn);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

TEST(Maths, TheGeneratorIsKnuthsSubtractiveOneThatEverySynthesisedSoundIsMadeFrom)
{
    // A change here changes the samples of every sound made in code.
    constexpr double modulus = 2147483647;
    // Scaling by the modulus turns the fraction back into the integer drawn, and rounding removes
    // the floating-point error.
    const auto draw = [&](Random& random) { return std::llround(random.nextDouble() * modulus); };
    const std::pair<int, std::array<long long, 3>> firstDraws[] = {
        {0, {1559595546, 1755192844, 1649316166}},
        {7, {822959691, 1871007331, 1419354884}},
        {21, {1497171628, 2102636305, 959432320}},
        {4242, {1834865992, 1071811615, 1879216329}},
    };
    for (const auto& [seed, expected] : firstDraws) {
        Random random(seed);
        for (const long long value : expected)
            EXPECT_EQ(draw(random), value) << seed;
    }
    Random longRun(7);
    for (int i = 0; i < 999; ++i)
        longRun.nextDouble();
    EXPECT_EQ(draw(longRun), 1427051232);
}
