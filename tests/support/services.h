/// For tests of what talks to the services.
#pragma once

#include "platform/services/services.h"
#include "support/frames.h"

#include <chrono>
#include <thread>

/// Steps frames while real time passes, for replies that cross a real network.
bool runUntilReally(auto&& condition)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        runFrames();
        std::this_thread::sleep_for(2ms);
    }
    return condition();
}

/// Calls a service's method with `arguments` and a reply, and steps until the reply has come.
template <class T = std::monostate, class Service>
services::Result<T> ask(Service& service, auto method, const auto&... arguments)
{
    std::optional<services::Result<T>> answer;
    (service.*method)(arguments..., [&](const services::Result<T>& result) { answer = result; });
    runUntilReally([&] { return answer.has_value(); });
    return answer.value();
}

/// Keeps every analytics event, from `install` on.
struct RecordedAnalytics : services::Analytics {
    struct Entry {
        std::string name;
        std::vector<Parameter> parameters;

        bool operator==(const Entry&) const = default;
    };

    static RecordedAnalytics& install()
    {
        services::use(std::make_unique<RecordedAnalytics>());
        return static_cast<RecordedAnalytics&>(services::analytics());
    }

    void log(const std::string& event, const std::vector<Parameter>& parameters) override
    {
        events.push_back({event, parameters});
    }

    std::vector<Entry> events;
};
