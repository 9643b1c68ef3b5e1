/// Full-screen advertisements.
#pragma once

#include "platform/services/reply.h"

#include <memory>
#include <vector>

namespace services {

/// A loaded ad. It can be shown once, and is released with its last reference.
class Ad {
public:
    /// These may be called from any thread, and the reward may come before or after the closing.
    struct Listener {
        std::function<void()> rewarded;  ///< Never called for an interstitial.
        std::function<void()> closed;
        std::function<void(const std::string& error)> failed;
    };

    virtual ~Ad() = default;

    virtual bool canShow() const = 0;
    virtual void show(Listener listener) = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// `done` may be called from any thread.
    virtual void initialise(const std::vector<std::string>& testDevices,
                            std::function<void()> done) = 0;
    virtual void loadRewarded(const std::string& unitId, Reply<std::shared_ptr<Ad>> reply) = 0;
    /// Unlike every other reply, this one may come from any thread.
    virtual void loadInterstitial(const std::string& unitId, Reply<std::shared_ptr<Ad>> reply) = 0;
};

}  // namespace services
