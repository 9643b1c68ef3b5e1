/// What the bot's play and its warm-up lessons share: the beat it keeps, and how it finds a
/// target, a way clear of walls, the interact button and the lesson on the panel.
#pragma once

#include "tools/drive/bot.h"
#include "tools/drive/hazards.h"

#include <optional>
#include <span>

class WeaponSystem;
struct WeaponData;

namespace bot_kit {

// The bot's beats are counted in frames of a 60 Hz screen, and `beat` makes them the drive's
// frames, so that it plays in the same time at any rate.

/// Frames between taps, and between fresh grips: a control may drop a finger that it holds.
constexpr int tapPeriod = 20;
constexpr int gripPeriod = 60;
/// How near a waypoint or a mark counts as there.
constexpr float arrival = 1.3f;

/// That many frames of a 60 Hz screen in the drive's frames, at least one.
int beat(int frames);
Vec3 chestOf(const Object& enemy);
/// The chest of the nearest enemy in plain sight.
std::optional<Vec3> chooseTarget(Vec3 eye, std::span<const Ref<Object>> enemies);
/// How far the way is open from `from`, up to `range`: enemies are no walls.
float openness(Vec3 from, Vec3 direction, float range);
/// The open way that is closest to `heading`, and leads into neither lava nor a hazard.
Vec3 avoidWalls(Vec3 from, Vec3 heading, std::span<const hazards::Hazard> hazards = {});
/// Whether a gun has a shot in its magazine or its pool.
bool isLoaded(const WeaponSystem& guns, const WeaponData& gun);
/// Whether a gun has less than a magazine's rounds left in its pool, the magazine's own among them.
bool isShort(const WeaponSystem& guns, const WeaponData& gun);
/// Whether the gun in hand has.
bool isShort();
/// The interact button, the chain button that a chain post shows in its place, or a lift's
/// button to ride up.
std::optional<Vec2> findInteraction();
/// The lesson whose panel is up, read from its title ("6/13  SHOOT" in English); `None` between
/// lessons, and empty outside the warm-up.
std::optional<Lesson> shownLesson();
/// Whether hell's escape countdown is on the screen.
bool countdownShown();
/// What the line under the king of hell's bar says of his eye.
enum class HellEye { Unseen, Shielded, Open };
HellEye hellEye();
/// Where to tap the chain hook's button, while the screen shows it ready: no cooldown's sweep
/// left over it and its glyph bright.
std::optional<Vec2> readyHookButton();
/// Whether this button is the chain hook's, which shares its name with a chain post's.
bool isHookButton(const Ref<Object>& button);
/// Whether the judge of time reels with the diamond over his head: his execution is worth more
/// than the last of his health.
bool judgeReels();

}  // namespace bot_kit
