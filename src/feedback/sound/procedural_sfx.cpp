/*
 * Synthesises the basic interface and combat sounds, each built by its own maker function and kept
 * in a LazyClip behind a getter. A maker with noise seeds its own generator, so its clip comes out
 * the same whatever was made before it. Lengths are given in samples, while the recipes work in
 * seconds.
 */
#include "feedback/sound/procedural_sfx.h"

#include "feedback/sound/synthesis.h"

using namespace synth;

namespace {

Shared<AudioClip> MakeClick()
{
    Random noise(99);
    return clipOfSamples("sfx_click", 3087, standardRate, [&](float t) {
        return decay(90, t) * (0.4f * sine(2200, t) + 0.3f * noise.signedValue());
    });
}

Shared<AudioClip> MakePickup()
{
    return clipOfSamples("sfx_pickup", 9702, standardRate, [](float t) {
        return 0.6f * decay(9, t) * sine(t < 0.11f ? 660 : 990, t);
    });
}

Shared<AudioClip> MakeDoor()
{
    Random noise(7);
    return clipOfSamples("sfx_door", 26460, standardRate, [&](float t) {
        // The 0.6 s swell spans exactly the 26,460 samples at 44,100 a second. A longer clip would
        // need a longer arch, as the half sine turns negative past its end.
        return arch(t, 0.6f) * (0.6f * sine(45, t) + 0.15f * noise.signedValue());
    });
}

Shared<AudioClip> MakeDenied()
{
    return clipOfSamples("sfx_denied", 13230, standardRate, [](float t) {
        // Two buzzes of 0.1 s with a gap of 0.05 s, then silence to the clip's end at 0.3 s.
        const bool buzzing = t < 0.1f || (t > 0.15f && t < 0.25f);
        return buzzing ? 0.25f * squareWave(160, t) : 0;
    });
}

Shared<AudioClip> MakeHurt()
{
    // The pitch heard falls at twice the written rate: at 0.18 s it is about 98 Hz, not 109.
    return clipOfSamples("sfx_hurt", 7938, standardRate,
                         [](float t) { return 0.7f * decay(20, t) * sine(120 - 60 * t, t); });
}

Shared<AudioClip> MakeEnemyDie()
{
    Random noise(55);
    return clipOfSamples("sfx_enemydie", 17640, standardRate, [&](float t) {
        // The floor is reached just as the clip ends: 180 - 350 * 0.4 = 40. It would hold the
        // value there if the clip were made longer.
        const float hz = std::max(40.0f, 180 - 350 * t);
        return decay(6, t) * (0.35f * squareWave(hz, t) + 0.2f * noise.signedValue());
    });
}

LazyClip click(MakeClick);
LazyClip pickup(MakePickup);
LazyClip door(MakeDoor);
LazyClip denied(MakeDenied);
LazyClip hurt(MakeHurt);
LazyClip enemyDie(MakeEnemyDie);

}  // namespace

Shared<AudioClip> ProceduralSfx::Click()
{
    return click();
}

Shared<AudioClip> ProceduralSfx::Pickup()
{
    return pickup();
}

Shared<AudioClip> ProceduralSfx::Door()
{
    return door();
}

Shared<AudioClip> ProceduralSfx::Denied()
{
    return denied();
}

Shared<AudioClip> ProceduralSfx::Hurt()
{
    return hurt();
}

Shared<AudioClip> ProceduralSfx::EnemyDie()
{
    return enemyDie();
}
