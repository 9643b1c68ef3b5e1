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

private:
    static constexpr int HavuzBoyutu = 16;

    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;
    Ref<AudioSource> SessizKaynakEkle(bool loop, int priority);
    int SiradakiKaynak();
    void HavuzuDurdur();

    Ref<AudioSource> kaynak;
    Ref<AudioSource> donguKaynak;
    float donguHedef = 0;
    float donguSeviye = 0;
    std::vector<Ref<AudioSource>> atisHavuzu;  ///< Empty until the first shot of an endless run.
    std::array<float, HavuzBoyutu> atisSeviyeleri{};
    int atisSirasi = 0;
};
