/*
 * Turns shots into a short-lived offset on the holder's pose. `Kick` loads four damped springs
 * with the tuning of the weapon's character, `onLateUpdate` steps them and adds the result to the
 * pose, and `onUpdate` removes exactly that offset in the next frame. The stored offset must
 * always match what is on the pose, or the holder would drift.
 */
#include "player/weapon_recoil.h"

namespace {

struct Tepme {
    float omega;
    float zeta;
    float geri;
    float pit;
    float yan;
    bool hizla = false;  ///< Pushes the velocities, so that the kick builds up over a few frames.
};

/// In the order of `SilahKarakteri`.
constexpr Tepme tepmeler[] = {
    {.omega = 23, .zeta = 0.64f, .geri = 0.04f, .pit = 2.1f, .yan = 0.5f},
    {.omega = 27, .zeta = 0.74f, .geri = 0.02f, .pit = 1.1f, .yan = 0.75f},
    {.omega = 13, .zeta = 0.52f, .geri = 0.085f, .pit = 3.8f, .yan = 0.9f},
    {.omega = 16, .zeta = 0.6f, .geri = 0.06f, .pit = 2.7f, .yan = 0.4f},
    {.omega = 10, .zeta = 0.66f, .geri = 1.7f, .pit = 80, .yan = 1.1f, .hizla = true},
};

constexpr float enZayifTepme = 0.15f;
constexpr float yanSertligi = 1.15f;  ///< Yaw and roll spring back this much faster.
constexpr float saniyedeAdim = 120;

void Sinirla(float& deger, float sinir)
{
    deger = clamp(deger, -sinir, sinir);
}

}  // namespace

SilahKarakteri WeaponRecoil::KarakterSec(int pellets, float patlamaYaricap, float fireRate,
                                         int damage, int burst)
{
    // The first match wins, so the order matters: eight pellets at a fire rate of 5 still give
    // `Pompali`, since pellets are tested before rate.
    if (patlamaYaricap > 0.1f)
        return SilahKarakteri::Agir;
    if (pellets > 1)
        return SilahKarakteri::Pompali;
    if (fireRate >= 4.5f || burst > 1)
        return SilahKarakteri::Otomatik;
    return damage < 80 ? SilahKarakteri::Tabanca : SilahKarakteri::Enerji;
}

void WeaponRecoil::Kick(float strength, SilahKarakteri character)
{
    // The enumerator's value is the row number, so the table and the enum must change together.
    const Tepme& tepme = tepmeler[static_cast<int>(character)];
    const float guc = std::max(strength, enZayifTepme) * genelCarpan;
    geri.frequency = pit.frequency = tepme.omega;
    yaw.frequency = rol.frequency = tepme.omega * yanSertligi;
    geri.damping = pit.damping = yaw.damping = rol.damping = tepme.zeta;
    (tepme.hizla ? geri.velocity : geri.value) += tepme.geri * guc;
    (tepme.hizla ? pit.velocity : pit.value) += tepme.pit * guc;
    yaw.value += guc * tepme.yan * rng().signedValue() * 0.8f;
    rol.value += guc * tepme.yan * rng().signedValue() * 0.9f;

    // Rapid shots add up faster than the springs settle; at 0.04 a shot, five without any recovery
    // would reach this limit.
    geri.value = std::min(geri.value, 0.2f);
    pit.value = std::min(pit.value, 9.0f);
    Sinirla(geri.velocity, 3);
    Sinirla(pit.velocity, 140);
    Sinirla(yaw.value, 3.5f);
    Sinirla(rol.value, 4.5f);
}

void WeaponRecoil::onUpdate()
{
    OfsetiKaldir();
}

void WeaponRecoil::onLateUpdate()
{
    const float dt = std::min(clocks::delta(), DampedSpring::longestStep);
    // Small steps keep the stiff springs steady at low frame rates: 0.02 s becomes 3 steps of
    // about 0.0067 s.
    const int adimSayisi = clamp(ceilToInt(dt * saniyedeAdim), 1, 12);
    const float h = dt / float(adimSayisi);
    for (int adim = 0; adim < adimSayisi; ++adim) {
        for (Kanal* kanal : Kanallar())
            kanal->Step(h);
    }
    // One bad channel spoils the sum, so a single test covers all four. The old offset is already
    // off the pose by now.
    if (!std::isfinite(geri.value + pit.value + yaw.value + rol.value)) {
        Durult();
        return;
    }

    sonPosOfset = axis::back * geri.value;
    sonRotOfset = euler(-pit.value, yaw.value, rol.value);
    object()->setLocalPosition(object()->localPosition() + sonPosOfset);
    object()->rotateLocal(sonRotOfset);
}

void WeaponRecoil::onDisable()
{
    OfsetiKaldir();
    Durult();
}

void WeaponRecoil::Durult()
{
    for (Kanal* kanal : Kanallar())
        kanal->Reset();
}

void WeaponRecoil::OfsetiKaldir()
{
    // The exchange clears the record, so a second call, as when disabling after `onUpdate`,
    // removes nothing more.
    object()->setLocalPosition(object()->localPosition() - std::exchange(sonPosOfset, Vec3(0)));
    object()->rotateLocal(conjugate(std::exchange(sonRotOfset, Quat())));
}
