/*
 * Finds the chain resource once, keeps the result for the whole program, and makes hooks from it
 * by cloning. KancaUret goes through Yukle, so neither has to be called first.
 */
#include "campaign/story/zincir_kaynak.h"

#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"

namespace {

Ref<ZincirKaynak> yuklenen;
bool denendi = false;

}  // namespace

Ref<ZincirKaynak> ZincirKaynak::Yukle()
{
    // The flag is set before the load is tried, so a failure is remembered too: later calls return
    // the empty reference without searching or warning again.
    if (std::exchange(denendi, true))
        return yuklenen;
    const Ref<Object> kaynak = resources::loadTemplate(Yol);
    yuklenen = kaynak ? kaynak->get<ZincirKaynak>() : Ref<ZincirKaynak>{};
    if (!yuklenen)
        logWarning("ZIVO/Zincir: Resources/Zincir/ZincirKaynak bulunamadi.");
    return yuklenen;
}

Ref<Object> ZincirKaynak::KancaUret(std::string ad)
{
    const Ref<ZincirKaynak> kaynak = Yukle();
    if (!kaynak || !kaynak->kancaPrefab)
        return {};
    const Ref<Object> kanca = clone(kaynak->kancaPrefab);
    kanca->setActive(false);
    kanca->name = std::move(ad);
    // The clone is already inactive here, so both searches have to include inactive objects.
    for (const Ref<Renderer>& gorsel : kanca->getAllInChildren<Renderer>(Search::IncludeInactive))
        gorsel->castsShadows = false;
    for (const Ref<Collider>& carpisma : kanca->getAllInChildren<Collider>(Search::IncludeInactive))
        destroyNow(carpisma);
    return kanca;
}
