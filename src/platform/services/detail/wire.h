/// The JSON that the services exchange and store. Reading never throws, whatever it is given.
#pragma once

#include "platform/services/leaderboard/score_entry.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace services::wire {

using Value = nlohmann::ordered_json;

/// Null for a text that is not JSON, or is nested deeper than any of ours.
Value parse(std::string_view text);
std::string write(const Value& value);

/// Null when the file is missing or unreadable.
Value load(const std::filesystem::path& file);
/// What a stored file holds: null when it is missing. One that is there but holds no JSON object
/// is set aside, never overwritten, with a warning that calls it `what`, and reads as null too.
/// `raw`, when given, receives the text of a file that was set aside.
Value loadOrSetAside(const std::filesystem::path& file, std::string_view what,
                     std::string* raw = nullptr);
/// Replaces the file whole, readable by its owner alone. An empty path keeps nothing and succeeds.
[[nodiscard]] bool save(const std::filesystem::path& file, const Value& value);

/// Null when `object` is none or lacks the field.
const Value& field(const Value& object, const std::string& name);
std::string text(const Value& object, const std::string& name, const std::string& fallback = "");
/// Takes a number of any kind, or a numeric text. Anything else, or too large a number, gives 0.
int integer(const Value& object, const std::string& name);

Value fromEntry(const ScoreEntry& entry);
/// A name that is not a text reads as "?".
ScoreEntry toEntry(const Value& value);

}  // namespace services::wire
