/// Fire walker: leaves burning patches behind the player as he walks.
#pragma once

#include "platform/scene/component.h"

class OtoFirewalker : public Component {
public:
    static constexpr int MAX_IZ = 12;
    /// The burning patches of every source.
    static inline int aktifIz = 0;

    int seviye = 1;

private:
    void onStart() override { sonIzPoz = position(); }
    void onUpdate() override;

    Vec3 sonIzPoz{0};  ///< Where the walk is measured from.
    float sonrakiIz = 0;
};
