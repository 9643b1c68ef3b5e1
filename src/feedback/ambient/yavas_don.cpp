/*
 * Spins step by step, but pulses and bobs around the scale and position taken at creation, so
 * those never drift. While `suzul` is set, any other change to the local position is overwritten.
 */
#include "feedback/ambient/yavas_don.h"

void YavasDon::onCreate()
{
    bazOlcek = object()->localScale();
    bazPoz = object()->localPosition();
}

void YavasDon::onUpdate()
{
    const float now = clocks::now();
    object()->rotateLocal(aroundAxis(hiz * clocks::delta(), eksen));
    if (nefesAl)
        object()->setLocalScale(bazOlcek * (1 + nefesGenlik * std::sin(now * nefesHiz)));
    if (suzul)
        object()->setLocalPosition(bazPoz + axis::up * suzulmeGenlik * std::sin(now * suzulmeHiz));
}
