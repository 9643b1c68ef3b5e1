/*
 * Computes each sound sample by sample from decaying tones and seeded noise, so a clip comes out
 * the same every time. The one-shots pass through `Klip` for level and fades, whereas the looping
 * hum skips it. The noise generators and running phases carry state from one sample to the next,
 * so the recipes depend on being evaluated in order.
 */
#include "player/gauntlet_ses.h"

#include "feedback/sound/audio_manager.h"
#include "feedback/sound/synthesis.h"

using namespace synth;

namespace {

constexpr int ornekHizi = 32000;

// Squeezes any level into -1 to 1 without a hard edge: 0.5 becomes about 0.46, and 2 about 0.96.
float SoftClip(float x)
{
    return static_cast<float>(std::tanh(double(x)));
}

/// Brings a one-shot to a common level, and fades its ends so that they do not click.
Shared<AudioClip> Klip(std::string ad, std::vector<float> d)
{
    constexpr float giris = 64;
    const int n = countOf(d);
    // At 32000 samples a second the fade-in lasts 2 ms and the fade-out at most 7.5 ms. A short
    // clip gives up only an eighth of its length: 800 samples fade over 100.
    const auto cikis = float(std::min(n / 8, 240));
    normalise(d, 0.89f);
    for (int i = 0; i < n; ++i)
        d[i] *= ramp(float(i), giris) * ramp(float(n - i), cikis);
    return AudioClip::create(std::move(ad), std::move(d), ornekHizi);
}

LazyClip yumruk([] {
    Random gurultu(41);
    const auto tarif = [&](float t) {
        const float govde = 1.1f * decay(13, t) * sine(78 - 32 * std::min(6 * t, 1.0f), t);
        const float tokat = 0.85f * decay(42, t) * gurultu.signedValue();
        const float metal = 0.2f * decay(26, t) * sine(736, t) +
                            0.13f * decay(31, t) * sine(1189, t) +
                            0.07f * decay(44, t) * sine(2417, t);
        return SoftClip(1.5f * (govde + tokat + metal));
    };
    return Klip("GauntletYumrukSes", render(9600, ornekHizi, tarif));
});

// Adds one burst of noise, 60 to about 190 samples long (2 to 6 ms), starting within the first
// 0.14 s. The bound on `bas + j` cuts off a burst that would run past the buffer. The order of the
// random draws is part of the sound.
void CitirtiEkle(std::span<float> d, Random& gurultu)
{
    const int bas = floorToInt(gurultu.value() * 0.14f * ornekHizi);
    const int boy = floorToInt(gurultu.value() * 130) + 60;
    const float genlik = gurultu.range(0.45f, 0.95f);
    for (int j = 0; j < boy && bas + j < countOf(d); ++j)
        d[bas + j] += genlik * decay(6, float(j) / float(boy)) * gurultu.signedValue();
}

LazyClip catirti([] {
    Random gurultu(97);
    auto d = render(7680, ornekHizi, [](float t) { return 0.55f * decay(22, t) * sine(96, t); });
    for (int i = 0; i < 8; ++i)
        CitirtiEkle(d, gurultu);
    // The envelope is applied before the clipping, so early bursts are driven harder than late
    // ones.
    for (int i = 0; i < countOf(d); ++i)
        d[i] = SoftClip(1.3f * decay(7, float(i) / ornekHizi) * d[i]);
    return Klip("GauntletCatirti", std::move(d));
});

LazyClip bas([] {
    float faz = 0;
    const auto tarif = [&](float t) {
        // Summing the phase keeps the wave continuous while its pitch sinks from 54 Hz towards 27.
        faz += tau * (54 - 27 * (1 - decay(5, t))) / ornekHizi;
        return decay(4.4f, t) * SoftClip(1.7f * (std::sin(faz) + 0.18f * std::sin(2 * faz)));
    };
    return Klip("GauntletBas", render(22400, ornekHizi, tarif));
});

// Each of its tones fits the loop a whole number of times, so it repeats without a seam.
LazyClip ugultu([] {
    // Must equal the length, 38400 / 32000 = 1.2 s. The tones then make 103, 138 and 69 cycles a
    // loop, and the wobble 5.
    constexpr float dongu = 1.2f;
    Random gurultu(7);
    auto d = render(38400, ornekHizi, [&](float t) {
        const float ton = 0.3f * sine(103 / dongu, t) + 0.12f * sine(115, t) +
                          0.34f * sawWave(57.5f, t) + 0.045f * gurultu.signedValue();
        return SoftClip(1.15f * (1 + 0.22f * sine(5 / dongu, t)) * ton);
    });
    normalise(d, 0.8f);
    // `Klip` would fade the ends and so leave a dip at every repeat.
    return AudioClip::create("GauntletUgultuSes", std::move(d), ornekHizi);
});

LazyClip savusturma([] {
    struct Tini {
        float genlik;
        float sonum;
        float hz;
    };
    // The tones at 1480 and 1493 Hz beat against each other 13 times a second, which makes the
    // ring shimmer. A larger `sonum` dies away sooner.
    static constexpr Tini tinilar[] = {{0.7f, 30, 140},  {0.45f, 7, 1480},  {0.25f, 6, 1493},
                                       {0.32f, 9, 2217}, {0.22f, 13, 3311}, {0.14f, 20, 4990}};
    Random gurultu(77);
    const auto tarif = [&](float t) {
        float toplam = 0.9f * decay(120, t) * gurultu.signedValue();
        for (const Tini& tini : tinilar)
            toplam += tini.genlik * decay(tini.sonum, t) * sine(tini.hz, t);
        return SoftClip(1.3f * toplam);
    };
    return Klip("SavusturmaSes", render(17600, ornekHizi, tarif));
});

LazyClip sekme([] {
    Random gurultu(13);
    float faz = 0;
    const auto tarif = [&](float t) {
        // The pitch falls from 2900 to 2000 Hz over 0.18 s, which is the clip's length, 5760 /
        // 32000; change both together. The phase must not be wrapped at a full turn, because 1.51
        // times it would then jump.
        faz += tau * (2900 - 900 * t / 0.18f) / ornekHizi;
        const float islik =
            0.5f * decay(28, t) * std::sin(faz) + 0.25f * decay(40, t) * std::sin(1.51f * faz);
        return SoftClip(1.2f * (islik + 0.6f * decay(200, t) * gurultu.signedValue()));
    };
    return Klip("SekmeSes", render(5760, ornekHizi, tarif));
});

}  // namespace

Shared<AudioClip> GauntletSes::Yumruk()
{
    return yumruk();
}

Shared<AudioClip> GauntletSes::Catirti()
{
    return catirti();
}

Shared<AudioClip> GauntletSes::Bas()
{
    return bas();
}

Shared<AudioClip> GauntletSes::Ugultu()
{
    return ugultu();
}

Shared<AudioClip> GauntletSes::Savusturma()
{
    return savusturma();
}

Shared<AudioClip> GauntletSes::Sekme()
{
    return sekme();
}

void GauntletSes::Cal(const Shared<AudioClip>& klip, float ses, float pitchVar)
{
    if (const Ref<AudioManager> yonetici = AudioManager::Instance())
        yonetici->Play(klip, ses, pitchVar);
}

Ref<AudioSource> GauntletSes::UgultuKur(Ref<Object> parent)
{
    const Ref<AudioSource> kaynak = Object::create("GauntletUgultu", parent)->add<AudioSource>();
    kaynak->loop = true;
    // Silenced before it plays, so the hum cannot be heard until the caller raises it.
    kaynak->volume = 0;
    kaynak->play(Ugultu());
    return kaynak;
}
