/// A scene's ring of 2D voices, its authored clips, and the master and effects volumes.
#pragma once

#include "platform/audio/audio_source.h"

/// Pooled effects yield to any source of default priority when voices run out.
inline constexpr int havuzOnceligi = 160;

class AudioManager : public Component {
public:
    /// Empty in a scene that has none.
    static Ref<AudioManager> Instance();
    /// `Play` with a little variation in pitch. Silent when there is no manager.
    static void PlaySound(Shared<AudioClip> clip, float volume = 1);
    /// The master volume that every sound of the game is heard at: the scene's manager's, or the
    /// stored one in a scene without a manager.
    static float CurrentMasterVolume();

    int poolSize = 8;
    Shared<AudioClip> rustPistol, coilSpitter, graveBore, ashRepeater, riftCannon;
    Shared<AudioClip> enemyHit, enemyDeath, spiderNoise, playerHurt;
    Shared<AudioClip> axeSwing, finisherHit;
    Shared<AudioClip> pickupHealth, pickupAmmo, pickupWeapon;
    Shared<AudioClip> uiClick, staggerAlert;
    float masterVolume = 1;
    float sfxVolume = 0.8f;

    /// Takes the next voice, even if it still sounds, at a pitch within `pitchVar` of 1. A null
    /// clip is ignored.
    void Play(Shared<AudioClip> clip, float volume, float pitchVar);
    /// These store the setting, but neither clamp it nor save the preferences.
    void SetMasterVolume(float volume);
    void SetSfxVolume(float volume);

private:
    void onCreate() override;

    std::vector<Ref<AudioSource>> pool;
    int next = 0;
};
