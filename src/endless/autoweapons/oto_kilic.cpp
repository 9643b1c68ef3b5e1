/*
 * Runs a timed series of one or two swings, each of which deals its damage at once and then draws
 * its crescent. SavurusSerisi spaces the swings and alternates their side; Savur reads position,
 * look and strength anew, so a second swing follows a player who has turned. The side affects only
 * the drawing.
 */
#include "endless/autoweapons/oto_kilic.h"

#include "endless/arenas/oto_mat.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/core/sonsuz_denge.h"
#include "endless/enemies/sonsuz_itme.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/sonsuz_ses.h"

namespace {

constexpr float swingGap = 0.16f;
constexpr float widestArc = 240;

Sequence HilalCiz(Vec3 center, Vec3 look, float reach, float halfArc, float side)
{
    static constexpr Color renk{0.88f, 0.95f, 1};
    static const Shared<Material> hilalMat = OtoMat::Toplayici(renk, 2.4f);
    const Ref<Object> crescent =
        effectShape(OtoMesh2::Hilal(2 * halfArc), hilalMat, {.name = "Hilal", .position = center});
    const ScopeGuard tidy([crescent] { destroy(crescent); });

    const Ref<Renderer> renderer = crescent->get<Renderer>();
    // At level 1 with an area factor of 1 the half arc is 49 degrees, so the mesh turns from about
    // −27 to 27 and its own width covers the rest.
    const float sweep = 0.55f * halfArc * side;
    co_await tween(0.2f, [&](float t) {
        const float eased = ease::smooth(t);
        crescent->setRotation(lookRotation(look) * euler(0, lerp(-sweep, sweep, eased), 0));
        oto::setRadius(*crescent, reach * (0.88f + 0.18f * eased));
        renderer->overrides.set(Property::baseColor, renk.withAlpha(1 - square(eased)));
    });
}

}  // namespace

void OtoKilic::onUpdate()
{
    if (oto::runIsLive() && oto::due(sonraki, Periyot()))
        start(SavurusSerisi());
}

int OtoKilic::Hasar() const
{
    return oto::damage(20 + 9 * seviye);
}

float OtoKilic::Yay() const
{
    return std::min((68 + 30 * seviye) * oto::boundedArea(), widestArc);
}

float OtoKilic::Menzil() const
{
    return (3.6f + 0.45f * seviye) * oto::boundedArea();
}

float OtoKilic::Periyot() const
{
    return std::max(2.4f - 0.22f * seviye, 0.75f) / oto::fireRate();
}

Sequence OtoKilic::SavurusSerisi()
{
    for (int i = 0; i < Savurus(seviye); ++i) {
        if (i > 0)
            co_await seconds(swingGap);
        Savur(i % 2 == 0 ? 1 : -1);
    }
}

void OtoKilic::Savur(float side)
{
    const Vec3 gaze = oto::flatLook(*object());
    // A camera looking straight down leaves no horizontal part to normalise, so a fixed direction
    // stands in.
    const Vec3 look = lengthSquared(gaze) < 0.001f ? axis::forward : normalized(gaze);
    const float reach = Menzil();
    const float halfArc = Yay() / 2;
    const int damage = Hasar();
    const float push = SonsuzStat::Itme();

    // Counted here and not passed as the area's cap, which would pick the nearest before the arc
    // is tested and spend places on enemies behind the player.
    int targetsLeft = SonsuzDenge::AlanHedefTavani(seviye);
    const auto cut = [&](Ref<HealthSystem> enemy) {
        const Vec3 offset = flat(enemy->position() - position());
        if (targetsLeft == 0 || angleBetween(look, offset) > halfArc)
            return;
        --targetsLeft;
        oto::hit("kilic", enemy, damage);
        if (push > 0)
            SonsuzItme::Uygula(enemy->object(), offset, push);
    };
    // Sorted, so that the limited places go to the nearest enemies in the arc.
    oto::forEachEnemy({.center = position(), .radius = reach, .slots = 48}, cut, /*sorted=*/true);

    start(HilalCiz(position() + axis::up, look, reach, halfArc, side));
    SonsuzSes::BaltaFirlat();
}
