/// Poison cloud: a bubbling puddle that hurts the enemies standing in it.
#pragma once

#include "platform/scene/component.h"

class Material;

class ZehirBulutu : public Component {
public:
    void Kur(int tikHasar, float yaricap, float sure, const Shared<Material>& mat);

private:
    struct Kabarcik {
        Ref<Object> object;
        float faz = 0;
        float yerYaricap = 0;  ///< Its distance from the middle.
    };

    void onUpdate() override;
    void GorselGuncelle() const;

    int tikHasar = 0;
    float yaricap = 0;
    float kalan = 0;
    float toplamSure = 0;
    float sonrakiTik = 0;
    std::vector<Kabarcik> kabarciklar;
};
