#include "endless/autoweapons/oto_hortum.h"

#include "endless/autoweapons/hortum.h"
#include "endless/autoweapons/oto_kit.h"

namespace {

constexpr float birthDistance = 3;

}  // namespace

void OtoHortum::onUpdate()
{
    if (!oto::runIsLive() ||
        !oto::due(sonraki, std::max(6 - 0.6f * seviye, 2.2f) / oto::fireRate()))
        return;
    for (int i = 0; i < Adet(seviye); ++i) {
        const Ref<Object> tornado = Object::create("Hortum");
        tornado->setPosition(position() + onCircle(rng().range(0, tau), birthDistance));
        tornado->add<Hortum>()->Kur(oto::damage(7 + 3 * seviye), 3.4f + 0.5f * seviye,
                                    SonsuzStat::Alan());
    }
}
