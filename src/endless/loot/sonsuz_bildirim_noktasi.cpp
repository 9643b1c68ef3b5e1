/*
 * Puts a small dot in a button's top right corner and polls the quest book twice a second to show
 * or hide it. The dot is an object of its own, so hiding it leaves the button visible and this
 * component polling.
 */
#include "endless/loot/sonsuz_bildirim_noktasi.h"

#include "endless/loot/sonsuz_gorev.h"
#include "platform/ui/builder.h"

namespace {

constexpr float checkInterval = 0.5f;

}  // namespace

Ref<SonsuzBildirimNoktasi> SonsuzBildirimNoktasi::Ekle(Ref<Object> hedef)
{
    return hedef ? hedef->getOrAdd<SonsuzBildirimNoktasi>() : nullptr;
}

void SonsuzBildirimNoktasi::onStart()
{
    if (!nokta) {
        nokta = ui::image(this, "BildirimNoktasi", {0.92f, 0.2f, 0.18f})
                    .pin(ui::topRight)
                    .at(-4, -4)
                    .size(20, 20)
                    .untouchable()
                    .object();
    }
    nokta->setActive(SonsuzGorev::BekleyenVarMi());
}

void SonsuzBildirimNoktasi::onUpdate()
{
    sayac -= clocks::realDelta();
    if (sayac > 0)
        return;
    sayac = checkInterval;
    nokta->setActive(SonsuzGorev::BekleyenVarMi());
    // The scale swings between 0.88 and 1.12.
    const float pulse = 1 + 0.12f * std::sin(3.2f * clocks::realNow());
    nokta->setLocalScale({pulse, pulse, 1});
}
