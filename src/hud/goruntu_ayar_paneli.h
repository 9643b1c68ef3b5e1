/// Graphics settings panel: brightness, quality and frame cap. It pauses the game while it is open.
#pragma once

#include "platform/ui/builder.h"

class GoruntuAyarPaneli : public Component {
public:
    /// True while it is open and in the frame it closes, when the back key is its own.
    static bool GeriTusunuYonetiyor();
    /// True while it shows the game bare, for its brightness to be judged, so that no screen behind
    /// it may shade the game.
    static bool Onizliyor();
    /// Adds the button that opens it, unless `parent` has one.
    static void GirisEkle(Ref<Object> parent, float x, float y, float w, float h);
    /// `donus` is called when the panel closes, but not when a scene load takes it away.
    static void Ac(std::function<void()> donus);

private:
    void onUpdate() override;
    void onDestroy() override { Birak(); }

    void Kur();
    void ParlaklikKur();
    void SecenekleriKur();
    void Tazele();
    /// Toggles the preview, in which only the brightness controls cover the picture.
    void Onizle();
    void Varsayilan();
    void Kapat();
    void Birak();

    static inline Ref<GoruntuAyarPaneli> instance;
    static inline int sonKapanmaKaresi = -1;

    std::function<void()> geri;
    Ref<UiRect> safe;
    Ref<Image> panel;
    Ref<Image> arkaPlan;
    Ref<Slider> parlaklik;
    Ref<Label> deger;
    Ref<Label> aciklama;
    Ref<Label> ipucu;
    Ref<Button> onizleme;
    Ref<Object> normalIcerik;  ///< Holds all that the preview hides.
    std::array<Ref<Image>, 3> kaliteButonlari;
    std::array<Ref<Image>, 2> fpsButonlari;
    bool onizle = false;
};
