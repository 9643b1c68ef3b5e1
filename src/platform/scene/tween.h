/// Tweens: sequences that call `step(t)` once a frame while t rises to 1.
///
/// Each frame adds its own length before the step, so the first step runs at once, a little above
/// 0, and the last has t = 1 exactly. The tween ends in the frame after its last step.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/clocks.h"
#include "platform/scene/sequence.h"

template <class Step>
Sequence tweenBy(float (*frameLength)(), float duration, Step step)
{
    float elapsed = 0;
    do {
        elapsed += frameLength();
        step(elapsed >= duration ? 1.0f : elapsed / duration);
        co_await nextFrame();
    } while (elapsed < duration);
}

template <class Step>
Sequence tween(float duration, Step step)
{
    return tweenBy(clocks::delta, duration, std::move(step));
}

/// A tween in real time, which goes on during pauses and slow motion.
template <class Step>
Sequence realTween(float duration, Step step)
{
    return tweenBy(clocks::realDelta, duration, std::move(step));
}

/// Curves from (0, 0) to (1, 1).
namespace ease {

constexpr float in(float t)
{
    return t * t;
}

constexpr float out(float t)
{
    return 1 - in(1 - t);
}

constexpr float inCubic(float t)
{
    return t * t * t;
}

constexpr float outCubic(float t)
{
    return 1 - inCubic(1 - t);
}

/// 3t² − 2t³, with t clamped.
constexpr float smooth(float t)
{
    return smoothLerp(0, 1, t);
}

}  // namespace ease
