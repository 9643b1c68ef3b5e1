/// The city's objective guide: an orange triangle at the top centre of the HUD that points to where
/// the player goes next, with the place's name and its distance in whole metres under it. The goal
/// follows where he stands: the subway's entrance, then underground its exit, then the clock
/// tower, then the judge of time. The corner map marks the same goal; the guide also sets that
/// map up for the city, with the subway's ceiling left out of its picture.
#pragma once

#include "platform/scene/component.h"

class Label;
class MinimapController;
struct Sprite;

class Level6HedefRehberi : public Component {
public:
    Vec3 metroGiris{118, 0, 82};
    Vec3 metroCikis{118, -5.8f, 124};
    Vec3 saatKulesi{125, 0, 193};
    Vec3 bossNoktasi{125, 1, 224.5f};

    /// Below this height the player is in the subway.
    static constexpr float yeraltiSiniri = -2.2f;
    /// Within this flat distance of the goal the guide hides.
    static constexpr float gizlenmeMesafesi = 5;

    struct Asama {
        int numara;
        Vec3 hedef;
        std::string_view anahtar;  ///< The label's Turkish text, the key of its translations.
    };
    /// The stage for a player standing at `oyuncu`.
    Asama AsamaSec(Vec3 oyuncu) const;
    /// The arrow's turn in degrees, positive when the goal lies to the right of a view along
    /// `bakis`, for a goal at `yon` from the player.
    static float OkAcisi(Vec3 bakis, Vec3 yon);
    /// "NAME  120m", the whole metres rounding halves to even.
    static std::string Etiket(std::string_view ad, int metre);
    /// The triangle's pixel at column x and row y, row 0 at the bottom: white, opaque inside a
    /// triangle whose apex is at the top, so that the arrow points up the screen, which is ahead.
    static Color UcgenPikseli(int x, int y);
    static Shared<Sprite> UcgenSprite();

    int sonAsama = -1;
    int sonMetre = -1;

    Ref<Object> Kok() const { return kokUI; }
    Ref<Object> Ok() const { return okRT; }
    Ref<Label> EtiketYazisi() const { return etiket; }

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void HaritaKur();
    void UIKur(Ref<Object> canvas);
    /// Whether the judge's health bar is up, where the guide would stand under its name.
    bool BarGorunuyor() const;

    Ref<Object> oyuncu;
    Ref<Object> bakis;
    Ref<Object> boss;
    Ref<MinimapController> harita;
    Ref<Object> kokUI;
    Ref<Object> okRT;
    Ref<Label> etiket;
};
