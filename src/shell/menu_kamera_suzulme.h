/// Menu camera drift: floats the camera about its starting place, in real time.
///
/// On a window narrower than the narrowest landscape it keeps the right-hand side of its view,
/// where the hero walks into the portal: it sees higher and lower first, as far as
/// `enGenisDikey` degrees, and then turns towards that side as the window narrows.
#pragma once

#include "platform/scene/component.h"

class MenuKameraSuzulme : public Component {
public:
    Vec3 hedef{1.6f, 3.4f, 10};        ///< The point looked at.
    Vec3 genlik{0.35f, 0.12f, 0.45f};  ///< How far it drifts along each axis.
    float hiz = 1;
    float yalpa = 0.6f;       ///< Degrees of roll.
    float enGenisDikey = 70;  ///< The widest vertical field of view, in degrees.

private:
    void onStart() override;
    void onLateUpdate() override;
    /// The point looked at on this window, with the camera's field of view set for it.
    Vec3 Kadraj();

    Vec3 taban{0};
    float dikey = 0;       ///< The camera's field of view on a landscape window.
    bool daraldi = false;  ///< The field of view is the narrow window's.
};
