/*
 * Forgets the folders of bosses that play has moved past. A handler that follows scene loads
 * checks each boss in the table against `previousBuilt`, the one piece of state kept between
 * loads, and then moves that mark on.
 */
#include "content/bosses/boss_folders.h"

#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"

#include <initializer_list>
#include <string_view>

namespace {

/// A boss: the template that a scene loads to place him, and the folders that only he uses.
struct BossFolders {
    std::string_view boss;
    // The list does not own its strings' array; that array lives as long as the table, which is
    // initialised in place.
    std::initializer_list<std::string_view> folders;
};

const BossFolders table[] = {
    {.boss = "Bosses/IronMaw_InfernalGoz",
     .folders = {"Bosses/IronMaw_InfernalGoz", "Bosses/InfernalGoz/"}},
    {.boss = "Bosses/Mutant", .folders = {"Bosses/Mutant", "Ses/Boss/Mutant/"}},
    {.boss = "Bosses/Zefran", .folders = {"Bosses/Zefran", "Ses/Duello/"}},
    {.boss = "Bosses/IskeletKral",
     .folders = {"Bosses/IskeletKral", "Ses/IskeletKral/", "Muzik/IskeletKral"}},
    {.boss = "Bosses/KralCehennem",
     .folders = {"Bosses/KralCehennem", "Ses/KralCehennem/", "Muzik/KralCehennem"}},
    {.boss = "Bosses/Rumetadra",
     .folders = {"Bosses/Rumetadra", "Ses/Rumetadra/", "Muzik/Rumetadra"}},
};

/// When the scene before this one had been built.
resources::Since previousBuilt = 0;

void forgetBossesLeftBehind(const std::string&)
{
    for (const BossFolders& boss : table) {
        // A boss loaded while scene A is built is kept at the end of that build, and let go after
        // scene B's unless something has loaded him since.
        if (resources::loadedSince<Object>(boss.boss, previousBuilt))
            continue;
        for (const std::string_view folder : boss.folders)
            resources::forgetEverythingUnder(folder);
    }
    // Moved only after the loop, so that all bosses are judged by the same mark.
    previousBuilt = resources::now();
}

}  // namespace

void bosses::forgetThoseLeftBehind()
{
    scenes::followLoads(forgetBossesLeftBehind);
}
