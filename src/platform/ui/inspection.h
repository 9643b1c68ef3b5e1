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
/// leaves the screen or its panel, whose lines cross another's with nothing opaque drawn between
/// the two, or that something opaque drawn after it hides in good part. Behind the backdrop of a
/// screen that fills the whole screen nothing is meant to be read but that screen's own texts;
/// in front of it, a bare text of another canvas is out of place.
std::vector<std::string> textFaults();

}  // namespace ui
