/// The cursed look of a samurai, put on as he is made: darkened, cold-shifted materials, two small
/// red eyes with a light, a red light inside the body and a faint rising aura of sparks. The lights
/// pulse.
#pragma once

#include "platform/scene/component.h"

class Light;

class LanetliSamuray : public Component {
public:
    float karartma = 0.55f;    ///< How far the colours are darkened.
    float sogukKayma = 0.45f;  ///< How far they shift toward a cold grey.
    Color lanetIsik{1, 0.16f, 0.06f, 1};
    float govdeIsikSiddet = 1.9f;
    float govdeIsikMenzil = 2.6f;
    /// Metres of world size: an eye's size, half the gap between them, and how far ahead of and
    /// above the head's bone they sit.
    float gozBoyut = 0.028f;
    float gozAralik = 0.038f;
    float gozIleri = 0.085f;
    float gozYukseklik = 0.055f;
    Color gozRenk{1, 0.1f, 0.04f, 1};
    float gozIsikSiddet = 2.2f;
    bool kozAurasi = true;  ///< Whether it builds the aura.
    float nabizHiz = 1.9f;  ///< Pulses a second.

    Ref<Light> gozIsik;
    Ref<Light> govdeIsik;

    /// A colour as the curse leaves it.
    static Color Lanetle(Color renk, float karartma, float sogukKayma);

private:
    void onCreate() override;
    void onUpdate() override;

    void Karart();
    void GozleriYak();
    void AuraKur();
};
