/// The way through a level, as its author means it to be walked. The drive tool's bot follows it.
#pragma once

#include "platform/scene/component.h"

class Route : public Component {
public:
    enum class Act {
        Walk,
        Jump,      ///< Jumps on the way to this waypoint, and dashes if it is far.
        Interact,  ///< Faces the waypoint and presses the interact button until `done`.
        Fight,     ///< Stays and fights until `done`, or until no enemy is awake.
    };

    struct Waypoint {
        Vec3 position{0};
        Act act = Act::Walk;
        std::function<bool()> done{};
    };

    std::vector<Waypoint> waypoints;

    /// The routes now live, kept so that the bot need not search the scene for one every frame.
    static inline std::vector<Ref<Route>> active;

private:
    void onEnable() override { active.emplace_back(this); }
    void onDisable() override { std::erase(active, this); }
};
