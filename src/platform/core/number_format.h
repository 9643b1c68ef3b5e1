/// Numbers and composite texts for the player. Logs and keys are better served by fmt.
#pragma once

#include "platform/core/text.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

/// How a language writes numbers and changes the case of letters.
struct Culture {
    char decimalSeparator = '.';
    char groupSeparator = ',';
    text::Casing casing = text::Casing::Invariant;

    bool operator==(const Culture&) const = default;
};

namespace culture {

inline constexpr Culture invariant{};
inline constexpr Culture english = invariant;
inline constexpr Culture turkish{
    .decimalSeparator = ',', .groupSeparator = '.', .casing = text::Casing::Turkish};
inline constexpr Culture spanish{.decimalSeparator = ',', .groupSeparator = '.'};

/// The culture of all formatting that names none; invariant at first. Main thread only.
Culture current();
void setCurrent(Culture culture);

}  // namespace culture

namespace text {

/// A number with the count of significant digits that its type really holds, so that 0.14f * 100
/// shows as 14. Made implicitly.
struct Number {
    Number(float number) : value(number), significantDigits(7) {}
    Number(double number) : value(number), significantDigits(15) {}
    Number(std::integral auto number) : value(static_cast<double>(number)), significantDigits(17) {}

    double value;
    int significantDigits;
};

/// Writes a number by a pattern. As on paper, a half rounds away from zero; zero has no sign.
///
///     ""                      every significant digit          1234.5
///     "0.#", "0.00", "00"     0 always shows, # unless zero    1234.5, 1234.50, 1235
///     "F1"                    that many decimals               1234.5
///     "N0"                    the same, thousands grouped      1,235
///     "D5"                    at least that many digits        01235
std::string number(Number value, std::string_view pattern = {},
                   Culture culture = culture::current());

/// One argument of a composite text: a number, or a view of a text. Made implicitly.
class Argument {
public:
    template <std::convertible_to<Number> T>
    Argument(T value) : number_(value)
    {
    }
    template <std::convertible_to<std::string_view> T>
    Argument(const T& value) : text_(value)
    {
    }

    std::string toString(std::string_view pattern, Culture culture) const;

private:
    std::optional<Number> number_;
    std::string_view text_;
};

/// `format` for arguments gathered at run time, or for another culture.
std::string formatList(std::string_view composite, std::span<const Argument> arguments,
                       Culture culture = culture::current());

/// Minutes and seconds, of two digits each at least, as a clock shows them: 03:07, 125:00.
std::string clock(int seconds);

/// Fills "{0}", "{1:00}" and so on in the current culture; what follows a colon is a pattern of
/// `number`. "{{" and "}}" give braces. A placeholder without an argument stays as written.
template <class... Arguments>
std::string format(std::string_view composite, const Arguments&... arguments)
{
    return formatList(composite, std::array<Argument, sizeof...(Arguments)>{arguments...});
}

}  // namespace text
