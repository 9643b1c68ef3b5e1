/// Spinning axes: they circle the player, and take turns to fly out and back.
#pragma once

#include "endless/core/sonsuz_vurus_seti.h"
#include "platform/scene/component.h"

class OtoBalta : public Component {
public:
    int seviye = 1;

    static int Adet(int level) { return std::min(level / 2, 3) + 1; }
    /// Thrown axes return to the circle.
    void SeviyeAyarla(int level);

private:
    struct Balta {
        Ref<Object> object;
        float firlatmaFaz = 0;  ///< 0 while it circles; up to 1 on the way out, 2 on the way back.
    };

    void onUpdate() override;
    int Hasar() const;
    float Periyot() const;
    /// Of an axe; it cuts within 1.9 times this.
    float Olcek() const;
    void BaltalariKur();
    void Throw();
    void Kes(Vec3 point, float radius);

    std::vector<Balta> baltalar;
    float sonrakiFirlat = 0;
    SonsuzVurusSeti sonVurulan;
    float temizlemeSayac = 0;
};
