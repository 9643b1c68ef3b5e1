/*
 * Makes small glowing cubes that fly, tumble, shrink and destroy themselves. Yarat builds one from
 * a shared mesh and one of two shared materials, made on first use. Firlat then sets its speed and
 * lifetime, and onUpdate carries the flight to its end.
 */
#include "campaign/chapter6/zaman_parcasi.h"

#include "platform/physics/physics.h"
#include "platform/render/shapes.h"

namespace {

constexpr float parlaklik = 2.2f;
constexpr float donmeHizi = 37;  ///< Degrees per metre of flight, about each world axis.
constexpr float kuculmeBasi = 0.6f;

}  // namespace

// Sorts a colour into one of the two materials. The exact shade passed to Yarat is not kept.
bool ZamanKirintisi::AltinMi(Color renk)
{
    return renk.r > 0.6f && renk.g > 0.5f && renk.b < 0.4f;
}

Shared<Material> ZamanKirintisi::YeniMat(Color renk)
{
    const Shared<Material> mat = Material::lit(renk);
    mat->setEmission(Color{renk.r * parlaklik, renk.g * parlaklik, renk.b * parlaklik, parlaklik});
    return mat;
}

const Shared<Material>& ZamanKirintisi::CyanMat()
{
    if (!_cyanMat)
        _cyanMat = YeniMat(cyan);
    return _cyanMat;
}

const Shared<Material>& ZamanKirintisi::AltinMat()
{
    if (!_altinMat)
        _altinMat = YeniMat(altin);
    return _altinMat;
}

Ref<ZamanKirintisi> ZamanKirintisi::Yarat(Vec3 pos, float boyut, Color renk)
{
    if (!_mesh)
        _mesh = shapeMesh(Shape::Cube);
    const Ref<Object> parca =
        createModel(_mesh, "ZamanKirintisi", {}, AltinMi(renk) ? AltinMat() : CyanMat());
    parca->get<MeshRenderer>()->castsShadows = false;
    parca->setPose(pos, rng().rotation());
    parca->setLocalScale(boyut);
    return parca->add<ZamanKirintisi>();
}

void ZamanKirintisi::Firlat(Vec3 hizVektoru, float omurSuresi)
{
    hiz = hizVektoru;
    // Lifetimes below enKisaOmur are raised to it.
    omur = std::max(omurSuresi, enKisaOmur);
}

void ZamanKirintisi::onUpdate()
{
    // The full size is read on the first update, so a scale set after Yarat still counts.
    if (lengthSquared(tabanOlcek) < 1e-10f)
        tabanOlcek = object()->localScale();
    const float dt = clocks::delta();
    gecenSure += dt;
    hiz += physics::gravity * dt;
    object()->move(hiz * dt);
    // The turn follows the distance flown: 2 metres a second along x gives 74 degrees a second
    // about x.
    const Vec3 don = hiz * (dt * donmeHizi);
    object()->rotateWorld(euler(don.x, don.y, don.z));
    // Never launched, it goes with the first frame of running time.
    const float f = omur > 0 ? clamp01(gecenSure / omur) : gecenSure > 0 ? 1 : 0;
    if (f >= 1) {
        destroy(object());
        return;
    }
    // Shrinks over the last 40% of its life: with a lifetime of 1 second it is full size until 0.6
    // and half size at 0.8.
    if (f > kuculmeBasi)
        object()->setLocalScale(tabanOlcek * (1 - clamp01((f - kuculmeBasi) / 0.4f)));
}
