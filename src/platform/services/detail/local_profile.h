/// The games service as a profile file on the device.
#pragma once

#include "platform/services/games_service.h"

#include <filesystem>
#include <map>
#include <set>

namespace services {

class LocalProfile : public GamesService {
public:
    using Ids = std::map<std::string, std::string>;

    /// An empty path keeps nothing. `ids` is the table that `findId` reads.
    explicit LocalProfile(std::filesystem::path file, Ids ids = {})
        : file_(std::move(file)), ids_(std::move(ids))
    {
    }

    void signInSilently(Reply<> reply) override;
    std::string displayName() const override { return name_; }
    std::optional<std::string> findId(const std::string& idName) const override;
    void reportScore(std::int64_t score, const std::string& boardId, Reply<> reply) override;
    void unlock(const std::string& achievementId, Reply<> reply) override;
    void setDebugLogging(bool on) override { debugLogging_ = on; }

private:
    void load();
    Result<> save() const;

    std::filesystem::path file_;
    Ids ids_;
    bool signedIn_ = false;
    bool debugLogging_ = false;
    std::string name_;
    std::map<std::string, std::int64_t> bestScores_;
    std::set<std::string> achievements_;
};

}  // namespace services
