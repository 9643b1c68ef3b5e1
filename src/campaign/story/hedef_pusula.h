/// Objective compass: a small arrow at the top of the HUD that turns toward where the player must
/// go next, with the distance in whole metres: the cabin key while it lies (or, in a level of
/// several keys, the nearest of `anahtarlar` still lying), then the lift while he is still on the
/// ground floor, then the level's exit. It hides close to its target.
#pragma once

#include "platform/scene/component.h"

class Label;

class HedefPusula : public Component {
public:
    Vec3 cikisNoktasi{-8, 5.2f, 28};
    float gizlenmeMesafesi = 5;  ///< Horizontal metres within which it hides.
    /// Where the lift stands, as seen from above.
    Vec2 asansorNoktasi{25, 15.5f};
    /// The keys of a level that has several, any of which may be taken first.
    std::vector<Ref<Object>> anahtarlar;

    struct Hedef {
        std::string ad;  ///< Translated.
        Vec3 konum;
    };
    /// What it points at for a player at `oyuncu`: `anahtar` while the key lies, then `kabin`
    /// while both the cabin and the player are below the floors' divide.
    Hedef HedefSec(Ref<Object> anahtar, Ref<Object> kabin, Vec3 oyuncu) const;
    /// The arrow's turn, in degrees clockwise, for a target at `yon` from a view along `bakis`.
    static float OkAcisi(Vec3 bakis, Vec3 yon);
    /// "NAME  12m", the whole metres rounding halves to even.
    static std::string Etiket(std::string_view ad, float metre);
    /// The nearest of `anahtarlar` still lying, or none.
    Ref<Object> EnYakinAnahtar(Vec3 oyuncu) const;

    Ref<Object> Kok() const { return kokUI; }
    Ref<Object> Ok() const { return okRT; }
    Ref<Label> EtiketYazisi() const { return etiket; }

private:
    void onStart() override;
    void onUpdate() override;
    void UIKur(Ref<Object> canvas);

    Ref<Object> player;
    Ref<Object> kamera;
    Ref<Object> anahtarGO;
    Ref<Object> kabin;
    Ref<Object> okRT;
    Ref<Label> etiket;
    Ref<Object> kokUI;
    int _sonMetre = -1;
    std::string _sonAd;
};
