#include "feedback/sound/etki_ses.h"

#include "feedback/sound/synthesis.h"

using namespace synth;

namespace {

/// One generator serves the whole bank, so a clip's noise depends on what was made before it.
Random rnd(9);

float Gurultu()
{
    return rnd.signedValue();
}

LazyClip reloadBosalt([] {
    return clip("rb", 0.08f,
                [](float t) { return decay(55, t) * (0.4f * sine(800, t) + 0.5f * Gurultu()); });
});

LazyClip reloadDoldur([] {
    return clip("rd", 0.1f,
                [](float t) { return decay(45, t) * (0.5f * sine(1200, t) + 0.4f * Gurultu()); });
});

}  // namespace

Shared<AudioClip> EtkiSes::ReloadBosalt()
{
    return reloadBosalt();
}

Shared<AudioClip> EtkiSes::ReloadDoldur()
{
    return reloadDoldur();
}
