/*
 * Counts the blows on a pillar and plays their outcome: a shake and a hotter tint below the limit,
 * shards and sinking at it. Shake and sinking both place the pillar relative to the position
 * stored at creation, so the shake is stopped before the sinking starts. Once broken, it ignores
 * further blows.
 */
#include "campaign/chapter3/kirilabilir_sutun.h"

#include "enemies/death_burst.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "player/camera_shake.h"

namespace {

constexpr Color catlakIsigi{1.2f, 0.25f, 0.08f, 1};
constexpr Color kirikTasi{0.45f, 0.42f, 0.4f, 1};
constexpr float sarsintiGenligi = 0.12f;  ///< Metres, at the start of a shake.
constexpr float batisSure = 0.7f;
constexpr float batisDerinligi = 1.2f;  ///< Times its height scale.
constexpr float batisGenislemesi = 0.25f;

}  // namespace

void KirilabilirSutun::onCreate()
{
    bazPoz = position();
    rend = get<Renderer>();
    col = get<Collider>();
}

void KirilabilirSutun::Darbe()
{
    if (kirildi)
        return;
    // With `dayanim` at 2 the first blow cracks and the second breaks.
    if (++alinanHasar >= dayanim) {
        Kir();
        return;
    }
    sarsinti.stop();
    sarsinti = start(SarsintiAkis());
    if (!rend)
        return;
    const Shared<Material> tas = rend->ownMaterial();
    // Mixed from the current colour, so blows add up: after two, 0.16 of the original is left.
    tas->setColor(lerp(tas->color(), kirikRenk, 0.6f));
    tas->setEmission(catlakIsigi);
}

Sequence KirilabilirSutun::SarsintiAkis()
{
    co_await tween(sarsintiSure, [this](float t) {
        const float genlik = (1 - t) * sarsintiGenligi;
        object()->setPosition(bazPoz +
                              Vec3(rng().range(-genlik, genlik), 0, rng().range(-genlik, genlik)));
    });
    object()->setPosition(bazPoz);
}

void KirilabilirSutun::Kir()
{
    if (std::exchange(kirildi, true))
        return;
    sarsinti.stop();
    object()->setPosition(bazPoz);
    // Off at once, so that the sinking pillar no longer blocks anyone.
    if (col)
        col->setEnabled(false);
    // The burst on an object of its own: it removes what it lies on when its shards are done, and
    // its shards would sink and swell with the pillar.
    const Ref<Object> kiriklar = Object::create("SutunKiriklari");
    kiriklar->setPosition(rend ? rend->bounds().center : bazPoz + axis::up);
    kiriklar->add<DeathBurst>()->shardColor = kirikTasi;
    CameraShake::Request(0.25f, 0.4f);
    start(BatisAkis());
}

Sequence KirilabilirSutun::BatisAkis()
{
    const Vec3 olcek = object()->localScale();
    co_await tween(batisSure, [this, olcek](float u) {
        // Depth follows the height scale: a pillar scaled to 3 sinks 3.6 m.
        object()->setPosition(bazPoz - axis::up * (u * batisDerinligi * olcek.y));
        const float genis = 1 + batisGenislemesi * u;
        object()->setLocalScale({olcek.x * genis, olcek.y, olcek.z * genis});
    });
    object()->setActive(false);
}
