/*
 * Drops a mine at a random spot near the player when its period is up and fewer than the level's
 * limit still lie there.
 */
#include "endless/autoweapons/oto_mayin.h"

#include "endless/autoweapons/mayin.h"
#include "endless/autoweapons/oto_kit.h"

namespace {

constexpr float scatter = 3.4f;

}  // namespace

void OtoMayin::onUpdate()
{
    std::erase_if(aktif, [](const Ref<Mayin>& mine) { return !mine; });
    // Asked before the timer, so a full field does not use up a period and a freed place can be
    // filled as soon as one has passed.
    if (!oto::runIsLive() || countOf(aktif) >= Tavan(seviye))
        return;
    if (!oto::due(sonraki, Periyot()))
        return;

    const Vec2 offset = rng().insideCircle() * scatter;
    const Ref<Mayin> mine = Object::create("Mayin")->add<Mayin>();
    mine->object()->setPosition(position() + Vec3(offset.x, 0.12f, offset.y));
    mine->Kur(Hasar(), Yaricap());
    aktif.push_back(mine);
}

int OtoMayin::Hasar() const
{
    return oto::damage(34 + 20 * seviye);
}

float OtoMayin::Yaricap() const
{
    return (2.4f + 0.32f * seviye) * SonsuzStat::Alan();
}

float OtoMayin::Periyot() const
{
    return std::max(1.9f - 0.22f * seviye, 0.55f) / oto::fireRate();
}
