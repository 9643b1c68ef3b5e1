/*
 * Rolls the model by a sine wave and lifts it by the wave's absolute value, twice a cycle.
 */
#include "enemies/fake_walk.h"

void FakeWalk::onCreate()
{
    startPos = object()->localPosition();
    phase = rng().range(0, 10);
}

void FakeWalk::onUpdate()
{
    const float wave = std::sin(clocks::now() * rockSpeed + phase);
    object()->setLocalPose(startPos + axis::up * (std::abs(wave) * bobAmount),
                           euler(0, 0, wave * rockAngle));
}
