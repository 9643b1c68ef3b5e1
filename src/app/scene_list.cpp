/*
 * Holds the table of scenes and registers each name with its build function, in table order.
 */
#include "app/scene_list.h"

#include "content/scenes/endless_scene.h"
#include "content/scenes/level1_vitrin.h"
#include "content/scenes/level2.h"
#include "content/scenes/level3.h"
#include "content/scenes/level4.h"
#include "content/scenes/level5.h"
#include "content/scenes/level5_giris.h"
#include "content/scenes/level6.h"
#include "content/scenes/main_menu.h"
#include "content/scenes/prolog.h"
#include "content/scenes/tutorial.h"
#include "platform/scene/scenes.h"

#include <vector>

namespace {

// The name also feeds the random seed of a scene's later loads, so renaming a scene changes what
// those draw.
struct SceneEntry {
    const char* name;
    void (*build)();
};

// One scene a line. A scene's index is its place here.
// clang-format off
const std::vector<SceneEntry> sceneList = {
    {"MainMenu", buildMainMenu},
    {"Prolog", buildPrologScene},
    {"Tutorial", buildTutorial},
    {"SonsuzMod", buildEndlessScene},
    {"Level1_Vitrin", buildLevel1Vitrin},
    {"Level2", buildLevel2},
    {"Level3", buildLevel3},
    {"Level4", buildLevel4},
    {"Level5Giris", buildLevel5Giris},
    {"Level5", buildLevel5},
    {"Level6", buildLevel6},
};
// clang-format on

}  // namespace

void registerScenes()
{
    // Order sets the index: `MainMenu` is 0, `Level1_Vitrin` 4 and `Level6` 10. A line put in the
    // middle shifts every scene after it. Only the function's address is passed on here; nothing
    // is built yet.
    for (const SceneEntry& scene : sceneList)
        scenes::add(scene.name, scene.build);
}
