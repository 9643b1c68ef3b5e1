/*
 * Replaces the level's music with a boss's clip for as long as the host object lives. Starting a
 * host silences the other music and ramps a mix from 0 to 1, which the update turns into volume;
 * ending it ramps the mix down and destroys the object. The other music is given back on
 * destruction, so this happens even if the host is removed without a fade.
 */
#include "feedback/sound/boss_muzik_host.h"

#include "feedback/sound/music_manager.h"
#include "feedback/sound/muzik_sistemi.h"
#include "platform/audio/audio_clip.h"

Ref<BossMuzikHost> BossMuzikHost::Baslat(std::string_view ad, Shared<AudioClip> klip, float ses,
                                         float girisSure)
{
    if (!klip)
        return {};
    const Ref<Object> holder = Object::create(fmt::format("BossMuzikHost_{}", ad));
    const Ref<BossMuzikHost> host = holder->add<BossMuzikHost>();
    host->sebep = fmt::format("bossmuzik_{}", ad);
    host->tabanSes = clamp01(ses);
    host->kaynak = holder->add<AudioSource>();
    host->kaynak->loop = true;
    host->kaynak->volume = 0;
    host->sarki = klip;
    host->kaynak->play(std::move(klip));
    host->Silence();
    host->akis = host->start(host->RampTo(1, girisSure));
    return host;
}

void BossMuzikHost::Silence()
{
    if (MusicManager::Instance)
        MusicManager::Instance->Sustur(sebep, true);
    silenced.disableAll<MuzikSistemi>();
    for (const Ref<AudioSource>& other : findAll<AudioSource>()) {
        const bool audibleBed = other->loop && other->spatialBlend <= 0.05f && other->isPlaying();
        // The manager's own source is silenced by the reason above. Sources of hosts, this one
        // included, are left alone so that two can cross-fade.
        const bool managed = other->get<MusicManager>() || other->getInParents<BossMuzikHost>();
        if (audibleBed && !managed && MuzikSistemi::IsNamedAsMusic(*other->object()))
            silenced.mute(other);
    }
}

void BossMuzikHost::Bitir(float sure)
{
    if (std::exchange(bitiyor, true))
        return;
    akis.stop();
    start(Leave(sure));
}

Sequence BossMuzikHost::RampTo(float mix, float duration)
{
    // Starting from the current mix lets a host that is ended halfway through its fade-in leave
    // from there without a jump.
    const float from = karisim;
    co_await realTween(duration, [&](float t) { karisim = lerp(from, mix, t); });
}

Sequence BossMuzikHost::Leave(float duration)
{
    co_await RampTo(0, duration);
    destroy(object());
}

void BossMuzikHost::onUpdate()
{
    // The ramps change only the mix; reading the setting here lets it take effect while the song
    // plays.
    kaynak->volume = tabanSes * karisim * MuzikSistemi::DuyulanMuzikVol();
}

void BossMuzikHost::onDestroy()
{
    if (MusicManager::Instance)
        MusicManager::Instance->Sustur(sebep, false);
    silenced.giveBack();
    // Its phase or its fight is over: a song made in code is made again if it is wanted again.
    if (sarki)
        sarki->letSamplesGo();
}
