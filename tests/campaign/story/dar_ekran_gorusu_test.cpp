#include "hud/kanvas_olcegi.h"

#include <gtest/gtest.h>

TEST(NarrowScreenView, WidensTheViewUpAndDownOnlyWhereTheWindowIsNarrowerThanTheNarrowestLandscape)
{
    struct Case {
        float oran;
        float expected;
    };
    // At 5:4 a vertical 70 degrees shows 82 across; at 1:1, 2 atan(1.25 tan 35) = 82.4 up and
    // down keeps that; upright at 9:20 the view stops at its widest.
    for (const Case& c :
         {Case{16.0f / 9, 70}, Case{1.25f, 70}, Case{1, 82.39f}, Case{0.45f, 100}, Case{0, 70}}) {
        SCOPED_TRACE(c.oran);
        EXPECT_NEAR(KanvasOlcegi::GenisDikey(70, c.oran, 100), c.expected, 0.01f);
    }
    EXPECT_EQ(KanvasOlcegi::GenisDikey(70, 0.45f, 50), 70) << "never narrower than the landscape's";
}
