/*
 * Keeps the lit lights in one list ordered by age, shared by all callers. Lights that have gone
 * out by themselves are swept only when `Al` next runs.
 */
#include "feedback/effects/efekt_isik_butcesi.h"

#include "platform/render/light.h"
#include "shell/goruntu_ayarlari.h"

namespace {

/// The lights that are on, the oldest first.
std::vector<Ref<Light>> aktif;

bool isShining(const Ref<Light>& light)
{
    return light && light->isRunning() && light->intensity > 0;
}

}  // namespace

void EfektIsikButcesi::Al(Ref<Light> light)
{
    if (!light)
        return;
    // Removing the light itself first prevents a duplicate and makes it the youngest again.
    std::erase_if(aktif,
                  [&](const Ref<Light>& other) { return other == light || !isShining(other); });
    while (countOf(aktif) >= GoruntuAyarlari::EfektIsikSiniri())
        Birak(aktif.front());
    light->setEnabled(true);
    aktif.push_back(light);
}

// Takes the Ref by value: `Al` passes the list's own front, which the erase would otherwise change
// during the comparison.
void EfektIsikButcesi::Birak(Ref<Light> light)
{
    std::erase(aktif, light);
    if (light)
        light->setEnabled(false);
}

void EfektIsikButcesi::Sifirla()
{
    aktif.clear();
}
