/*
 * Drops a burning patch behind the player once he has walked a stride and the interval is up.
 * sonIzPoz moves on only when both hold, so the distance keeps adding up while the timer runs.
 */
#include "endless/autoweapons/oto_firewalker.h"

#include "endless/arenas/arena_uretici.h"
#include "endless/autoweapons/alev_izi.h"
#include "endless/autoweapons/oto_kit.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/sonsuz_ses.h"

namespace {

constexpr float stride = 0.6f;
/// Between the player and the rim of a new patch.
constexpr float gap = 0.55f;

Vec3 ZeminBul(Vec3 point)
{
    // On this ground the height is computed from x and z, with a slight lift; elsewhere it is
    // searched for below the point.
    if (EnemyAI::SonsuzZemin)
        return withY(point, ArenaUretici::GorunenYukseklik(point.x, point.z) + 0.05f);
    return oto::groundBelow(point + Vec3(0, 1.5f, 0)).value_or(point);
}

}  // namespace

void OtoFirewalker::onUpdate()
{
    const Vec3 walked = flat(position() - sonIzPoz);
    if (!oto::runIsLive() || lengthSquared(walked) < square(stride))
        return;
    // Asked only after the stride, so that standing still does not use up a turn.
    if (!oto::due(sonrakiIz, std::max(1.8f - 0.2f * seviye, 0.75f) / oto::fireRate()))
        return;
    sonIzPoz = position();
    if (aktifIz >= MAX_IZ)
        return;

    // At level 3 and an area of 1 the radius is 1.15, which puts the middle of the patch 1.7
    // behind him. The stride test has made sure that walked is not zero when it is normalized.
    const float radius = (0.7f + 0.15f * seviye) * oto::boundedArea();
    AlevIzi::Birak(ZeminBul(position() - normalized(walked) * (radius + gap)), radius,
                   2.2f + 0.22f * seviye, oto::damage(1.6f * seviye + 3), seviye);
    SonsuzSes::KulYolu();
}
