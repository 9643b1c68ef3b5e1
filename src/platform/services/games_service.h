/// The player's profile with the device's games service: best scores and achievements.
#pragma once

#include "platform/services/reply.h"

#include <cstdint>

namespace services {

class GamesService {
public:
    virtual ~GamesService() = default;

    /// A failure's message is the name of its status.
    virtual void signInSilently(Reply<> reply) = 0;
    /// Empty when the player has not chosen a name.
    virtual std::string displayName() const = 0;

    /// The service's id for a name such as "leaderboard_high_score" or "achievement_" + key.
    virtual std::optional<std::string> findId(const std::string& name) const = 0;
    virtual void reportScore(std::int64_t score, const std::string& boardId, Reply<> reply) = 0;
    virtual void unlock(const std::string& achievementId, Reply<> reply) = 0;

    /// Makes the service describe its sign-in in the game's log, in lines that open with `logTag`.
    virtual void setDebugLogging(bool on) = 0;
    static constexpr const char* logTag = "[GamesService] ";
};

}  // namespace services
