#include "endless/enemies/boss_telegraflari.h"
#include "platform/scene/clocks.h"
#include "platform/scene/object.h"
#include "support/driven_game.h"

namespace {

/// A warning laid on the ground in the bot's way: it either stands in it, or would walk into it.
struct Mark {
    const char* name;
    bool laidUnderfoot;
    /// Lays it by the feet of a player who walks that way, and returns a test of whether a point is
    /// under it.
    std::function<std::function<bool(Vec3)>(Vec3 feet, Vec3 way)> lay;
};

const Mark marks[] = {
    {"slam ring ahead", false,
     [](Vec3 feet, Vec3 way) -> std::function<bool(Vec3)> {
         constexpr float radius = 4.2f;
         const Vec3 centre = feet + way * 7.0f;
         BossCarpmaHalkasi::Olustur(centre, radius, 1.1f);
         return [=](Vec3 p) { return flatDistance(p, centre) <= radius; };
     }},
    {"sand strip along the way", true,
     [](Vec3 feet, Vec3 way) -> std::function<bool(Vec3)> {
         const Ref<KumSerit> strip = KumSerit::Olustur(feet, way, 26, 3, 1.25f);
         return [=](Vec3 p) { return strip && strip->Icinde(p); };
     }},
};

class TheBot : public DrivenGame {
public:
    using DrivenGame::run;
};

/// Plays until that much game time has passed, card screens and all.
void playFor(TheBot& game, float seconds, const std::function<void()>& check = [] {})
{
    const float until = clocks::now() + seconds;
    while (clocks::now() < until) {
        game.run("autoplay 0.1");
        check();
    }
}

/// Neither mark goes away on its own: the bot must be out of it before its attack would land, and
/// keep out of it.
TEST_F(TheBot, KeepsOutOfAWarningOnTheGroundInItsWay)
{
    constexpr float landsAfter = 1.1f;
    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.name);
        run("load SonsuzMod\nautoplay 3");
        const Ref<Object> player = findByTag("Player");
        ASSERT_TRUE(player);
        const Vec3 from = player->position();
        playFor(*this, 0.3f);
        const Vec3 way = normalized(flat(player->position() - from));
        ASSERT_NE(way, Vec3(0));

        const std::function<bool(Vec3)> under = mark.lay(player->position(), way);
        ASSERT_EQ(under(player->position()), mark.laidUnderfoot);
        playFor(*this, landsAfter, [&] {
            if (!mark.laidUnderfoot)
                EXPECT_FALSE(under(player->position()));
        });
        EXPECT_FALSE(under(player->position()));
        playFor(*this, 2, [&] { EXPECT_FALSE(under(player->position())); });
    }
}

}  // namespace
