/*
 * Spins the arm every frame and, while salinim is above zero, bobs it around the local position
 * recorded at start.
 */
#include "campaign/chapter6/zaman_donmus.h"

#include "platform/scene/scene_random.h"

void ZamanDonmus::onStart()
{
    bas = object()->localPosition();
    // A random phase keeps the arms from bobbing in step.
    faz = scenes::random<ZamanDonmus, 66>().range(0, 10);
}

void ZamanDonmus::onUpdate()
{
    const float dt = clocks::delta();
    object()->rotateLocal(euler(donusHizi.x * dt, donusHizi.y * dt, donusHizi.z * dt));
    if (salinim > 0)
        object()->setLocalPosition(bas + axis::up * salinim *
                                             std::sin((clocks::now() + faz) * salinimHiz));
}
