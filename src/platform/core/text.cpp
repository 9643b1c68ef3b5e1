/*
 * Reads and writes UTF-8 text. Work on characters goes through popFront, which decodes one from
 * the front of a view, and append, which encodes one; whatever can't be decoded or encoded becomes
 * the replacement character. Counting, padding, trimming and case therefore go by code points,
 * while searching, splitting and replacing compare plain bytes. The trimming functions return
 * views into the caller's text, which must outlive them.
 */
#include "platform/core/text.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace text {
namespace {

constexpr char32_t replacementCharacter = U'\uFFFD';

utf8proc_int32_t codePoint(char32_t character)
{
    return static_cast<utf8proc_int32_t>(character);
}

utf8proc_category_t category(char32_t character)
{
    return utf8proc_category(codePoint(character));
}

void append(std::string& text, char32_t character)
{
    if (!utf8proc_codepoint_valid(codePoint(character)))
        character = replacementCharacter;
    utf8proc_uint8_t bytes[4];
    const auto count = utf8proc_encode_char(codePoint(character), bytes);
    text.append(bytes, bytes + count);
}

std::string_view skip(std::string_view text, int characters)
{
    // A count of zero or less skips nothing, which makes `left` return an empty text; a count
    // beyond the end skips everything, which makes it return the whole.
    for (; characters > 0 && !text.empty(); --characters)
        popFront(text);
    return text;
}

template <class Mapping>
std::string mapCharacters(std::string_view text, Mapping mapping)
{
    std::string result;
    // Only a first guess, as a mapping can change the byte count: Turkish i takes one byte and İ
    // two.
    result.reserve(text.size());
    while (!text.empty())
        append(result, mapping(popFront(text)));
    return result;
}

std::string filling(std::string_view text, int width, char fill)
{
    // A text already as wide as asked gives a negative count, for which repeat returns nothing, so
    // padding never shortens a text.
    return repeat({&fill, 1}, width - length(text));
}

template <class Number>
std::optional<Number> parse(std::string_view text)
{
    text = trim(text);
    // from_chars accepts no plus sign, so one is dropped here. In "+-5" it stays and makes the
    // parse fail; without it the text would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12px" gives nothing, as do numbers out of range, "inf"
    // and "nan". The decimal separator is a point in every culture: "1,5" fails.
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

// The view must not be empty: nothing would be removed from it, and a loop waiting for its end
// would not advance.
char32_t popFront(std::string_view& text)
{
    utf8proc_int32_t character = 0;
    const auto bytes = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                        std::ssize(text), &character);
    if (bytes < 0) {
        // Only one byte is dropped, so decoding picks up again at the next valid character. A
        // three-byte character cut to two bytes gives two replacements.
        text.remove_prefix(1);
        return replacementCharacter;
    }
    text.remove_prefix(static_cast<size_t>(bytes));
    return static_cast<char32_t>(character);
}

std::u32string decode(std::string_view text)
{
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty())
        characters += popFront(text);
    return characters;
}

std::string encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        append(text, character);
    return text;
}

std::string encode(char32_t character)
{
    return encode({&character, 1});
}

int length(std::string_view text)
{
    int count = 0;
    for (; !text.empty(); ++count)
        popFront(text);
    return count;
}

std::string left(std::string_view text, int count)
{
    text.remove_suffix(skip(text, count).size());
    return std::string(text);
}

std::string padLeft(std::string_view text, int width, char fill)
{
    return filling(text, width, fill).append(text);
}

std::string repeat(std::string_view text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

bool isLetter(char32_t character)
{
    const auto kind = category(character);
    // Relies on the order of the enumeration, where upper, lower, title, modifier and other
    // letters are neighbours. Combining marks lie outside.
    return kind >= UTF8PROC_CATEGORY_LU && kind <= UTF8PROC_CATEGORY_LO;
}

bool isDigit(char32_t character)
{
    // Decimal digits of any script count, though parseInt reads only 0 to 9.
    return category(character) == UTF8PROC_CATEGORY_ND;
}

bool isLetterOrDigit(char32_t character)
{
    return isLetter(character) || isDigit(character);
}

bool isUpper(char32_t character)
{
    return category(character) == UTF8PROC_CATEGORY_LU;
}

bool isLower(char32_t character)
{
    return category(character) == UTF8PROC_CATEGORY_LL;
}

bool isSpace(char32_t character)
{
    const auto kind = category(character);
    // Tab, line feed and their neighbours are control characters to Unicode, so the space
    // categories alone would miss them. No-break spaces are included through their category.
    return (character >= U'\t' && character <= U'\r') ||
           (kind >= UTF8PROC_CATEGORY_ZS && kind <= UTF8PROC_CATEGORY_ZP);
}

bool isInvisible(char32_t character)
{
    const auto kind = category(character);
    // The ignorable flag adds characters such as variation selectors, which are neither controls
    // nor format characters. An ordinary space does not count as invisible.
    return kind == UTF8PROC_CATEGORY_CC || kind == UTF8PROC_CATEGORY_CF ||
           utf8proc_get_property(codePoint(character))->ignorable;
}

std::string withoutControls(std::string_view text)
{
    std::u32string characters = decode(text);
    std::erase_if(characters, [](char32_t character) {
        const auto kind = category(character);
        // Tabs and line breaks go too. Format characters stay, since joined emoji need their
        // zero-width joiner.
        return kind == UTF8PROC_CATEGORY_CC || kind == UTF8PROC_CATEGORY_ZL ||
               kind == UTF8PROC_CATEGORY_ZP;
    });
    return encode(characters);
}

char32_t toUpper(char32_t character, Casing casing)
{
    // Only the dotted i needs a case here, as the general mapping already takes ı to I. Likewise
    // toLower needs only the dotless I.
    if (casing == Casing::Turkish && character == U'i')
        return U'İ';
    return static_cast<char32_t>(utf8proc_toupper(codePoint(character)));
}

char32_t toLower(char32_t character, Casing casing)
{
    if (casing == Casing::Turkish && character == U'I')
        return U'ı';
    return static_cast<char32_t>(utf8proc_tolower(codePoint(character)));
}

std::string toUpper(std::string_view text, Casing casing)
{
    return mapCharacters(text, [casing](char32_t character) { return toUpper(character, casing); });
}

std::string toLower(std::string_view text, Casing casing)
{
    return mapCharacters(text, [casing](char32_t character) { return toLower(character, casing); });
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    while (!a.empty() && !b.empty()) {
        // Compares characters, not bytes, because equal texts can differ in size: the Kelvin sign
        // takes three bytes and matches a one-byte k.
        if (toLower(popFront(a)) != toLower(popFront(b)))
            return false;
    }
    // If only one text has run out, it is merely the start of the other, as with "ab" and "abc".
    return a.empty() && b.empty();
}

bool containsIgnoreCase(std::string_view text, std::string_view part)
{
    return contains(toLower(text), toLower(part));
}

bool contains(std::string_view text, std::string_view part)
{
    // An empty part is found in every text, even an empty one.
    return text.find(part) != std::string_view::npos;
}

bool containsAny(std::string_view text, std::span<const std::string_view> parts)
{
    return std::ranges::any_of(parts,
                               [text](std::string_view part) { return contains(text, part); });
}

bool containsAny(std::string_view text, std::initializer_list<std::string_view> parts)
{
    return containsAny(text, std::span(parts));
}

bool isBlank(std::string_view text)
{
    return trimStart(text).empty();
}

std::string_view trim(std::string_view text)
{
    return trimEnd(trimStart(text));
}

std::string_view trimStart(std::string_view text)
{
    // rest runs one character ahead, and text catches up only when that character was a space, so
    // the first other character is kept.
    for (std::string_view rest = text; !rest.empty() && isSpace(popFront(rest));)
        text = rest;
    return text;
}

std::string_view trimEnd(std::string_view text)
{
    // Scans forward, since characters are decoded from the front, and remembers the byte behind
    // the last one that is no space: for "a b  " it goes from 1 to 3. A text of spaces alone
    // leaves it at 0.
    size_t kept = 0;
    for (std::string_view rest = text; !rest.empty();) {
        if (!isSpace(popFront(rest)))
            kept = text.size() - rest.size();
    }
    return text.substr(0, kept);
}

std::vector<std::string> split(std::string_view text, char separator, EmptyParts emptyParts)
{
    std::vector<std::string> parts;
    // Start may equal the size, so that "a," yields "a" and an empty part, and an empty text
    // yields one empty part, when those are kept.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || emptyParts == EmptyParts::Keep)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string join(std::span<const std::string> parts, std::string_view separator)
{
    std::string result;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator.
        if (&part != parts.data())
            result += separator;
        result += part;
    }
    return result;
}

std::string replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at the front for ever, so the text is then returned unchanged.
    // Inserted text is not searched again: "aa" to "b" turns "aaa" into "ba".
    while (!from.empty()) {
        const size_t found = text.find(from);
        if (found == std::string_view::npos)
            break;
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::optional<int> parseInt(std::string_view text)
{
    return parse<int>(text);
}

std::optional<float> parseFloat(std::string_view text)
{
    return parse<float>(text);
}

std::optional<double> parseDouble(std::string_view text)
{
    return parse<double>(text);
}

}  // namespace text
