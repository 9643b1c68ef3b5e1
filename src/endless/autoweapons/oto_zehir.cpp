/*
 * Lobs poison bottles at random enemies in range while the run is live. Each bottle flies as its
 * own sequence to the spot where its target stood, then breaks into droplets and a lasting cloud.
 * The cloud's damage, radius and duration are worked out at the throw and carried along, and
 * droplets and clouds share one painted material.
 */
#include "endless/autoweapons/oto_zehir.h"

#include "endless/arenas/arena_uretici.h"
#include "endless/autoweapons/oto_kirinti.h"
#include "endless/autoweapons/oto_kit.h"
#include "endless/autoweapons/zehir_bulutu.h"
#include "feedback/effects/effect_kit.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace {

constexpr float range = 7;

/// Shades each bubble from a dim underside to a bright crown with a pale gleam, and mottles the
/// puddle, in both colour and glow: in one flat colour the glow washes them to blobs.
Shared<Texture> bubbleSkin()
{
    constexpr int side = 16;
    const Shared<Texture> skin = Texture::paint(side, side, [](int x, int y) {
        if (x >= 2 && x <= 3 && y >= 11 && y <= 12)
            return Color(0.9f, 1, 0.85f);
        const float rise = (y + 0.5f) / side;
        // Since 7 and 11 share no factor, any 11 texels in a row hold exactly one fleck, and each
        // row starts the pattern at another place.
        const bool fleck = ((x * 7 + y * 13) % 11) == 0;
        // The bottom row gets 0.47 and the top row 0.98; a fleck takes a quarter off.
        const float shade = (0.45f + 0.55f * rise) * (fleck ? 0.75f : 1);
        return Color(shade, shade, shade);
    });
    skin->name = "ZehirKabarcik";
    skin->filter = Filter::Point;
    return skin;
}

void Kir(Vec3 point, int tickDamage, float radius, float duration)
{
    // Painted at the first break and then shared, so later bottles cost no new texture.
    static const Shared<Material> bulutMat =
        oto::patterned({0.3f, 0.78f, 0.26f}, 1.1f, bubbleSkin());
    SonsuzSes::SiseKirildi();
    for (int i = 0; i < 7; ++i) {
        const Ref<Object> droplet = effectShape(Shape::Sphere, bulutMat,
                                                {.name = "ZehirDamla",
                                                 .position = point + Vec3(0, 0.2f, 0),
                                                 .scale = Vec3(effects::dice().range(0.1f, 0.2f)),
                                                 .lifetime = 0.45f});
        const Ref<OtoKirinti> flight = droplet->add<OtoKirinti>();
        flight->hiz = oto::splash(0.35f, 0.9f, 2.2f, 4.5f);
        flight->gravity = 11;
        flight->shrinkRate = 1.6f;
    }
    const Ref<Object> cloud = Object::create("ZehirBulutu");
    cloud->setPosition(point);
    cloud->add<ZehirBulutu>()->Kur(tickDamage, radius, duration, bulutMat);
}

}  // namespace

void OtoZehir::onUpdate()
{
    if (!oto::runIsLive() || !oto::due(sonraki, Periyot()))
        return;
    SonsuzOtoSilah::RastgeleDusmanlar(position(), range, Adet(), hedefler);
    for (const Ref<Object>& target : hedefler)
        start(Birak(target->position()));
}

int OtoZehir::TikHasar() const
{
    return oto::damage(6 + 3 * seviye);
}

float OtoZehir::Yaricap() const
{
    return (2.6f + 0.42f * seviye) * oto::boundedArea();
}

float OtoZehir::Sure() const
{
    return 3.2f + 0.7f * seviye;
}

int OtoZehir::Adet() const
{
    // One bottle at levels 1 and 2, two from level 3, three from level 6.
    return std::min(seviye / 3, 2) + 1;
}

float OtoZehir::Periyot() const
{
    // Level 1 waits 3.78 seconds and level 5 waits 2.1; the floor of 1.6 takes over from level 7.
    // The fire rate divides after the floor, so it can still go below it.
    return std::max(4.2f - 0.42f * seviye, 1.6f) / oto::fireRate();
}

Sequence OtoZehir::Birak(Vec3 hedef)
{
    static const Shared<Material> siseMat = Material::lit({0.42f, 0.95f, 0.35f}, 2.2f);
    // Read before the flight, so a level or bonus gained while the bottle is in the air does not
    // change it.
    const int tickDamage = TikHasar();
    const float radius = Yaricap();
    const float duration = Sure();

    // It breaks on the ground under the enemy, even one that leaps or hovers.
    hedef = ArenaUretici::Yerde(hedef);
    const Ref<Object> bottle =
        effectShape(Shape::Capsule, siseMat, {.name = "ZehirSise", .scale = {0.22f, 0.3f, 0.22f}});
    // Tied to the sequence's frame, so the bottle also goes if the sequence is torn down in
    // mid-flight.
    const ScopeGuard tidy([bottle] { destroy(bottle); });
    const Vec3 from = position() + Vec3(0, 1.1f, 0);
    const float way = distance(from, hedef);
    // A way of 10 takes 0.55 seconds. Below 4 the time stays at 0.22, and beyond about 12.7 at
    // 0.7.
    co_await tween(clamp(0.055f * way, 0.22f, 0.7f), [&](float t) {
        bottle->setPosition(oto::arc(from, hedef, clamp(0.28f * way, 0.8f, 3.2f), t));
        bottle->rotateLocal(euler(Vec3(520, 380, 0) * clocks::delta()));
    });
    Kir(hedef, tickDamage, radius, duration);
}
