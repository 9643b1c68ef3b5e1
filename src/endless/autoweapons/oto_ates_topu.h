/// Fire balls: they fall from the sky, home in on random enemies and set the ground alight.
#pragma once

#include "platform/scene/component.h"

class OtoAtesTopu : public Component {
public:
    int seviye = 1;

    static int Adet(int level) { return level / 2 + 1; }

private:
    void onUpdate() override;
    Sequence Fall(Ref<Object> hedef, float gecikme);
    void Impact(Vec3 point) const;

    float sonraki = 0;
    std::vector<Ref<Object>> hedefler;
};
