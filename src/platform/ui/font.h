#pragma once

#include "platform/core/utility.h"

#include <string>

namespace ui::detail {
class Typeface;
}

/// A font. Characters that it lacks are taken from a fallback font, one by one.
class Font {
public:
    /// The resource "Fonts/PressStart2P-Regular". Every character is one font size wide.
    static Shared<Font> pixel();
    /// The resource "Fonts/LiberationSans", and what a text with no font is drawn in.
    static Shared<Font> standard();
    /// Makes both loadable by path. The application calls it at start-up.
    static void registerResources();

    Font(std::string name, const ui::detail::Typeface& face) : name(std::move(name)), face_(&face)
    {
    }

    std::string name;

    const ui::detail::Typeface& face() const { return *face_; }
    const ui::detail::Typeface& faceFor(char32_t character) const;

private:
    const ui::detail::Typeface* face_;
};
