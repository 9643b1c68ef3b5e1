/// Boss music of the first two bosses: a theme in place of every other flat, looping sound.
#pragma once

#include "feedback/sound/silenced_music.h"

class BossMuzik : public Component {
public:
    enum class Tema { InfernalGoz, Mutant };

    /// A theme left empty is synthesised.
    Shared<AudioClip> infernalGozParca;
    Shared<AudioClip> mutantParca;
    float ses = 0.5f;
    float girisSuresi = 2;  ///< The fades, in real seconds.
    float cikisSuresi = 2.5f;

    /// Makes the theme, or starts making it on another thread, so that `Baslat` need not. A boss
    /// calls it ahead of its fight; the burning eye's arena does once the player comes near.
    static void Hazirla(Tema tema);
    /// Fades the theme in, unless one is playing.
    static void Baslat(Tema tema);
    /// Fades it out, and then gives the other sounds back.
    static void Bitir();

private:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override { silenced.giveBack(); }

    static Ref<BossMuzik> Instance();
    Shared<AudioClip> Parca(Tema tema) const;
    void Play(Tema tema);
    /// Moves `karisim` there.
    Sequence FadeTo(float mix, float duration);
    Sequence FadeOut();

    static inline Ref<BossMuzik> ins;

    Ref<AudioSource> kaynak;
    SequenceHandle akis;
    SilencedMusic silenced;
    bool calisiyor = false;  ///< From `Baslat` to `Bitir`.
    float karisim = 0;       ///< How far the theme has faded in, of its level at the setting.
};
