/*
 * Plays flat sound effects through a fixed ring of voices, created as children of the manager when
 * it starts. The static calls reach the scene's manager through one shared reference and fall back
 * to silence or to the stored volume without it. Each play multiplies its own level by the effects
 * and master volumes.
 */
#include "feedback/sound/audio_manager.h"

#include "feedback/sound/ses_karisimi.h"
#include "platform/storage/prefs.h"

namespace {

constexpr std::string_view masterVolumeKey = "masterVolume";
constexpr std::string_view sfxVolumeKey = "sfxVolume";
constexpr float usualPitchVariation = 0.08f;

Ref<AudioManager> instance;

}  // namespace

Ref<AudioManager> AudioManager::Instance()
{
    return instance;
}

void AudioManager::PlaySound(Shared<AudioClip> clip, float volume)
{
    if (instance)
        instance->Play(std::move(clip), volume, usualPitchVariation);
}

float AudioManager::CurrentMasterVolume()
{
    return instance ? instance->masterVolume : prefs::getFloat(masterVolumeKey, 1);
}

void AudioManager::onCreate()
{
    // The first manager wins. A second one removes its whole object and must return before it
    // replaces the reference or builds a pool.
    if (instance) {
        destroy(object());
        return;
    }
    instance = this;
    masterVolume = prefs::getFloat(masterVolumeKey, 1);
    sfxVolume = prefs::getFloat(sfxVolumeKey, 0.8f);
    for (int i = 0; i < poolSize; ++i) {
        pool.push_back(Object::create(fmt::format("SFX_{}", i), object())->add<AudioSource>());
        // A play's level already carries the master volume.
        SesKarisimi::MasterIcinde(pool.back());
    }
}

void AudioManager::Play(Shared<AudioClip> clip, float volume, float pitchVar)
{
    if (!clip || pool.empty())
        return;
    const Ref<AudioSource> voice = pool[next];
    next = (next + 1) % countOf(pool);
    SesKarisimi::HavuzSeviyesiAyarla(voice, sfxVolume * volume * masterVolume);
    voice->priority = havuzOnceligi;
    // A variation of 0.08 gives a pitch from 0.92 to 1.08.
    voice->pitch = 1 + rng().range(-pitchVar, pitchVar);
    voice->play(std::move(clip));
}

void AudioManager::SetMasterVolume(float volume)
{
    masterVolume = volume;
    prefs::setFloat(masterVolumeKey, volume);
}

void AudioManager::SetSfxVolume(float volume)
{
    sfxVolume = volume;
    prefs::setFloat(sfxVolumeKey, volume);
}
