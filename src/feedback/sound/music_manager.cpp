/*
 * Drives a level's music in one of two ways, settled in onCreate: a track already on the object,
 * opened up by a low-pass filter, or two generated loops that cross-fade. A half-second check of
 * the enemies sets inCombat, and onUpdate moves volumes and filter towards the matching targets.
 * Ducking is static state that scales those targets, and Sustur pauses everything while a reason
 * is held.
 */
#include "feedback/sound/music_manager.h"

#include "enemies/enemy_ai.h"
#include "feedback/sound/music_forge.h"
#include "feedback/sound/muzik_sistemi.h"
#include "platform/audio/audio_source.h"

namespace {

// The loop plays from the start at volume 0, so a later fade only has to move the volume.
Ref<AudioSource> addSilentLoop(Object& holder, Shared<AudioClip> clip)
{
    const Ref<AudioSource> source = holder.add<AudioSource>();
    source->loop = true;
    source->volume = 0;
    source->play(std::move(clip));
    return source;
}

}  // namespace

void MusicManager::onCreate()
{
    Instance = this;
    for (const Ref<AudioSource>& source : object()->getAll<AudioSource>()) {
        // The first source that has a clip becomes the track.
        if (!anaKaynak && source->clip)
            anaKaynak = source;
    }
    if (!anaKaynak) {
        calmSource = addSilentLoop(*object(), MusicForge::Calm());
        combatSource = addSilentLoop(*object(), MusicForge::Combat());
        return;
    }
    filtre = object()->getOrAdd<AudioLowPass>();
    filtre->cutoff = sakinKesim;
    anaKaynak->spatialBlend = 0;
    anaKaynak->loop = true;
    anaKaynak->volume = sakinParcaVol * MuzikSistemi::DuyulanMuzikVol();
    anaKaynak->play();
}

void MusicManager::onStart()
{
    constexpr float interval = 0.5f;
    every(interval, interval, [this] { CheckCombat(); });
}

// One hunter is enough for combat, and each sighting restarts the wait. Calm returns at the first
// check more than `calmDelay` after the last sighting, so brief losses of the player don't make
// the music flutter.
void MusicManager::CheckCombat()
{
    const auto hunts = [](const Ref<EnemyAI>& enemy) { return enemy && enemy->IsAggro(); };
    if (std::ranges::any_of(EnemyAI::Aktifler, hunts)) {
        inCombat = true;
        lastCombatTime = clocks::realNow();
    } else if (clocks::realNow() - lastCombatTime > calmDelay) {
        inCombat = false;
    }
}

void MusicManager::onUpdate()
{
    const float step = clocks::realDelta() * fadeSpeed;
    const float level = MuzikSistemi::DuyulanMuzikVol() * duckSeviye;
    if (anaKaynak)
        FollowWithTrack(level, step);
    else
        FollowWithLoops(level, step);
}

void MusicManager::FollowWithLoops(float level, float step)
{
    combatSource->volume =
        moveTowards(combatSource->volume, inCombat ? level * combatVolume : 0, step);
    calmSource->volume = moveTowards(calmSource->volume, inCombat ? 0 : level * calmVolume, step);
}

void MusicManager::FollowWithTrack(float level, float step)
{
    level *= inCombat ? savasParcaVol : sakinParcaVol;
    // At the default speed this moves 0.48 a second, so going from 0.28 to 0.34 takes about 0.13
    // s.
    anaKaynak->volume = moveTowards(anaKaynak->volume, level, 0.4f * step);

    // The ear hears octaves, so the sweep is even in the logarithm.
    const float pitch = std::log(std::max(20.0f, filtre->cutoff));
    // From 5000 to 22000 Hz is 1.48 in the logarithm. At 2.6 * 1.2 = 3.12 a second, the sweep
    // takes about half a second.
    filtre->cutoff =
        std::exp(moveTowards(pitch, std::log(inCombat ? savasKesim : sakinKesim), 2.6f * step));
}

void MusicManager::onLateUpdate()
{
    // Recovers after onUpdate has used this frame's level.
    duckSeviye = moveTowards(duckSeviye, 1, duckBirakmaHizi * clocks::realDelta());
}

// The release speed is replaced even when the dip is not: at 0.3, a call with 0.6 and speed 1
// leaves 0.3, which then recovers at 1 a second.
void MusicManager::Duck(float miktar, float birakmaHizi)
{
    duckBirakmaHizi = birakmaHizi;
    duckSeviye = std::min(duckSeviye, clamp01(miktar));
}

// Reasons form a set, not a count: the same one held twice is freed by a single release, while
// different ones must each be released.
void MusicManager::Sustur(std::string_view sebep, bool acik)
{
    const std::string reason(sebep.empty() ? "genel" : sebep);
    if (acik)
        susturanlar.insert(reason);
    else
        susturanlar.erase(reason);

    setEnabled(susturanlar.empty());
    for (const Ref<AudioSource>& source : object()->getAll<AudioSource>()) {
        if (susturanlar.empty())
            source->resume();
        else
            source->pause();
    }
}
