/// Parry: the gauntlet sends back an enemy shot that is close ahead, and otherwise punches.
/// `UltraHareket` adds it to the player.
#pragma once

#include "platform/scene/component.h"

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
};
