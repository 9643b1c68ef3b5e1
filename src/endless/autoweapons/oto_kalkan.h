/// Auto-shield: charges that each swallow one hit on the player, and answer it with a burst.
#pragma once

#include "platform/scene/component.h"

class OtoKalkan : public Component {
public:
    /// The player's shield, while it is enabled.
    static inline Ref<OtoKalkan> Aktif;

    int seviye = 1;

    static int Adet(int level) { return level / 2 + 1; }
    int MaksKalkan() const { return Adet(seviye); }
    bool KalkanVar() const { return mevcut > 0; }

    /// Also adds a charge, if there is room for one.
    void SeviyeAyarla(int level);
    /// Spends a charge on a hit. False when none is left.
    bool VurusuYut();

private:
    void onEnable() override { Aktif = this; }
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

    float RechargeTime() const;
    void Burst() const;
    void GorselleriKur();
    void GorselleriGuncelle();

    int mevcut = 0;
    float yenilenmeSayac = 0;
    std::vector<Ref<Object>> gorseller;  ///< One for each possible charge.
};
