/// What the interface shows, for tools and tests. Nothing here needs a drawn frame.
#pragma once

#include "platform/ui/label.h"

namespace ui {

/// The labels, back to front, that have some text that is on the screen, not clipped away and not
/// faded out. One that is merely covered by another graphic counts.
std::vector<Ref<Label>> visibleLabels();
/// Their plain texts.
std::vector<std::string> visibleTexts();

/// What a player would call a broken text, one sentence each: a visible label that is cut, that
/// leaves the screen, or whose lines cross another's with nothing opaque drawn between the two.
std::vector<std::string> textFaults();

}  // namespace ui
