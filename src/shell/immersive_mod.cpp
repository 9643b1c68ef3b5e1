/*
 * Asks the host to fill the display on a fixed schedule after the start and on each return of
 * focus or end of a pause, and records the latest result.
 */
#include "shell/immersive_mod.h"

#include "platform/host/device.h"
#include "platform/scene/persistent.h"

namespace {

/// Seconds of real time after the start.
constexpr float DenemeZamanlari[] = {0, 0.1f, 0.3f, 0.6f, 1.2f, 2.5f, 5, 10};

}  // namespace

void ImmersiveMod::OtomatikKur()
{
    if (!ins)
        ins = createPersistent<ImmersiveMod>("ImmersiveMod");
}

void ImmersiveMod::Uygula()
{
    ++UygulamaSayisi;
    SonDurum = device::fillDisplay();
}

// The times count from one common start and do not add up, so the last attempt comes about 10 s
// in.
Sequence ImmersiveMod::Israrli()
{
    const float bas = clocks::sinceLaunch();
    for (const float zaman : DenemeZamanlari) {
        co_await until([&] { return clocks::sinceLaunch() - bas >= zaman; });
        Uygula();
    }
}

void ImmersiveMod::onApplicationFocus(bool focused)
{
    if (focused)
        Uygula();
}

void ImmersiveMod::onApplicationPause(bool paused)
{
    if (!paused)
        Uygula();
}
