/// Acid spitter: lobs a drop at the player's chest, which bursts and leaves a burning puddle.
#pragma once

#include "platform/scene/component.h"

class EnemyAI;

class AsitTukuren : public Component {
public:
    float minMenzil = 5;  ///< It spits from between these two distances.
    float maxMenzil = 15;
    float cooldown = 4.5f;
    int direktHasar = 8;  ///< The damage of a drop that lands near the player.

private:
    void onStart() override;
    void onUpdate() override;

    Ref<EnemyAI> ai;
    Ref<Object> player;
    float sonZaman = 0;  ///< The time of the last spit.
};
