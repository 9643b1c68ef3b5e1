/// Canvas scale for narrow windows: the game's screens are laid out for landscape, down to 5:4, and
/// scale with the screen's height. On a window that is narrower, or taller than wide, a canvas
/// with this component scales with the width instead, so that its layout stands whole across it:
/// its corners' pieces apart and every number on the screen.
#pragma once

#include "platform/scene/component.h"

class KanvasOlcegi : public Component {
public:
    /// The narrowest screen, width over height, that the layouts are made for.
    static constexpr float enDarOran = 5.0f / 4;

    /// The units in pixels on a screen of this size, for a canvas laid out on `referans` down to
    /// screens as narrow as `enDar`.
    static float Olcek(Vec2 ekran, Vec2 referans, float enDar = enDarOran);
    /// The canvas match, from the width (0) to the height (1), that gives that scale.
    static float Eslesme(Vec2 ekran, Vec2 referans, float enDar = enDarOran);

    /// The vertical field of view, in degrees, that shows across a window of width over height
    /// `oran` what `dikey` shows across the narrowest landscape, at most `enGenis` and never
    /// narrower than `dikey`: a camera framed for landscape keeps its sides on a narrower window.
    static float GenisDikey(float dikey, float oran, float enGenis);

    /// The narrowest screen on which a row of three cards, as wide as on the narrowest landscape,
    /// still scales with the screen's height: such a row fills a square.
    static constexpr float enDarKartSirasi = 1;

    /// Where a row laid out on `referans` puts what stands at the share `x` of the screen's width:
    /// an anchor across and a distance from it. On a screen narrower than the narrowest
    /// landscape, the row's pieces stand as far from the middle as they do there, and keep their
    /// room, for a canvas that scales to hold them.
    struct Yatay {
        float anchor;
        float offset;
    };
    static Yatay Yatayda(float x, Vec2 referans);

    /// For a layout that stands whole on screens narrower than the others', down to `oran`.
    void EnDarKoy(float oran);

private:
    void onCreate() override { Uygula(); }
    void onUpdate() override { Uygula(); }
    void Uygula();

    float enDar = enDarOran;
};

/// Menu scale for a branch of a canvas that scales otherwise, such as the HUD's: the branch covers
/// the screen, in units that stand as a menu's canvas's do, laid out on the same reference as its
/// own canvas. On a window held upright its letters then read as large as on the window held on
/// its side, where the HUD's would shrink to leave room for its corners.
class MenuOlcegi : public Component {
public:
    /// The narrowest screen, width over height, that such a menu scales with the height on.
    static constexpr float enDar = 1;

private:
    void onCreate() override { Uygula(); }
    void onUpdate() override { Uygula(); }
    void Uygula();
};
