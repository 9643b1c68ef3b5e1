#include "feedback/effects/hit_stop.h"

#include "shell/zaman_yonetici.h"

namespace {

/// Below this time scale the game is slowed already.
constexpr float slowMotion = 0.9f;

}  // namespace

void HitStop::Dur(float sure, float olcek)
{
    if (!ins)
        ins = Object::create("HitStop")->add<HitStop>();
    if (!ins->durus.isRunning() && clocks::scale() >= slowMotion)
        ins->durus = ins->start(Dondur(sure, olcek));
}

Sequence HitStop::Dondur(float sure, float olcek)
{
    const float before = clocks::scale();
    ZamanYonetici::AraDegerYaz(olcek);
    co_await realSeconds(sure);
    // Whoever changed the scale meanwhile owns it now.
    if (approximately(clocks::scale(), olcek))
        ZamanYonetici::AraDegerYaz(before);
}
