/// Orbit: blades that circle the player and cut whatever they touch.
#pragma once

#include "platform/scene/component.h"

#include <unordered_map>

class HealthSystem;

class OtoYorunge : public Component {
public:
    int seviye = 1;

    static int Adet(int level) { return std::min(level + 1, 4); }
    void SeviyeAyarla(int level);

private:
    void onStart() override { SeviyeAyarla(seviye); }
    void onUpdate() override;
    void onDestroy() override;

    void Cut(Vec3 point);
    void Burn();

    std::vector<Ref<Object>> bicaklar;
    std::unordered_map<Ref<HealthSystem>, float> sonVurus;  ///< When each enemy was last cut.
    float aci = 0;
    float temizlikSayac = 0;
    float alevSayac = 0;
    bool alevKimligiVerildi = false;  ///< The present blades have the evolution's flame paint.
};
