/*
 * Strikes around several random enemies each time the cooldown is due, with more bolts, a wider
 * radius and a shorter wait as the level rises.
 */
#include "endless/autoweapons/oto_yildirim.h"

#include "endless/autoweapons/oto_kit.h"
#include "endless/enemies/sonsuz_flas.h"
#include "feedback/sound/sonsuz_ses.h"

namespace {

constexpr float range = 9;

}  // namespace

void OtoYildirim::onUpdate()
{
    if (!oto::due(sonraki, 2.7f / ((1 + 0.1f * (seviye - 1)) * oto::fireRate())))
        return;
    SonsuzOtoSilah::RastgeleDusmanlar(position(), range, Adet(seviye), hedefler);
    // The targets are picked before the first bolt falls, so one may be gone by its turn.
    for (const Ref<Object>& target : hedefler) {
        if (target)
            Carp(target->position());
    }
}

void OtoYildirim::Carp(Vec3 point) const
{
    const float radius = (2.6f + 0.3f * seviye) * SonsuzStat::Alan();
    oto::strikeOnce("yildirim", {.center = point, .radius = radius, .slots = 12},
                    oto::damage(8 * seviye + 20));
    SonsuzFlas::Yildirim(point);
    SonsuzSes::Yildirim();
}
