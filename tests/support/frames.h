/// Moves a test's world on, at 60 frames a second.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/frame.h"

inline constexpr float testFrameLength = 1.0f / 60.0f;

inline void runFrames(int count = 1)
{
    for (int i = 0; i < count; ++i)
        frame::step(testFrameLength);
}

/// In real time.
inline void runSeconds(float duration)
{
    runFrames(roundToInt(duration / testFrameLength));
}

/// Steps until the condition holds, for at most `limit` seconds. Returns whether it does.
bool runUntil(auto&& condition, float limit = 10)
{
    for (int left = roundToInt(limit / testFrameLength); left > 0 && !condition(); --left)
        runFrames();
    return condition();
}
