/*
 * Ranks the non-static point lights by weighted distance at intervals and enables at most
 * `maxAktif` of them, each within reach.
 */
#include "feedback/lights/isik_yonetici.h"

#include "feedback/lights/isik_lod.h"
#include "platform/render/light.h"

namespace {

constexpr float interval = 0.4f;
constexpr float reach = 30;

}  // namespace

void IsikYonetici::onStart()
{
    // Both components write the enabled flag of lights, so only one may run.
    if (std::ranges::any_of(findAll<IsikLOD>(),
                            [](Ref<IsikLOD> lod) { return lod->isEnabled(); })) {
        setEnabled(false);
        return;
    }
    oyuncu = findByTag("Player");
    tumIsiklar = findAll<Light>();
    std::erase_if(tumIsiklar, [](const Ref<Light>& light) {
        return light->type != LightType::Point || light->object()->isStatic;
    });
}

void IsikYonetici::onUpdate()
{
    sayac -= clocks::delta();
    if (!oyuncu || sayac > 0)
        return;
    sayac = interval;
    Sec();
}

void IsikYonetici::Sec()
{
    const auto away = [this](const Ref<Light>& light) {
        return weightedDistanceSquared(light->position(), oyuncu->position());
    };
    // Must come before the sort, which reads each light's position.
    std::erase_if(tumIsiklar, [](const Ref<Light>& light) { return !light; });
    std::ranges::sort(tumIsiklar, {}, away);
    // Height counts four times here, so a lamp 8 straight above is at 32 and stays off.
    for (int i = 0; i < countOf(tumIsiklar); ++i)
        tumIsiklar[i]->setEnabled(i < maxAktif && away(tumIsiklar[i]) < square(reach));
}
