/*
 * Insets the children that are anchored to an edge, computing from a recorded base placement and
 * not from the current one, so that repeated fittings do not add up. Uygula runs at the start,
 * when the safe area or screen size changes, and whenever the timer runs out; TabanGuncelle
 * replaces a child's base.
 */
#include "hud/guvenli_alan.h"

#include "platform/host/screen.h"
#include "platform/ui/ui_rect.h"

void GuvenliAlan::TabanGuncelle(Ref<UiRect> rt, Vec2 poz)
{
    const Ref<Object> parent = rt ? rt->object()->parent() : nullptr;
    const Ref<GuvenliAlan> fitter = parent ? parent->get<GuvenliAlan>() : nullptr;
    if (!fitter)
        return;
    fitter->kayit[rt] = {.poz = poz, .boyut = rt->sizeDelta};
    fitter->Uygula();
}

void GuvenliAlan::onStart()
{
    Uygula();
}

void GuvenliAlan::onUpdate()
{
    sayac -= clocks::realDelta();
    // The timed fitting also finds children that were added since the last one.
    if (sayac > 0 && sonSafeArea == screen::safeArea() && sonEkran == screen::size())
        return;
    sayac = taramaAraligi;
    Uygula();
}

void GuvenliAlan::Uygula()
{
    const Ref<UiRect> kokRT = get<UiRect>();
    if (!kokRT || screen::width() <= 0 || screen::height() <= 0)
        return;
    sonSafeArea = screen::safeArea();
    sonEkran = screen::size();
    // Turns screen pixels into the container's units: with 1920 units over 2400 pixels, a 90-pixel
    // notch takes 72 units, and 86 with the margin of 14.
    const Vec2 unitsPerPixel = kokRT->size() / sonEkran;
    const Vec2 altPay = asgariPay + unitsPerPixel * sonSafeArea.min();
    const Vec2 ustPay = asgariPay + unitsPerPixel * (sonEkran - sonSafeArea.max());

    for (const Object* child : object()->childrenView()) {
        if (const Ref<UiRect> rt = child->get<UiRect>()) {
            const Ilk present{.poz = rt->anchoredPosition, .boyut = rt->sizeDelta};
            // `try_emplace` keeps the first record. Recording again would take an inset place for
            // the base and push the child further in each time.
            Sigdir(*rt, kayit.try_emplace(rt, present).first->second, altPay, ustPay);
        }
    }
}

void GuvenliAlan::Sigdir(UiRect& rt, const Ilk& ilk, Vec2 altPay, Vec2 ustPay)
{
    const auto stretches = [&](int i) { return !approximately(rt.anchorMin[i], rt.anchorMax[i]); };
    // A child stretched on both axes, such as a backdrop, goes on filling the whole container.
    if (stretches(0) && stretches(1))
        return;

    Vec2 low(0);
    Vec2 high(0);
    for (int i = 0; i < 2; ++i) {
        low[i] = approximately(rt.anchorMin[i], 0) ? altPay[i] : 0;
        high[i] = approximately(rt.anchorMax[i], 1) ? ustPay[i] : 0;
    }
    if (low + high == Vec2(0))
        return;

    for (int i = 0; i < 2; ++i) {
        if (stretches(i)) {
            // With insets of 86 and 14 and a pivot of 0.5, the child gets 100 units shorter and
            // its pivot moves by 36, which leaves each end at its own inset.
            rt.sizeDelta[i] = ilk.boyut[i] - low[i] - high[i];
            rt.anchoredPosition[i] = ilk.poz[i] + lerp(low[i], -high[i], rt.pivot[i]);
        } else {
            rt.anchoredPosition[i] = ilk.poz[i] + low[i] - high[i];
        }
    }
}
