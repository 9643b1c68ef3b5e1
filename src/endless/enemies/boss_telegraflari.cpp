/*
 * Builds the ground marks and animates them by their age. Each factory makes an object of its own,
 * puts the component on it, stores the sizes and hangs a border and a fill under it; from then on
 * the mark's update grows the fill over the warning time. A full mark does nothing by itself: the
 * attack that made it keeps the time, decides who is hit, and then calls `Patlat` or destroys it.
 */
#include "endless/enemies/boss_telegraflari.h"

#include "endless/arenas/oto_mat.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/enemies/boss_saldiri_taban.h"
#include "endless/enemies/sonsuz_flas.h"
#include "feedback/sound/sonsuz_ses.h"

namespace {

// A size, not a share of the radius, so a fill starts equally small in a wide mark and a narrow
// one.
constexpr float firstFillScale = 0.2f;
constexpr float stripThickness = 0.05f;
constexpr float discThickness = 0.04f;

template <class Telegraph>
Ref<Telegraph> place(std::string name, Vec3 position)
{
    const Ref<Object> object = Object::create(std::move(name));
    object->setPosition(position);
    return object->add<Telegraph>();
}

// The floor of 0.01 keeps a duration of 0 from dividing by zero. The clamp holds a mark that
// outlives its warning at full size.
float progress(float age, float duration)
{
    return clamp01(age / std::max(duration, 0.01f));
}

}  // namespace

Ref<BossCarpmaHalkasi> BossCarpmaHalkasi::Olustur(Vec3 poz, float yaricap, float sure)
{
    static const Shared<Material> disMat = OtoMat::Toplayici({0.62f, 0.1f, 0.06f}, 0);
    static const Shared<Material> dolumMat = OtoMat::Toplayici({1, 0.28f, 0.1f}, 0);

    const auto ring = place<BossCarpmaHalkasi>("BossCarpma", poz + axis::up * 0.08f);
    ring->yaricap = yaricap;
    ring->sure = sure;
    ring->dis = OtoMesh::Obje(ring->object(), OtoMesh::Halka(0.9f, 0.05f), disMat, "Sinir");
    YatayOlcekle(ring->dis, yaricap);
    ring->dolum = OtoMesh::Obje(ring->object(), OtoMesh::Halka(0.8f, 0.03f), dolumMat, "Dolum");
    // Lifted off the border's plane, since the two rings overlap near the end.
    ring->dolum->setLocalPosition(axis::up * 0.02f);
    YatayOlcekle(ring->dolum, firstFillScale);
    return ring;
}

void BossCarpmaHalkasi::onUpdate()
{
    if (patladi)
        return;
    yas += clocks::delta();
    const float k = progress(yas, sure);
    // With a radius of 4.2 the fill goes from 0.2 to 4.116, and is at 2.158 halfway.
    YatayOlcekle(dolum, lerp(firstFillScale, 0.98f * yaricap, k));
    // The border swings by 3% of the radius, and faster as the blow nears: the factor on the age
    // climbs from 3 to 16.
    YatayOlcekle(dis, yaricap * (1 + 0.03f * std::sin(yas * (3 + 13 * k))));
}

void BossCarpmaHalkasi::Patlat()
{
    static const Shared<Material> patlamaMat = OtoMat::Toplayici({1, 0.72f, 0.35f}, 0);

    // A second call stops here, so flash, sound and destruction happen once.
    if (std::exchange(patladi, true))
        return;
    SonsuzFlas::Patlama(position());
    SonsuzSes::Patlama();
    dis->get<Renderer>()->setMaterial(patlamaMat);
    dolum->setActive(false);
    destroy(object(), 0.18f);
}

Ref<KumSerit> KumSerit::Olustur(Vec3 orta, Vec3 ileri, float boy, float en, float sure)
{
    static const Shared<Material> KumSinirMat = OtoMat::Toplayici({0.7f, 0.34f, 0.08f}, 0.6f);
    static const Shared<Material> KumMat = OtoMat::Toplayici({1, 0.62f, 0.18f}, 2);

    const auto strip = place<KumSerit>("KumSerit", orta + axis::up * 0.07f);
    // Turns local z along `ileri`. Length is therefore measured on z and width on x, here and in
    // `Icinde`.
    strip->object()->setRotation(lookRotation(ileri));
    strip->boy = boy;
    strip->en = en;
    strip->sure = sure;
    effectShape(Shape::Cube, KumSinirMat,
                {.name = "Sinir", .parent = strip->object(), .scale = {en, stripThickness, boy}});
    strip->gorsel =
        effectShape(Shape::Cube, KumMat,
                    {.name = "Dolgu", .parent = strip->object(), .position = axis::up * 0.02f});
    // The fill was made without a scale, so it gets its first size now and not at the next update.
    strip->Doldur();
    return strip;
}

bool KumSerit::Icinde(Vec3 p) const
{
    // In the strip's own axes the test is a plain rectangle. With a width of 3, a point 1.4 to the
    // side can be inside, and one at 1.6 cannot.
    const Vec3 local = object()->toLocalDirection(p - position());
    return std::abs(local.z) < boy / 2 && std::abs(local.x) < en / 2;
}

void KumSerit::Patlat()
{
    // Stops `onUpdate` from calling `Doldur`, which would flatten the risen block again.
    patladi = true;
    SonsuzFlas::Patlama(position());
    gorsel->setLocalScale({en, 1.6f, boy});
    destroy(object(), 0.16f);
}

void KumSerit::onUpdate()
{
    yas += clocks::delta();
    if (!patladi)
        Doldur();
}

void KumSerit::Doldur()
{
    // Ends short of 1 so that a rim of the border stays visible: a width of 3 fills from 0.75 to
    // 2.88.
    const float share = lerp(0.25f, 0.96f, progress(yas, sure));
    gorsel->setLocalScale({share * en, stripThickness, share * boy});
}

Ref<DaireTelegraf> DaireTelegraf::Olustur(Vec3 poz, float yaricap, float sure,
                                          Shared<Material> sinirMat, Shared<Material> dolguMat)
{
    const auto circle = place<DaireTelegraf>("DaireTelegraf", poz + axis::up * 0.08f);
    circle->yaricap = yaricap;
    circle->sure = sure;
    YatayOlcekle(
        OtoMesh::Obje(circle->object(), OtoMesh::Halka(0.86f, 0.04f), std::move(sinirMat), "Sinir"),
        yaricap);
    circle->dolgu =
        effectShape(Shape::Cylinder, std::move(dolguMat),
                    {.name = "Dolgu", .parent = circle->object(), .position = axis::down * 0.02f});
    YatayOlcekle(circle->dolgu, firstFillScale, discThickness);
    return circle;
}

void DaireTelegraf::onUpdate()
{
    yas += clocks::delta();
    // The disc is scaled by its width but the border by its radius, hence a factor near 2: at
    // radius 3 the disc ends 5.7 wide.
    YatayOlcekle(dolgu, lerp(firstFillScale, 1.9f * yaricap, progress(yas, sure)), discThickness);
}
