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

/// What a chapter that opens on the player's own walk adds beside him: the exit card, the
/// level-start hints, the shop's guns in two rows along z (`addShopGuns`), and the enemies' level
/// of detail.
void addChapterStart(level::LevelKit& kit, Vec3 shopRow, Vec3 ownShopRow);

/// The card of the hero's closing words that each chapter shows as it ends, before its summary.
void addExitCard();

/// The guns bought in the shop, each waiting on its plinth once it is bought, in two rows from
/// `shopRow` (the special guns) and `ownShopRow` (the shop's own), `step` apart, and the auditor
/// that sees each bought gun in reach as the level begins.
void addShopGuns(level::LevelKit& kit, Vec3 shopRow, Vec3 ownShopRow, Vec3 step = {0, 0, 2.4f});
