/*
 * Turns numbers into text by a pattern and a culture, and fills composite texts with them. The
 * pattern becomes a Layout and the magnitude a string of decimal digits; rounding works on that
 * string, and the whole and decimal parts are then cut from it and joined behind the sign.
 * Rounding must come before the cutting, because it also pads the string to the length that the
 * cutting relies on.
 */
#include "platform/core/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace culture {
namespace {

Culture currentCulture = invariant;

}  // namespace

Culture current()
{
    return currentCulture;
}

void setCurrent(Culture culture)
{
    currentCulture = culture;
}

}  // namespace culture

namespace text {
namespace {

constexpr int defaultDecimals = 2;
constexpr int mostDecimals = 20;
constexpr size_t groupSize = 3;

/// What a pattern asks for.
struct Layout {
    size_t minWholeDigits = 1;
    size_t minDecimals = 0;
    // An empty pattern keeps this limit, so 1e-25 comes out as 0.
    size_t maxDecimals = mostDecimals;
    bool grouped = false;
};

/// A magnitude in decimal. Rounding its digits treats 1.15f as the 1.15 that it was meant to be,
/// not as the 1.1499999 that it is.
struct Decimal {
    std::string digits;
    size_t wholeDigits = 0;  ///< How many of the digits stand before the separator.
};

// Zeros set the least number of digits, while the full length behind the point sets the most
// decimals: "0.0#" gives one or two. Without a point there are no decimals, so "00" rounds to a
// whole number.
Layout customLayout(std::string_view pattern)
{
    const size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
    return {.minWholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<size_t>(std::ranges::count(decimals, '0')),
            .maxDecimals = decimals.size(),
            .grouped = contains(whole, ",")};
}

Layout layoutOf(std::string_view pattern)
{
    if (pattern.empty())
        return {};

    // A missing or unreadable count takes the fallback, so "F" means two decimals; "F99" is held
    // to 20.
    const auto count = [pattern](int fallback) {
        const int written = parseInt(pattern.substr(1)).value_or(fallback);
        return static_cast<size_t>(std::clamp(written, 0, mostDecimals));
    };
    switch (pattern.front()) {
    case 'D': return {.minWholeDigits = count(1), .maxDecimals = 0};
    case 'F':
    case 'N':
        return {.minDecimals = count(defaultDecimals),
                .maxDecimals = count(defaultDecimals),
                .grouped = pattern.front() == 'N'};
    default: return customLayout(pattern);
    }
}

/// The result starts with a zero, which takes the carry of any rounding.
Decimal toDecimal(Number number)
{
    // Scientific form has one digit before the point, hence the minus one. 1.15f at 7 digits gives
    // 1.150000e+00, which rounds to 1.2 at one decimal.
    const std::string scientific =
        fmt::format("{:.{}e}", std::abs(number.value), number.significantDigits - 1);
    const size_t e = scientific.find('e');
    const int exponent = parseInt(scientific.substr(e + 1)).value_or(0);

    Decimal decimal;
    // A negative exponent needs its zeros written out: 0.05 is 5e-02 and gets three, of which two
    // are whole digits and one is a decimal.
    decimal.digits = repeat("0", std::max(1, -exponent + 1));
    decimal.digits += replace(scientific.substr(0, e), ".", "");
    // Counts the leading zero and the digit before the point: 1234.5 has exponent 3, so the five
    // digits 01234 are whole.
    decimal.wholeDigits = static_cast<size_t>(std::max(exponent, 0)) + 2;
    return decimal;
}

void roundTo(Decimal& decimal, size_t decimals)
{
    std::string& digits = decimal.digits;
    const size_t kept = decimal.wholeDigits + decimals;
    bool carry = kept < digits.size() && digits[kept] >= '5';
    // Pads as well as cuts: 1e20f arrives as 8 digits with 22 whole places, and the substr in
    // decimalPart would throw on a string that short.
    digits.resize(kept, '0');
    // Needs no bound, since the leading zero ends the carry at the latest: 9.96 at one decimal
    // goes from 099 to 100, read as 10.0.
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
}

std::string wholePart(const Decimal& decimal, const Layout& layout, Culture culture)
{
    std::string whole = decimal.digits.substr(0, decimal.wholeDigits);
    // For zero the search gives npos, which erases everything; minWholeDigits then decides whether
    // a 0 shows.
    whole.erase(0, whole.find_first_not_of('0'));
    whole = padLeft(whole, static_cast<int>(layout.minWholeDigits), '0');
    if (layout.grouped) {
        // Works from the right, so an insertion does not shift the places still to come: 1234567,
        // 1234,567, 1,234,567.
        for (size_t end = whole.size(); end > groupSize; end -= groupSize)
            whole.insert(end - groupSize, 1, culture.groupSeparator);
    }
    return whole;
}

std::string decimalPart(const Decimal& decimal, const Layout& layout, Culture culture)
{
    std::string decimals = decimal.digits.substr(decimal.wholeDigits);
    while (decimals.size() > layout.minDecimals && decimals.back() == '0')
        decimals.pop_back();
    return decimals.empty() ? decimals : culture.decimalSeparator + decimals;
}

/// The text for a placeholder's inside, "1" or "1:00"; nothing if it names no argument.
std::optional<std::string> fill(std::string_view placeholder, std::span<const Argument> arguments,
                                Culture culture)
{
    const size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const int index = parseInt(placeholder.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments))
        return std::nullopt;
    const std::string_view pattern = placeholder.substr(std::min(colon + 1, placeholder.size()));
    return arguments[static_cast<size_t>(index)].toString(pattern, culture);
}

}  // namespace

std::string number(Number value, std::string_view pattern, Culture culture)
{
    // Infinity and NaN have no digits for toDecimal to read, so they ignore pattern and culture.
    if (!std::isfinite(value.value))
        return fmt::format("{}", value.value);

    const Layout layout = layoutOf(pattern);
    Decimal decimal = toDecimal(value);
    roundTo(decimal, layout.maxDecimals);

    // Tested after rounding, so -0.001 by "0.00" loses its sign too.
    const bool isZero = decimal.digits.find_first_not_of('0') == std::string::npos;
    const char* sign = value.value < 0 && !isZero ? "-" : "";
    return sign + wholePart(decimal, layout, culture) + decimalPart(decimal, layout, culture);
}

std::string Argument::toString(std::string_view pattern, Culture culture) const
{
    return number_ ? number(*number_, pattern, culture) : std::string(text_);
}

std::string formatList(std::string_view composite, std::span<const Argument> arguments,
                       Culture culture)
{
    std::string result;
    while (!composite.empty()) {
        // Unless a case below says otherwise, one byte is copied as it is. A placeholder that
        // can't be filled gives up only its opening brace here, and scanning goes on right behind
        // it. Filled text is not scanned again, so braces inside an argument stay.
        std::string piece(1, composite.front());
        size_t used = 1;
        if (composite.starts_with("{{") || composite.starts_with("}}")) {
            used = 2;
        } else if (composite.starts_with('{') && contains(composite, "}")) {
            const size_t close = composite.find('}');
            if (auto filled = fill(composite.substr(1, close - 1), arguments, culture)) {
                piece = std::move(*filled);
                used = close + 1;
            }
        }
        result += piece;
        composite.remove_prefix(used);
    }
    return result;
}

std::string clock(int seconds)
{
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace text
