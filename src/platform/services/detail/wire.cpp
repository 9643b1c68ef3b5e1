/*
 * Turns JSON text and files into values and back, for the leaderboard's messages and the services'
 * files. Reading is lenient: text that cannot be used parses to null, and a field that is absent
 * or of the wrong type gives a fallback, so callers need not catch parse errors. Saving writes a
 * draft beside the file and renames it over the old one, so that a failed write leaves the old
 * contents in place.
 */
#include "platform/services/detail/wire.h"

#include "platform/core/log.h"
#include "platform/storage/set_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace services::wire {
namespace {

// Copying a value recurses, so a hostile peer could otherwise exhaust the stack.
constexpr int maxDepth = 8;

int integerOfText(const std::string& text)
{
    // The number must fill the text: "12" gives 12 and "12a" gives 0. One too large for an `int`
    // leaves `number` at 0.
    const char* end = text.data() + text.size();
    int number = 0;
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

bool writePrivately(const std::filesystem::path& file, const std::string& text)
{
    // `O_EXCL` insists on a new file, because the mode 0600 applies only when the file is created.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    // On the disk before the rename, or a power cut could leave the new name on empty contents.
    const bool written = ::write(descriptor, text.data(), text.size()) == std::ssize(text) &&
                         ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

}  // namespace

Value parse(std::string_view text)
{
    bool tooDeep = false;
    // After the first level too deep, `tooDeep` stays set and the rest is dropped, so no deeply
    // nested value is built.
    const auto keep = [&](int depth, Value::parse_event_t, const Value&) {
        tooDeep = tooDeep || depth > maxDepth;
        return !tooDeep;
    };
    Value value = Value::parse(text, keep, false);
    return tooDeep || value.is_discarded() ? Value() : value;
}

std::string write(const Value& value)
{
    // Bytes that are not valid UTF-8 are replaced, where the default would throw. The result is a
    // single line.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

Value load(const std::filesystem::path& file)
{
    std::ostringstream contents;
    contents << std::ifstream(file).rdbuf();
    return parse(contents.str());
}

Value loadOrSetAside(const std::filesystem::path& file, std::string_view what, std::string* raw)
{
    std::error_code unknown;
    if (file.empty() || !std::filesystem::exists(file, unknown))
        return {};
    std::ostringstream contents;
    contents << std::ifstream(file).rdbuf();
    Value value = parse(contents.str());
    if (value.is_object())
        return value;

    if (raw)
        *raw = contents.str();
    const std::filesystem::path aside = storage::setAside(file);
    if (aside.empty())
        logWarning("The {} in {} cannot be read. It is left as it is.", what, file.string());
    else
        logWarning("The {} in {} cannot be read. It was moved to {}.", what, file.string(),
                   aside.string());
    return {};
}

bool save(const std::filesystem::path& file, const Value& value)
{
    if (file.empty())
        return true;

    const std::filesystem::path draft = file.string() + ".new";
    std::error_code error;
    // A draft left by an interrupted save would make the exclusive open fail.
    std::filesystem::remove(draft, error);
    if (!writePrivately(draft, write(value)))
        return false;
    std::filesystem::rename(draft, file, error);
    return !error;
}

const Value& field(const Value& object, const std::string& name)
{
    // Static, because a reference to it is returned. A field that is found is a reference into
    // `object`, which must outlive it.
    static const Value null;
    const auto found = object.find(name);
    return found == object.end() ? null : *found;
}

std::string text(const Value& object, const std::string& name, const std::string& fallback)
{
    const Value& value = field(object, name);
    return value.is_string() ? value.get<std::string>() : fallback;
}

int integer(const Value& object, const std::string& name)
{
    const Value& value = field(object, name);
    if (value.is_string())
        return integerOfText(value.get<std::string>());
    if (!value.is_number())
        return 0;
    const double number = std::nearbyint(value.get<double>());
    // 3.7 has become 4 by now, and 3,000,000,000 is beyond an `int` and gives 0 instead of an
    // undefined cast.
    return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

Value fromEntry(const ScoreEntry& entry)
{
    return {{"uid", entry.user}, {"ad", entry.name}, {"skor", entry.score}, {"kat", entry.tier}};
}

ScoreEntry toEntry(const Value& value)
{
    return {.user = text(value, "uid"),
            .name = text(value, "ad", "?"),
            .score = integer(value, "skor"),
            .tier = integer(value, "kat")};
}

}  // namespace services::wire
