/*
 * Computes three sounds sample by sample from fading sines and smoothed noise. Each Sentez
 * function hands Ornekler a formula of the time in seconds, and Ornekler calls it once a sample,
 * clamps the result and stores it. The calls must run in time order, since the noise and its
 * smoothing carry state from one sample to the next. Fixed seeds make each sound come out the same
 * at every call.
 */
#include "campaign/story/zincir_sesleri.h"

#include "platform/core/math.h"

#include <cstdint>

namespace ZincirSesleri {

namespace {

/// White noise in −1..1 that every build hears alike.
class Xorshift {
public:
    explicit Xorshift(std::uint32_t tohum) : x(tohum) {}

    float operator()()
    {
        // The state must never be 0: the shifts would keep it there and each sample would be −1.
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return static_cast<float>(2.0 * x / 4'294'967'296.0 - 1);
    }

private:
    std::uint32_t x;
};

float Sinus(float hz, float t)
{
    return std::sin(tau * hz * t);
}

std::vector<float> Ornekler(int adet, auto&& ornek)
{
    std::vector<float> ornekler(adet);
    for (int n = 0; n < adet; ++n)
        ornekler[n] = std::clamp(ornek(static_cast<float>(n) / Ornekleme), -1.0f, 1.0f);
    return ornekler;
}

}  // namespace

Shared<AudioClip> SentezKopma()
{
    Xorshift gurultu(8821);
    float N = 0;
    auto ornek = [&](float t) {
        // Smoothing dulls the noise: each sample keeps 55% of the last.
        N = 0.55f * N + 0.45f * gurultu();
        const float govde =
            0.4f * Sinus(78, t) * std::exp(-4 * t) + 0.5f * Sinus(1180, t) * std::exp(-7 * t) +
            0.28f * Sinus(2360, t) * std::exp(-11 * t) + 0.35f * std::exp(-9 * t) * N;
        // Rises from silence within 1/220 s, so that it starts without a click, and reaches zero
        // at 1.3 s, where the 28,664 samples end.
        return (1 - t / 1.3f) * std::min(1.0f, 220 * t) * govde;
    };
    return AudioClip::create("ZincirKopma", Ornekler(28'664, ornek), Ornekleme);
}

Shared<AudioClip> SentezGrind()
{
    Xorshift gurultu(4471);
    float N = 0;
    auto ornek = [&](float t) {
        const float w = gurultu();
        N = 0.72f * N + 0.28f * w;
        // The sine is above 0.45 for about a third of its cycle, which gates the raw noise into 19
        // ticks a second.
        const float tik = Sinus(19, t) > 0.45f ? 0.26f : 0;
        return std::min(1.0f, 7 * t) * (1 - 0.65f * t / 1.2f) *
               (tik * w + 0.32f * Sinus(48, t) + 0.6f * N);
    };
    return AudioClip::create("ZincirKapiGrind", Ornekler(26'460, ornek), Ornekleme);
}

Shared<AudioClip> SentezKilit()
{
    auto ornek = [](float t) {
        return 0.3f * Sinus(168, t) * std::exp(-8 * t) + 0.55f * Sinus(640, t) * std::exp(-14 * t) +
               0.32f * Sinus(1490, t) * std::exp(-20 * t);
    };
    return AudioClip::create("KilitDusme", Ornekler(17'640, ornek), Ornekleme);
}

}  // namespace ZincirSesleri
