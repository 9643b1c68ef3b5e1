/*
 * Checks how a HUD button is dressed and where it is placed. Giydir gives the button a frame and
 * an icon as children, makes its own image transparent and switches its caption off; it runs twice
 * here because a second dressing must reuse what the first one made. VarsayilanYer looks up an
 * offset, a size and a corner by button name and game mode, and Yerlestir turns such values into a
 * position inside the screen's safe area.
 */
#include "hud/hud_stil.h"
#include "hud/hud_stil_uygulayici.h"
#include "platform/host/screen.h"
#include "platform/ui/builder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "support/frames.h"

#include <gmock/gmock.h>

using HudStil::Ikon;

namespace {

// Counts direct children rather than looking one up by name, since a lookup would not notice a
// second frame laid over the first.
int childrenNamed(Ref<UiRect> button, std::string_view name)
{
    return static_cast<int>(std::ranges::count_if(
        button->object()->children(), [&](const Ref<Object>& it) { return it->name == name; }));
}

}  // namespace

TEST(HudStil, TheIconTakesItsShareOfTheButtonAndADressingTwiceAddsNothing)
{
    const auto canvas = ui::overlay("Canvas", 0, HudStilUygulayici::kanvas, 1);
    const struct {
        Ikon ikon;
        float side;  ///< Of the button; 0 when it is not laid out yet.
        float icon;
    } cases[] = {
        {Ikon::Nisangah, 120, 120 * 0.56f},
        // Its pattern is 18 pixels across: with its empty border, 20 to the others' 16.
        {Ikon::Silah, 64, 64 * 0.56f * 1.25f},
        {Ikon::Zipla, 0, 80 * 0.56f},
    };
    // A button with no size yet has its icon measured from a side of 80: 80 * 0.56 = 44.8, the
    // same as Silah gets from 64 * 0.56 * 1.25.
    for (const auto& it : cases) {
        SCOPED_TRACE(static_cast<int>(it.ikon));
        const Ref<UiRect> button = ui::button(canvas, "Buton").size(it.side, it.side).rect();
        const Ref<Label> counter = ui::label(button, "Sayac", "3");
        const Ref<Label> caption = ui::label(button, "Text", "JUMP");
        HudStil::Giydir(button, it.ikon);
        HudStil::Giydir(button, it.ikon);
        runFrames();

        EXPECT_EQ(childrenNamed(button, "HudCerceve"), 1);
        EXPECT_EQ(childrenNamed(button, "HudIkon"), 1);
        EXPECT_EQ(HudStil::CerceveResmi(button)->sprite, HudStil::Cerceve(false));
        EXPECT_THAT(HudStil::IkonResmi(button)->rect()->size().x,
                    testing::FloatNear(it.icon, 0.01f));
        // The button's own image stays the touch target, unseen; the counter stays in sight.
        EXPECT_EQ(button->get<Image>()->color.a, 0);
        EXPECT_TRUE(counter->isEnabled());
        EXPECT_FALSE(caption->isEnabled());
    }
}

TEST(HudStilUygulayici, AButtonHangsFromItsCornerOfTheSafeAreaAsTheModeWants)
{
    using Yer = HudStilUygulayici::Yer;
    const auto placeOf = [](std::string_view ad, std::string_view mod) {
        return HudStilUygulayici::VarsayilanYer(ad, mod).value_or(Yer{});
    };
    EXPECT_EQ(placeOf("ZiplaButton", "endless").ofset, Vec2(-135, 150));
    EXPECT_EQ(placeOf("ZiplaButton", "endless").boy, Vec2(92));
    EXPECT_EQ(placeOf("ZiplaButton", "story").ofset, Vec2(-106, 302));
    EXPECT_EQ(placeOf("ZiplaButton", "story").boy, Vec2(76));
    EXPECT_TRUE(placeOf("DuraklatButonu", "story").ustSag);
    EXPECT_FALSE(HudStilUygulayici::VarsayilanYer("Joystickbg", "story"));

    // A notch of 100 pixels on the right, and a bar of 30 along the top.
    screen::setSafeArea({0, 0, 1180, 690});
    const auto canvas = ui::overlay("Canvas", 0, HudStilUygulayici::kanvas, 1);
    const Ref<UiRect> jump = ui::button(canvas, "ZiplaButton").rect();
    const Ref<UiRect> pause = ui::button(canvas, "DuraklatButonu").rect();
    // The insets are added to the offsets: -106 - 100 = -206, while 302 stays because the safe
    // area starts at the bottom edge. For the top right corner both count: -44 - 100 = -144 and
    // -44 - 30 = -74.
    HudStilUygulayici::Yerlestir(jump, {-106, 302}, 76, false);
    HudStilUygulayici::Yerlestir(pause, {-44, -44}, 52, true);

    EXPECT_EQ(jump->anchorMin, Vec2(1, 0));
    EXPECT_EQ(jump->anchoredPosition, Vec2(-206, 302));
    EXPECT_EQ(jump->size(), Vec2(76));
    EXPECT_EQ(pause->anchorMax, Vec2(1, 1));
    EXPECT_EQ(pause->anchoredPosition, Vec2(-144, -74));
}
