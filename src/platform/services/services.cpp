/*
 * Holds one slot for each kind of service. The accessors fill an empty slot with a default made
 * from the settings, `use` fills it with another, and `reset` empties them all.
 */
#include "platform/services/services.h"

#include "platform/core/utility.h"
#include "platform/services/detail/analytics_file.h"
#include "platform/services/detail/data_file.h"
#include "platform/services/detail/leaderboard_client.h"
#include "platform/services/detail/local_profile.h"

namespace services {
namespace {

/// Destroyed at exit, unlike most platform state: the back end has a thread to stop.
template <typename Service>
std::unique_ptr<Service>& slot()
{
    static std::unique_ptr<Service> service;
    return service;
}

std::filesystem::path dataFile(const char* name)
{
    return fileIn(settings().dataFolder, name);
}

}  // namespace

Settings& settings()
{
    return immortal<Settings>();
}

Backend& backend()
{
    // The settings are consulted only while the slot is empty, so a service put in by `use` keeps
    // the default one from being made.
    if (!slot<Backend>())
        use(makeLeaderboardClient(settings().dataFolder, settings().serverUrl));
    return *slot<Backend>();
}

Analytics& analytics()
{
    if (!slot<Analytics>())
        use(std::make_unique<AnalyticsFile>(dataFile("analytics.jsonl")));
    return *slot<Analytics>();
}

GamesService& games()
{
    if (!slot<GamesService>())
        use(std::make_unique<LocalProfile>(dataFile("profile.json"), settings().gameIds));
    return *slot<GamesService>();
}

void use(std::unique_ptr<Backend> backend)
{
    // The service that held the slot is destroyed here, so references taken earlier from
    // `backend()` must no longer be used.
    slot<Backend>() = std::move(backend);
}

void use(std::unique_ptr<Analytics> analytics)
{
    slot<Analytics>() = std::move(analytics);
}

void use(std::unique_ptr<GamesService> games)
{
    slot<GamesService>() = std::move(games);
}

void reset()
{
    // A reply may point into the service that owes it.
    dropPendingReplies();
    slot<Backend>().reset();
    slot<Analytics>().reset();
    slot<GamesService>().reset();
    settings() = {};
    // Comes last, so a listener that asks for a service at once gets a new one made from the
    // default settings.
    replaced.raise();
}

}  // namespace services
