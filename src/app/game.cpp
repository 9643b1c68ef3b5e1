#include "app/game.h"

#include "app/scene_list.h"
#include "app/start_up_hooks.h"
#include "content/catalogue.h"
#include "platform/core/random.h"
#include "platform/core/utility.h"
#include "platform/host/device.h"
#include "platform/render/overlay.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"
#include "platform/ui/font.h"
#include "player/health_system.h"

#include <cstdint>
#include <map>

namespace {

/// The seed of the `nth` load of a scene, from the launch's seed and the scene's name alone: what
/// an earlier scene drew never reaches the next one. A scene's first load draws from the launch's
/// seed itself; each later one, such as a new run, from a seed of its own.
int sceneSeed(int launchSeed, std::string_view scene, int nth)
{
    if (nth == 0)
        return launchSeed;
    std::uint64_t hash = 14695981039346656037u;
    const auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211u;
    };
    for (const char letter : scene)
        mix(static_cast<unsigned char>(letter));
    mix(static_cast<std::uint32_t>(launchSeed));
    mix(static_cast<std::uint32_t>(nth));
    return static_cast<int>((hash ^ (hash >> 32)) & 0x7fffffff);
}

struct Seeding {
    int launchSeed = 0;
    std::map<std::string, int, std::less<>> loads;  ///< How often each scene has been built.
};

Seeding& seeding()
{
    return immortal<Seeding>();
}

void seedTheScene()
{
    const std::string& scene = scenes::currentName();
    rng() = Random(sceneSeed(seeding().launchSeed, scene, seeding().loads[scene]++));
}

}  // namespace

namespace game {

void prepare(const LaunchOptions& options)
{
    // A launch hears only its own start-up hooks: whatever an earlier launch in the same process
    // left listening to the scenes and the frames goes first, so that this one starts as it did.
    scenes::shutDown();
    frame::beforeRender.clear();
    // Every scene draws from a stream of its own, seeded as it is built.
    rng() = Random(options.seed);
    // A launch counts only its own loads, however many came before it in the process.
    seeding() = {.launchSeed = options.seed};
    scenes::resetting.subscribe(seedTheScene);
    device::setDataFolder(options.dataFolder);
    prefs::open(device::dataFolder());
    services::settings().dataFolder = device::dataFolder();
    services::settings().serverUrl = options.server;
    Font::registerResources();
    registerContent();
    registerScenes();
}

void start()
{
    scenes::startUp(startUpHooks());
}

void stop()
{
    frame::quit();
    // Closing the store has what cached its values forget them, and they listen again as they
    // fill up.
    prefs::close();
    // What the start-up hooks, the scenes and the canvases listened to goes with the game, so
    // that a later one in the process hears only its own. The services outlive a game: whatever
    // holds a session with one hears when they are replaced.
    scenes::shutDown();
    frame::beforeRender.clear();
    render::fillOverlay.clear();
    prefs::replaced.clear();
    HealthSystem::DusmanOldu.clear();
}

}  // namespace game
