/// Controls guide: an overlay of labelled marks that point at the HUD's controls.
#pragma once

#include "platform/scene/component.h"

class TusRehberi : public Component {
public:
    struct Isaret {
        std::string hedef;  ///< A HUD object's name, or "@sag" for the look area.
        std::string baslik;
        std::string alt;
    };

    /// The open guide, if any.
    static inline Ref<TusRehberi> Aktif;

    /// A modal guide pauses the game until it is tapped away, and then calls `kapaninca`.
    static Ref<TusRehberi> Ac(std::vector<Isaret> isaretler, std::string baslik,
                              std::string aciklama, bool modal, std::function<void()> kapaninca);
    /// Makes it close by itself after `sure` seconds of real time.
    void OtoKapat(float sure);
    /// Fades it out.
    void Kapat();
};
