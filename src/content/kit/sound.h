#pragma once

#include "feedback/sound/synthesis.h"

#include <initializer_list>
#include <span>
#include <vector>

/// The sound designer's bench: raw layers, and the means to stack and treat them.
///
///     mix({{hiss({.hz = 3000, .seconds = 0.03f})},              // transient
///          {tone({.hz = {180, 50}, .seconds = 0.2f}), 0.8f}})   // body
///         .drive(2).room(0.6f, 0.2f)                            // tail
namespace sfx {

using synth::Pass;
using synth::Wave;

inline constexpr int sampleRate = 32000;

/// A stretch of mono sound. Treatments change it in place and chain.
class Sound {
public:
    Sound() = default;
    /// Silence.
    explicit Sound(float seconds);

    std::vector<float> samples;

    float seconds() const { return float(samples.size()) / sampleRate; }

    /// Mixes `other` in from the time `at`, growing to hold it.
    Sound& add(const Sound& other, float gain = 1, float at = 0);
    /// Scales so that the highest sample is `peak`.
    Sound& normalise(float peak = 1);
    /// Overdrive: 1 warms, 3 crunches, 10 fuzzes. The result peaks near 1.
    Sound& drive(float amount);
    Sound& filter(Pass pass, float hz, float q = 0.707f);
    /// Dips the level by `depth` (0..1), `hz` times a second.
    Sound& tremolo(float hz, float depth);
    /// Holds every value for as long as a converter running at `hz` would.
    Sound& crush(float hz);
    /// Adds a reverberation that dies away in `seconds`.
    Sound& room(float seconds, float wet);
    /// Ramps up over the first `in` seconds and down over the last `out`.
    Sound& fade(float in, float out);
    Sound& reverse();
    /// Folds the last `overlap` seconds into the start, so that the rest repeats seamlessly.
    Sound& loop(float overlap);
};

/// One voice of a `mix`.
struct Layer {
    Sound sound;
    float gain = 1;
    float at = 0;  ///< Seconds from the start.
};

Sound mix(std::initializer_list<Layer> layers);

/// A frequency that moves by equal musical steps: `440`, `{200, 50}` or `{200, 50, 0.03f}`.
struct Sweep {
    Sweep(float steady) : from(steady), to(steady) {}
    Sweep(float from, float to, float seconds = 0) : from(from), to(to), seconds(seconds) {}

    float from;
    float to;
    float seconds = 0;  ///< How soon `to` is reached; 0 takes the whole sound.
};

/// How far a layer's level falls between its attack and its end, in nepers.
inline constexpr float struck = 6;
inline constexpr float held = 0;

struct Tone {
    Wave wave = Wave::Sine;
    Sweep hz = 440;
    float seconds = 0.2f;
    float attack = 0.001f;
    float fall = struck;
    float vibrato = 0;  ///< Depth, as a fraction of the frequency.
    float vibratoHz = 5.5f;
};

/// A pitched layer: bodies, thumps, zaps, hums.
Sound tone(const Tone& tone);

struct Hiss {
    Pass pass = Pass::Band;
    Sweep hz = 2000;
    float q = 0.707f;
    float seconds = 0.2f;
    float attack = 0.0005f;
    float fall = struck;
    float grains = 0;  ///< Above 0: that many separate crackles a second in place of a steady hiss.
};

/// Filtered noise that peaks at 1: cracks, blasts, air, fire, gravel.
Sound hiss(const Hiss& hiss);

/// Struck metal: inharmonic partials above `hz`, the higher dying sooner.
Sound clang(float hz, float seconds);

/// A tuned bell or chime.
Sound chime(float hz, float seconds);

/// The two lowest resonances of a mouth.
struct Vowel {
    float first;
    float second;
};

namespace vowel {
inline constexpr Vowel a{730, 1090}, e{530, 1840}, i{300, 2250}, o{500, 840}, u{320, 750};
}

struct Cry {
    float hz = 110;
    float peak = 1.2f;  ///< Pitch a third of the way in, as a multiple of `hz`.
    float end = 0.7f;   ///< Pitch at the end, likewise.
    float seconds = 0.6f;
    float attack = 0.04f;
    Vowel from = vowel::a;
    Vowel to = vowel::o;
    float size = 1;       ///< Of the throat: 1 is a man's, 2 a giant's.
    float rasp = 0.5f;    ///< 0..1: how much the voice rattles and cracks.
    float breath = 0.3f;  ///< 0..1: from sung to whispered.
};

/// A voice: a buzzing throat through a moving mouth. Peaks at 1.
Sound cry(const Cry& cry);

/// Passes `sound` through a filter whose frequency moves.
Sound swept(Sound sound, Pass pass, Sweep hz, float q);

}  // namespace sfx
