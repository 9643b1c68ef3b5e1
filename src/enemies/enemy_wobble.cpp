/*
 * Moves and scales the object by one sine wave, measured from its starting pose, with a random
 * phase of its own.
 */
#include "enemies/enemy_wobble.h"

void EnemyWobble::onCreate()
{
    startLocalPos = object()->localPosition();
    startScale = object()->localScale();
    phase = rng().range(0, 10);
}

void EnemyWobble::onUpdate()
{
    const float wave = std::sin(clocks::now() * bobSpeed + phase);
    object()->setLocalPosition(startLocalPos + axis::up * (wave * bobAmount));
    object()->setLocalScale(startScale * (1 + wave * pulseAmount));
}
