/*
 * Builds a mine out of simple shapes and runs it until it bursts or its time is up. Kur has to
 * come before the first onUpdate, which needs the lamp and the ring made there. Each frame counts
 * down both timers and turns the distance to the nearest enemy into either a burst or a blinking
 * speed. The burst uses the radius given to Kur, which is separate from the one that sets it off.
 */
#include "endless/autoweapons/mayin.h"

#include "endless/arenas/kisa_omur.h"
#include "endless/arenas/oto_gorsel3.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/enemies/sonsuz_flas.h"
#include "endless/enemies/sonsuz_itme.h"
#include "feedback/effects/effect_kit.h"
#include "feedback/effects/effect_shape.h"

namespace {

constexpr float triggerRadius = 1.3f;
constexpr float senseRadius = 4.5f;
constexpr int mostTargets = 12;
constexpr float blastPush = 4;

}  // namespace

void Mayin::Kur(int damage, float blastRadius)
{
    hasar = damage;
    yaricap = blastRadius;

    effectShape(Shape::Cylinder, OtoGorsel3::MayinGovde(),
                {.parent = object(), .position = {0, 0.05f, 0}, .scale = {0.46f, 0.05f, 0.46f}});
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        effectShape(Shape::Cube, OtoGorsel3::MayinGovde(),
                    {.parent = object(),
                     .position = withY(onCircle(angle * degToRad, 0.28f), 0.04f),
                     .rotation = euler(0, -angle, 0),
                     .scale = {0.16f, 0.05f, 0.06f}});
    }
    const Ref<Object> bulb =
        effectShape(Shape::Sphere, OtoGorsel3::MayinLamba(),
                    {.parent = object(), .position = {0, 0.13f, 0}, .scale = Vec3(0.14f)});
    lamba = bulb->get<Renderer>();
    // Scaled by the trigger radius, so that the ring on the ground goes with the distance that
    // sets the mine off.
    halka = effectShape(OtoMesh::Halka(0.9f, 0.05f), OtoGorsel3::Telegraf(),
                        {.name = "MayinHalka",
                         .parent = object(),
                         .position = {0, 0.02f, 0},
                         .scale = {triggerRadius, 1, triggerRadius}});
}

void Mayin::onUpdate()
{
    omur -= clocks::delta();
    kurulma -= clocks::delta();
    // Comes before the search for enemies: a mine that runs out just as one steps on it vanishes
    // without a blast.
    if (omur <= 0) {
        destroy(object());
        return;
    }
    // Until it is armed, the mine acts as if the nearest enemy stood at the edge of its senses.
    // That cannot set it off, gives the slowest blink and saves the search.
    const float nearest = kurulma > 0 ? senseRadius : NearestEnemy();
    // Otherwise the distance becomes a nearness from 0 at 4.5 to 1 at 1.3. An enemy at 2.9 gives
    // (2.9 - 4.5) / (1.3 - 4.5) = 0.5, for which Blink moves its phase on by 8.3 radians a second.
    if (nearest <= triggerRadius)
        Patla();
    else
        Blink(inverseLerp(senseRadius, triggerRadius, nearest));
}

float Mayin::NearestEnemy() const
{
    // Starting here means that an empty search gives the same result as an enemy at the very edge,
    // and that no result is larger.
    float nearest = senseRadius;
    oto::forEachEnemy({.center = position(), .radius = senseRadius, .slots = 24},
                      [&](Ref<HealthSystem> enemy) {
                          nearest = std::min(nearest, distance(enemy->position(), position()));
                      });
    return nearest;
}

void Mayin::Blink(float yakinlik)
{
    // The phase is summed up frame by frame, because multiplying the clock by a changing speed
    // would make the lamp jump.
    faz += clocks::delta() * lerp(2.6f, 14, yakinlik);
    const float glow = 0.5f + 0.5f * std::sin(faz);
    lamba->object()->setLocalScale(0.11f + 0.07f * glow);
    lamba->overrides.set(Property::emissionColor, Color{1, 0.16f, 0.1f} * (1.2f + 3.4f * glow));
    halka->rotateLocal(euler(0, 22 * clocks::delta(), 0));
}

void Mayin::Patla()
{
    const Vec3 center = position();
    oto::forEachEnemy({.center = center, .radius = yaricap, .slots = 24, .cap = mostTargets},
                      [&](Ref<HealthSystem> enemy) {
                          oto::hit("mayin", enemy, hasar);
                          // The mine's own push only adds to one that Itme already gives: an Itme
                          // of 2 pushes with 6, but an Itme of 0 does not push at all.
                          if (const float push = SonsuzStat::Itme(); push > 0)
                              SonsuzItme::Uygula(enemy->object(), enemy->position() - center,
                                                 push + blastPush);
                      });
    SonsuzFlas::Patlama(center);
    Random& dice = effects::dice();
    for (int i = 0; i < 9; ++i) {
        KisaOmur::Firlat(Shape::Cube, OtoGorsel3::Fitil(), center + Vec3(0, 0.15f, 0),
                         dice.range(0.07f, 0.15f), 0.45f, oto::splash(0.4f, 0.8f, 3.5f, 7),
                         dice.rotation());
    }
    destroy(object());
}
