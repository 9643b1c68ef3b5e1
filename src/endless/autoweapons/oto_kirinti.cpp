/*
 * Gravity changes the velocity before the move; shrinking takes a share of the remaining size.
 */
#include "endless/autoweapons/oto_kirinti.h"

void OtoKirinti::onUpdate()
{
    const float dt = clocks::delta();
    hiz.y -= gravity * dt;
    object()->move(hiz * dt);
    object()->rotateLocal(euler(spin * dt));
    object()->setLocalScale(object()->localScale() * (1 - shrinkRate * dt));
}
