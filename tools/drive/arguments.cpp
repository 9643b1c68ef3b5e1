/*
 * Eats a command's line from the front: the readers end in take, which cuts off one argument and
 * trims the blanks before the next, and missing or malformed input throws through failCommand. The
 * rest is only a view, so the line must outlive the object.
 */
#include "tools/drive/arguments.h"

#include "platform/core/text.h"

Arguments::Arguments(std::string_view line) : rest_(text::trim(line)) {}

std::string Arguments::word()
{
    if (!rest_.starts_with('"'))
        return take(std::min(rest_.find_first_of(" \t"), rest_.size()), 0);
    const size_t closing = rest_.find('"', 1);
    if (closing == std::string_view::npos)
        failCommand("a quote is never closed");
    return take(closing + 1, 1);
}

std::string Arguments::text()
{
    // A lone quote is kept as text, since a margin of 1 at both ends needs two characters.
    const bool quoted = rest_.size() > 1 && rest_.starts_with('"') && rest_.ends_with('"');
    return take(rest_.size(), quoted ? 1 : 0);
}

float Arguments::number()
{
    const std::string given = word();
    const std::optional<float> value = text::parseFloat(given);
    if (!value)
        failCommand("'{}' is not a number", given);
    return *value;
}

int Arguments::integer()
{
    const float value = number();
    if (value != std::floor(value))
        failCommand("{} is not a whole number", value);
    return roundToInt(value);
}

Vec2 Arguments::vec2()
{
    // Braces evaluate from left to right, so x is read before y.
    return {number(), number()};
}

Vec3 Arguments::vec3()
{
    return {number(), number(), number()};
}

bool Arguments::either(std::string_view yes, std::string_view no)
{
    const std::string given = word();
    if (given != yes && given != no)
        failCommand("expected {} or {}, not '{}'", yes, no, given);
    return given == yes;
}

std::string Arguments::take(size_t length, size_t margin)
{
    if (empty())
        failCommand("an argument is missing");
    // With "a b" 3 left, word passes length 5 and margin 1: this copies a b, and 3 remains.
    std::string taken(rest_.substr(margin, length - 2 * margin));
    rest_ = text::trim(rest_.substr(length));
    return taken;
}
