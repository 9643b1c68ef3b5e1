// The controls that the guide rings: found by name, hidden while they are missing, inactive or
// faded out, and measured in the guide's frame, from the middle of the screen.

#include "hud/rehber_parcalari.h"
#include "hud/tus_rehberi.h"

using namespace rehber;

/// Finds every control and rings it. The columns' inner edges are those of their innermost rings.
TusRehberi::Kenarlar TusRehberi::HedefleriOlc()
{
    Kenarlar kenarlar;
    for (Parca& parca : parcalar) {
        parca.gorunur = parca.ok || HedefiOlc(parca);
        if (!parca.gorunur || parca.ok)
            continue;
        if (parca.sagSutun)
            kenarlar.sag = std::min(kenarlar.sag, parca.merkez.x - parca.yaricap);
        else
            kenarlar.sol = std::max(kenarlar.sol, parca.merkez.x + parca.yaricap);
    }
    return kenarlar;
}

namespace {

/// What a ring keeps from the screen's edges.
constexpr float kenarPayi = 4;

}  // namespace

/// False when the control is missing or cannot be seen.
bool TusRehberi::HedefiOlc(Parca& parca) const
{
    if (!parca.hedef) {
        if (const Ref<Object> found = findObject(parca.ad))
            parca.hedef = found->get<UiRect>();
    }
    if (!parca.hedef || !parca.hedef->object()->isActive())
        return false;
    if (const Ref<UiGroup> group = parca.hedef->get<UiGroup>(); group && group->alpha <= 0.1f)
        return false;

    const Rect bounds = parca.hedef->screenBounds();
    const Rect area = Rect::between(kok->toLocal(bounds.min()), kok->toLocal(bounds.max()));
    parca.merkez = area.center() - kok->localRect().center();
    // A round control gets a circle. A wide one, such as a labelled button, gets a ring that
    // hugs it, so as not to spill over the controls above and below it.
    constexpr float enUzunDaire = 1.6f;
    if (area.width > enUzunDaire * area.height) {
        parca.yaricap = area.width / 2 * 1.15f + 10;
        parca.dikeyYaricap = area.height / 2 * 1.15f + 4;
    } else {
        const float half = std::max(area.width, area.height) / 2;
        parca.yaricap = half * 1.22f + 10;
        // On a tall screen the stick, at the left, stands close beside the HUD's numbers: its
        // ring, pulsing, stops short of them, though it still goes round the stick. A wide
        // screen's rings, and those of the buttons, keep the size that they have always had.
        const bool stickOnATallScreen = kok->size().y > kok->size().x && parca.merkez.x < 0;
        if (stickOnATallScreen) {
            for (const Rect& sayi : sayilar) {
                const float room =
                    distance(clamp(parca.merkez, sayi.min(), sayi.max()), parca.merkez);
                parca.yaricap = std::max(std::min(parca.yaricap, room / HALKA_NABZI), half);
            }
        }
        parca.dikeyYaricap = parca.yaricap;
    }
    // A ring by the screen's edge hugs its control on that side, as it pulses, rather than
    // leave the screen.
    const Vec2 room = (kok->size() / 2.0f - abs(parca.merkez) - kenarPayi) / HALKA_NABZI;
    parca.yaricap = std::max(std::min(parca.yaricap, room.x), area.width / 2);
    parca.dikeyYaricap = std::max(std::min(parca.dikeyYaricap, room.y), area.height / 2);
    parca.sagSutun = parca.merkez.x > 0;
    return true;
}

/// A box on the screen in the guide's own frame, measured from its middle, as the band is placed.
Rect TusRehberi::OrtadanAlan(Rect ekran) const
{
    const Vec2 orta = kok->localRect().center();
    const Rect alan = Rect::between(kok->toLocal(ekran.min()), kok->toLocal(ekran.max()));
    return Rect::between(alan.min() - orta, alan.max() - orta);
}
