#include "platform/scene/scenes.h"

#include "platform/core/heap.h"
#include "platform/scene/clocks.h"
#include "platform/scene/detail/life_cycle.h"
#include "platform/scene/detail/sequence_runner.h"

#include <utility>

namespace {

constexpr int none = -1;

struct Scene {
    std::string name;
    std::function<void()> build;
};

struct SceneList {
    std::vector<Scene> scenes;  ///< The listed ones first, then the unlisted.
    int listed = 0;
    std::string currentName;
    int current = none;
    int pending = none;
    int firstFrame = 0;  ///< The frame that the current scene was loaded on.
    int loads = 0;       ///< Scenes loaded since the launch.
};

SceneList& list()
{
    return immortal<SceneList>();
}

std::vector<scenes::Hook>& platformResets()
{
    return immortal<std::vector<scenes::Hook>>();
}

int indexOf(std::string_view name)
{
    const std::vector<Scene>& scenes = list().scenes;
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    return found == scenes.end() ? none : static_cast<int>(found - scenes.begin());
}

/// Listed or not.
bool isKnown(int index)
{
    return index >= 0 && index < countOf(list().scenes);
}

void leaveScene()
{
    detail::LifeCycle::instance().destroyRoots(/*persistentToo=*/false);
    if (list().current != none)
        scenes::unloaded.raise(list().currentName);
}

/// Everything up to, but not including, the new scene's starts.
void enterScene(int index)
{
    const Scene scene = list().scenes[index];
    list().current = index;
    list().currentName = scene.name;
    const clocks::Restart taken = clocks::restart();
    detail::LifeCycle::instance().rebase(taken);
    detail::SequenceRunner::instance().rebase(taken);
    list().firstFrame = clocks::frame();
    ++list().loads;
    for (const scenes::Hook reset : platformResets())
        reset();
    scenes::resetting.raise();
    detail::LifeCycle::instance().buildQuietly(scene.build);
    scenes::loaded.raise(scene.name);
    // Building a scene makes and drops much on the way; the heap would keep the pages for later,
    // and the system would count them as the game's all through the scene.
    heap::handBack();
}

void runHooks(std::span<const scenes::Hook> hooks)
{
    for (const scenes::Hook hook : hooks)
        contain("A start-up hook", hook);
}

}  // namespace

namespace scenes {

void add(std::string name, std::function<void()> build)
{
    SceneList& scenes = list();
    scenes.scenes.insert(scenes.scenes.begin() + scenes.listed,
                         {.name = std::move(name), .build = std::move(build)});
    for (int* index : {&scenes.current, &scenes.pending}) {
        if (*index >= scenes.listed)
            ++*index;
    }
    ++scenes.listed;
}

void resetWithEachScene(Hook reset)
{
    platformResets().push_back(reset);
}

void addUnlisted(std::string name, std::function<void()> build)
{
    list().scenes.push_back({.name = std::move(name), .build = std::move(build)});
}

void clear()
{
    // What counts by scene or by frame in it starts again, as it does after a load.
    const int loads = list().loads;
    list() = {};
    list().loads = loads + 1;
    list().firstFrame = clocks::frame();
}

int count()
{
    return list().listed;
}

bool exists(std::string_view name)
{
    return indexOf(name) != none;
}

const std::string& currentName()
{
    return list().currentName;
}

void followLoads(void (*listener)(const std::string&))
{
    loaded.subscribe(listener);
    listener(currentName());
}

int currentIndex()
{
    return list().current;
}

int frame()
{
    return clocks::frame() - list().firstFrame;
}

int Counter::next()
{
    if (std::exchange(scene_, list().loads) != list().loads)
        count_ = 0;
    return count_++;
}

bool load(std::string_view name)
{
    if (exists(name))
        return load(indexOf(name));
    logWarning("There is no scene named \"{}\".", name);
    return false;
}

bool load(int index)
{
    if (!isKnown(index)) {
        logWarning("There is no scene number {}.", index);
        return false;
    }
    list().pending = index;
    return true;
}

bool isLoadPending()
{
    return list().pending != none;
}

void finishPendingLoad()
{
    if (!isLoadPending())
        return;
    const int index = std::exchange(list().pending, none);
    leaveScene();
    // The old scene's memory goes before the new scene takes its own, so that the two never
    // have to fit in memory together and the next run finds the space the last one left.
    detail::LifeCycle::instance().freeDestroyed();
    enterScene(index);
    detail::LifeCycle::instance().runStarts();
}

void startUp(const StartUpHooks& hooks)
{
    runHooks(hooks.registration);
    runHooks(hooks.beforeFirstScene);
    if (count() > 0)
        enterScene(0);
    runHooks(hooks.afterFirstScene);
    detail::LifeCycle::instance().runStarts();
}

void shutDown()
{
    unloaded.clear();
    resetting.clear();
    loaded.clear();
}

}  // namespace scenes
