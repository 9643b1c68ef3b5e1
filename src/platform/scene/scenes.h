/// The list of scenes, and the loading of one in place of another.
#pragma once

#include "platform/core/event.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace scenes {

/// Appends a scene to the list, ahead of any unlisted one. `build` creates and wires its objects;
/// no callback runs until it has returned.
void add(std::string name, std::function<void()> build);
/// Appends a scene that only its name loads. It stays out of `count`, so that no rule that walks
/// the list by number, such as "the scene after this one", ever reaches it.
void addUnlisted(std::string name, std::function<void()> build);

/// Empties the list and forgets the current scene, as a new launch finds them: for a host that
/// starts the game again in the same process, once every object is gone.
void clear();

/// The scenes added by `add`.
int count();
bool exists(std::string_view name);
/// Empty and −1 before the first load.
const std::string& currentName();
int currentIndex();

/// Frames begun since the current scene was loaded: what runs every so many frames counts these,
/// so that it keeps the same beat however long an earlier scene lasted.
int frame();

/// Counts 0, 1, 2 and on, afresh in each scene: for what takes turns in the order that a scene
/// makes its things, so that the turns never depend on how many an earlier scene made.
class Counter {
public:
    int next();

private:
    int scene_ = -1;  ///< The load that the count belongs to.
    int count_ = 0;
};

/// Asks for a load at the end of the frame; the last request wins, and the current scene may be
/// loaded again. For a scene that is not there it logs a warning and returns false.
bool load(std::string_view name);
bool load(int index);
bool isLoadPending();
/// Carries out the pending request now. The frame loop calls this; game code never does.
void finishPendingLoad();

using Hook = void (*)();

/// For the platform's own state that belongs to a scene, such as fog and sky: `reset` runs as each
/// scene is built, before `resetting`, for as long as the process lasts. The events' listeners
/// last only for a launch.
void resetWithEachScene(Hook reset);

/// With the old scene's name, once its objects are gone.
inline Event<const std::string&> unloaded;
/// After `unloaded` and the platform's own resets, before the new scene is built.
inline Event<> resetting;
/// With the new scene's name, after every `onCreate` and `onEnable` and before any `onStart`.
inline Event<const std::string&> loaded;
/// Subscribes the function to `loaded` and calls it at once with the current scene's name, so that
/// it sees every scene, the one already there included.
void followLoads(void (*listener)(const std::string&));

/// What runs once per launch, in three phases.
struct StartUpHooks {
    std::span<const Hook> registration{};
    std::span<const Hook> beforeFirstScene{};
    /// After the first scene's `loaded` event and before its starts.
    std::span<const Hook> afterFirstScene{};
};

/// Runs the hooks round the loading of scene 0, if there is one.
void startUp(const StartUpHooks& hooks);
/// Takes back every listener of `unloaded`, `resetting` and `loaded`: for a host that starts the
/// game again in the same process, so that each launch hears only what its own hooks subscribe.
void shutDown();

}  // namespace scenes
