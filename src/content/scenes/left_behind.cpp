#include "content/scenes/left_behind.h"

#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"

#include <string_view>

namespace {

/// The folders of what one place has and another may not: every template under them is placed by
/// a scene's build, or loaded by what it placed, and no persistent object points to one.
constexpr std::string_view placesOwn[] = {"Bosses/", "Creatures/", "Ses/", "Muzik/", "Gok/"};

/// When the scene before this one had been built.
resources::Since previousBuilt = 0;

void forgetLeftBehind(const std::string&)
{
    for (const std::string_view folder : placesOwn)
        resources::forgetUnloadedSince(folder, previousBuilt);
    previousBuilt = resources::now();
}

}  // namespace

void leftBehind::forgetAfterEachLoad()
{
    scenes::followLoads(forgetLeftBehind);
}
