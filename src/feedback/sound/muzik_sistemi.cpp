/*
 * Holds the music volume setting, and as a component plays the scene's own music when no
 * MusicManager is present. Bind looks for a source one frame after the start and prepares it. From
 * then on onUpdate eases an intensity between 0 and 1 by whether a living enemy is near, and
 * derives both volume and filter from it. With no source found, onUpdate does nothing.
 */
#include "feedback/sound/muzik_sistemi.h"

#include "enemies/enemy_ai.h"
#include "feedback/sound/audio_manager.h"
#include "feedback/sound/music_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/text.h"
#include "platform/storage/prefs.h"
#include "player/health_system.h"

namespace {

constexpr std::string_view volumeKey = "ZIVO_MuzikVol";
constexpr float fightRange = 18;
constexpr float checkInterval = 0.4f;

// Takes only looping clips of more than 5 s on an object named as music, and leaves out sources
// that a boss, an enemy, a MusicManager or an IOwnsItsSound component controls. Otherwise two
// owners would set the same volume.
bool isFreeMusic(const AudioSource& source)
{
    const bool owned = source.object()->name.starts_with("BossMuzikHost") ||
                       source.getInParents<EnemyAI>() || source.get<MusicManager>() ||
                       source.get<IOwnsItsSound>();
    return !owned && source.loop && source.clip && source.clip->length() > 5 &&
           MuzikSistemi::IsNamedAsMusic(*source.object());
}

// An enemy with no HealthSystem counts as alive. Without a player there is no fight.
bool inFight()
{
    const Ref<Object> player = findByTag("Player");
    return player && std::ranges::any_of(EnemyAI::Aktifler, [&](const Ref<EnemyAI>& enemy) {
               if (!enemy || distance(enemy->position(), player->position()) >= fightRange)
                   return false;
               const Ref<HealthSystem> health = enemy->get<HealthSystem>();
               return !health || !health->IsDead();
           });
}

}  // namespace

float MuzikSistemi::MuzikVol()
{
    // Clamped on reading, since the setter stores what it is given: a stored 1.4 is read as 1.
    return clamp01(prefs::getFloat(volumeKey, 1));
}

float MuzikSistemi::DuyulanMuzikVol()
{
    return MuzikVol() * AudioManager::CurrentMasterVolume();
}

void MuzikSistemi::SetMuzikVol(float seviye)
{
    prefs::setFloat(volumeKey, seviye);
}

bool MuzikSistemi::IsNamedAsMusic(const Object& object)
{
    return text::containsAny(text::toLower(object.name), {"background", "bgm", "muzik", "music"});
}

void MuzikSistemi::onStart()
{
    // With a MusicManager in the scene this one stands down, so that only one of them drives the
    // music.
    if (findFirst<MusicManager>())
        setEnabled(false);
    else
        start(Bind());
}

Ref<AudioSource> MuzikSistemi::FindMusic() const
{
    for (const Ref<AudioSource>& source : findAll<AudioSource>()) {
        if (source->object() != object() && isFreeMusic(*source))
            return source;
    }
    // The fallback goes by exact name alone, and skips the tests for loop and length.
    const Ref<Object> named = findObject("BackGroundMusic");
    return named ? named->get<AudioSource>() : nullptr;
}

Sequence MuzikSistemi::Bind()
{
    co_await nextFrame();
    muzik = FindMusic();
    if (!muzik)
        co_return;
    // The floor matters because every later volume is a multiple of this: a source found at 0
    // would stay silent for good.
    tabanVol = std::max(0.2f, muzik->volume);
    muzik->spatialBlend = 0;
    if (!muzik->isPlaying())
        muzik->play();
    lowpass = muzik->object()->getOrAdd<AudioLowPass>();
    lowpass->cutoff = 1200;
}

void MuzikSistemi::onUpdate()
{
    if (!muzik)
        return;
    if ((sayac -= clocks::realDelta()) <= 0) {
        sayac = checkInterval;
        hedefYogunluk = inFight() ? 1 : 0;
    }
    // A full change takes 1 / 0.7, or about 1.4 s. The target is refreshed only every 0.4 s, but
    // the easing runs each frame.
    yogunluk = moveTowards(yogunluk, hedefYogunluk, 0.7f * clocks::realDelta());
    // With a base of 0.2 and full settings, this runs from 0.028 in calm to 0.15 in a fight.
    muzik->volume = DuyulanMuzikVol() * tabanVol * lerp(0.14f, 0.75f, yogunluk);
    if (lowpass)
        lowpass->cutoff = lerp(950, 22'000, yogunluk);
}
