/// Sound mix: owns the volume of every source that is not music. It applies the player's effects
/// setting and the master volume, and turns all effects down together when many play at once.
///
/// A source's own volume is read once, when the mix first finds it (at its first sound, or within a
/// second of being made), and is overwritten in every frame from then on. For a level per sound,
/// use `HavuzSeviyesiAyarla` or a one-shot's volume scale. Music is whatever sits on an object with
/// "muzik" or "music" in its name, or beside a `MuzikSistemi`, `BossMuzik` or `MenuMuzik`.
#pragma once

#include "platform/audio/audio_source.h"

/// Shot channel: a component that sets the levels of the sources on its own object. They count
/// towards the crowd, but are never turned down by it.
class IAtisKanali {
public:
    virtual float KaynakSeviyesi(Ref<AudioSource> kaynak) const = 0;

protected:
    ~IAtisKanali() = default;
};

class SesKarisimi {
public:
    /// The start-up hook, after the first scene.
    static void Kur();

    /// The stored effects volume.
    static float SfxVol();
    /// Clamps to 0..1, and saves the preferences.
    static void SetSfxVol(float seviye);
    /// `SfxVol` times the crowd factor.
    static float SfxCarpan();

    /// Gives a pooled source its level, clamped to 0..1, for its next sound; it applies at once.
    static void HavuzSeviyesiAyarla(Ref<AudioSource> kaynak, float seviye);
    /// For a source whose owner puts the master volume into the levels it gives: from now on the
    /// mix takes the master volume as it stands to be in them, and applies only its changes. Its
    /// `HavuzSeviyesiAyarla` levels take the master volume of their moment.
    static void MasterIcinde(Ref<AudioSource> kaynak);
    /// For a sound of play that goes on by itself, such as a hum or a wind: it holds where it is
    /// while the game's time stands still (the pause menu, a card screen) and goes on when the
    /// game does. A sound its owner stopped meanwhile stays stopped.
    static void OyunlaDurur(Ref<AudioSource> kaynak);
};
