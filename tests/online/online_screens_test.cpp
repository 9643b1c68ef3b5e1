#include "online/skor_satiri.h"
#include "online/surum_kilidi.h"

#include <gtest/gtest.h>

TEST(SurumKilidi, VersionsCompareByTheirNumbersAndNonsenseNeverLocks)
{
    const struct {
        const char* own;
        const char* minimum;
        bool locks;
    } cases[] = {
        {"1.4.2", " 1.5 ", true}, {"1.5", "1.5.0", true}, {"1.5.0", "1.5", false},
        {"1.10", "1.9", false},   {"1.0", "1.0", false},  {"1.0", "2", false},
        {"1.0", "2.x", false},    {"1.0", "", false},
    };
    for (const auto& [own, minimum, locks] : cases)
        EXPECT_EQ(SurumKilidi::DahaEski(own, minimum), locks) << own << " against " << minimum;
}

TEST(SkorSatiri, AStrangersNameIsNeverReadAsMarkup)
{
    const SkorSatiri row = SkorSatiri::Kur(ui::overlay("Table", 0), {}, 20, 10);
    row.Yaz(0, {.uid = "other", .ad = "<size=99>X</size>"}, colors::white);
    EXPECT_EQ(row.ad->plainText(), "<size=99>X</size>");
}
