#include "enemies/dusman_ses.h"

#include "enemies/enemy_ai.h"
#include "feedback/sound/ses_3d.h"
#include "platform/audio/audio_source.h"
#include "player/health_system.h"

namespace {

constexpr float fullVolumeRange = 2.5f;
constexpr float noticeShare = 0.6f;  ///< Of the muttering distance.
/// A horde's voices are many and alike: when voices run out, the game's own effects, the music
/// and the interface are heard before them.
constexpr int voicePriority = 180;

}  // namespace

void DusmanSes::onCreate()
{
    kaynak = object()->add<AudioSource>();
    kaynak->makeSpatial(fullVolumeRange, menzil);
    kaynak->volume = sesSeviyesi;
    kaynak->priority = voicePriority;
    DrawPause();

    ai = getInParents<EnemyAI>();
    if (ai) {
        ai->OnSaldiriAni.subscribe(this, [this] { Say(saldiri, 1); });
        ai->OnHasarAldi.subscribe(this, [this] { Say(hasar, 0.9f); });
    }
    // A campaign death switches this component off before it is announced.
    if (const Ref<HealthSystem> can = getInParents<HealthSystem>())
        can->OnDeath.subscribe(this, &DusmanSes::CryOut);
}

void DusmanSes::onStart()
{
    oyuncu = findByTag("Player");
}

void DusmanSes::HavuzSifirla()
{
    farkEtti = oldu = false;
    DrawPause();
}

void DusmanSes::onUpdate()
{
    if (oldu || !oyuncu)
        return;
    const float range = distance(position(), oyuncu->position());
    if (!farkEtti && ai && ai->isEnabled() && range < noticeShare * bekleyisMesafesi) {
        farkEtti = true;
        Say(fark, 1);
        return;
    }
    if (range > bekleyisMesafesi)
        return;
    bekleyisT -= clocks::delta();
    if (bekleyisT <= 0) {
        DrawPause();
        Say(bekleyis, 0.65f);
    }
}

void DusmanSes::Say(const Clips& clips, float loudness)
{
    if (oldu || !isRunning() || clips.empty() || !kaynak)
        return;
    kaynak->pitch = perdeCarpani + rng().range(-perdeSapmasi, perdeSapmasi);
    kaynak->playOneShot(rng().pick(clips), loudness);
}

/// Through the shared voices, which outlast the body.
void DusmanSes::CryOut()
{
    if (!std::exchange(oldu, true) && !olum.empty())
        Ses3D::Cal(rng().pick(olum), position(), sesSeviyesi);
}
