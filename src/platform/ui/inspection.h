/// What the interface shows, for tools and tests. Nothing here needs a drawn frame.
#pragma once

#include "platform/ui/label.h"

#include <span>

namespace ui {

/// The labels, back to front, that have some text that is on the screen, not clipped away and not
/// faded out. One that is merely covered by another graphic counts.
std::vector<Ref<Label>> visibleLabels();
/// Their plain texts.
std::vector<std::string> visibleTexts();

/// Something that a player reads or presses, where it lies on the screen.
struct SeenArea {
    Rect bounds;        ///< In pixels, within any clip.
    int sortOrder = 0;  ///< Of the canvas that draws it.
    const Object* object = nullptr;
    bool control = false;  ///< A picture of something to press, rather than a text to read.
};

/// The visible texts, by their lines, and the visible pictures of what takes presses (a button's
/// own or those within it), of every running canvas, back to front. For pieces that come and go
/// over an interface and must leave what it shows in view.
std::vector<SeenArea> seenAreas();
/// The same, less what lies behind the backdrop of the screen in front: what that screen leaves
/// to be read and pressed.
std::vector<SeenArea> seenAreasInFront();

/// How much of what lies behind the screen in front shows through it: the opacity of its backdrop
/// together with the layers that fill the screen right behind that, at their clearest point. 1
/// hides everything; 0 when no screen fills the screen.
float backdropOpacity();

/// Where an object and everything seen under it lie on the screen, in pixels: the union of its
/// visible texts and of its pictures that are not wholly clear. Nothing when none is seen.
std::optional<Rect> seenBounds(const Object& object);

/// How wide a band, centred where it is, may stay so that it keeps `margin` from every obstacle
/// beside it in its rows; never under `narrowest`, unless the band is narrower still. An obstacle
/// across the band's middle cannot be cleared by narrowing and is passed over.
float clearWidth(Rect band, std::span<const Rect> obstacles, float margin, float narrowest);

/// What a player would call a broken text, one sentence each: a visible label that is cut, that
/// leaves the screen or its panel, whose lines cross another's with nothing opaque drawn between
/// the two, or that something opaque drawn after it hides in good part. Behind the backdrop of a
/// screen that fills the whole screen nothing is meant to be read but that screen's own texts;
/// in front of it, a bare text of another canvas is out of place.
std::vector<std::string> textFaults();

}  // namespace ui
