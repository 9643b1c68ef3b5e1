/// Music system: the player's setting for the music of the levels. As a component, it stands in
/// for a `MusicManager`: it finds the scene's music, and opens it up while enemies are near.
#pragma once

#include "platform/scene/component.h"

class AudioLowPass;
class AudioSource;

/// Marks a component whose object's sounds are its own, and never the level's music.
class IOwnsItsSound {
public:
    virtual ~IOwnsItsSound() = default;
};

class MuzikSistemi : public Component {
public:
    /// In 0..1.
    static float MuzikVol();
    /// Stores it, without saving the preferences.
    static void SetMuzikVol(float seviye);
    /// The music setting times the master volume: what every music player is heard at.
    static float DuyulanMuzikVol();
    static bool IsNamedAsMusic(const Object& object);

private:
    void onStart() override;
    void onUpdate() override;

    Sequence Bind();
    Ref<AudioSource> FindMusic() const;

    Ref<AudioSource> muzik;
    Ref<AudioLowPass> lowpass;
    float tabanVol = 0.35f;
    float yogunluk = 0;  ///< From 0 in calm to 1 in a fight.
    float hedefYogunluk = 0;
    float sayac = 0;  ///< Counts down to the next look for enemies.
};
