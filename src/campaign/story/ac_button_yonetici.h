/// Interact-button manager: shows the HUD's "AcButton" only while something usable is in reach.
#pragma once

#include "platform/scene/component.h"

class UiGroup;

class AcButtonYonetici : public Component {
public:
    float bakisMenzili = 2.6f;  ///< Length of the look ray.

    /// How opaque the button is while it is shown.
    void SetSaydamlik(float deger) { saydamlik = deger; }

private:
    void onStart() override;
    void onUpdate() override;

    void Goster(bool gorunur);
    bool EtkilesimVarMi() const;

    Ref<Object> player;
    Ref<UiGroup> cg;
    float saydamlik = 1;
    float sonKontrol = 0;
};
