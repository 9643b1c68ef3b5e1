/// HUD layout editor: the player moves, sizes and fades the touch controls of both modes on a
/// preview of the screen. It pauses the game, and stores nothing until it is told to save.
#pragma once

#include "hud/hud_yerlesimi.h"
#include "platform/ui/builder.h"

class HudYerlesimEditor;

/// Layout drag: the handle that stands for one control in the preview.
class HudYerlesimSurukle : public UiElement, public PressHandler, public DragHandler {
public:
    Ref<HudYerlesimEditor> editor;
    HudYerlesimi::Oge oge;  ///< Enters the working copy once the player changes it.
    const HudYerlesimi::Tanim* tanim = nullptr;

    void onPress(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
};

class HudYerlesimEditor : public Component {
public:
    static bool Acik();
    /// True while it is open and in the frame it closes, when the back key is its own.
    static bool GeriTusunuYonetiyor();
    /// `donus` is called when the editor closes.
    static void Ac(std::function<void()> donus);
    /// Adds the button that opens it.
    static void GirisEkle(Ref<Object> parent, float x, float y, float w, float h);

    void Sec(Ref<HudYerlesimSurukle> tutamac);
    /// `hareket` is in the preview's units.
    void Surukle(Ref<HudYerlesimSurukle> tutamac, Vec2 hareket);

private:
    void onUpdate() override;
    void onDestroy() override { Birak(); }

    void Kur();
    void OnizlemeKur();
    void AraclariKur();
    Ref<Slider> Kaydirici(std::string name, float y, float min, float max,
                          float HudYerlesimi::Oge::* alan);
    void ModSec(std::string_view yeniMod);
    void TutamacEkle(const HudYerlesimi::Tanim& tanim);
    void YenidenBoyutlandir();
    /// Stands the panel upright, or back on its side.
    void Yerlestir(bool dik);
    void Guncelle(bool kaydaEkle);
    void TutamaciYerlestir(Ref<HudYerlesimSurukle> tutamac);
    void DegisikligiTut();
    void KontrolSifirla();
    void DuzeniSifirla();
    void Kapat(bool kaydet);
    void Birak();

    static inline Ref<HudYerlesimEditor> ins;
    static inline int kapandi = -1;  ///< The frame in which it last closed.

    std::function<void()> geri;
    std::string_view mod;
    std::map<std::string_view, HudYerlesimi::Profil> taslaklar;  ///< Working copies, by mode.
    std::vector<Ref<HudYerlesimSurukle>> ogeler;
    Ref<HudYerlesimSurukle> secili;
    Vec2 ekran{0};  ///< The screen that the preview was sized for.

    Ref<UiRect> safe;
    Ref<UiRect> panel;
    Ref<UiRect> onizleme;
    /// The pieces that move when the panel stands upright, where they stand on its side.
    struct Yer {
        Ref<UiRect> rect;
        Vec2 at;
        Vec2 size;
    };
    std::vector<Yer> yanYana;
    Vec2 yanYanaOnizleme{0};
    bool dikPanel = false;
    Ref<Label> nisan;  ///< Where the crosshair stands, drawn over the handles.
    Ref<Slider> boyut;
    Ref<Slider> alpha;
    Ref<Label> secim;
    Ref<Label> boyutYazi;
    Ref<Label> alphaYazi;
    Ref<Label> durum;
    Ref<Image> hikaye;
    Ref<Image> sonsuz;
};
