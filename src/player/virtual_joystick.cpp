/*
 * Turns the drag of one finger into a direction and moves the base and handle to match. A press
 * claims the stick in `parmak`, drags by that finger feed `Deflect`, and `Birak` ends it on
 * release, on disable or when controls are suspended. `Birak` puts the base back at `homePos`, so
 * that is taken again when the layout changes.
 */
#include "player/virtual_joystick.h"

#include "platform/ui/canvas.h"
#include "player/player_rules.h"

void VirtualJoystick::onCreate()
{
    Instance = this;
    zone = object()->getOrAdd<UiRect>();
    // Taken before any layout is applied, as `YerlesimUygula` goes back to these values.
    ilk = {.dynamic = dynamicJoystick,
           .alpha = idleAlpha,
           .anchorMin = zone->anchorMin,
           .anchorMax = zone->anchorMax,
           .size = zone->sizeDelta,
           .position = zone->anchoredPosition};
    if (!background)
        return;
    homePos = background->anchoredPosition;
    group = background->object()->getOrAdd<UiGroup>();
    group->alpha = idleAlpha;
    group->blocksTouches = false;
}

void VirtualJoystick::onUpdate()
{
    if (parmak && player_rules::controlsSuspended())
        Birak();
}

void VirtualJoystick::onDisable()
{
    Birak();
}

void VirtualJoystick::onPress(const PointerEvent& event)
{
    if (parmak || !background || player_rules::controlsSuspended())
        return;
    parmak = event.finger;
    basisEkranNoktasi = event.position;
    if (dynamicJoystick)
        background->setScreenPosition(event.position);
    group->alpha = 1;
    Deflect(Vec2(0));
}

void VirtualJoystick::onDrag(const PointerEvent& event)
{
    if (event.finger != parmak)
        return;
    // A base that jumped is measured from where the finger landed, a fixed one from its own place.
    // Dividing by the scale turns screen pixels into the units of `handleRange`: 110 pixels at
    // scale 2 are 55 units, a deflection of 0.5.
    const Vec2 center = dynamicJoystick ? basisEkranNoktasi : background->screenPosition();
    const Ref<Canvas> canvas = getInParents<Canvas>();
    const float scale = (canvas ? canvas->scaleFactor() : 1) * background->object()->localScale().x;
    Deflect(clampLength((event.position - center) / std::max(scale, 0.0001f) / handleRange, 1));
}

void VirtualJoystick::onRelease(const PointerEvent& event)
{
    if (event.finger == parmak)
        Birak();
}

bool VirtualJoystick::acceptsTouchAt(Vec2 screenPoint) const
{
    // The player's layout stretches the zone over its whole parent, so there only touches on the
    // base count.
    return !ozelYerlesim || (background && background->containsScreenPoint(screenPoint));
}

void VirtualJoystick::Deflect(Vec2 deflection)
{
    // Measured from the edge of the dead zone, so that the direction grows from 0 without a jump:
    // with 0.15, a deflection of 0.575 gives 0.425 / 0.85 = 0.5. The handle shows the raw
    // deflection.
    inputDirection = normalized(deflection) * inverseLerp(deadZone, 1, length(deflection));
    if (handle)
        handle->anchoredPosition = deflection * handleRange;
}

void VirtualJoystick::Birak()
{
    parmak.reset();
    Deflect(Vec2(0));
    if (background)
        background->anchoredPosition = homePos;
    if (group)
        group->alpha = idleAlpha;
}

void VirtualJoystick::YerlesimUygula(bool ozel, float alpha)
{
    ozelYerlesim = ozel;
    dynamicJoystick = !ozel && ilk.dynamic;
    idleAlpha = ozel ? alpha : ilk.alpha;
    // Released first: the place to keep is the base's home, not where a finger has taken it.
    if (parmak)
        Birak();
    // Read before the zone changes and written back after, so that the base stays put on the
    // screen.
    const Vec2 home = background ? background->screenPosition() : Vec2(0);

    zone->anchorMin = ozel ? Vec2(0) : ilk.anchorMin;
    zone->anchorMax = ozel ? Vec2(1) : ilk.anchorMax;
    zone->sizeDelta = ozel ? Vec2(0) : ilk.size;
    zone->anchoredPosition = ozel ? Vec2(0) : ilk.position;
    if (!background)
        return;
    background->setScreenPosition(home);
    YerlesimMerkeziKaydet();
    group->alpha = idleAlpha;
}

void VirtualJoystick::YerlesimMerkeziKaydet()
{
    if (background)
        homePos = background->anchoredPosition;
}
