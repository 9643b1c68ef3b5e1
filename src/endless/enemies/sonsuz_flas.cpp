/*
 * Plays short flashes from a pool of reusable objects, each with a bolt, a ground ring and a
 * light. An explosion uses just the light, while lightning uses all three. The update runs down
 * the lives of flash and ring and returns the object once both are over. A shared count limits the
 * lights, and an enabled light is what marks a flash as holding one of them.
 */
#include "endless/enemies/sonsuz_flas.h"

#include "endless/arenas/oto_gorsel3.h"
#include "endless/arenas/oto_mesh.h"
#include "platform/render/light.h"
#include "platform/render/ribbon.h"

namespace {

constexpr float flashLife = 0.2f;
constexpr float ringLife = 0.34f;
constexpr float ringStart = 0.4f;
constexpr float ringEnd = 4.2f;

/// A crooked line from the sky, which wanders less as it nears the ground.
void traceBolt(Line& bolt, Vec3 ground)
{
    constexpr int segments = 8;
    constexpr float height = 13;
    constexpr float wander = 2.2f;
    bolt.points.clear();
    // Nine points from the sky down. The first is 13 up with the full wander, the middle one 6.5
    // up with three quarters of it, and the last exactly on the ground.
    for (int k = 0; k <= segments; ++k) {
        const float t = float(k) / segments;
        const Vec3 aside{rng().signedValue(), 0, rng().signedValue()};
        bolt.points.push_back(ground + withY(aside * wander * (1 - t * t), height * (1 - t)));
    }
}

}  // namespace

void SonsuzFlas::Patlama(Vec3 merkez)
{
    Al()->IsikYak(merkez, {1, 0.5f, 0.15f}, 8, 4.5f);
}

void SonsuzFlas::Yildirim(Vec3 zemin)
{
    SonsuzFlas& flash = *Al();
    traceBolt(*flash.simsek, zemin);
    flash.simsek->setEnabled(true);
    flash.halkaOmur = ringLife;
    flash.carpmaHalkasi->setLocalPose(zemin + Vec3(0, 0.06f, 0), Quat(), {ringStart, 1, ringStart});
    flash.carpmaHalkasi->setActive(true);
    flash.IsikYak(zemin + Vec3(0, 1.5f, 0), {0.8f, 0.88f, 1}, 6, 3.5f);
}

Ref<SonsuzFlas> SonsuzFlas::Al()
{
    Ref<SonsuzFlas> flash;
    // Spares whose object has been destroyed are dropped until a live one turns up.
    while (!flash && !havuz.empty()) {
        flash = havuz.back();
        havuz.pop_back();
    }
    if (!flash)
        flash = Yarat();
    flash->omur = flashLife;
    flash->object()->setActive(true);
    return flash;
}

Ref<SonsuzFlas> SonsuzFlas::Yarat()
{
    if (!kok)
        kok = Object::create("SonsuzFlaslar");
    const Ref<Object> body = Object::create("Flas", kok);
    const Ref<SonsuzFlas> flash = body->add<SonsuzFlas>();

    flash->simsek = Object::create("Simsek", body)->add<Line>();
    flash->simsek->setMaterial(OtoGorsel3::Simsek());
    flash->simsek->setWidth(0.34f, 0.09f);
    flash->simsek->setEnabled(false);
    // Made without the flash as its parent, so switching the flash off does not hide it. The
    // ring's own life has to do that.
    flash->carpmaHalkasi =
        OtoMesh::Obje({}, OtoMesh::Halka(0.8f, 0.07f), OtoGorsel3::Simsek(), "CarpmaHalkasi");
    flash->carpmaHalkasi->setActive(false);
    flash->isik = Object::create("Isik", body)->add<Light>();
    flash->isik->setEnabled(false);
    return flash;
}

void SonsuzFlas::IsikYak(Vec3 poz, Color renk, float menzil, float siddet)
{
    // Leaves the light disabled, so that putting this flash away does not lower the count for a
    // light it never took.
    if (aktifIsik >= MAX_ISIK)
        return;
    ++aktifIsik;
    isik->object()->setPosition(poz);
    isik->color = renk;
    isik->range = menzil;
    isik->intensity = siddet;
    isik->setEnabled(true);
}

void SonsuzFlas::onUpdate()
{
    if (halkaOmur > 0)
        HalkayiBuyut();
    omur -= clocks::delta();
    if (omur > 0)
        return;
    // The bolt goes out after 0.2 seconds, but the ring lasts 0.34. Lightning keeps its light, and
    // its place in the count, until the ring ends too.
    simsek->setEnabled(false);
    if (halkaOmur <= 0)
        Birak();
}

void SonsuzFlas::HalkayiBuyut()
{
    halkaOmur -= clocks::delta();
    // The square root makes the ring spread fast and then slow down: at half its life the scale is
    // already about 3.1 of 4.2.
    const float radius = lerp(ringStart, ringEnd, std::sqrt(1 - clamp01(halkaOmur / ringLife)));
    carpmaHalkasi->setLocalScale({radius, 1, radius});
    carpmaHalkasi->setActive(halkaOmur > 0);
}

void SonsuzFlas::onDestroy()
{
    if (isik && isik->isEnabled())
        aktifIsik = std::max(0, aktifIsik - 1);
    std::erase(havuz, Ref(this));
}

void SonsuzFlas::Birak()
{
    // Must come before the light is disabled, since its state tells whether there is a place to
    // give back.
    if (isik->isEnabled())
        aktifIsik = std::max(0, aktifIsik - 1);
    isik->setEnabled(false);
    object()->setActive(false);
    havuz.emplace_back(this);
}
