/// Web effect: the vignette that shows while the player is slowed.
#pragma once

#include "platform/scene/component.h"

class Image;

class AgEfekti : public Component {
public:
    /// Replaces the running showing, even a longer one. Does nothing without a "Canvas".
    static void Goster(float sure);

private:
    void onUpdate() override;

    static inline Ref<AgEfekti> tik;
    Ref<Image> gorsel;
    float bitis = -1;
    float tamSure = 1;
};
