/// Slow turn: spins a prop, which may also breathe and hover.
#pragma once

#include "platform/scene/component.h"

class YavasDon : public Component {
public:
    Vec3 eksen = axis::up;  ///< In the object's own space.
    float hiz = 25;         ///< Degrees a second.
    bool nefesAl = false;   ///< Whether its scale pulses.
    float nefesGenlik = 0.08f;
    float nefesHiz = 1.6f;
    bool suzul = false;  ///< Whether it bobs up and down.
    float suzulmeGenlik = 0.12f;
    float suzulmeHiz = 1.1f;

private:
    void onCreate() override;
    void onUpdate() override;

    Vec3 bazOlcek{1};
    Vec3 bazPoz{0};
};
