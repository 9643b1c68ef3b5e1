/// Death screen: a timed offer to revive for an ad, then the restart buttons or, in an endless run,
/// its summary. It runs in real time over the frozen game.
#pragma once

#include "platform/scene/component.h"

#include <string>

class Image;
class Label;

class OlumEkrani : public Component {
public:
    static inline Ref<OlumEkrani> Instance;

    bool bolumBasinaTekDirilme = true;  ///< One revival for each load of the scene.

    /// Ignored while it is showing.
    void Goster();
    /// Stands the player up with part of their health, and lets the game run on.
    void Dirilt();

    /// The offer's countdown, "5 SECONDS" down to "1 SECOND", in the current language.
    static std::string SayacYazisi(int saniye);

private:
    void onCreate() override;
    bool TeklifVar() const { return !bolumBasinaTekDirilme || !dirildi; }
    void EkraniKur();
    void TeklifKur();
    Sequence Akis();
    Sequence GeriSay();
    void ReklamIste();
    /// What follows when the player stays dead.
    void YenidenBaslaAdimi();
    Sequence ButonlariGoster();

    Ref<Object> kok;
    Ref<Image> perde;
    Ref<Label> baslik;
    Ref<Label> replik;
    Ref<Object> teklif;
    Ref<Label> sayac;
    Ref<Image> cubuk;
    bool acik = false;
    bool secildi = false;  ///< The offer has been tapped.
    bool dirildi = false;
};
