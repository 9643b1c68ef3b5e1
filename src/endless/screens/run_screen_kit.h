/// What the screens of an endless run are built from.
#pragma once

#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"

#include <optional>

namespace run_screen {

inline constexpr std::string_view sceneName = "SonsuzMod";

/// A canvas of 1920 × 1080 units that follows the screen's height, or its width on a window too
/// narrow for the layout.
ui::Builder<Canvas> overlay(std::string name, int sortOrder, ui::Parent parent = {});

/// Lays `screen`'s canvas out on 1920 × 1080 units for a landscape window, or on 1080 × 1920 for
/// a window taller than wide, whose letters are then as large as on a phone held on its side. Does
/// it only when the window's shape has changed since `upright` was set, and returns true then.
bool fitShape(Ref<Object> screen, std::optional<bool>& upright);

/// Stands the two panels of a set-up screen side by side between the heights `from` and `to`, or,
/// on an upright window, the first above the second, each across the width.
void standPanels(Ref<Object> first, Ref<Object> second, bool upright, float from, float to);

/// One centred line in the title font.
ui::Builder<Label> text(ui::Parent parent, std::string_view content, int size,
                        Color color = colors::white);

/// A text that wraps and shrinks to stay in its box.
ui::Builder<Label> fitted(ui::Parent parent, std::string_view content, int size, int smallest,
                          Color color = colors::white);

/// Hides or shows the run's HUD and the gun in hand.
void HudGizle(bool gizle);

/// Lays an element across its parent, `top` below the upper edge and `margin` from the sides.
template <class Made>
ui::Builder<Made> row(ui::Builder<Made> element, float top, float height, float margin = 0)
{
    return element.anchors(ui::topLeft, ui::topRight)
        .pivot(ui::top)
        .at(0, -top)
        .size(-2 * margin, height);
}

/// Fills a row with a name on the left and a value on the right. Both shrink rather than meet.
void share(Ref<UiRect> row, Ref<Label> name, Ref<Label> value);

/// As in "7:05".
std::string clock(int wholeSeconds);

/// A name with "_" for whatever is not a letter or a digit.
std::string resourceName(std::string_view name);

/// A start-up hook's body: calls `Install` whenever the run's scene has been loaded.
template <void (*Install)()>
void whenLoaded()
{
    scenes::followLoads([](const std::string& scene) {
        if (scene == sceneName)
            Install();
    });
}

}  // namespace run_screen
