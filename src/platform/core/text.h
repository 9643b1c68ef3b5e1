/// UTF-8 text. Lengths and positions count characters (code points), never bytes, and a malformed
/// byte reads as one U+FFFD. A returned view points into the argument.
/// Numbers become text in number_format.h.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace text {

/// Decodes the first character of a text that is not empty, and drops it from the view.
char32_t popFront(std::string_view& text);
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
std::string encode(char32_t character);

int length(std::string_view text);
/// The first `count` characters, or all of a shorter text.
std::string left(std::string_view text, int count);
/// Fills a text up to `width` characters.
std::string padLeft(std::string_view text, int width, char fill = ' ');
std::string repeat(std::string_view text, int times);

bool isLetter(char32_t character);
bool isDigit(char32_t character);
bool isLetterOrDigit(char32_t character);
bool isUpper(char32_t character);
bool isLower(char32_t character);
bool isSpace(char32_t character);
/// Drawn as nothing: a control, a format character, or one that a font may ignore, such as the
/// fillers that pass for letters.
bool isInvisible(char32_t character);
/// Without control characters, such as line breaks, bells and escapes: for a line of text that
/// came from elsewhere.
std::string withoutControls(std::string_view text);

/// Turkish pairs i with İ and ı with I. Invariant casing maps both i and ı to I, both I and İ to i.
enum class Casing { Invariant, Turkish };

char32_t toUpper(char32_t character, Casing casing = Casing::Invariant);
char32_t toLower(char32_t character, Casing casing = Casing::Invariant);
std::string toUpper(std::string_view text, Casing casing = Casing::Invariant);
std::string toLower(std::string_view text, Casing casing = Casing::Invariant);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool containsIgnoreCase(std::string_view text, std::string_view part);

bool contains(std::string_view text, std::string_view part);
bool containsAny(std::string_view text, std::span<const std::string_view> parts);
bool containsAny(std::string_view text, std::initializer_list<std::string_view> parts);

/// True for a text that is empty or all white space.
bool isBlank(std::string_view text);
std::string_view trim(std::string_view text);
std::string_view trimStart(std::string_view text);
std::string_view trimEnd(std::string_view text);

enum class EmptyParts { Keep, Skip };

std::vector<std::string> split(std::string_view text, char separator,
                               EmptyParts emptyParts = EmptyParts::Keep);
std::string join(std::span<const std::string> parts, std::string_view separator);
/// Replaces every occurrence of `from`. An empty `from` matches nothing.
std::string replace(std::string_view text, std::string_view from, std::string_view to);

/// Each reads the whole text, white space around it aside, with a decimal point in every language.
/// Anything else, a number out of range or not finite included, gives nothing.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

}  // namespace text
