/*
 * Synthesises short effects from decaying sines and noise. Each recipe turns a time in seconds
 * into a sample, and sits in a file-level LazyClip that the public getters call. SilahSesi picks
 * among the same clips for a weapon described only by its numbers and effect. Recipes with noise
 * draw on one shared generator, so the order in which clips are made is part of how they sound.
 */
#include "feedback/sound/cila_ses.h"

#include "feedback/sound/synthesis.h"

using namespace synth;

namespace {

/// One generator serves the whole bank, so a clip's noise depends on what was made before it.
Random rnd(7);

// Each call moves the shared generator on, so a recipe that comes to draw more or fewer numbers
// changes the noise of whatever is made after it.
float Gurultu()
{
    return rnd.signedValue();
}

LazyClip tabanca([] {
    return clip("tabanca", 0.14f,
                [](float t) { return decay(55, t) * (0.5f * sine(160, t) + 0.8f * Gurultu()); });
});

LazyClip pompali([] {
    return clip("pompali", 0.3f,
                [](float t) { return decay(22, t) * (0.7f * sine(90, t) + 0.9f * Gurultu()); });
});

LazyClip patlayici([] {
    return clip("patlayici", 0.55f,
                [](float t) { return decay(9, t) * (0.9f * sine(55, t) + 0.5f * Gurultu()); });
});

// The wobble widens as the clip goes on, since the varying hertz is multiplied by t: at 0.1 s it
// adds swings of up to 400 * 140 * 0.1 = 5600 Hz to the pitch heard.
LazyClip elektrik([] {
    return clip("elektrik", 0.22f, [](float t) {
        return decay(16, t) * (0.5f * sine(900 + 400 * std::sin(140 * t), t) + 0.55f * Gurultu());
    });
});

// The thump and the noise die at rate 26 and leave the 2400 Hz ring, which dies at 5. At 0.2 s the
// thump is down to about 0.005 and the ring still stands at 0.10.
LazyClip rayli([] {
    return clip("rayli", 0.6f, [](float t) {
        return 0.9f * decay(26, t) * sine(48, t) + 0.28f * decay(5, t) * sine(2400, t) +
               0.25f * decay(26, t) * Gurultu();
    });
});

LazyClip alev([] {
    return clip("alev", 0.12f,
                [](float t) { return decay(9, t) * (0.25f * sine(120, t) + 0.75f * Gurultu()); });
});

// The pitch heard falls twice as fast as written: at 0.2 s the formula gives 1680 Hz, but the
// phase then moves at 2200 - 5200 * 0.2 = 1160 Hz.
LazyClip kriyo([] {
    return clip("kriyo", 0.2f, [](float t) {
        return decay(20, t) * (0.6f * sine(2200 - 2600 * t, t) + 0.2f * Gurultu());
    });
});

LazyClip vampir([] {
    return clip("vampir", 0.24f,
                [](float t) { return decay(30, t) * (0.85f * sine(95, t) + 0.45f * Gurultu()); });
});

LazyClip tik([] {
    return clip("tik", 0.05f, [](float t) { return 0.7f * decay(90, t) * sine(1900, t); });
});

// At 0.045 s the two tones have run 67.5 and 45 cycles, so both are at zero and the change of note
// makes no jump. Another switch time or pitch needs the same check.
LazyClip killTik([] {
    return clip("killtik", 0.1f,
                [](float t) { return 0.85f * decay(40, t) * sine(t < 0.045f ? 1500 : 1000, t); });
});

// Two beats, at 0.02 s and 0.14 s, the second at 0.7 of the first. The absolute value makes each
// one swell before its peak as well as fade after it.
LazyClip kalp([] {
    return clip("kalp", 0.22f, [](float t) {
        return sine(62, t) *
               (decay(90, std::abs(t - 0.02f)) + 0.7f * decay(90, std::abs(t - 0.14f)));
    });
});

// The ramp takes the last 5 ms down to zero. Its 0.035 is the clip's length, and the two must
// change together.
LazyClip kovanTin([] {
    return clip("kovantin", 0.035f, [](float t) {
        return decay(160, t) * ramp(0.035f - t, 0.005f) *
               (0.12f * sine(2300, t) + 0.04f * sine(3700, t) + 0.15f * Gurultu());
    });
});

// `k` is captured by value because the recipe runs after this call has returned. Variants 0 to 3
// put the thud at 85.5, 92.2, 98.8 and 105.5 Hz.
LazyClip AdimVaryanti(int k)
{
    return LazyClip([k] {
        const float perde = 0.9f + 0.07f * float(k);
        return clip(fmt::format("adim{}", k), 0.09f, [&](float t) {
            return decay(60, t) * (0.35f * Gurultu() + 0.45f * sine(95 * perde, t));
        });
    });
}

LazyClip adimlar[] = {AdimVaryanti(0), AdimVaryanti(1), AdimVaryanti(2), AdimVaryanti(3)};

}  // namespace

Shared<AudioClip> CilaSes::Tabanca()
{
    return tabanca();
}

Shared<AudioClip> CilaSes::Pompali()
{
    return pompali();
}

Shared<AudioClip> CilaSes::Patlayici()
{
    return patlayici();
}

Shared<AudioClip> CilaSes::Elektrik()
{
    return elektrik();
}

Shared<AudioClip> CilaSes::Rayli()
{
    return rayli();
}

Shared<AudioClip> CilaSes::Alev()
{
    return alev();
}

Shared<AudioClip> CilaSes::Kriyo()
{
    return kriyo();
}

Shared<AudioClip> CilaSes::Vampir()
{
    return vampir();
}

Shared<AudioClip> CilaSes::Tik()
{
    return tik();
}

Shared<AudioClip> CilaSes::KillTik()
{
    return killTik();
}

Shared<AudioClip> CilaSes::Kalp()
{
    return kalp();
}

Shared<AudioClip> CilaSes::KovanTin()
{
    return kovanTin();
}

Shared<AudioClip> CilaSes::Adim(int i)
{
    // All four are made together, so that their noise does not depend on which foot falls first.
    for (LazyClip& adim : adimlar)
        adim();
    // The remainder keeps the sign of `i`, hence the abs: -7 gives -3, then 3. Taking the
    // remainder first also keeps abs away from the lowest int, which has no positive counterpart.
    return adimlar[std::abs(i % countOf(adimlar))]();
}

// A listed effect wins over the numbers. Otherwise a blast radius wins over pellets: 8 pellets
// with radius 2 sound as patlayici, 8 with radius 0 as pompali, and 1 as tabanca.
Shared<AudioClip> CilaSes::SilahSesi(int pellets, float patlamaYaricap, OzelEfekt efekt)
{
    switch (efekt) {
    case OzelEfekt::ArcZincir: return elektrik();
    case OzelEfekt::Delici: return rayli();
    case OzelEfekt::Yakma: return alev();
    case OzelEfekt::CanCalma: return vampir();
    case OzelEfekt::Buz: return kriyo();
    default: return patlamaYaricap > 0 ? patlayici() : pellets >= 2 ? pompali() : tabanca();
    }
}
