/// Parry: the gauntlet sends back an enemy shot that is close ahead, and otherwise punches.
/// `UltraHareket` adds it to the player.
#pragma once

#include "platform/scene/component.h"

#include <optional>

class FinisherSystem;
class HealthSystem;
class PlayerController;
class Projectile;

class Savusturma : public Component {
public:
    /// Raised by each parry.
    static inline Event<> Savusturuldu;
    /// Raised when a punch lands on a living enemy.
    static inline Event<> Yumruklandi;

    /// The press of the button. Ignored during the cooldown.
    void Vur();
    /// False while the game is paused, or the player is dead or held by a script.
    bool Oynanabilir() const;
    /// Where a shot parried at `kaynak` goes: to the enemy nearest the centre of view, or ahead.
    static Vec3 NisanYonu(Ref<Object> cam, Vec3 kaynak);

private:
    void onCreate() override;
    void onStart() override;

    Sequence CreateButton();
    void Parry(Projectile& shot, Ref<Object> cam);
    void Punch(Ref<Object> cam);
    void Jab(std::optional<Vec3> target);

    Ref<PlayerController> pc;
    Ref<HealthSystem> hs;
    Ref<FinisherSystem> fs;
    float sonraki = 0;  ///< When the cooldown ends.
};
