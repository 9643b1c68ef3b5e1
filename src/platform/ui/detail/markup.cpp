/*
 * Reads text into letters that each carry the look in force where they stand. A stack of open tags
 * holds the looks: an opening tag pushes a changed copy of the top one, and its closing tag
 * uncovers the look beneath.
 */
#include "platform/ui/detail/markup.h"

#include "platform/core/text.h"

#include <charconv>

namespace ui::detail {
namespace {

/// A tag that has not been closed yet, and the look of the letters within it.
struct OpenTag {
    std::string_view name;
    Letter look;
};

std::optional<Color> parseColor(std::string_view code)
{
    if (!code.starts_with('#') || (code.size() != 7 && code.size() != 9))
        return {};
    unsigned bits = 0;
    const char* end = code.data() + code.size();
    // Parsing must reach the end, so a stray character such as the "g" in "#12345g" rejects the
    // code.
    if (std::from_chars(code.data() + 1, end, bits, 16).ptr != end)
        return {};
    if (code.size() == 7)
        return Color::hex(static_cast<int>(bits));
    // "#FF000080" splits into FF0000 and an alpha of 128 / 255.
    return Color::hex(static_cast<int>(bits >> 8)).withAlpha(static_cast<float>(bits & 255) / 255);
}

/// Follows the tag whose text between the brackets is `body`. False when it is not one.
bool applyTag(std::string_view body, std::vector<OpenTag>& open)
{
    if (body.starts_with('/')) {
        // The bottom entry is the base style and is never popped. Only the innermost tag can
        // close: in "<b><i></b>" the "</b>" stays as text.
        if (open.size() == 1 || body.substr(1) != open.back().name)
            return false;
        open.pop_back();
        return true;
    }
    const std::string_view name = body.substr(0, body.find('='));
    // Without "=", `name` is the whole body, and the clamp keeps the start within range, leaving
    // an empty value.
    const std::string_view value = body.substr(std::min(name.size() + 1, body.size()));
    Letter look = open.back().look;
    if (body == "b")
        look.bold = true;
    else if (body == "i")
        look.italic = true;
    else if (name == "size" && text::parseInt(value) > 0)
        look.size = text::parseInt(value);
    else if (name == "color" && parseColor(value))
        look.color = parseColor(value);
    else
        return false;
    open.push_back({name, look});
    return true;
}

}  // namespace

std::vector<Letter> readMarkup(std::string_view source, const TextStyle& style)
{
    std::vector<OpenTag> open{{"", {.bold = style.bold, .italic = style.italic}}};
    std::vector<Letter> letters;
    letters.reserve(source.size());
    while (!source.empty()) {
        if (style.richText && source.front() == '<') {
            const size_t end = source.find('>');
            // A refused tag leaves the stack unchanged, and its "<" is then read as an ordinary
            // character.
            if (end != std::string_view::npos && applyTag(source.substr(1, end - 1), open)) {
                source.remove_prefix(end + 1);
                continue;
            }
        }
        Letter letter = open.back().look;
        letter.character = text::popFront(source);
        if (letter.character == '\t')
            letter.character = ' ';
        // Dropping "\r" turns "\r\n" into a single line break.
        if (letter.character != '\r')
            letters.push_back(letter);
    }
    return letters;
}

}  // namespace ui::detail
