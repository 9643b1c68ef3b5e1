/// What a level's way passes before one of its checkpoints. A level started again at that
/// checkpoint has been played that far: its doors and gates stand open, its bridges have fallen,
/// its keys are in the player's pocket and its enemies are gone, so that nothing behind the player
/// looks undone or calls him back.
#pragma once

#include "platform/scene/component.h"

#include <vector>

class DalgaKapisi;
class DoorAndKeySystem;
class KopruCokusu;

class KontrolNoktasiGerisi : public Component {
public:
    /// Before the doors, bridges and gates that it sets, so that they start as it leaves them.
    static constexpr int executionOrder = -50;

    Vec3 konum{0};  ///< Where the checkpoint starts the player.
    std::vector<Ref<DoorAndKeySystem>> kapilar;
    std::vector<Ref<KopruCokusu>> kopruler;
    /// Open, as the deaths of the enemies that they waited for left them.
    std::vector<Ref<DalgaKapisi>> dalgaKapilari;
    /// Taken away: the encounters with their enemies, the zones that spring ambushes, and the
    /// keys, which the player holds instead.
    std::vector<Ref<Object>> gecilenler;

    /// This scene starts at the checkpoint that all this lies behind.
    bool Gecildi() const;

private:
    void onStart() override;
};
