/// Pickup: a magnet, an armour plate or a medkit that an ordinary enemy sometimes drops.
#pragma once

#include "platform/scene/component.h"

class Renderer;

class SonsuzPickup : public Component {
public:
    enum class Tur { Miknatis, Kalkan, Medkit };

    /// No more pickups than this carry a light at once.
    static constexpr int PICKUP_ISIK_TAVAN = 6;

    /// The pickups lying in the run, in the order they fell.
    static inline std::vector<Ref<SonsuzPickup>> Aktifler;

    static void Olustur(Vec3 poz, Tur tur);

private:
    void onEnable() override { Aktifler.emplace_back(this); }
    void onDisable() override { std::erase(Aktifler, this); }
    void onUpdate() override;
    void onDestroy() override;

    void Suzul(Vec3 oyuncuPoz) const;
    void YanipSon() const;
    void Uygula() const;

    static inline int _isikliPickup = 0;

    Tur tur = Tur::Miknatis;
    float omur = 20;  ///< Seconds of life left.
    Ref<Object> gorsel;
    std::vector<Ref<Renderer>> gorseller;
    bool _isikTasiyor = false;
};
