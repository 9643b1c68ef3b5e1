/// What every scene that is played in has: the player, the HUD, the managers and music.
#pragma once

#include "content/scenes/hud_template.h"
#include "feedback/sound/ambiyans.h"

#include <optional>
#include <string_view>
#include <vector>

namespace level {
class LevelKit;
}

struct PlayableSetup {
    Vec3 start{0};  ///< The player's feet.
    float startYaw = 0;
    float viewDistance = 300;
    std::string_view music;                 ///< A clip's resource path.
    std::optional<Ambiyans::Tur> ambiyans;  ///< The background bed, if the place has one.
    bool surfaceSteps = false;  ///< Whether the footsteps change with the ground underfoot.
    std::vector<int> loadout{0, 1};
    HudOptions hud{};
};

/// Adds them to the scene being built, and returns the player. The scene brings its own ground,
/// light, sky and navigation.
Ref<Object> addPlayable(const PlayableSetup& setup);

/// What every chapter of the campaign adds beside the player: the exit card, the level-start
/// hints, the guns bought in the shop waiting in two rows along z from `shopRow` (the special
/// guns) and `ownShopRow` (the shop's own), the auditor that sees each is in reach, and the
/// enemies' level of detail.
void addChapterStart(level::LevelKit& kit, Vec3 shopRow, Vec3 ownShopRow);
