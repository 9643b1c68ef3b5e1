/// Menu orbit: its children circle a point, spinning and bobbing, in real time.
#pragma once

#include "platform/scene/component.h"

class MenuYorunge : public Component {
public:
    Vec3 merkez{2, 4.2f, 10};
    float yorungeHizi = 9;  ///< Degrees a second round the centre.
    float donusHizi = 22;   ///< Degrees a second of spin.
    float salinim = 0.25f;  ///< Height of the bob.

private:
    void onStart() override { parcalar = object()->children(); }
    void onUpdate() override;

    std::vector<Ref<Object>> parcalar;
};
