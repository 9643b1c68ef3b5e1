/// Feet on the ground: lifts or lowers an enemy's model so that its lowest point touches the floor.
#pragma once

#include "endless/enemies/i_havuz_sifirlanir.h"
#include "platform/scene/component.h"

class AyakYereBas : public Component, public IHavuzSifirlanir {
public:
    float maksKayma = 1.5f;  ///< The largest correction in one frame.

    void HavuzSifirla() override;
};
