/// Waiters: callbacks that wait for one outcome.
#pragma once

#include "platform/core/log.h"

#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Bekleyenler {
public:
    /// An empty callback is ignored.
    void Ekle(std::function<void(Args...)> callback)
    {
        if (callback)
            liste.push_back(std::move(callback));
    }

    /// Calls each once, in order of arrival. One that is added meanwhile waits for the next
    /// outcome, and one that throws does not stop the rest.
    void Bildir(Args... args)
    {
        for (const auto& callback : std::exchange(liste, {}))
            contain("An online callback", [&] { callback(args...); });
    }

private:
    std::vector<std::function<void(Args...)>> liste;
};
