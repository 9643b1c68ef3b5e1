/*
 * Sets off a batch of tornadoes at random bearings, 3 units from the player, whenever one is due.
 * Each is an object of its own that gets its damage, life and size through Kur at birth.
 */
#include "endless/autoweapons/oto_hortum.h"

#include "endless/autoweapons/hortum.h"
#include "endless/autoweapons/oto_kit.h"

namespace {

constexpr float birthDistance = 3;

}  // namespace

void OtoHortum::onUpdate()
{
    if (!oto::runIsLive() || !oto::due(sonraki, Periyot()))
        return;
    for (int i = 0; i < Adet(seviye); ++i) {
        const Ref<Object> tornado = Object::create("Hortum");
        tornado->setPosition(position() + onCircle(rng().range(0, tau), birthDistance));
        tornado->add<Hortum>()->Kur(Hasar(), Omur(), SonsuzStat::Alan());
    }
}

int OtoHortum::Hasar() const
{
    return oto::damage(7 + 3 * seviye);
}

float OtoHortum::Omur() const
{
    return 3.4f + 0.5f * seviye;
}

float OtoHortum::Periyot() const
{
    // Level 5 gives 3 seconds; level 7 would give 1.8 and is held at 2.2 before the fire rate
    // divides it.
    return std::max(6 - 0.6f * seviye, 2.2f) / oto::fireRate();
}
