/// His end: the kneel that waits for the finishing blow, the blow itself as a short camera scene in
/// slowed and then nearly frozen time, and the fall that follows any death.
#include "campaign/chapter3/alev_cemberi.h"
#include "campaign/chapter3/ronin_boss.h"
#include "enemies/death_burst.h"
#include "feedback/sound/procedural_sfx.h"
#include "hud/hasar_geri_bildirim.h"
#include "hud/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/ribbon.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"

using namespace ronin;

namespace {

constexpr float dususSure = 0.45f;
constexpr float olumSure = 0.9f;
constexpr float kaskOmru = 3;
constexpr Color kaskKirigi{0.75f, 0.12f, 0.05f, 1};
constexpr float normalGorus = 80;
constexpr float yakinlasma = 22;          ///< Degrees of the close-up's zoom.
constexpr float darbeSarsintisi = 0.12f;  ///< Metres, at the blow.

float yumusak(float x)
{
    x = clamp01(x);
    return x * x * (3 - 2 * x);
}

/// Whether the finishing blow puts this behaviour of the player's to sleep: his look and the
/// camera's sway and shake would fight its camera.
bool kameraDavranisi(const Component& c)
{
    const std::string_view ad = c.typeName();
    return ad.find("Look") != std::string_view::npos || ad.find("Bob") != std::string_view::npos ||
           ad.find("Shake") != std::string_view::npos;
}

}  // namespace

Sequence RoninBoss::FinisherBekleAkis()
{
    // What was under way when he knelt would otherwise set him on his feet again.
    acikCo.stop();
    staggerCo.stop();
    cokusCo.stop();
    cokusAktif = false;
    durum_ = Durum::FinisherBekle;
    donguAktif = false;
    kolKaldir = 0;
    govdeDon = 0;
    govdeEgil = 30;
    if (health)
        health->invulnerable = true;
    Tetikle("Toparlan", true);
    Tetikle("Cokus");
    if (katanaPivot && katanaPivot->parent()) {
        katanaPivot->setParent({});
        Vec3 hedef = position() + forward() * 1.3f;
        hedef.y = 0.12f;
        start(KilicDus(hedef));
    }
    IzAc(false);
    UIManager::Announce(std::string(ad) + Dil::T(" DİZ ÇÖKTÜ - SON DARBE!"));
    OnFinisherHazir.raise();
    while (durum_ == Durum::FinisherBekle) {
        const float simdi = clocks::now();
        const float k = 1 - std::abs(simdi * 1.8f - std::floor(simdi * 1.8f) - 0.5f);
        BladeParla({3 * k, 0.3f * k, 0.1f * k, 1});
        co_await nextFrame();
    }
}

Sequence RoninBoss::KilicDus(Vec3 hedef)
{
    const Ref<Object> kilic = katanaPivot;
    if (!kilic)
        co_return;
    const Vec3 p0 = kilic->position();
    const Quat q0 = kilic->rotation();
    const Quat q1 = euler(12, kilic->eulerAngles().y, 0);
    co_await tween(dususSure, [&](float x) {
        kilic->setPose(lerp(p0, hedef, std::min(1.0f, x * x)), slerp(q0, q1, x));
    });
    kilic->setPose(hedef, q1);
    Cal(ProceduralSfx::Click(), 0.5f, 1);
}

void RoninBoss::FinisherUygula()
{
    if (durum_ != Durum::FinisherBekle)
        return;
    durum_ = Durum::Olum;
    start(FinisherAkis());
}

Sequence RoninBoss::FinisherAkis()
{
    durum_ = Durum::Olum;
    // The fight is over: no fire burns the player through the blow and the fall.
    if (AlevCemberi::Aktif)
        AlevCemberi::Aktif->Sondur();
    const Ref<Camera> kamera = Camera::main();
    const Ref<Object> kam = kamera ? kamera->object() : Ref<Object>();
    std::vector<Ref<Component>> uyutulan;
    if (oyuncu) {
        for (const Ref<Component>& c : oyuncu->getAllInChildren<Component>()) {
            if (c->isEnabled() && kameraDavranisi(*c)) {
                c->setEnabled(false);
                uyutulan.push_back(c);
            }
        }
    }
    const Vec3 kamBasPoz = kam ? kam->position() : Vec3(0);
    const Quat kamBasRot = kam ? kam->rotation() : Quat();
    // The eye's height lives in the camera's local pose: the view goes back to exactly that.
    const Vec3 yerelPoz = kam ? kam->localPosition() : Vec3(0);
    // The zoom is measured from the player's own field of view, and ends on it.
    const float gorus = kamera ? kamera->fieldOfView : normalGorus;
    const Quat yerelRot = kam ? kam->localRotation() : Quat();
    bool geriVerildi = false;
    // Also when the blow is cut short, so that neither the time nor the view is left behind.
    const auto geriVer = [&] {
        if (std::exchange(geriVerildi, true))
            return;
        ZamanYonetici::AraDegerYaz(1);
        if (kam) {
            kam->setLocalPose(yerelPoz, yerelRot);
            kamera->fieldOfView = gorus;
        }
        // The blow's shake took the close-up for the camera's rest.
        if (CameraShake::Instance)
            CameraShake::Instance->TabaniTazele();
        for (const Ref<Component>& c : uyutulan) {
            if (c)
                c->setEnabled(true);
        }
    };
    const ScopeGuard kesilirse([&] { geriVer(); });
    ZamanYonetici::AraDegerYaz(0.28f);
    const Vec3 u = axis::up;
    const Vec3 bas = position() + 1.9f * u;
    const Vec3 yan = position() + 2.6f * object()->right() + 1.9f * forward() + 2.1f * u;

    if (kam) {
        const Quat hedefRot = lookRotation(bas - yan);
        co_await realTween(0.55f, [&](float x) {
            const float s = yumusak(x);
            kam->setPose(lerp(kamBasPoz, yan, s), slerp(kamBasRot, hedefRot, s));
        });
    }
    BladeParla({14, 2.5f, 0.3f, 1});
    Cal(sesBossSaldiri, 0.7f, 0.5f);
    co_await realSeconds(0.45f);

    const Vec3 yakin = bas - 1.1f * object()->right() + 0.9f * forward() + 0.15f * u;
    if (kam) {
        co_await realTween(0.12f, [&](float x) {
            const float n = clamp01(1 - (1 - x) * (1 - x) * (1 - x));
            const Vec3 p = lerp(yan, yakin, n);
            kam->setPose(p, lookRotation(bas - p));
            kamera->fieldOfView = gorus - yakinlasma * n;
        });
    }
    ZamanYonetici::AraDegerYaz(0.03f);
    HasarGeriBildirim::Goster(1);
    Cal(sesPerfectParry, 1, 0.75f);

    if (const Ref<Object> kaskNesne = kask) {
        Kivilcim(kaskNesne->position(), true);
        Kivilcim(kaskNesne->position() + 0.2f * u, true);
        kaskNesne->setParent({});
        const Ref<RigidBody> govde = kaskNesne->getOrAdd<RigidBody>();
        govde->addImpulse(4.5f * u + 2.5f * forward());
        govde->addAngularImpulse(rng().insideSphere() * 11.0f);
        kaskNesne->add<DeathBurst>()->shardColor = kaskKirigi;
        destroy(kaskNesne, kaskOmru);
    }
    BladeParla({0.2f, 0.02f, 0.01f, 1});
    // The player's shake sleeps through the blow, so the close-up shakes itself, dying away.
    if (kam) {
        co_await realTween(0.5f, [&](float x) {
            const float kalan = (1 - x) * (1 - x) * darbeSarsintisi;
            kam->setPosition(yakin + rng().insideSphere() * kalan);
        });
        kam->setPosition(yakin);
    } else {
        co_await realSeconds(0.5f);
    }

    if (kam) {
        const Vec3 uzak = position() - 4.2f * forward() + 2.8f * u;
        const Vec3 bakilan = position() + 0.9f * u;
        co_await realTween(1, [&](float x) {
            const float s = yumusak(x);
            ZamanYonetici::AraDegerYaz(0.03f + 0.97f * s);
            const Vec3 p = lerp(yakin, uzak, s);
            kam->setPose(p, lookRotation(bakilan - p));
            kamera->fieldOfView = gorus - yakinlasma + yakinlasma * s;
        });
    }
    // Time, the player's behaviours and his view come back here, before the kill.
    geriVer();
    oldu = true;
    if (health) {
        health->invulnerable = false;
        health->TakeDamage(999999);
    }
}

void RoninBoss::HealthOldu()
{
    if (olumBasladi)
        return;
    olumBasladi = true;
    oldu = true;
    if (AlevCemberi::Aktif)
        AlevCemberi::Aktif->Sondur();
    Tetikle("Oldu");
    Cal(sesBossOlum, 1, 0.9f);
    ZamanYonetici::AraDegerYaz(1);
    IzAc(false);
    stopAllSequences();
    start(OlumAkis());
}

Sequence RoninBoss::OlumAkis()
{
    const Quat q0 = rotation();
    const Vec3 p0 = position();
    const Quat q1 = q0 * euler(80, 0, 10);
    co_await tween(olumSure, [&](float x) {
        const float s = yumusak(x);
        object()->setPose(p0 - axis::up * 0.4f * s, slerp(q0, q1, s));
    });
    OnOldu.raise();
}
