/// One arm of the clock tower: it spins about its own axes and bobs slowly. The judge of time
/// rewrites its spin as his fight runs.
#pragma once

#include "platform/scene/component.h"

class ZamanDonmus : public Component {
public:
    Vec3 donusHizi{0, 2, 0};  ///< Degrees a second about its own axes.
    float salinim = 0.06f;    ///< Height of the bob; 0 switches it off.
    float salinimHiz = 0.5f;  ///< Radians a second of the bob's sine.

private:
    void onStart() override;
    void onUpdate() override;

    Vec3 bas{0};
    float faz = 0;
};
