/*
 * Lays a puddle with bobbing bubbles, strikes the area round it at a fixed interval and destroys
 * its own object when the time is up. `Kur` has to come before the first update: until then the
 * time left is zero, and an update would end the cloud at once.
 */
#include "endless/autoweapons/zehir_bulutu.h"

#include "endless/arenas/oto_mesh.h"
#include "endless/autoweapons/oto_kit.h"
#include "feedback/effects/effect_kit.h"
#include "feedback/effects/effect_shape.h"

namespace {

constexpr float tickInterval = 0.5f;
constexpr int mostTargets = 12;

}  // namespace

void ZehirBulutu::Kur(int damage, float radius, float sure, const Shared<Material>& mat)
{
    tikHasar = damage;
    yaricap = radius;
    kalan = toplamSure = sure;
    // The puddle lies on the ground, over its slopes and bends, as high as the top of a disc of
    // its width 4 cm thick standing 5 cm up would.
    const Ref<Object> puddle =
        effectShape(oto::bendable(OtoMesh::Disk()), mat,
                    {.parent = object(), .position = {0, 0.05f, 0}, .scale = {radius, 1, radius}});
    oto::layOnGround(*puddle, 0.07f);

    Random& dice = effects::dice();
    // A radius of 2 gives 7 bubbles; a radius of 5 would give more than 14 and is held there.
    for (int left = clamp(roundToInt(3.5f * radius), 6, 14); left > 0; --left) {
        // The square root spreads the bubbles evenly over the area; without it they would crowd
        // the middle.
        kabarciklar.push_back({.object = effectShape(Shape::Sphere, mat, {.parent = object()}),
                               .faz = dice.range(0, tau),
                               .yerYaricap = std::sqrt(dice.value()) * radius * 0.85f});
    }
    GorselGuncelle();
}

void ZehirBulutu::onUpdate()
{
    kalan -= clocks::delta();
    if (kalan <= 0) {
        destroy(object());
        return;
    }
    GorselGuncelle();
    if (oto::due(sonrakiTik, tickInterval))
        oto::strike("zehir",
                    {.center = position(), .radius = yaricap, .slots = 32, .cap = mostTargets},
                    tikHasar);
}

void ZehirBulutu::GorselGuncelle() const
{
    // The argument drops below 1 only in the last third of the time: a cloud of 6 seconds starts
    // to fade with 2 left.
    const float fade = ease::smooth(3 * kalan / toplamSure);
    for (int i = 0; i < countOf(kabarciklar); ++i) {
        const Kabarcik& bubble = kabarciklar[i];
        const float angle = bubble.faz + 1.9f * clocks::now();
        // One wave from 0 to 1 drives both height and size, so a bubble is largest at its top,
        // 0.52 up.
        const float swell = 0.5f + 0.5f * std::sin(angle);
        bubble.object->setLocalPose(
            withY(onCircle(0.28f * angle + i, bubble.yerYaricap), 0.1f + 0.42f * swell), {},
            Vec3(fade * (0.3f + 0.65f * swell)));
    }
}
