/*
 * Computes the core's scale and the light's intensity afresh each frame from the values found at
 * the start, so neither drifts, while the layers turn a little further from where they are.
 */
#include "feedback/effects/mermi_efekt.h"

#include "platform/render/light.h"

namespace {

constexpr float defaultSpin = 180;

/// Steps of the golden angle give every layer an axis well away from the others'.
Vec3 spinAxis(int layer)
{
    const float a = float(layer + 1) * 2.399963f;
    return normalized(Vec3(std::sin(a), std::cos(1.7f * a), std::sin(0.6f * a)));
}

}  // namespace

void MermiEfekt::onStart()
{
    if (cekirdek)
        cekirdekBaz = cekirdek->localScale();
    if (titreyenIsik)
        isikBaz = titreyenIsik->intensity;
    for (int i = 0; i < countOf(katmanlar); ++i)
        eksenler.push_back(spinAxis(i));
}

void MermiEfekt::onUpdate()
{
    // The shorter list sets the bound, so adding or removing layers after the start cannot index
    // past either.
    for (int i = 0; i < std::min(countOf(katmanlar), countOf(eksenler)); ++i) {
        const float speed = i < countOf(donusHizlari) ? donusHizlari[i] : defaultSpin;
        if (katmanlar[i])
            katmanlar[i]->rotateLocal(aroundAxis(speed * clocks::delta(), eksenler[i]));
    }

    const float phase = clocks::now() * nabizHizi;
    if (cekirdek)
        cekirdek->setLocalScale(cekirdekBaz * (1 + nabizGenlik * std::sin(phase)));
    if (titreyenIsik) {
        // The weights 0.6 and 0.4 add up to 1, which keeps the flicker between -1 and 1.
        const float flicker = 0.6f * std::sin(phase) + 0.4f * std::sin(phase * 2.7f);
        titreyenIsik->intensity = isikBaz + isikGenlik * flicker;
    }
}
