/// Analytics as JSON lines in a local file. Nothing leaves the device.
#pragma once

#include "platform/services/analytics.h"

#include <filesystem>

namespace services {

class AnalyticsFile : public Analytics {
public:
    /// A file that would outgrow this takes the suffix ".old", in place of the last one that did.
    static constexpr std::uintmax_t maxBytes = 256 * 1024;

    /// An empty path keeps nothing.
    explicit AnalyticsFile(std::filesystem::path file) : file_(std::move(file)) {}

    /// Throws `std::runtime_error` when the line cannot be written.
    void log(const std::string& event, const std::vector<Parameter>& parameters) override;

private:
    std::filesystem::path file_;
};

}  // namespace services
