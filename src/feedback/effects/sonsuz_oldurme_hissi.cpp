/*
 * Counts kills that follow each other quickly and plays a tick whose pitch climbs with the count.
 * Oldu updates the streak before it decides whether to tick, so a silent kill still raises the
 * next tick.
 */
#include "feedback/effects/sonsuz_oldurme_hissi.h"

#include "endless/core/sonsuz_mod.h"
#include "feedback/effects/effect_kit.h"
#include "feedback/effects/hitmarker.h"
#include "feedback/sound/cila_ses.h"
#include "platform/audio/audio_source.h"

namespace {

constexpr float streakWindow = 0.55f;
constexpr int longestStreak = 10;
constexpr float tickSpacing = 0.07f;
/// A kill mark this recent has ticked for the same kill.
constexpr float markEcho = 0.05f;

Ref<AudioSource> ses;
// Far enough back that the first kill neither continues a streak nor is held off.
clocks::Moment sonTik{-9};
clocks::Moment sonOldurme{-9};
int seri = 0;

void tick()
{
    if (!ses) {
        if (!SonsuzMod::Instance)
            return;
        ses = SonsuzMod::Instance->object()->add<AudioSource>();
        ses->priority = 64;
    }
    // At the longest streak of 10 the pitch is 1.25, give or take 0.03.
    ses->pitch = 1 + 0.025f * float(seri) + effects::dice().range(-0.03f, 0.03f);
    ses->playOneShot(CilaSes::KillTik(), 0.32f);
}

}  // namespace

void SonsuzOldurmeHissi::Oldu(bool elle)
{
    const float now = clocks::realNow();
    seri = now - sonOldurme < streakWindow ? std::min(seri + 1, longestStreak) : 0;
    sonOldurme = now;
    if (elle || now - Hitmarker::SonKill < markEcho || now - sonTik < tickSpacing)
        return;
    sonTik = now;
    tick();
}
