/// The katana in view: poses relative to its rest pose, eased by three curves, a trail behind the
/// blade during swings, and the camera's roll and widening with each swing.
#include "campaign/chapter3/kilic_duellosu.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/ribbon.h"

namespace {

// An offset from the katana's rest pose: `konum` is added to the rest position, and `aci`, in
// degrees, is turned after the rest rotation, so about the katana's own axes.
struct Poz {
    Vec3 konum;
    Vec3 aci;
};

constexpr Poz cekisBasi{{0.25f, -0.5f, 0}, {50, 0, 20}};
constexpr Poz blokPozu{{-0.12f, 0.12f, 0.1f}, {-15, 0, 80}};

/// The curves of a move: 2 starts slowly, 1 starts fast and ends softly, any other is smooth.
float egriDegeri(int egri, float x)
{
    // All three run from 0 to 1, so the choice changes the pace of a move and not its ends.
    // Halfway through, 2 has covered 0.25 of the way, 1 has covered 0.875 and the smooth one 0.5.
    switch (egri) {
    case 2: return x * x;
    case 1: return 1 - (1 - x) * (1 - x) * (1 - x);
    default: return x * x * (3 - 2 * x);
    }
}

constexpr int yavasBaslar = 2;
constexpr int hizliBaslar = 1;

}  // namespace

Sequence KilicDuellosu::Gecis(Vec3 p, Quat q, float sure, int egri)
{
    const Ref<Object> kilic = katanaRoot;
    if (!kilic)
        co_return;
    // The move sets out from wherever the katana is now, so one that replaces a half-finished move
    // goes on without a jump.
    const Vec3 p0 = kilic->localPosition();
    const Quat q0 = kilic->localRotation();
    float t = 0;
    while (t < sure) {
        t += clocks::delta();
        const float c = egriDegeri(egri, clamp01(sure > 0 ? t / sure : 1));
        kilic->setLocalPose(lerp(p0, p, c), slerp(q0, q, c));
        // Leaving before the wait ends the move in the frame that completes it, so chained moves
        // lose no frame between them. A `sure` of 0 skips the loop and lands on the pose at once.
        if (t >= sure)
            break;
        co_await nextFrame();
    }
    kilic->setLocalPose(p, q);
}

void KilicDuellosu::GorunumBaslat(Sequence hareket)
{
    // Two moves at once would both write the katana's pose, so the running one goes first.
    viewCo.stop();
    viewCo = start(std::move(hareket));
}

void KilicDuellosu::KilicCek()
{
    if (!katanaRoot)
        return;
    // The draw begins low and tilted in a single step, then rises to rest over half a second.
    katanaRoot->setLocalPose(katanaBasPoz + cekisBasi.konum, katanaBasRot * euler(cekisBasi.aci));
    start(Gecis(katanaBasPoz, katanaBasRot, 0.5f));
}

void KilicDuellosu::BlokGorsel(bool ac)
{
    if (ac)
        GorunumBaslat(
            Gecis(katanaBasPoz + blokPozu.konum, katanaBasRot * euler(blokPozu.aci), 0.12f));
    else
        GorunumBaslat(Gecis(katanaBasPoz, katanaBasRot, 0.15f));
}

void KilicDuellosu::SavurmaGorsel(float sure, bool agir, int yonIsr)
{
    GorunumBaslat(SavurmaAkis(sure, agir, yonIsr));
}

Sequence KilicDuellosu::SavurmaAkis(float sure, bool agir, int yonIsr)
{
    // The sign mirrors the sideways offset, the yaw and the roll; height, depth and pitch are the
    // same for both directions.
    const float s = float(yonIsr);
    const Vec3 hazirlik = katanaBasPoz + Vec3(0.26f * s, 0.2f, -0.2f);
    const Quat hazirlikRot = katanaBasRot * euler(-55, 38 * s, 42 * s);
    const Vec3 son = katanaBasPoz + Vec3(-0.42f * s, -0.3f, 0.38f);
    const Quat sonRot = katanaBasRot * euler(agir ? 95.0f : 72.0f, -52 * s, -62 * s);
    // The trail must not outlive a swing cut short by the guard.
    const ScopeGuard izKapat([this] { IzAc(false); });

    // The wind-up takes the same 0.32 of `sure` after which the hit can land, so the cut that
    // follows is what strikes. For a strike of 0.5 s: wind-up 0.16 s, cut 0.065 s, hold 0.035 s,
    // return 0.21 s.
    co_await Gecis(hazirlik, hazirlikRot, sure * 0.32f, yavasBaslar);
    if (agir)
        Cal(sesAgirSavurma, 0.9f, 0.85f, 0.95f);
    else
        Cal(sesSavurma, 0.7f, 1.25f, 1.45f);
    IzAc(true);
    // Started, not awaited, so that the camera rolls while the blade cuts.
    start(KameraSavurma(yonIsr, agir, sure));
    co_await Gecis(son, sonRot, sure * 0.13f, hizliBaslar);
    co_await seconds(sure * 0.07f);
    IzAc(false);
    co_await Gecis(katanaBasPoz, katanaBasRot, sure * 0.42f);
}

void KilicDuellosu::IzAc(bool ac)
{
    // The trail is built on first use and kept for later swings; without a katana there is none.
    if (!kilicIz && katanaRoot) {
        const Ref<Object> iz = Object::create("KilicIz", katanaRoot);
        iz->setLocalPosition({0, 0.06f, 0.42f});
        kilicIz = iz->add<Trail>();
        kilicIz->lifetime = 0.13f;
        // Narrower than a blade's width: it passes within a metre of the eye.
        kilicIz->setWidth(0.12f, 0.01f);
        kilicIz->capVertices = 3;
        kilicIz->pointSpacing = 0.008f;
        kilicIz->gradient = {.colorKeys = {{0, {1, 0.95f, 0.85f}}, {1, {1, 0.45f, 0.15f}}},
                             .alphaKeys = {{0, 0.85f}, {1, 0}}};
        const Shared<Material> mat = Material::particle(Blend::Premultiplied);
        mat->queue = 3100;
        kilicIz->setMaterial(mat);
        kilicIz->emitting = false;
    }
    if (!kilicIz)
        return;
    // Old points are dropped, or the new trail would join on to where the last swing ended.
    if (ac)
        kilicIz->clear();
    kilicIz->emitting = ac;
}

Sequence KilicDuellosu::KameraSavurma(int yon, bool agir, float sure)
{
    const Ref<Camera> kamera = AnaKamera();
    if (!kamera)
        co_return;
    // The resting field of view is recorded once, below 0 meaning not yet. Read again for each
    // swing, it could be taken while still widened: 60 would become 62.5 after a heavy strike, and
    // the view would creep wider.
    if (bazFovKayit < 0)
        bazFovKayit = kamera->fieldOfView;
    const float baz = bazFovKayit;
    const float hedefTilt = -float(yon) * (agir ? 3.2f : 1.8f);
    const float hedefFov = baz + (agir ? 2.5f : 1.2f);
    co_await tween(sure * 0.14f, [&](float x) {
        kamTilt = lerp(0.0f, hedefTilt, x);
        if (kamera)
            kamera->fieldOfView = lerp(baz, hedefFov, x);
    });
    co_await tween(sure * 0.55f, [&](float x) {
        const float c = egriDegeri(0, x);
        kamTilt = lerp(hedefTilt, 0.0f, c);
        if (kamera)
            kamera->fieldOfView = lerp(hedefFov, baz, c);
    });
    kamTilt = 0;
    if (kamera)
        kamera->fieldOfView = baz;
}

void KilicDuellosu::onLateUpdate()
{
    if (!cam)
        return;
    if (aktif) {
        const Vec3 aci = cam->localEuler();
        // Pitch and yaw are read back and kept, so the swing adds roll without disturbing where
        // the player looks.
        cam->setLocalRotation(euler(aci.x, aci.y, kamTilt));
        // Remembers a visible roll, so that a duel ending in mid-swing still gets its camera
        // straightened, once, by the branch below.
        kamTiltUygulandi = std::abs(kamTilt) > 0.01f;
    } else if (kamTiltUygulandi) {
        KamTiltSifirla();
    }
}

void KilicDuellosu::KamTiltSifirla()
{
    kamTilt = 0;
    if (cam) {
        const Vec3 aci = cam->localEuler();
        cam->setLocalRotation(euler(aci.x, aci.y, 0));
    }
    kamTiltUygulandi = false;
}
