/// Build strip: the hand weapon, auto-weapons and rings of this run, in two rows under the minimap.
#pragma once

#include "platform/scene/component.h"

class Canvas;
class UiRect;

class SonsuzBuildSeridi : public Component {
public:
    struct Piece {
        std::string icon;  ///< An icon's id, or the hand weapon's name.
        int level = 0;

        bool operator==(const Piece&) const = default;
    };

    struct Build {
        std::optional<Piece> gun;
        std::vector<Piece> autoWeapons;
        std::vector<Piece> rings;

        bool operator==(const Build&) const = default;
    };

private:
    void onStart() override;
    void onUpdate() override;
    void MinimapAltinaYerles();
    void Kur();

    Ref<Canvas> kanvas;
    Ref<UiRect> silahSatiri;
    Ref<UiRect> pasifSatiri;
    Ref<UiRect> minimapRt;
    Build shown;
    Vec2 sonEkran{0};
    float sonrakiKontrol = 0;
    float sonrakiHizalama = 0;
};
