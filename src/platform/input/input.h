/// What the player does in this frame; the answers hold still until the next. Mouse and keys reach
/// the game as touches too, so touches are all there is to handle.
#pragma once

#include "platform/core/math.h"

#include <span>
#include <string_view>

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. However brief, a touch shows `Began` in one frame and `Ended` or
/// `Cancelled` in a later one.
struct Touch {
    int id = 0;  ///< Never negative; the same from press to release.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};  ///< Pixels from the screen's bottom left.
    Vec2 delta{};     ///< Movement since the last frame.

    bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

namespace input {

/// The fingers on the screen, oldest first, with those that lifted in this frame.
std::span<const Touch> touches();

/// The touch with this id, or null.
const Touch* findTouch(int id);

/// Where the free mouse pointer or the latest finger is, or last was.
Vec2 pointerPosition();

/// Whether the player pressed anywhere in this frame, as in "tap to skip".
bool pressBegan();

/// Whether the back key went down in this frame.
bool backPressed();

/// Notches that the mouse's wheel turned in this frame; up is positive.
float wheel();

/// Opens or closes the keyboard. A text field holds it open for as long as it is being edited.
void setTextEntry(bool open);
bool textEntryOpen();

/// This frame's typing. Apply the erasures first, then the text (UTF-8), then the submit key.
int erasePresses();
std::string_view typedText();
bool submitPressed();

}  // namespace input
