/*
 * Works the label's size out afresh from `boyut` on each update, so a text that grew shrinks back
 * when its canvas does.
 */
#include "hud/okunur_yazi.h"

#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

void OkunurYazi::onCreate()
{
    if (const Ref<Label> label = get<Label>())
        boyut = label->fontSize;
    Uygula();
}

void OkunurYazi::Uygula()
{
    const Ref<Label> label = get<Label>();
    const Ref<Canvas> canvas = label ? label->getInParents<Canvas>() : nullptr;
    if (!canvas)
        return;
    const float olcek = canvas->scaleFactor();
    // With `enAz` at 11 and a scale of 0.5, a size of 18 becomes 22.
    label->fontSize = olcek > 0 ? std::max(boyut, int(std::ceil(enAz / olcek))) : boyut;
}
