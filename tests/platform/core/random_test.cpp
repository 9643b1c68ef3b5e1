#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

/// The first draws of the generator's definition, worked through by hand from its steps. A seed
/// above the generator's constant leaves a negative entry in its table, and the smallest integer
/// seeds as the largest does.
TEST(Random, DrawsAsItsDefinitionDoesForEverySeed)
{
    constexpr double modulus = std::numeric_limits<std::int32_t>::max();
    struct Case {
        int seed;
        std::array<long long, 3> draws;
    };
    const Case cases[] = {
        {1, {534011718, 237820880, 1002897798}},
        {161803399, {613510103, 1016357251, 1046844936}},
        {2000000000, {224431583, 2141996799, 1553033465}},
        {std::numeric_limits<int>::max(), {1559595546, 1755192844, 1649316172}},
        {std::numeric_limits<int>::min(), {1559595546, 1755192844, 1649316172}},
    };
    for (const Case& it : cases) {
        Random random(it.seed);
        for (const long long draw : it.draws)
            EXPECT_EQ(std::llround(random.nextDouble() * modulus), draw) << it.seed;
    }
}
