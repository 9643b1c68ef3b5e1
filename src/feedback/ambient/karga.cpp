/*
 * Adds to one phase angle each frame, from a random start, and takes the place on the circle, the
 * bob and the flap's offset from it. Because the phase accumulates, `hiz` can change in flight
 * without a jump.
 */
#include "feedback/ambient/karga.h"

#include "feedback/effects/effect_kit.h"

void Karga::onStart()
{
    faz = effects::dice().range(0, tau);
}

void Karga::onUpdate()
{
    faz += hiz * clocks::delta();
    const float height = yukseklik + salinim * std::sin(2.1f * faz);
    const Vec3 next = merkez + Vec3(yaricap * std::sin(faz), height, yaricap * std::cos(faz));
    // Must come before the move, since the heading is the step from the old position. Steps up to
    // 0.01 are too short to give a steady heading.
    if (const Vec3 way = next - position(); length(way) > 0.01f)
        object()->setRotation(slerp(rotation(), lookRotation(way), 6 * clocks::delta()));
    object()->setPosition(next);

    const float flap = kanatAci * std::sin(clocks::now() * kanatHiz + faz);
    if (kanatSol)
        kanatSol->setLocalRotation(euler(0, 0, flap));
    if (kanatSag)
        kanatSag->setLocalRotation(euler(0, 0, -flap));
}
