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

/// The wind down empty streets: noise low in pitch that gusts and falls, with a faint moan where
/// it crosses a corner, over the hum of a city whose traffic has stopped.
Shared<AudioClip> streetWind()
{
    Noise noise{4242};
    OnePole lowPass{0.03f};
    OnePole slower{0.2f};
    return clipOfSamples("Drone", 4 * rate, rate, [&](float t) {
        const float gust = 0.55f + 0.45f * sine(0.25f, t) * sine(0.5f, t);
        const float air = slower(lowPass(noise()) * 6);
        const float moan = 0.08f * std::sin(tau * 180 * t + 3 * sine(0.5f, t)) * gust;
        return 0.5f * (gust * air + moan + 0.12f * sine(55, t));
    });
}

/// A siren far off: a wail that rises and falls twice, its tail ringing between the walls.
Shared<AudioClip> siren()
{
    const float low = dice().range(520, 640);
    return clipOfSamples("Siren", 3 * rate, rate, [&](float t) {
        // The pitch swings from `low` to half as high again and back every 1.4 s.
        const float phase =
            tau * (low * t + 0.55f * low * (t / 2 - 1.4f / tau / 2 * std::sin(tau * t / 1.4f)));
        const float tone = 0.6f * std::sin(phase) + 0.2f * std::sin(2 * phase);
        return 0.4f * ramp(t, 0.4f) * ramp(3 - t, 0.8f) * tone;
    });
}

/// A car's alarm: a two-tone honk that repeats, cut off after a few.
Shared<AudioClip> carAlarm()
{
    const float hz = dice().range(700, 900);
    return clipOfSamples("ArabaAlarmi", 2 * rate, rate, [&](float t) {
        const float beat = fraction(t * 3);
        const float pitch = int(t * 3) % 2 ? hz : hz * 0.75f;
        const float on = beat < 0.6f ? ramp(beat, 0.02f) * ramp(0.6f - beat, 0.02f) : 0;
        const float square = std::sin(tau * pitch * t) > 0 ? 0.5f : -0.5f;
        return 0.35f * on * (0.6f * square + 0.4f * std::sin(tau * 2 * pitch * t));
    });
}

Shared<AudioClip> randomEvent(Ambiyans::Tur tur)
{
    if (tur == Ambiyans::Tur::Hastane)
        return dice().chance(0.6f) ? drip() : creak();
    if (tur == Ambiyans::Tur::Sehir) {
        const float pick = dice().value();
        return pick < 0.45f ? siren() : pick < 0.75f ? carAlarm() : rumble();
    }
    return dice().chance(0.5f) ? rumble() : creak();
}

Shared<AudioClip> bedOf(Ambiyans::Tur tur)
{
    switch (tur) {
    case Ambiyans::Tur::Hastane: return drone(70, 0.35f);
    case Ambiyans::Tur::Cehennem: return drone(42, 0.6f);
    case Ambiyans::Tur::Sehir: return streetWind();
    }
    return drone(42, 0.6f);
}

}  // namespace

void Ambiyans::onStart()
{
    const Ref<AudioSource> bed = object()->add<AudioSource>();
    bed->loop = true;
    bed->volume = droneSes;
    bed->play(bedOf(tur));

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
