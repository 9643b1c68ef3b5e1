#include "platform/scene/object.h"
#include "platform/ui/ui_rect.h"
#include "support/driven_game.h"

#include <fmt/format.h>

namespace {

using BossBarLayout = DrivenGame;

Rect shown(const char* name)
{
    const Ref<Object> found = findObject(name);
    EXPECT_TRUE(found && found->isActive()) << name;
    return found ? found->get<UiRect>()->screenBounds() : Rect{};
}

/// The boss's health bar keeps clear of the minimap and of the kill count from a tall phone to a
/// wide one, and has its whole width where there is room for it.
TEST_F(BossBarLayout, TheBarStaysBetweenTheMinimapAndTheKillCount)
{
    constexpr struct {
        int width;
        int height;
        bool whole;
    } screens[] = {{1280, 720, true},
                   {2400, 1080, true},
                   {1024, 768, false},
                   {720, 1280, false},
                   {320, 240, false}};
    for (const auto& size : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        run(fmt::format("resize {} {}\nload SonsuzMod\ntap SELECTED - CLOSE\ntap BaslaBtn\n"
                        "invulnerable on\nautoplay 2\nclock 9.95\nautoplay 4",
                        size.width, size.height));
        const Ref<Object> bar = findObject("SonsuzBossBar");
        ASSERT_TRUE(bar);
        const Rect area = bar->get<UiRect>()->screenBounds();
        EXPECT_FALSE(area.overlaps(shown("Minimap")));
        EXPECT_FALSE(area.overlaps(shown("KillKutu")));
        if (size.whole)
            EXPECT_EQ(bar->get<UiRect>()->width(), 700);
        else
            EXPECT_LT(bar->get<UiRect>()->width(), 700);
    }
}

}  // namespace
