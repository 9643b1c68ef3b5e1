/// Menu framing: on a window narrower than the narrowest landscape, the menu camera keeps the
/// right-hand side of its view, where the hero walks into the portal. It sees higher and lower
/// first, as far as `enGenisDikey` degrees, and then turns towards that side as it narrows.
#pragma once

#include "platform/scene/component.h"

class MenuKameraSuzulme;

class MenuKadraji : public Component {
public:
    float enGenisDikey = 70;  ///< The widest vertical field of view, in degrees.

private:
    void onStart() override;
    void onUpdate() override;

    Ref<MenuKameraSuzulme> suzulme;
    Vec3 taban{0};  ///< Where the drift starts.
    Vec3 hedef{0};  ///< Where the drift looks on a landscape window.
    float dikey = 0;
};
