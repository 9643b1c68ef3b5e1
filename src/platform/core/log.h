/// The log, written to standard error from any thread.
///
/// A warning is something the game copes with. An error is a fault in the game: tests and the drive
/// tool fail on it.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

void logMessage(LogLevel level, std::string_view message);
/// Errors logged since the process began.
int loggedErrorCount();
/// Messages below this level still reach listeners, but are not printed. At first: `Warning`.
void setPrintedLogLevel(LogLevel level);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args)
{
    logMessage(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    logMessage(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args)
{
    logMessage(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every message for as long as it lives, on the thread that logs it.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback callback_;
};

/// Runs `action`. What it throws is logged as an error of `culprit`, and goes no further.
void contain(std::string_view culprit, auto&& action)
{
    try {
        action();
    } catch (const std::exception& failure) {
        logError("{}: {}", culprit, failure.what());
    }
}
