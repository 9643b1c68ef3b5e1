/*
 * Turns short formulas into looping noises and plays one from a place in the world. On creation
 * the component asks for the clip of its kind: one that is still in use is shared, otherwise the
 * recipe is run over the clip's length and both ends are faded. Some recipes keep filter state or
 * draw random numbers, so they count on being called sample after sample in order of time.
 */
#include "feedback/sound/ambiyans_kaynagi.h"

#include "feedback/effects/effect_kit.h"
#include "feedback/sound/ses_karisimi.h"
#include "feedback/sound/synthesis.h"
#include "platform/audio/audio_source.h"

#include <array>

using namespace synth;

namespace {

/// The share of a loop that fades at each end.
constexpr float seamFade = 0.03f;

/// The recipes, and the state that one of them keeps from sample to sample.
struct Noises {
    Random random;
    // Two smoothing filters in a row: `a` follows the raw hiss and `b` follows `a`, which leaves a
    // low rumble.
    float a = 0;
    float b = 0;

    float hiss() { return random.value() - 0.5f; }

    float generator(float t)
    {
        const float hum = 0.5f * sine(50, t) + 0.22f * sine(100, t) + 0.1f * sine(150, t);
        return (1 + 0.12f * sine(2, t)) * hum + 0.05f * hiss();
    }

    float lamp(float t)
    {
        return 0.3f * sine(120, t) + 0.12f * sine(240, t) +
               (random.chance(0.0009f) ? 1.6f * hiss() : 0);
    }

    float drip(float t)
    {
        // Time enters the phase twice, as 900t - 1400t², so the pitch falls at twice the slope
        // written: from 900 Hz to 200 Hz at 0.25 s. The period of 1.5 s fits twice into the 3 s
        // clip.
        const float since = repeat(t, 1.5f);
        return since < 0.25f ? 0.7f * decay(26, since) * sine(900 - 1400 * since, since) : 0;
    }

    float ventilation(float t)
    {
        a = lerp(a, 2 * hiss(), 0.055f);
        b = lerp(b, a, 0.055f);
        return 1.9f * b + 0.1f * sine(28, t) + 0.04f * sine(56, t);
    }

    float monitor(float t)
    {
        const float since = fraction(t);
        return since < 0.09f ? 0.5f * sine(880, t) * decay(22, since) * clamp01(40 * since) : 0;
    }

    float moan(float t)
    {
        const float voice =
            0.32f * std::sin(tau * 82 * t + 2.4f * sine(0.4f, t)) + 0.18f * sine(41, t);
        return (0.7f + 0.275f * sine(0.25f, t)) * voice + 0.03f * hiss();
    }

    float lava(float t)
    {
        float boil =
            0.3f * sine(34, t) + 0.22f * std::sin(tau * 23 * t + sine(0.3f, t)) + 0.1f * hiss();
        // A bubble lasts one sample. The random value is an age within its life, not time that
        // passes, and sets both the level and the pitch of that single click.
        if (random.chance(0.0006f)) {
            const float bubble = 0.14f * random.value();
            boil += 0.55f * decay(30, bubble) * sine(180 + 900 * bubble, t);
        }
        return (0.85f + 0.15f * sine(0.17f, t)) * boil;
    }

    float wind(float t)
    {
        a = lerp(a, 2 * hiss(), 0.045f);
        b = lerp(b, a, 0.07f);
        const float gust = lerp(0.45f, 1, 0.5f + 0.5f * sine(0.13f, t));
        return gust * (0.05f * sine(61, t) + 2.6f * b + 0.02f * sine(128, t));
    }

    float chains(float t)
    {
        float sample = 0.04f * sine(46, t);
        if (random.chance(0.0014f))
            sample += decay(4, random.value()) *
                      (0.32f * sine(1450, t) + 0.18f * sine(2180, t) + 0.09f * sine(3600, t));
        return sample;
    }

    float fire(float t)
    {
        a = lerp(a, 2 * hiss(), 0.08f);
        float sample = 0.07f * sine(88, t) + 0.42f * a;
        if (random.chance(0.0035f)) {
            const float crackle = 0.85f * decay(4.05f, random.value());
            sample += crackle * 2 * hiss();
        }
        return sample;
    }

    /// A clapper beating a bell eighteen times a second, in bursts with a breath between.
    float alarmBell(float t)
    {
        // Bursts of 2.4 s in every 3 s fit the 6 s clip twice, so the loop closes on a pause.
        const float burst = repeat(t, 3) < 2.4f ? 1.0f : 0.0f;
        const float strike = decay(30, fraction(t * 18));
        const float ring = 0.5f * sine(1180, t) + 0.25f * sine(2950, t) + 0.1f * sine(4400, t);
        return burst * (0.25f + 0.75f * strike) * ring;
    }

    float hum(float t)
    {
        return (0.7f + 0.3f * sine(0.08f, t)) * (0.34f * sine(29, t) + 0.3f * sine(31.5f, t) +
                                                 0.11f * sine(58, t) + 0.16f * sine(14.5f, t));
    }
};

struct Kind {
    std::string_view name;
    float seconds;
    float (Noises::*recipe)(float);
};

/// In the order of `Tip`.
constexpr std::array<Kind, 12> kinds{{
    {"Jenerator", 2.5f, &Noises::generator},
    {"Floresan", 2.5f, &Noises::lamp},
    {"Damla", 3, &Noises::drip},
    {"Havalandirma", 2.5f, &Noises::ventilation},
    {"Monitor", 2, &Noises::monitor},
    {"UzakInleme", 2.5f, &Noises::moan},
    {"LavKaynamasi", 6, &Noises::lava},
    {"CehennemRuzgari", 6, &Noises::wind},
    {"ZincirSalinimi", 6, &Noises::chains},
    {"AtesCitirtisi", 6, &Noises::fire},
    {"DerinUgultu", 6, &Noises::hum},
    {"AlarmZili", 6, &Noises::alarmBell},
}};

/// The sources of one kind share a clip, for as long as there are any.
Shared<AudioClip> clipOf(int index)
{
    // Weak references, so that this table does not itself keep a clip in memory. Once the last
    // holder is gone, `lock` fails and the clip is made again.
    static std::array<std::weak_ptr<AudioClip>, kinds.size()> inUse;
    if (const Shared<AudioClip> shared = inUse[index].lock())
        return shared;
    const Kind& kind = kinds[index];
    // Seeded by the kind alone, so a clip that is made again gets the same noise.
    Noises noises{Random(7919 * index)};
    const Shared<AudioClip> made =
        clip(fmt::format("Amb_{}", kind.name), kind.seconds, [&](float t) {
            // The distance to the nearer end drives the fade, which takes 0.075 s at each end of a
            // 2.5 s clip. Without it, a recipe that does not end where it began would click at the
            // seam.
            return (noises.*kind.recipe)(t)*ramp(std::min(t, kind.seconds - t),
                                                 seamFade * kind.seconds);
        });
    inUse[index] = made;
    return made;
}

}  // namespace

void AmbiyansKaynagi::onCreate()
{
    const Ref<AudioSource> source = object()->getOrAdd<AudioSource>();
    // The enumerator is the index into `kinds`, so a new one needs its entry at the same position.
    source->clip = clipOf(static_cast<int>(tip));
    source->loop = true;
    source->makeSpatial(1.5f, menzil);
    source->volume = ses;
    source->priority = 200;
    // Sources that share a clip would otherwise start in step and sound like one.
    source->setTime(effects::dice().range(0, source->clip->length()));
    source->play();
    SesKarisimi::OyunlaDurur(source);
}
