/// The way in to every service. Each is made on first use, from the settings.
#pragma once

#include "platform/core/event.h"
#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/backend.h"
#include "platform/services/games_service.h"

#include <filesystem>
#include <map>

namespace services {

struct Settings {
    /// Holds the account, the local scores, the profile and the analytics file. When empty,
    /// the services work in memory and keep nothing.
    std::filesystem::path dataFolder;
    /// "http[s]://host[:port]" of a leaderboard server. When empty, the scores stay on the device.
    std::string serverUrl;

    std::string rewardedAdUnit = "rewarded";
    std::string interstitialAdUnit;  ///< Empty: no interstitial is ever shown.
    std::vector<std::string> adTestDevices;

    /// The games service's ids by name: "leaderboard_high_score", and "achievement_" followed by a
    /// quest's id or by "karakter_" and a character's. An achievement without one is not reported,
    /// and none has one until it is set.
    std::map<std::string, std::string> gameIds = {{"leaderboard_high_score", "high_score"}};
};

/// Change these before the first service is used.
Settings& settings();

Backend& backend();
Analytics& analytics();
GamesService& games();

/// Puts another implementation in a service's place, before its first use.
void use(std::unique_ptr<Backend> backend);
void use(std::unique_ptr<Analytics> analytics);
void use(std::unique_ptr<GamesService> games);

/// Ends every service, with the replies that it still owes, and puts the settings back, so that the
/// next use starts as in a new launch.
void reset();
/// Raised by `reset`, so that whatever holds a session with a service lets it go.
inline Event<> replaced;

}  // namespace services
