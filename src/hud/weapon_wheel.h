/// Weapon wheel: while its button is held, time slows and the unlocked weapons stand in a ring. The
/// finger slides towards one, and lifting takes it up; the middle of the ring cancels.
#pragma once

#include "platform/scene/component.h"

#include <map>
#include <optional>

class Canvas;
class Font;
class Image;
class Label;
class UiRect;
class WeaponSystem;
struct Sprite;

class WeaponWheel : public Component {
public:
    Ref<WeaponSystem> weaponSystem;  ///< When empty, the scene's.
    Ref<Canvas> canvas;              ///< When empty, that of "Canvas".
    float yaricap = 165;             ///< Of the ring.
    float dilimBoyut = 88;           ///< Side of a slice.
    float olusesik = 35;             ///< Dead zone round the press, in pixels at 160 dpi.
    float isaretMesafesi = 1.35f;    ///< Reach of a slice, in snap radii.
    float iptalBolgesi = 0.45f;      ///< The cancel zone, as a share of the ring's radius.
    float histerezis = 0.15f;        ///< How much nearer a slice must be to take the highlight.
    float carkZamanOlcegi = 0.12f;   ///< The time scale while it is open.
    Color dilimPasif{0.12f, 0.13f, 0.16f, 0.92f};
    Color dilimSecili{1, 0.55f, 0.12f, 0.98f};
    Color dilimBos{0.1f, 0.1f, 0.12f, 0.55f};  ///< For a weapon with no ammunition.
    Color yaziPasif{1, 0.72f, 0.25f, 0.95f};
    Color yaziSecili{0.08f, 0.05f, 0.02f};

    /// Opens it, following the newest finger.
    void CarkAc();
    /// Closes it and takes up the highlighted weapon.
    void CarkKapat();

    /// Whether any wheel is open now.
    static bool AcikVar() { return acikSayisi > 0; }

    /// In screen pixels, while it is open.
    Vec2 DilimEkranNoktasi(int i) const;
    Vec2 CarkEkranMerkezi() const;
    /// Null for a weapon that has no icon.
    Shared<Sprite> SilahIkonu(const std::string& weaponName);

private:
    struct Dilim {
        Ref<Image> gorsel;
        Ref<Label> yazi;
        int silahIndex;
    };

    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;
    void Kur();
    void DilimEkle(int silahIndex, float aci);
    void Vurgula();
    void Kaldir();
    int Cephane(int silahIndex) const;
    /// The slice that a pointer here means: by nearness, or else by direction.
    std::optional<int> Aday(Vec2 nokta) const;
    std::optional<int> YondekiDilim(Vec2 nokta) const;

    static inline int acikSayisi = 0;

    Ref<UiRect> carkKok;
    std::vector<Dilim> dilimler;
    bool acik = false;
    std::optional<int> seciliDilim;
    Vec2 merkezEkran{0};  ///< Where the press that opened it was.
    float eskiZaman = 1;
    std::optional<int> takipParmak;  ///< With none, it follows the mouse.
    Shared<Font> hudFont;
    std::map<std::string, Shared<Sprite>> ikonOnbellek;
};
