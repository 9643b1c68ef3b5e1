/// Rules that the player's controls and moves have in common.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/utility.h"

#include <string_view>

class AudioClip;
class AudioManager;
class Collider;
class HealthSystem;
class PlayerController;
enum class StilKaynak;

namespace player_rules {

inline constexpr std::string_view tag = "Player";

/// While true, every touch control lets go of its finger and takes no new one.
bool controlsSuspended();
/// Whether time stands still or a screen holds it.
bool isPaused();
/// False while the game is paused, or the player is dead or held by a script.
bool canAct(Ref<PlayerController> body, Ref<HealthSystem> health);

/// Whether this is the player's own collider.
bool isPlayer(const Collider& collider);
/// The living enemy that a collider belongs to, if any.
Ref<HealthSystem> livingEnemyOf(const Collider& collider);

/// Scaled damage, which is rounded and never less than 1.
inline int scaleDamage(float damage, float factor)
{
    return std::max(1, roundToInt(damage * factor));
}

/// A blow of the fist or the feet.
struct Blow {
    std::string_view name;  ///< Untranslated, for a run's statistics.
    StilKaynak source;
    float damage = 0;
    float share = 1;  ///< How much of the damage reaches this target.
    Vec3 push{0};
    float weight = 0;
};

/// Breaks the target's shield and deals the blow, with a run's damage bonus.
void strike(Ref<HealthSystem> target, const Blow& blow);

/// Plays one of the scene's authored clips: `playClip(&AudioManager::axeSwing, 0.4f)`.
void playClip(Shared<AudioClip> AudioManager::* clip, float volume);

}  // namespace player_rules
