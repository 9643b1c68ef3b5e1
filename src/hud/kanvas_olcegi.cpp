/*
 * Turns the screen's size into canvas scales, and applies them again on each update so that a
 * resized or turned window is followed. `Olcek` is the base: `Eslesme` solves for the match that
 * yields its scale, and the menu's component divides it by the canvas's own scale, which its
 * branch already inherits.
 */
#include "hud/kanvas_olcegi.h"

#include "platform/host/screen.h"
#include "platform/ui/builder.h"
#include "platform/ui/canvas.h"

float KanvasOlcegi::Olcek(Vec2 ekran, Vec2 referans, float enDar)
{
    // On a 1280 by 720 reference the layout needs 720 * 1.25 = 900 units across, so a 720 by 1280
    // screen gives min(1.78, 0.8) = 0.8.
    return std::min(ekran.y / referans.y, ekran.x / (referans.y * enDar));
}

float KanvasOlcegi::Eslesme(Vec2 ekran, Vec2 referans, float enDar)
{
    const Vec2 oran = ekran / referans;
    const float olcek = Olcek(ekran, referans, enDar);
    // The canvas scales by the width's ratio to the power 1 - match, times the height's to the
    // power match.
    if (oran.x <= 0 || oran.y <= 0 || olcek >= oran.y)
        return 1;
    return std::log(olcek / oran.x) / std::log(oran.y / oran.x);
}

float KanvasOlcegi::GenisDikey(float dikey, float oran, float enGenis)
{
    if (oran >= enDarOran || oran <= 0)
        return dikey;
    // Half the view across on the narrowest landscape, and the vertical view that shows it here.
    const float yari = std::atan(std::tan(dikey * degToRad / 2) * enDarOran);
    const float genis = 2 * std::atan(std::tan(yari) / oran) / degToRad;
    // `std::clamp` needs ordered bounds, hence the max for an `enGenis` below `dikey`. With 60
    // degrees on a square window, `genis` is about 71.6.
    return std::clamp(genis, dikey, std::max(dikey, enGenis));
}

KanvasOlcegi::Yatay KanvasOlcegi::Yatayda(float x, Vec2 referans)
{
    const float genislik = screen::size().x * referans.y / std::max(screen::size().y, 1.0f);
    const float enDar = referans.y * enDarOran;
    if (genislik >= enDar)
        return {.anchor = x, .offset = 0};
    // With a reference 720 high, x = 1 stands 450 units right of the middle.
    return {.anchor = 0.5f, .offset = (x - 0.5f) * enDar};
}

void KanvasOlcegi::EnDarKoy(float oran)
{
    enDar = oran;
    Uygula();
}

void KanvasOlcegi::Uygula()
{
    const Ref<Canvas> canvas = get<Canvas>();
    if (canvas && canvas->referenceSize.x > 0 && canvas->referenceSize.y > 0)
        canvas->match = Eslesme(screen::size(), canvas->referenceSize, enDar);
}

void MenuOlcegi::Uygula()
{
    const Ref<Object> above = object()->parent();
    const Ref<Canvas> canvas = above ? above->getInParents<Canvas>() : nullptr;
    if (!canvas || canvas->scaleFactor() <= 0 || canvas->referenceSize.y <= 0)
        return;
    const float olcek =
        KanvasOlcegi::Olcek(screen::size(), canvas->referenceSize, enDar) / canvas->scaleFactor();
    // The size is divided by the scale applied after it, so the branch still covers the canvas
    // exactly.
    ui::edit(object()).pin(ui::center).at(0, 0).size(canvas->size() / olcek).scale(olcek);
}
