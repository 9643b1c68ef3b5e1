/// Limits how often each client may act: a burst at once, then a steady rate.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

/// Safe to share between threads. Remembers only the clients that have acted lately.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    /// A client may act `burst` times at once, and earns one more turn every `interval`.
    RateLimiter(int burst, Clock::duration interval) : burst_(burst), interval_(interval) {}

    /// Takes one of the client's turns, if it has any.
    bool allow(const std::string& client, Clock::time_point now = Clock::now())
    {
        const std::lock_guard lock(mutex_);
        forgetRestedClients(now);

        Clock::time_point& rested = restedAt_[client];
        const Clock::time_point next = std::max(rested, now) + interval_;
        if (next > now + burst_ * interval_)
            return false;
        rested = next;
        return true;
    }

private:
    void forgetRestedClients(Clock::time_point now)
    {
        if (now < nextSweep_)
            return;
        std::erase_if(restedAt_, [now](const auto& client) { return client.second <= now; });
        nextSweep_ = now + burst_ * interval_;
    }

    int burst_;
    Clock::duration interval_;
    std::mutex mutex_;
    /// When each client will have its whole burst again.
    std::unordered_map<std::string, Clock::time_point> restedAt_;
    Clock::time_point nextSweep_;
};
