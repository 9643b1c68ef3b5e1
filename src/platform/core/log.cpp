/*
 * Keeps one log for the process behind a lock. A message is counted if it is an error, printed if
 * its level is high enough, then passed to the listeners in the order they were made. A listener
 * registers the address of its own callback and removes it when destroyed.
 */
#include "platform/core/log.h"

#include "platform/core/utility.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

struct Log {
    // Recursive because callbacks run under the lock and may themselves log.
    std::recursive_mutex mutex;
    std::vector<const LogListener::Callback*> listeners;
    LogLevel printedLevel = LogLevel::Warning;
    int errorCount = 0;
};

// Indexed by `LogLevel`, so the order must match.
constexpr std::array levelNames{"info", "warning", "error"};

}  // namespace

void logMessage(LogLevel level, std::string_view message)
{
    Log& log = immortal<Log>();
    const std::scoped_lock lock(log.mutex);
    if (level == LogLevel::Error)
        ++log.errorCount;
    if (level >= log.printedLevel) {
        const char* name = levelNames[static_cast<int>(level)];
        std::fputs(fmt::format("{}: {}\n", name, message).c_str(), stderr);
    }
    // Goes by index, as a callback may add a listener and so move the vector's storage.
    for (std::size_t i = 0; i < log.listeners.size(); ++i)
        (*log.listeners[i])(level, message);
}

int loggedErrorCount()
{
    Log& log = immortal<Log>();
    const std::scoped_lock lock(log.mutex);
    return log.errorCount;
}

void setPrintedLogLevel(LogLevel level)
{
    Log& log = immortal<Log>();
    const std::scoped_lock lock(log.mutex);
    log.printedLevel = level;
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback))
{
    Log& log = immortal<Log>();
    const std::scoped_lock lock(log.mutex);
    log.listeners.push_back(&callback_);
}

LogListener::~LogListener()
{
    Log& log = immortal<Log>();
    const std::scoped_lock lock(log.mutex);
    std::erase(log.listeners, &callback_);
}
