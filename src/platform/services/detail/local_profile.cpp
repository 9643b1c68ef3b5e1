/*
 * Keeps the player's name, best scores and achievements in memory and in one JSON file. Signing in
 * loads the file and writes it straight back, and succeeds only if that write does. A new score or
 * achievement then updates the memory and rewrites the whole file; without a sign-in it stays in
 * memory and its reply carries a failure.
 */
#include "platform/services/detail/local_profile.h"

#include "platform/core/log.h"
#include "platform/services/detail/wire.h"

namespace services {

void LocalProfile::signInSilently(Reply<> reply)
{
    load();
    signedIn_ = true;
    // `save` refuses unless signed in, so the flag is raised for this trial write and then takes
    // its result.
    const Result<> saved = save();
    signedIn_ = static_cast<bool>(saved);
    if (debugLogging_)
        logInfo("{}SignIn {}: {}", logTag, signedIn_ ? "succeeded" : "failed", file_.string());
    replyLater(std::move(reply), saved);
}

std::optional<std::string> LocalProfile::findId(const std::string& idName) const
{
    const auto found = ids_.find(idName);
    return found == ids_.end() ? std::nullopt : std::optional(found->second);
}

void LocalProfile::reportScore(std::int64_t score, const std::string& boardId, Reply<> reply)
{
    // A new board starts at 0: a first score of -5 leaves 0, and 50 after a best of 70 leaves 70.
    bestScores_[boardId] = std::max(bestScores_[boardId], score);
    replyLater(std::move(reply), save());
}

void LocalProfile::unlock(const std::string& achievementId, Reply<> reply)
{
    achievements_.insert(achievementId);
    replyLater(std::move(reply), save());
}

void LocalProfile::load()
{
    // An unreadable profile is set aside rather than overwritten with an empty one: the best
    // score in it is the player's.
    const wire::Value stored = wire::loadOrSetAside(file_, "games profile");
    name_ = wire::text(stored, "name");
    for (const auto& [board, score] : wire::field(stored, "bestScores").items()) {
        if (score.is_number_integer())
            bestScores_[board] = score.get<std::int64_t>();
    }
    for (const wire::Value& achievement : wire::field(stored, "achievements")) {
        if (achievement.is_string())
            achievements_.insert(achievement.get<std::string>());
    }
}

Result<> LocalProfile::save() const
{
    if (!signedIn_)
        return Failure{"NotSignedIn"};
    if (!wire::save(
            file_, {{"name", name_}, {"bestScores", bestScores_}, {"achievements", achievements_}}))
        return Failure{"ProfileNotWritable"};
    return {};
}

}  // namespace services
