/// The words after a command's name, taken from left to right.
#pragma once

#include "platform/core/math.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

/// Ends the script with a message.
template <class... Args>
[[noreturn]] void failCommand(fmt::format_string<Args...> format, Args&&... args)
{
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Every call fails the command when what it asks for is not there.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return rest_.empty(); }

    /// Up to the next blank, or a whole text in double quotes.
    std::string word();
    /// All that is left, without enclosing quotes.
    std::string text();
    float number();
    int integer();
    Vec2 vec2();
    Vec3 vec3();
    /// True for the first word and false for the second, as in `either("on", "off")`.
    bool either(std::string_view yes, std::string_view no);

private:
    std::string take(size_t length, size_t margin);

    std::string_view rest_;
};
