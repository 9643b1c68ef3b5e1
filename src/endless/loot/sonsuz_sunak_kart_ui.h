/// Altar card screen: pauses the run for the choice of a completed altar's boon. Once a run, an ad
/// buys a second pick.
#pragma once

#include "platform/scene/component.h"

class SonsuzSunakKartUI : public Component {
public:
    struct Secenek {
        std::string baslik;  ///< Both texts are shown as they are.
        std::string aciklama;
        std::string ikonId;
        Color renk;
        std::function<void()> uygula;  ///< May be empty.
    };

    /// Whether this run has had its second pick for an ad.
    static inline bool ReklamKullanildi = false;

    static bool AcikMi() { return ornek && ornek->ekran; }
    /// Ignored for no options, and while the screen is open.
    static void Goster(std::vector<Secenek> secenekler);

private:
    void onDestroy() override { Kapat(); }

    /// Builds the screen, in place of any that is there.
    void Kur();
    void Kart(Ref<Object> panel, int sira, float x);
    void ReklamButonuEkle(Ref<Object> panel);
    void ReklamIzle(Ref<Object> buton);
    void Sec(int sira);
    void EkraniKaldir();
    void Kapat();

    static inline Ref<SonsuzSunakKartUI> ornek;

    Ref<Object> ekran;
    std::vector<Secenek> secenekler;
    int ekSecim = 0;  ///< Picks left after the present one.
};
