/// What every scene that is played in has: the player, his HUD and the managers.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <string_view>
#include <vector>

class Object;

enum class PlayMode { Tutorial, Chapter, Endless };

struct PlayableSetup {
    PlayMode mode = PlayMode::Chapter;
    Vec3 start{0};  ///< The player's feet.
    float startYaw = 0;
    /// The square that the minimap shows: its least x and z, and its side.
    Vec2 mapMin{-25, -25};
    float mapSize = 50;
    float viewDistance = 300;
    std::string_view music;  ///< A clip's resource path.
    std::vector<int> loadout{0, 1};
    int secrets = 0;
};

/// Adds them to the scene being built, and returns the player. The scene brings its own ground,
/// light, sky and navigation.
Ref<Object> addPlayable(const PlayableSetup& setup);
