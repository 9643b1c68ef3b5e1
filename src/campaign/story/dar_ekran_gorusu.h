/// Narrow-screen view: on a window narrower than the narrowest landscape, widens its camera's
/// vertical field of view so that the view across stays as it is there, as far as
/// `enGenisDikey` degrees. A scene framed for landscape, such as a console and its screen seen
/// from close by, then keeps its sides on a window held upright.
#pragma once

#include "platform/scene/component.h"

class DarEkranGorusu : public Component {
public:
    float enGenisDikey = 100;  ///< The widest vertical field of view, in degrees.

private:
    void onStart() override;
    void onLateUpdate() override;

    float dikey = 0;  ///< The camera's field of view on a landscape window.
};
