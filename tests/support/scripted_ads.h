/// For tests of what shows ads.
#pragma once

#include "platform/services/ads.h"

#include <memory>
#include <stdexcept>

/// A network, and the one ad that it hands out again and again. The test raises the ad's events.
/// The ad draws nothing of the game's, as a phone's network draws its own.
struct ScriptedAds : services::AdNetwork, services::Ad, std::enable_shared_from_this<ScriptedAds> {
    using AdReply = services::Reply<Shared<Ad>>;

    void initialise(const std::vector<std::string>&, std::function<void()> done) override
    {
        done();
    }
    void loadInterstitial(const std::string& id, AdReply reply) override
    {
        loadRewarded(id, reply);
    }
    bool canShow() const override { return true; }

    void loadRewarded(const std::string&, AdReply reply) override
    {
        if (hasAds)
            services::replyLater(reply, Shared<Ad>(shared_from_this()));
        else
            services::replyLater(reply, services::Failure{"no fill"});
    }

    void show(Listener listener) override
    {
        if (showThrows)
            throw std::runtime_error("broken");
        raise = std::move(listener);
    }

    bool hasAds = true;
    bool showThrows = false;
    Listener raise;
};
