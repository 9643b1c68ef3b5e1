#pragma once

#include "platform/ui/text_style.h"

#include <optional>

namespace ui::detail {

/// A character with what the tags round it ask for.
struct Letter {
    char32_t character = 0;
    bool bold = false;
    bool italic = false;
    std::optional<int> size{};
    std::optional<Color> color{};
};

/// Whatever is not a well-formed tag, such as a lone "<", stays in the text.
std::vector<Letter> readMarkup(std::string_view source, const TextStyle& style);

}  // namespace ui::detail
