/// A test of the real game, run by drive scripts.
#pragma once

#include "tools/drive/driver.h"

#include <gmock/gmock.h>

#include <optional>
#include <sstream>

/// The game starts on first use, so a test may change `options` before that.
class DrivenGame : public testing::Test {
protected:
    DriveOptions options;

    Driver& driver() { return driver_ ? *driver_ : driver_.emplace(options, output_); }

    /// Returns what the script printed. A failing line throws, and so fails the test.
    std::string run(std::string_view script)
    {
        output_.str("");
        driver().run(script);
        return output_.str();
    }

private:
    std::ostringstream output_;
    std::optional<Driver> driver_;
};
