/*
 * Carries one die from the throw to its disappearance. Firlat builds it with its face and damage
 * already decided, and Roll then runs the stages in order: flight, hit, bounces, settling on the
 * rolled face, and shrinking away. The damage lands at the first touchdown, so what follows it is
 * for show. A six that hits also reports to the weapon that threw it.
 */
#include "endless/autoweapons/zar_atis.h"

#include "endless/autoweapons/oto_kirinti.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/autoweapons/oto_zar.h"
#include "endless/autoweapons/zar_gorsel.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/effect_kit.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/sonsuz_ses.h"

namespace {

constexpr float dieSize = 0.34f;
constexpr float scatter = 0.55f;
constexpr float gravity = 24;
/// A die whose target has died hits the nearest enemy within this distance.
constexpr float reaimRadius = 3.5f;

/// The ground beside an enemy, never the top of a body.
Vec3 YerNoktasi(Vec3 enemy)
{
    const Vec3 beside = enemy + Vec3{rng().signedValue(), 0, rng().signedValue()} * scatter;
    std::array<RayHit, 8> buffer;
    // Starting 2 above and reaching 7 down, the ray finds ground as far as 5 below the enemy. If
    // there is none, the point beside the enemy serves.
    for (const RayHit& hit : physics::raycastAll(beside + Vec3(0, 2, 0), axis::down, 7, buffer,
                                                 layers::all, Triggers::Ignore)) {
        if (!hit.collider->getInParents<EnemyAI>() && !hit.collider->getInParents<HealthSystem>())
            return hit.point;
    }
    return beside;
}

Ref<HealthSystem> nearestEnemy(Vec3 point)
{
    Ref<HealthSystem> chosen;
    // Starts at the radius, so an enemy whose position lies farther off is refused even if the
    // area search reports it.
    float nearest = reaimRadius;
    const oto::Area area{.center = point, .radius = reaimRadius, .slots = 24, .mask = layers::all};
    oto::forEachEnemy(area, [&](Ref<HealthSystem> enemy) {
        if (const float away = distance(enemy->position(), point); away < nearest) {
            nearest = away;
            chosen = enemy;
        }
    });
    return chosen;
}

}  // namespace

void ZarAtis::Firlat(Vec3 from, int face, int damage, Ref<HealthSystem> target, Ref<OtoZar> owner)
{
    Random& dice = effects::dice();
    const Ref<Object> body = effectShape(
        ZarGorsel::ZarMesh(), ZarGorsel::Duz(),
        {.name = "Zar", .position = from, .rotation = dice.rotation(), .scale = Vec3(dieSize)});
    const Ref<ZarAtis> die = body->add<ZarAtis>();
    die->yuz = face;
    die->hasar = damage;
    die->hedef = target;
    die->sahip = owner;
    die->spin = {dice.range(420, 760), dice.range(380, 700), dice.range(-500, 500)};
    // The target must still exist here, as its position is read. The landing point is fixed now
    // and does not follow it; half a die is added because the position is the die's centre.
    die->start(die->Roll(YerNoktasi(target->position()) + axis::up * (dieSize / 2)));
}

Sequence ZarAtis::Roll(Vec3 inis)
{
    const Vec3 baslangic = position();
    const float way = distance(baslangic, inis);
    // A way of 10 takes 0.52 seconds; the limits hold below about 4.6 and above about 13.8.
    co_await tween(clamp(0.052f * way, 0.24f, 0.72f), [&](float t) {
        object()->setPosition(oto::arc(baslangic, inis, clamp(0.26f * way, 0.9f, 3), t));
        Tumble();
    });

    SonsuzSes::ZarSekme();
    // Vurus comes first in the test because it deals the damage, whatever the face. A six that
    // finds nobody to hit earns nothing.
    if (Vurus() && yuz == 6) {
        // The weapon may be gone by the time the die lands.
        if (sahip)
            sahip->AltiGeldi();
        ShowSix();
    }
    spin *= 0.55f;
    co_await Bounce(normalized(flat(inis - baslangic)) * 0.9f);
    co_await Settle();
    destroy(object());
}

Sequence ZarAtis::Bounce(Vec3 kayma)
{
    const float zeminY = position().y;
    float dikeyHiz = 3.1f;
    for (int kalanSekme = 2; kalanSekme > 0;) {
        co_await nextFrame();
        const float dt = clocks::delta();
        dikeyHiz -= gravity * dt;
        const Vec3 next = position() + withY(kayma, dikeyHiz) * dt;
        // A long frame could carry the die below the ground, so the height is held there, while
        // the landing test still uses the unclamped value.
        object()->setPosition(withY(next, std::max(next.y, zeminY)));
        Tumble();
        // The first landing throws the die up again at 0.42 of its speed, about 1.3 after falling
        // at 3.1; the second brings the count to 0 and ends the loop. The speed must be downward,
        // or a frame of zero length at the start would count as a landing.
        if (next.y <= zeminY && dikeyHiz < 0 && --kalanSekme > 0) {
            kayma *= 0.45f;
            spin *= 0.45f;
            dikeyHiz *= -0.42f;
            SonsuzSes::ZarSekme();
        }
    }
}

Sequence ZarAtis::Settle()
{
    // First brings the rolled face to the top, then turns about the vertical, which varies the
    // look and leaves that face up.
    const Quat oturus = aroundAxis(effects::dice().range(0, 360), axis::up) *
                        rotationBetween(ZarGorsel::YuzYonu(yuz), axis::up);
    co_await tween(yuz == 6 ? 1.35f : 0.85f, [&](float) {
        // The exponential gives the same approach at any frame rate: about 26 percent of the rest
        // at 60 frames a second.
        object()->setRotation(slerp(rotation(), oturus, 1 - std::exp(-18 * clocks::delta())));
    });

    // Read rather than taken from dieSize, since a six has been enlarged by ShowSix.
    const Vec3 tabanOlcek = object()->localScale();
    co_await tween(0.32f, [&](float t) {
        object()->move(axis::up * (1.1f * clocks::delta()));
        object()->setLocalScale(tabanOlcek * (1 - t));
    });
}

void ZarAtis::Tumble() const
{
    object()->rotateLocal(euler(spin * clocks::delta()));
}

bool ZarAtis::Vurus() const
{
    // A living target is hit wherever it has moved to, with no distance test; the search around
    // the die is for a target that died or vanished.
    const Ref<HealthSystem> victim =
        hedef && oto::living(hedef->object()) ? hedef : nearestEnemy(position());
    if (!victim)
        return false;
    oto::hit("zar", victim, hasar);
    return true;
}

void ZarAtis::ShowSix() const
{
    get<Renderer>()->setMaterial(ZarGorsel::Altin());
    // Set from dieSize, not multiplied onto the present scale: 1.45 * 0.34 = 0.49.
    object()->setLocalScale(1.45f * dieSize);

    Random& dice = effects::dice();
    for (int i = 0; i < 8; ++i) {
        const Ref<Object> spark = effectShape(Shape::Cube, ZarGorsel::Altin(),
                                              {.name = "ZarKivilcim",
                                               .position = position(),
                                               .rotation = dice.rotation(),
                                               .scale = Vec3(dice.range(0.06f, 0.13f)),
                                               .lifetime = 0.55f});
        const Ref<OtoKirinti> flight = spark->add<OtoKirinti>();
        flight->hiz = oto::splash(0.45f, 0.9f, 2.6f, 5.2f);
        flight->gravity = 12;
        flight->shrinkRate = 1.9f;
        flight->spin = {360, 280, 0};
    }
}
