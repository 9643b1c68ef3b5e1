/*
 * Builds three sound clips from formulas, one sample at a time, and holds each in a file-level
 * handle that its getter fills when empty. A getter hands Uret a function of time in seconds, and
 * Uret turns it into a clip. The crackle and the door also mix in noise from one seeded generator,
 * so each noisy clip moves that stream on.
 */
#include "campaign/chapter1_2/alarm_ses.h"

#include "platform/core/math.h"
#include "platform/core/random.h"

#include <cmath>

namespace {

constexpr int GurultuTohumu = 44;

Random& rnd()
{
    static Random akis(GurultuTohumu);
    return akis;
}

Shared<AudioClip> elektrik;
Shared<AudioClip> siren;
Shared<AudioClip> kapi;

float Sinus(float x)
{
    return std::sin(tau * x);
}

}  // namespace

float AlarmSes::Gurultu()
{
    return 2 * rnd().value() - 1;
}

Shared<AudioClip> AlarmSes::Uret(std::string ad, float sure, const std::function<float(float)>& f)
{
    const int adet = ceilToInt(sure * static_cast<float>(Ornekleme));
    std::vector<float> ornekler(adet);
    for (int i = 0; i < adet; ++i)
        ornekler[i] = std::clamp(f(static_cast<float>(i) / Ornekleme), -1.0f, 1.0f);
    return AudioClip::create(std::move(ad), std::move(ornekler), Ornekleme);
}

Shared<AudioClip> AlarmSes::Elektrik()
{
    if (!elektrik) {
        elektrik = Uret("elektrik", 0.5f, [](float t) {
            // Two draws a sample: 22 050 samples take 44 100 values from the shared stream.
            const float p = Gurultu();
            const float q = Gurultu();
            return std::exp(-8 * t) *
                   ((0.5f + 0.5f * Sinus(50 * t)) * p * 0.6f + 0.4f * Sinus(t * (300 + 200 * q)));
        });
    }
    return elektrik;
}

Shared<AudioClip> AlarmSes::SirenLoop()
{
    if (!siren) {
        // At t = 2 the inner sine is back at 0 and the phase is 2 × 500 = 1000 whole turns, so the
        // end meets the value at the start.
        siren = Uret("siren", 2,
                     [](float t) { return 0.4f * Sinus(t * (500 + 300 * Sinus(0.5f * t))); });
    }
    return siren;
}

Shared<AudioClip> AlarmSes::KapiAcilma()
{
    if (!kapi) {
        kapi = Uret("kapiAc", 1.2f, [](float t) {
            // Full level for the first second, then a quick fade: 0.2 s later it is down to
            // exp(-4), about 0.02.
            const float g = t < 1 ? 1 : std::exp(-20 * (t - 1));
            const float p = Gurultu();
            return g * 0.6f *
                   (Sinus(t * (120 + 40 * t)) * (0.3f + 0.2f * Sinus(12 * t)) + 0.15f * p);
        });
    }
    return kapi;
}
