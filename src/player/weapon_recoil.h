/// Recoil: springs that kick the weapon holder. Their offset is added late in a frame and taken off
/// early in the next, so whatever else moves the holder sees a clean pose.
#pragma once

#include "platform/scene/component.h"
#include "player/damped_spring.h"
#include "player/silah_karakteri.h"

class WeaponRecoil : public Component {
public:
    static constexpr int executionOrder = -100;
    static inline Ref<WeaponRecoil> Instance;

    float genelCarpan = 1;  ///< Scales every kick.

    /// The character that a weapon's figures give it.
    static SilahKarakteri KarakterSec(int pellets, float patlamaYaricap, float fireRate, int damage,
                                      int burst);

    void Kick(float strength, SilahKarakteri character = SilahKarakteri::Tabanca);

private:
    using Kanal = DampedSpring;

    void onCreate() override { Instance = this; }
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;
    void OfsetiKaldir();
    void Durult();
    std::array<Kanal*, 4> Kanallar() { return {&geri, &pit, &yaw, &rol}; }

    Kanal geri;  ///< Backwards, in metres; the rest are degrees.
    Kanal pit;
    Kanal yaw;
    Kanal rol;
    Vec3 sonPosOfset{0};
    Quat sonRotOfset{};
};
