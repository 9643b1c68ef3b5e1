/// The games service as a profile file on the device.
#pragma once

#include "platform/services/games_service.h"

#include <filesystem>
#include <map>
#include <set>

namespace services {

/// It needs no ids registered: every leaderboard's and achievement's name is its own id.
class LocalProfile : public GamesService {
public:
    /// An empty path keeps nothing.
    explicit LocalProfile(std::filesystem::path file) : file_(std::move(file)) {}

    void signInSilently(Reply<> reply) override;
    std::string displayName() const override { return name_; }
    std::optional<std::string> findId(const std::string& idName) const override { return idName; }
    void reportScore(std::int64_t score, const std::string& boardId, Reply<> reply) override;
    void unlock(const std::string& achievementId, Reply<> reply) override;
    void setDebugLogging(bool on) override { debugLogging_ = on; }

private:
    void load();
    Result<> save() const;

    std::filesystem::path file_;
    bool signedIn_ = false;
    bool debugLogging_ = false;
    std::string name_;
    std::map<std::string, std::int64_t> bestScores_;
    std::set<std::string> achievements_;
};

}  // namespace services
