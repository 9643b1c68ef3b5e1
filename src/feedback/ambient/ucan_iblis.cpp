/*
 * Places the demon straight from game time through `Konum`, then turns it towards the step it has
 * just taken. Since the angle is time multiplied by `hiz`, changing `hiz` in flight makes it jump
 * along the path.
 */
#include "feedback/ambient/ucan_iblis.h"

#include "feedback/effects/effect_kit.h"

namespace {

constexpr float Basiklik = 0.85f;
constexpr float DalgaBoyu = 4.5f;
constexpr float DonusHizi = 5;

}  // namespace

Vec3 UcanIblis::Konum(float aci) const
{
    // Height runs 2.3 waves a lap, so successive laps differ. Angle 0 lies at `merkez` plus (55,
    // 26, 0) with the defaults.
    return {merkez.x + yaricap * std::cos(aci),
            merkez.y + yukseklik + DalgaBoyu * std::sin(2.3f * aci),
            merkez.z + Basiklik * yaricap * std::sin(aci)};
}

void UcanIblis::onStart()
{
    faz = 99 * effects::dice().value();
}

void UcanIblis::onUpdate()
{
    const float t = clocks::now();
    const Vec3 yeni = Konum(t * hiz + faz);
    // Measured before the move, while the old position still stands.
    if (const Vec3 yol = yeni - position(); length(yol) > 0.01f)
        object()->setRotation(
            slerp(rotation(), lookRotation(yol, axis::up), clamp01(DonusHizi * clocks::delta())));
    object()->setPosition(yeni);

    const float w = std::sin(t * kanatHizi + faz);
    if (solKanat)
        solKanat->setLocalRotation(euler(0, 0, kanatAcisi * w));
    if (sagKanat)
        sagKanat->setLocalRotation(euler(0, 0, -kanatAcisi * w));
}
