/// A JSON value. Objects keep their keys in the order given. Reading never throws: whatever is
/// missing or of another type reads as null, as empty or as the fallback.
///
///     Json record = Json::object({{"version", 1}, {"items", Json::array({0.5f, "jump"})}});
///     for (const Json& item : record["items"].items()) ...
///     size = record["size"].asFloat(size);
///
/// Keep a parsed value in a variable while you hold references into it.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(std::integral auto value) : value_(static_cast<int64_t>(value)) {}
    /// Written with the fewest digits that read back as the same float; as null if not finite.
    Json(float value);
    Json(double value) : value_(value) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(const char* value) : value_(std::string(value)) {}

    static Json array(std::vector<Json> items = {});
    static Json object(std::initializer_list<Member> members = {});
    /// Null for a text that is not JSON, or that nests absurdly deep.
    static Json parse(std::string_view text);
    /// Compact, on one line. Malformed UTF-8 is written as U+FFFD.
    std::string dump() const;

    bool isNull() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    /// Drops any fraction. A number out of range gives the fallback.
    int asInt(int fallback = 0) const;
    int64_t asInt64(int64_t fallback = 0) const;
    /// A number beyond the range of a float gives the fallback.
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;

    std::span<const Json> items() const;
    std::span<const Member> members() const;
    bool has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;

    /// Adds or replaces a member; any other kind of value becomes an object first.
    Json& set(std::string_view key, Json value);
    /// Appends an item; any other kind of value becomes an array first.
    Json& push(Json item);

private:
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    friend struct JsonCodec;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> value_;
};
