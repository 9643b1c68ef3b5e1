/// Weapon sound channel: plays the gun's authored shots and the flame's loop. In an endless run a
/// faster gun's shots are each quieter, so that they do not swell the mix.
#pragma once

#include "feedback/sound/ses_karisimi.h"
#include "platform/scene/component.h"

class AudioClip;
class AudioSource;

class KampanyaTabancaSesi : public Component, public IAtisKanali {
public:
    /// One shot at level `seviye`, from a gun that fires `atisHizi` times a second.
    void Atis(Shared<AudioClip> klip, float seviye, float atisHizi);
    /// Fades the loop in or out.
    void Dongu(Shared<AudioClip> klip, bool aktif);
    /// The level that one of its sources should have, before the effects volume.
    float KaynakSeviyesi(Ref<AudioSource> src) const override;
};
