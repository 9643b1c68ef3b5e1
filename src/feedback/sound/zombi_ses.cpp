#include "feedback/sound/zombi_ses.h"

#include "feedback/sound/synthesis.h"
#include "platform/scene/scene_random.h"

using namespace synth;

namespace {

/// Serves the noise of all nine clips, which are made once.
Random rnd(21);

float Gurultu()
{
    return rnd.signedValue();
}

constexpr int varyantSayisi = 3;
using Varyantlar = std::array<Shared<AudioClip>, varyantSayisi>;

Varyantlar hirilti;
Varyantlar ciglik;
Varyantlar olum;

void VaryantUret(int i)
{
    const float perde = 70 + 18 * float(i);
    hirilti[i] = clip(fmt::format("hir{}", i), 0.6f, [&](float t) {
        const float hz = perde * (1 + 0.3f * sine(8, t));
        return 0.6f * arch(t, 0.6f) * (0.5f * sine(hz, t) + 0.25f * Gurultu());
    });
    ciglik[i] = clip(fmt::format("cig{}", i), 0.7f, [&](float t) {
        return decay(2.5f, t) * (0.5f * sine(260 * t + 3 * perde, t) + 0.35f * Gurultu());
    });
    olum[i] = clip(fmt::format("olu{}", i), 0.8f, [&](float t) {
        return decay(2, t) * (0.5f * sine(2.5f * perde * decay(1.5f, t), t) + 0.4f * Gurultu());
    });
}

/// The choices among the variants start again with each scene, so that a scene sounds the same
/// whatever the scenes before it played.
Shared<AudioClip> Sec(const Varyantlar& varyantlar)
{
    ZombiSes::Hazirla();
    return scenes::random<ZombiSes, 3>().pick(varyantlar);
}

}  // namespace

void ZombiSes::Hazirla()
{
    if (hirilti.front())
        return;
    for (int i = 0; i < varyantSayisi; ++i)
        VaryantUret(i);
}

Shared<AudioClip> ZombiSes::Hirilti()
{
    return Sec(hirilti);
}

Shared<AudioClip> ZombiSes::Ciglik()
{
    return Sec(ciglik);
}

Shared<AudioClip> ZombiSes::Olum()
{
    return Sec(olum);
}
