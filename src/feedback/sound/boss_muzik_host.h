/// Boss music host: plays a boss's own clip in place of the level's music. Two hosts may overlap,
/// to cross-fade from one phase of a fight to the next.
#pragma once

#include "feedback/sound/silenced_music.h"

class BossMuzikHost : public Component {
public:
    /// Fades the clip in on a new object. Empty for a null clip.
    static Ref<BossMuzikHost> Baslat(std::string_view ad, Shared<AudioClip> klip, float ses,
                                     float girisSure);
    /// Fades out, gives the level's music back and goes. A second call does nothing.
    void Bitir(float sure);

private:
    void onUpdate() override;
    void onDestroy() override;

    void Silence();
    Sequence RampTo(float mix, float duration);
    Sequence Leave(float duration);

    Ref<AudioSource> kaynak;
    Shared<AudioClip> sarki;
    std::string sebep;  ///< The reason for silence that it holds on the level's music.
    float tabanSes = 0.55f;
    float karisim = 0;  ///< How far it has faded in.
    bool bitiyor = false;
    SequenceHandle akis;
    SilencedMusic silenced;
};
