/// Wake zone: the enemies under it sleep until the player comes near one of them, one of them is
/// hurt, or a script wakes the zone; then they wake one after another. Stretcher zombies and lying
/// ambushers under it keep their own sleep and are left alone.
#pragma once

#include "platform/scene/component.h"

class EnemyAI;

class BolgeUyandirici : public Component {
public:
    float yaricap = 10;            ///< Horizontal reach from the player to any sleeper.
    float uyanmaGecikmesi = 0.2f;  ///< Seconds between two enemies waking.
    bool hasarlaUyan = true;
    /// A zone whose radius is at most this wakes only by script or damage.
    float olayEsigi = 1;

    /// Wakes the zone now, wherever the player is; once.
    void ZorlaUyandir();
    /// Switches its enemies' brains off and halts their agents.
    void Uyut();
    bool Uyandi() const { return uyandi; }

    /// The player must be within this much of a sleeper's height to wake it by distance.
    static constexpr float YukseklikPayi = 3;

private:
    void onStart() override;
    void onUpdate() override;

    /// Enemies switch their own brains on as they start: for a while, keep switching them off.
    void UyumayaZorla();
    bool OyuncuYakinda() const;
    Sequence SiraliUyandir();

    std::vector<Ref<EnemyAI>> zombiler;
    Ref<Object> player;
    bool uyandi = false;
    float kontrolSayaci = 0;
    float acilisSayaci = 0;
};
