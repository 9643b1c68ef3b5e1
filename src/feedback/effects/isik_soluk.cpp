/*
 * Dims a light linearly with game time, asking the light budget for it at the start and giving it
 * back on destruction.
 */
#include "feedback/effects/isik_soluk.h"

#include "feedback/effects/efekt_isik_butcesi.h"
#include "platform/render/light.h"

void IsikSoluk::onCreate()
{
    l = get<Light>();
    if (l)
        l->setEnabled(false);
}

void IsikSoluk::onStart()
{
    EfektIsikButcesi::Al(l);
}

void IsikSoluk::onUpdate()
{
    t += clocks::delta();
    // The comparison also keeps an `omur` of 0 from becoming a divisor.
    if (l)
        l->intensity = t < omur ? basSiddet * (1 - t / omur) : 0;
}

void IsikSoluk::onDestroy()
{
    EfektIsikButcesi::Birak(l);
}
