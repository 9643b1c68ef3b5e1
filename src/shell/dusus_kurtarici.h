/// Fall rescuer: puts a player who has fallen out of the level back at the checkpoint or the start,
/// for a penalty.
#pragma once

#include "platform/scene/component.h"

#include <optional>

class DususKurtarici : public Component {
public:
    /// The height below which he is rescued. When unset, `otomatikPay` below the navigation mesh.
    std::optional<float> esikY;
    float otomatikPay = 9;
    int cezaHasari = 12;
    float bekleme = 1.2f;  ///< The least time between two rescues.

private:
    void onCreate() override { baslangicNoktasi = position(); }
    void onStart() override { esikY = EsikBul(); }
    void onUpdate() override;

    float EsikBul() const;
    void Kurtar();

    Vec3 baslangicNoktasi{0};
    float sonKurtarmaZamani = -infinity;
};
