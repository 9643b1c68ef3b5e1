#include "app/game.h"

#include "app/scene_list.h"
#include "app/start_up_hooks.h"
#include "content/catalogue.h"
#include "platform/core/random.h"
#include "platform/host/device.h"
#include "platform/scene/frame.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"
#include "platform/ui/font.h"

namespace game {

void prepare(const LaunchOptions& options)
{
    rng() = Random(options.seed);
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
    prefs::close();
}

}  // namespace game
