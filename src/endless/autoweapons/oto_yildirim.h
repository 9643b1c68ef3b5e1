/// Lightning: bolts that fall on random enemies and hurt all around them.
#pragma once

#include "platform/scene/component.h"

class OtoYildirim : public Component {
public:
    int seviye = 1;

    static int Adet(int level) { return level / 2 + 1; }

private:
    void onUpdate() override;
    void Carp(Vec3 point) const;

    float sonraki = 0;
    std::vector<Ref<Object>> hedefler;
};
