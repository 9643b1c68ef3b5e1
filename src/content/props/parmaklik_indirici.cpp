/*
 * Clears the way in two steps: the navigation obstacle goes off before the bars move, the collider
 * only once they are down.
 */
#include "content/props/parmaklik_indirici.h"

#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"

void ParmaklikIndirici::onEnable()
{
    if (parmaklik)
        start(Indir());
}

Sequence ParmaklikIndirici::Indir()
{
    if (const Ref<NavObstacle> engel = parmaklik->get<NavObstacle>())
        engel->setEnabled(false);
    // Each tween step is measured from this resting place, so the offsets never add up.
    const Vec3 bas = parmaklik->localPosition();
    co_await tween(sure, [&](float t) {
        parmaklik->setLocalPosition(bas - axis::up * (derinlik * ease::in(t)));
    });
    if (const Ref<Collider> engel = parmaklik->get<Collider>())
        engel->setEnabled(false);
    parmaklik->setActive(false);
}
