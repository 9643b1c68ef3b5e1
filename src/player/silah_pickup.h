/// Weapon pickup: a gun lying in a level, with ammunition for it.
#pragma once

#include "platform/scene/component.h"

#include <string>

class WeaponSystem;

class SilahPickup : public Component {
public:
    std::string silahAdi = "Iron Judge";
    int silahIndeks = 5;         ///< Its place in `WeaponSystem::weapons`.
    bool magazaGerektir = true;  ///< Present only once the weapon has been bought.
    float donusHizi = 70;        ///< Degrees a second.
    float salinim = 0.2f;        ///< Height of its bob.

    /// Takes the present position as the one to bob about.
    void KonumTazele();
    bool Alindi() const { return alindi; }

    /// The guns of the player whose collider touched a pickup, or else the scene's.
    static Ref<WeaponSystem> Silahlari(Collider& oyuncu);
    /// Unlocks a weapon, adds ammunition for it and plays the sound.
    static void Teslim(WeaponSystem& silahlar, int indeks);
    /// The rounds that come with a gun whose magazine holds this many.
    static int HediyeCephane(int sarjorKapasite);

private:
    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

    Vec3 bazPoz{0};
    bool alindi = false;
};
