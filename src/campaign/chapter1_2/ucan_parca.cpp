/*
 * Adds gravity to the speed, then moves and turns its object by it each frame, until its age
 * reaches omur and the object is destroyed.
 */
#include "campaign/chapter1_2/ucan_parca.h"

#include "platform/physics/physics.h"

void UcanParca::onUpdate()
{
    const float dt = clocks::delta();
    gecen += dt;
    if (gecen >= omur) {
        destroy(object());
        return;
    }
    hiz += physics::gravity * dt;
    object()->move(hiz * dt);
    object()->rotateLocal(euler(donus * dt));
}
