#pragma once

#include "platform/ui/font.h"
#include "platform/ui/ui_rect.h"

/// How a text is set. `Label` has all of these as its own fields.
struct TextStyle {
    /// The text takes the largest size in the range at which it fits with no word broken.
    struct BestFit {
        int minSize = 0;
        int maxSize = 0;  ///< 0: best fit is off.

        bool operator==(const BestFit&) const = default;
    };

    Shared<Font> font;  ///< Null: `Font::standard()`.
    int fontSize = 14;
    bool bold = false;
    bool italic = false;
    Vec2 alignment = ui::center;
    float lineSpacing = 1;
    bool wrap = true;       ///< False: long lines run past the sides.
    bool truncate = false;  ///< Leaves out the lines, after the first, that do not fit the height.
    /// Room kept clear inside the left and the right side of the rectangle.
    float inset = 0;
    BestFit bestFit;
    /// Reads <b>, <i>, <size=22> and <color=#RRGGBB> or #RRGGBBAA, nested, each with its closing
    /// tag. Turn it off for what a player has typed.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};
