#include "endless/loot/sonsuz_sunak.h"
#include "support/driven_game.h"

#include <fmt/format.h>

namespace {

using AltarStone = DrivenGame;

/// A player who walks into an altar from any side is stopped by its stone: he may climb its steps,
/// but his eye never reaches the crystal that spins between its pillars, nor does he pass through.
TEST_F(AltarStone, StopsThePlayerBeforeItsCrystalFromEverySide)
{
    run("load SonsuzMod\ntap SELECTED - CLOSE\ntap BaslaBtn\nwait 1\ntap TAP TO CHOOSE\nwait 0.3\n"
        "tap OnaySeridi\nwait 3\ntouch 1 down 0.5 0.5\ntouch 1 up 0.5 0.5\nwait 1\n"
        "invulnerable on");
    const std::vector<Ref<SonsuzSunak>> altars = findAll<SonsuzSunak>();
    ASSERT_GE(altars.size(), 4u);
    // Each from its own side, and each a fresh altar, as one fills in a few seconds.
    const std::pair<float, Vec3> sides[] = {
        {0, {0, 0, -6}}, {90, {-6, 0, 0}}, {180, {0, 0, 6}}, {270, {6, 0, 0}}};
    for (int i = 0; i < 4; ++i) {
        const auto& [yaw, from] = sides[i];
        const Vec3 foot = altars[i]->position();
        SCOPED_TRACE(
            fmt::format("the altar at {}, {}, walked into at {} degrees", foot.x, foot.z, yaw));
        const Vec3 start = foot + from;
        // He comes to rest first, out of the altar's circle: a run carries him on for a while.
        const std::string there = fmt::format("teleport {} {} {}", start.x, foot.y + 3, start.z);
        run(fmt::format("{0}\nwait 1.5\n{0}\nlook {1} 0\nwait 1\nkey w down\nwait 2.5\nkey w up\n"
                        "expect pauses == []",
                        there, yaw));
        const Vec3 player = findObject("Player")->position();
        const Vec3 eye = findObject("Main Camera")->position();
        const Vec3 crystal = altars[i]->object()->findChild("SunakKristal")->position();
        EXPECT_GT(distance(eye, crystal), 0.8f);
        // Still on the side that he came from, near the stone and in front of the crystal.
        EXPECT_GT(dot(flat(player - foot), flat(from)), 0);
        EXPECT_LT(length(cross(flat(player - foot), normalize(from))), 0.1f);
        EXPECT_LT(flatDistance(player, foot), 1.8f);
    }
}

}  // namespace
