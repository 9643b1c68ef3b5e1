/*
 * Appends each event to a local file as one line of JSON, after moving the file aside when that
 * line would take it past its size limit.
 */
#include "platform/services/detail/analytics_file.h"

#include "platform/host/device.h"
#include "platform/services/detail/wire.h"

#include <fstream>

namespace services {
namespace {

std::string lineFor(const std::string& event, const std::vector<Analytics::Parameter>& parameters)
{
    wire::Value fields = wire::Value::object();
    for (const Analytics::Parameter& parameter : parameters)
        std::visit([&](const auto& value) { fields[parameter.key] = value; }, parameter.value);
    const auto time = static_cast<std::int64_t>(device::utcSeconds());
    return wire::write({{"time", time}, {"event", event}, {"parameters", fields}}) + '\n';
}

}  // namespace

void AnalyticsFile::log(const std::string& event, const std::vector<Parameter>& parameters)
{
    if (file_.empty())
        return;

    const std::string line = lineFor(event, parameters);
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file_, missing);
    // The first event finds no file to measure, so `missing` is set and nothing is moved. With
    // 262,100 bytes on file, a line of 44 still fits the 262,144 allowed, and one of 45 moves the
    // file.
    if (!missing && size + line.size() > maxBytes)
        std::filesystem::rename(file_, file_.string() + ".old");

    if (!(std::ofstream(file_, std::ios::app) << line << std::flush))
        throw std::runtime_error("cannot write " + file_.string());
}

}  // namespace services
