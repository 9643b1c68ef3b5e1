/*
 * Drops fire balls on random enemies within range, each ball run by its own coroutine. When a
 * volley is due, onUpdate picks the targets and starts one Fall for each, a little apart. Fall
 * follows its target down and passes the place where it ended to Impact, which deals the burst and
 * leaves a burning patch. Impact reads seviye on landing, so a level gained during the fall
 * already counts.
 */
#include "endless/autoweapons/oto_ates_topu.h"

#include "endless/autoweapons/ates_alani.h"
#include "endless/autoweapons/ates_topu_gorsel.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/enemies/sonsuz_flas.h"
#include "feedback/sound/sonsuz_ses.h"

namespace {

constexpr float range = 10;
constexpr float stagger = 0.09f;
constexpr float dropHeight = 14;
constexpr float startSpeed = 26;
constexpr float acceleration = 42;
constexpr float longestFlight = 2.5f;
constexpr float hitDistance = 0.6f;
constexpr Vec3 belly{0, 0.6f, 0};

Vec3 ZeminBul(Vec3 point)
{
    // The search starts half a unit up, so that a point level with the ground still has it below.
    // If none is found, the point itself has to do.
    return oto::groundBelow(point + Vec3(0, 0.5f, 0)).value_or(point);
}

}  // namespace

void OtoAtesTopu::onUpdate()
{
    // At level 6 and a fire rate of 1 this is 2.2 / 1.7, about 1.3 seconds.
    if (!oto::due(sonraki, 2.2f / ((1 + 0.14f * (seviye - 1)) * oto::fireRate())))
        return;
    SonsuzOtoSilah::RastgeleDusmanlar(position(), range, Adet(seviye), hedefler);
    // Fall takes its target by value, so hedefler can be refilled while earlier balls are still in
    // the air.
    for (int i = 0; i < countOf(hedefler); ++i)
        start(Fall(hedefler[i], stagger * i));
    if (!hedefler.empty())
        SonsuzSes::AtesTopu();
}

Sequence OtoAtesTopu::Fall(Ref<Object> hedef, float gecikme)
{
    if (gecikme > 0)
        co_await seconds(gecikme);
    // The target may have gone during the wait, and then no ball is made.
    if (!hedef)
        co_return;

    Vec3 dususHedef = hedef->position() + belly;
    const Ref<Object> top = Object::create("AtesTopu");
    top->setPosition(dususHedef + axis::up * dropHeight);
    const Ref<AtesTopuGorsel> alev = top->add<AtesTopuGorsel>();
    alev->Kur(0.7f + 0.06f * seviye);

    float hiz = startSpeed;
    // A drop of 14 onto a target that stands still takes about 0.4 seconds. The time limit ends a
    // longer chase, and the ball then bursts wherever it has got to.
    for (float sure = 0; sure < longestFlight;) {
        const float dt = clocks::delta();
        sure += dt;
        // Let go of the dead for good: the pool may bring them back somewhere else.
        if (oto::living(hedef))
            dususHedef = lerp(dususHedef, hedef->position() + belly, 6 * dt);
        else
            hedef = nullptr;
        hiz += acceleration * dt;
        top->setPosition(moveTowards(top->position(), dususHedef, hiz * dt));
        if (distanceSquared(top->position(), dususHedef) < square(hitDistance))
            break;
        co_await nextFrame();
    }
    alev->Sondur();
    Impact(top->position());
}

void OtoAtesTopu::Impact(Vec3 point) const
{
    AtesAlani::Scorch(point, (2 + 0.28f * seviye) * SonsuzStat::Alan(),
                      oto::damage(6 * seviye + 14));
    SonsuzFlas::Patlama(point);
    // The ball bursts at about belly height, so the patch needs the ground beneath it.
    AtesAlani::Yak(ZeminBul(point), (2.6f + 0.18f * seviye) * oto::boundedArea(),
                   2.5f + 0.35f * seviye, oto::damage(2.5f * seviye + 5));
}
