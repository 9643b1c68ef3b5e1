/// Safe area: keeps the direct children that hold on to an edge of this container clear of notches,
/// and a margin from the edge. It overwrites any other move of such a child.
#pragma once

#include "platform/scene/component.h"

#include <map>

class UiRect;

class GuvenliAlan : public Component {
public:
    float asgariPay = 14;        ///< The margin on every side.
    float taramaAraligi = 1.5f;  ///< Real seconds between fittings when nothing changes.

    /// Gives a child a new place to be inset from. Nothing happens unless its parent has one.
    static void TabanGuncelle(Ref<UiRect> rt, Vec2 poz);

private:
    /// A child's placement without the margins.
    struct Ilk {
        Vec2 poz;
        Vec2 boyut;
    };

    void onStart() override;
    void onUpdate() override;
    void Uygula();
    static void Sigdir(UiRect& rt, const Ilk& ilk, Vec2 altPay, Vec2 ustPay);

    Rect sonSafeArea;
    Vec2 sonEkran{0};
    float sayac = 0;
    std::map<Ref<UiRect>, Ilk> kayit;
};
