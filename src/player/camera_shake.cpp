/*
 * Moves the player's camera in two independent ways: a shake offsets its local position around
 * `basePos`, and a kick turns its local rotation by a spring. `Shake` and `AtesKick` only set
 * state, which `onLateUpdate` plays out.
 */
#include "player/camera_shake.h"

#include "feedback/titresim.h"
#include "platform/core/noise.h"

namespace {

struct Pulse {
    float fromMagnitude;
    int milliseconds;
    int strength;
};

/// The strongest first.
constexpr Pulse pulses[] = {
    {.fromMagnitude = 0.7f, .milliseconds = 55, .strength = 255},
    {.fromMagnitude = 0.38f, .milliseconds = 30, .strength = 185},
    {.fromMagnitude = 0.18f, .milliseconds = 18, .strength = 120},
    {.fromMagnitude = 0.08f, .milliseconds = 10, .strength = 70},
};

constexpr float pulseGap = 0.06f;
constexpr float noiseRate = 34;
constexpr float kickImpulse = 1.9f;
constexpr float fastestKick = 70;  ///< Degrees a second.

clocks::Moment sonHaptik{-infinity};

}  // namespace

void CameraShake::onCreate()
{
    Instance = this;
    TabaniTazele();
}

void CameraShake::Shake(float duration, float mag)
{
    // The rest position is read only when no shake runs, since otherwise it would include the
    // shake's offset.
    if (timer <= 0)
        TabaniTazele();
    else if (RemainingStrength() > mag)
        return;
    HaptikEslestir(mag);
    timer = duration;
    magnitude = mag;
    // Keeps the division in `RemainingStrength` valid for a duration of 0.
    toplamSure = std::max(duration, 0.0001f);
}

void CameraShake::TabaniTazele()
{
    basePos = object()->localPosition();
    bazParent = object()->parent();
}

void CameraShake::AtesKick(float derece)
{
    // Each degree adds 15 * 1.9 = 28.5 of speed, so 2 degrees give 57, while 3 would give 85.5 and
    // are held to 70.
    kick.velocity = std::min(kick.velocity + derece * kick.frequency * kickImpulse, fastestKick);
}

Vec3 CameraShake::KicksizIleri(Ref<Object> cam) const
{
    return cam->rotation() * inverse(sonKick) * axis::forward;
}

void CameraShake::HaptikEslestir(float mag)
{
    // The table's order makes the first match the strongest: 0.5 gives 30 ms at 185.
    const auto pulse =
        std::ranges::find_if(pulses, [mag](const Pulse& it) { return mag >= it.fromMagnitude; });
    if (pulse == std::end(pulses) || clocks::realNow() - sonHaptik < pulseGap)
        return;
    sonHaptik = clocks::realNow();
    Titresim::Titret(pulse->milliseconds, pulse->strength);
}

void CameraShake::onLateUpdate()
{
    // Under a new parent the old rest position and kick mean nothing, so both are dropped.
    if (object()->parent() != bazParent) {
        TabaniTazele();
        timer = 0;
        kick.Reset();
        sonKick = Quat();
        return;
    }
    StepKick();
    if (timer > 0)
        StepShake();
}

float CameraShake::RemainingStrength() const
{
    // Fades with the square: halfway through, a shake of 0.6 is down to 0.15.
    return square(clamp01(timer / toplamSure)) * magnitude;
}

void CameraShake::StepKick()
{
    kick.Step(std::min(clocks::delta(), DampedSpring::longestStep));
    const Quat previous = std::exchange(sonKick, aroundAxis(-kick.value, axis::right));
    // Takes out the last kick and puts in the new one, leaving the rest of the rotation alone.
    object()->rotateLocal(inverse(previous) * sonKick);
}

void CameraShake::StepShake()
{
    // In the last step the timer falls to 0 or below, the strength becomes 0 and the camera lands
    // exactly on `basePos`.
    timer -= clocks::delta();
    const float t = clocks::realNow() * noiseRate;
    const Vec2 noise = (Vec2(perlinNoise(t, 0.31f), perlinNoise(0.77f, t)) - 0.5f) * 2.0f;
    object()->setLocalPosition(basePos + Vec3(noise * RemainingStrength(), 0));
}
