/*
 * Turns JSON text into a tree of `Json` values and back, by way of the library's ordered document.
 * Parsing builds the document, and `JsonCodec::read` copies it into `Json`; dumping runs
 * `JsonCodec::write` the other way. In between, the getters hand out a fallback, an empty view or
 * a shared null where the type does not match, while `set` and `push` turn the value into the
 * container they need.
 */
#include "platform/storage/json.h"

#include "platform/core/text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

using Document = nlohmann::ordered_json;

/// Values are converted and destroyed by recursion, which outside text must not be able to
/// overflow.
constexpr int deepestNesting = 64;

// A value of another type is dropped, not converted: pushing onto the number 5 leaves an array
// with only the new item. One that is a `T` already keeps its contents.
template <class T, class Variant>
T& become(Variant& value)
{
    if (!std::holds_alternative<T>(value))
        value = T{};
    return std::get<T>(value);
}

}  // namespace

/// Converts to and from the library's own value.
struct JsonCodec {
    static Json read(const Document& document)
    {
        switch (document.type()) {
        case Document::value_t::boolean: return document.get<bool>();
        case Document::value_t::number_integer: return document.get<int64_t>();
        case Document::value_t::number_unsigned: return readUnsigned(document.get<uint64_t>());
        case Document::value_t::number_float: return document.get<double>();
        case Document::value_t::string: return document.get<std::string>();
        case Document::value_t::array: return readArray(document);
        case Document::value_t::object: return readObject(document);
        default: return {};
        }
    }

    // The library parses an integer without a minus sign as unsigned, so even 5 comes this way and
    // becomes an int64_t. From 9223372036854775808 up the number turns into a double, which may
    // round its last digits.
    static Json readUnsigned(uint64_t number)
    {
        return std::in_range<int64_t>(number) ? Json(number) : Json(static_cast<double>(number));
    }

    static Json readArray(const Document& document)
    {
        Json array = Json::array();
        for (const Document& item : document)
            array.push(read(item));
        return array;
    }

    static Json readObject(const Document& document)
    {
        Json object;
        // Done before the loop, so that an empty object reads as an object and not as null.
        // Members are appended without a search because the document holds each key once.
        auto& members = become<Json::Members>(object.value_);
        for (const auto& [key, value] : document.items())
            members.emplace_back(key, read(value));
        return object;
    }

    // The type held picks the overload: null, arrays and objects have their own, and the generic
    // one takes bool, int64_t, double and string. Arrays and objects come back here for each
    // element.
    static Document write(const Json& json) { return std::visit(JsonCodec{}, json.value_); }

    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(const auto& scalar) const { return scalar; }

    Document operator()(const Json::Array& items) const
    {
        Document array = Document::array();
        for (const Json& item : items)
            array.push_back(write(item));
        return array;
    }

    Document operator()(const Json::Members& members) const
    {
        Document object = Document::object();
        for (const auto& [key, value] : members)
            object[key] = write(value);
        return object;
    }
};

Json::Json(float value)
{
    // Widening by way of the shortest text keeps 0.9f from being written as 0.8999999761581421.
    if (const auto widened = text::parseDouble(fmt::to_string(value)))
        value_ = *widened;
}

Json Json::array(std::vector<Json> items)
{
    Json json;
    json.value_ = std::move(items);
    return json;
}

Json Json::object(std::initializer_list<Member> members)
{
    Json json;
    json.value_ = Members(members);
    return json;
}

Json Json::parse(std::string_view text)
{
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        // The callback only notes the depth and lets the parse run on; the result is discarded
        // afterwards. A number within 64 nested arrays is at depth 64 and passes; within 65 it
        // makes the whole text read as null.
        tooDeep = tooDeep || depth > deepestNesting;
        return true;
    };
    const Document document = Document::parse(text, watchDepth, /*allow_exceptions=*/false);
    return tooDeep ? Json() : JsonCodec::read(document);
}

std::string Json::dump() const
{
    constexpr int noIndent = -1;
    return JsonCodec::write(*this).dump(noIndent, ' ', /*ensure_ascii=*/false,
                                        Document::error_handler_t::replace);
}

bool Json::isNull() const
{
    return std::holds_alternative<std::monostate>(value_);
}

bool Json::isNumber() const
{
    return std::holds_alternative<int64_t>(value_) || std::holds_alternative<double>(value_);
}

bool Json::isString() const
{
    return std::holds_alternative<std::string>(value_);
}

bool Json::isArray() const
{
    return std::holds_alternative<Array>(value_);
}

bool Json::isObject() const
{
    return std::holds_alternative<Members>(value_);
}

int Json::asInt(int fallback) const
{
    // Going through `asInt64`, 3.9 gives 3, while 3000000000 fits an int64_t but not an int and
    // gives the fallback.
    const int64_t number = asInt64(fallback);
    return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

int64_t Json::asInt64(int64_t fallback) const
{
    if (const auto* whole = std::get_if<int64_t>(&value_))
        return *whole;
    const auto* real = std::get_if<double>(&value_);
    // 0x1p63 is one past the largest int64_t, and casting a double from there on is undefined. The
    // comparison also fails for NaN, which therefore gives the fallback.
    return real && std::abs(*real) < 0x1p63 ? static_cast<int64_t>(*real) : fallback;
}

float Json::asFloat(float fallback) const
{
    // A number past the largest float would read as an infinity, which no stored field means.
    // Below half a step beyond it, a number still rounds to the largest float.
    constexpr double beyondFloats = 0x1.ffffffp+127;
    const double number = asDouble(fallback);
    return std::abs(number) < beyondFloats ? static_cast<float>(number) : fallback;
}

double Json::asDouble(double fallback) const
{
    if (const auto* whole = std::get_if<int64_t>(&value_))
        return static_cast<double>(*whole);
    const auto* real = std::get_if<double>(&value_);
    return real ? *real : fallback;
}

std::string Json::asString(std::string_view fallback) const
{
    return isString() ? std::get<std::string>(value_) : std::string(fallback);
}

std::span<const Json> Json::items() const
{
    return isArray() ? std::get<Array>(value_) : std::span<const Json>();
}

std::span<const Json::Member> Json::members() const
{
    return isObject() ? std::get<Members>(value_) : std::span<const Member>();
}

bool Json::has(std::string_view key) const
{
    return std::ranges::count(members(), key, &Member::first) > 0;
}

// Finds the first match by a linear search. The null for a missing key is a static, so the
// reference stays valid and lookups can be chained: on an empty object `json["a"]["b"]` is null
// too.
const Json& Json::operator[](std::string_view key) const
{
    static const Json missing;
    const auto all = members();
    const auto found = std::ranges::find(all, key, &Member::first);
    return found != all.end() ? found->second : missing;
}

Json& Json::set(std::string_view key, Json value)
{
    auto& all = become<Members>(value_);
    // A replaced member keeps its place in the order; a new one goes last.
    const auto found = std::ranges::find(all, key, &Member::first);
    if (found != all.end())
        found->second = std::move(value);
    else
        all.emplace_back(key, std::move(value));
    return *this;
}

Json& Json::push(Json item)
{
    become<Array>(value_).push_back(std::move(item));
    return *this;
}
