/// Poison bottles: lobbed at random enemies, they break into lasting clouds.
#pragma once

#include "platform/scene/component.h"

class OtoZehir : public Component {
public:
    int seviye = 1;

private:
    void onUpdate() override;
    int TikHasar() const;
    /// Of a cloud.
    float Yaricap() const;
    float Sure() const;
    /// Bottles at a throw.
    int Adet() const;
    float Periyot() const;
    Sequence Birak(Vec3 hedef);

    float sonraki = 0;
    std::vector<Ref<Object>> hedefler;
};
