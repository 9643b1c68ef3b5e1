#include "feedback/sound/ambiyans.h"

#include "feedback/effects/effect_kit.h"
#include "feedback/sound/ses_karisimi.h"
#include "feedback/sound/synthesis.h"
#include "platform/audio/audio_source.h"

using effects::dice;
using namespace synth;

namespace {

constexpr int rate = 22'050;

/// White noise in −1..1, by xorshift.
struct Noise {
    std::uint32_t state;

    float operator()()
    {
        constexpr std::uint32_t low24 = 0xFFFFFF;
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return 2 * float(state & low24) / low24 - 1;
    }
};

Shared<AudioClip> drone(float hz, float grit)
{
    Noise noise{12345};
    OnePole lowPass{0.04f};
    return clipOfSamples("Drone", 3 * rate, rate, [&](float t) {
        const float tones = 0.7f * sine(hz, t) + 0.2f * sine(1.5f * hz, t);
        return 0.5f * (0.85f + 0.15f * sine(0.15f, t)) * (tones + grit * lowPass(noise()));
    });
}

Shared<AudioClip> creak()
{
    Noise noise{999};
    const float hz = dice().range(120, 260);
    return clipOfSamples("Gicirti", 2 * rate / 3, rate, [&](float t) {
        const float groan = std::sin(tau * hz * t + 2 * std::sin(40 * t));
        return 0.5f * decay(3, t) * ramp(t, 0.25f) * (0.5f * groan + 0.3f * noise());
    });
}

Shared<AudioClip> drip()
{
    const float hz = dice().range(600, 1100);
    return clipOfSamples("Damla", rate / 3, rate,
                         [&](float t) { return 0.6f * sine(hz, t) * decay(32, t); });
}

Shared<AudioClip> rumble()
{
    Noise noise{555};
    OnePole lowPass{0.1f};
    return clipOfSamples("Tokurti", rate, rate,
                         [&](float t) { return 0.8f * decay(5, t) * lowPass(noise()); });
}

Shared<AudioClip> randomEvent(Ambiyans::Tur tur)
{
    if (tur == Ambiyans::Tur::Hastane)
        return dice().chance(0.6f) ? drip() : creak();
    return dice().chance(0.5f) ? rumble() : creak();
}

}  // namespace

void Ambiyans::onStart()
{
    const Ref<AudioSource> bed = object()->add<AudioSource>();
    bed->loop = true;
    bed->volume = droneSes;
    bed->play(tur == Tur::Hastane ? drone(70, 0.35f) : drone(42, 0.6f));

    const Ref<AudioSource> olay = object()->add<AudioSource>();
    olay->volume = olaySes;
    // The place falls still with the game, and is heard again from where it was.
    SesKarisimi::OyunlaDurur(bed);
    SesKarisimi::OyunlaDurur(olay);
    start(PlayEvents(olay));
}

Sequence Ambiyans::PlayEvents(Ref<AudioSource> olay)
{
    while (isRunning()) {
        co_await seconds(dice().range(4, 11));
        if (olay)
            olay->playOneShot(randomEvent(tur), dice().range(0.5f, 1));
    }
}
