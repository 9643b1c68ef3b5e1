/*
 * Sets the scale from the elapsed share of `Sure` and destroys the object once that time is up.
 */
#include "feedback/effects/bomba_halka_anim.h"

Vec3 BombaHalkaAnim::Olcek(float radius, float progress)
{
    // Halfway to radius 4.5, the diameter is 4.75.
    const float diameter = lerp(0.5f, 2 * radius, progress);
    return {diameter, 0.04f, diameter};
}

void BombaHalkaAnim::onUpdate()
{
    t += clocks::delta();
    object()->setLocalScale(Olcek(yaricap, t / Sure));
    if (t >= Sure)
        destroy(object());
}
