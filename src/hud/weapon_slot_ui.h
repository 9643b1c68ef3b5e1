/// The strip of weapon slots: the two carried weapons and the one picked up. The scene wires the
/// buttons' clicks.
#pragma once

#include "platform/scene/component.h"

#include <array>

class Button;
class Label;
class WeaponSystem;

/// The first word of a weapon's name, in capitals that are the same in every language.
std::string KisaSilahAdi(std::string_view weaponName);

class WeaponSlotUI : public Component {
public:
    static constexpr int slotSayisi = 3;

    Ref<WeaponSystem> weaponSystem;  ///< When empty, the scene's.
    std::array<Ref<Button>, slotSayisi> slotButonlari;
    std::array<Ref<Label>, slotSayisi> slotYazilari;
    Color aktifRenk{1, 0.55f, 0.12f, 0.95f};
    Color pasifRenk{0.15f, 0.16f, 0.2f, 0.72f};
    Color aktifYazi{0.1f, 0.06f, 0.02f};
    Color pasifYazi{1, 0.72f, 0.25f, 0.9f};

    /// Redraws now.
    void Guncelle();

private:
    void onStart() override;
    void onUpdate() override;
    void SlotuCiz(int slot);

    float sonGuncelleme = 0;
};
