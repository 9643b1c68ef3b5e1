#include "enemies/finishers/execution.h"
#include "feedback/effects/efektler.h"
#include "feedback/sound/audio_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/ribbon.h"
#include "platform/scene/scene_random.h"
#include "player/boss_roles.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "player/hell_gauntlet.h"
#include "shell/zaman_yonetici.h"

using namespace execution;

namespace {

/// Both kings fall the same way; only their names tell them apart.
constexpr KralInfaziAyari krallar[] = {{.adOneki = "IskeletKral"}, {.adOneki = "KralCehennem"}};

constexpr float yavasCekim = 0.25f;
constexpr float dizCokme = 0.55f;
constexpr float egilme = 24;
/// Nearer than this to the eye, the kneeling king shows nothing but the top of his crown: the kneel
/// forces him back to it, as far as what stands behind him allows.
constexpr float cerceve = 2.6f;
constexpr float govdeYaricapi = 0.6f;
constexpr Vec3 kilicHavada{0.16f, 0.34f, 0.85f};

void holdBrain(EnemyAI& enemy, bool held)
{
    if (const Ref<IKingBrain> brain = enemy.get<IKingBrain>())
        brain->InfazdaTut(held);
}

/// The king's end, from his kneel to the killing blow: one run over the king that the finisher
/// picked, which may vanish in any frame.
struct KingExecution : Execution {
    const KralInfaziAyari& ayar;
    Ref<Object> g = enemy->object();
    Ref<Animator> anim = enemy->getInChildren<Animator>();
    Ref<Object> gogus = chestOf();
    Ref<Object> kilic = g->findInTree("KralKilic");
    Quat camLocal0 = view();
    float fov0 = fov();

    Ref<Object> chestOf() const
    {
        const Ref<Object> chest =
            anim && anim->isHumanoid() ? anim->bone(HumanBone::Chest) : nullptr;
        return chest ? chest : g;
    }

    /// Whether the king is still in the scene. A king that is gone is not read again.
    bool present() const { return g && g->isActive() && gogus; }
    Vec3 chest() const { return gogus->position(); }

    void lookAtChest(float up, float rate) const
    {
        if (!cam)
            return;
        const Vec3 target = chest() + axis::up * up;
        if (lengthSquared(target - cam->position()) > 0.001f)
            eye()->setRotation(slerp(cam->rotation(), lookRotation(target - cam->position()),
                                     clamp01(rate * FinisherSystem::Step())));
    }

    Vec3 cameraPoint(Vec3 local) const
    {
        return cam ? eye()->toWorldPoint(local) : finisher->position() + local;
    }

    void dressSword() const
    {
        kilic->setParent({}, Keep::WorldPose);
        const Vec3 d = chestDirection();
        Efektler::IsabetKivilcimi(kilic->position(), -d);
        Efektler::EnerjiPatlamasi(kilic->position(), ayar.lanet, 0.7f);
        const Ref<Object> glow = Object::create("KilicLanetIsik", kilic);
        const Ref<Light> light = addPointLight(glow, ayar.kilicIsik, 2.6f, 7);
        light->castsShadows = false;
        Ref<Trail> trail = kilic->get<Trail>();
        if (!trail)
            trail = kilic->add<Trail>();
        trail->lifetime = 0.28f;
        trail->setWidth(0.22f, 0.01f);
        trail->capVertices = 2;
        trail->pointSpacing = 0.04f;
        trail->emitting = true;
        trail->setMaterial(Material::unlit(ayar.kilicIsik.withAlpha(0.7f), Blend::Alpha));
    }

    Vec3 chestDirection() const
    {
        const Vec3 d = cam ? chest() - cam->position() : axis::forward;
        return lengthSquared(d) < 0.001f ? axis::forward : normalized(d);
    }

    /// `e` of the way down onto his knees, bowed towards the player, and `geri` back from him.
    void kneel(Vec3 p0, Quat r0, Quat diz, Vec3 geri, float e) const
    {
        g->setPose(p0 + (axis::down * dizCokme + geri) * e, slerp(r0, diz, e));
    }

    /// How far the kneel takes a king who stands too near back from the player, along `yuz`, his
    /// way to the camera.
    Vec3 pushBack(Vec3 p0, Vec3 yuz) const
    {
        if (!cam)
            return Vec3(0);
        const float eksik = cerceve - flatDistance(cam->position(), p0);
        if (eksik <= 0)
            return Vec3(0);
        const auto duvar = physics::raycast(p0 + axis::up, -yuz, eksik + govdeYaricapi, engelMask,
                                            Triggers::Ignore);
        return -yuz * (duvar ? std::max(0.0f, duvar->distance - govdeYaricapi) : eksik);
    }
};

Sequence run(KingExecution k)
{
    FinisherSystem& finisher = *k.finisher;
    finisher.InfazBantlariAc();
    freeze(*k.enemy);
    holdBrain(*k.enemy, true);
    if (k.cam)
        k.arms->Open(finisher.finisherArms, k.eye(), ArmsRig::anatomical);
    ZamanYonetici::AraDegerYaz(yavasCekim);

    const Vec3 kralP0 = k.g->position();
    const Quat kralR0 = k.g->rotation();
    Vec3 yuz = k.cam ? flat(k.cam->position() - kralP0) : axis::forward;
    yuz = length(yuz) < 0.1f ? axis::forward : normalized(yuz);
    const Quat kralDiz = lookRotation(yuz) * euler(egilme, 0, 0);
    const Vec3 geri = k.pushBack(kralP0, yuz);
    const auto present = [&k] { return k.present(); };

    // He is forced to his knees.
    co_await phaseWhile(present, 0.42f, 70, [&](float p) {
        const float e = 1 - square(1 - p);
        k.kneel(kralP0, kralR0, kralDiz, geri, e);
        k.lookAtChest(0.35f, 8);
        k.setFov(k.fov0 - 6 * e);
    });
    // The gauntlet rises.
    co_await phaseWhile(present, 0.26f, 40, [&](float t) {
        const float s = ease::smooth(t);
        k.arms->ElYerlestir(ArmsRig::Side::Right,
                            {0.34f - 0.04f * s, -0.42f + 0.26f * s, 0.3f + 0.32f * s},
                            ArmsRig::IP_R);
        k.arms->ElYerlestir(ArmsRig::Side::Left, {-0.26f, -0.3f, 0.42f}, ArmsRig::IP_L);
    });

    // His sword answers the hand.
    Vec3 kBas{0};
    Quat kRotBas{};
    if (k.present()) {
        play(&AudioManager::finisherHit, 0.55f);
        if (k.kilic)
            k.dressSword();
        const float ts0 = clocks::scale();
        ZamanYonetici::AraDegerYaz(0.02f);
        co_await FinisherSystem::Bekle(0.05f, 8);
        ZamanYonetici::AraDegerYaz(ts0);
        CameraShake::Request(0.18f, 0.12f);
        if (k.kilic) {
            kBas = k.kilic->position();
            kRotBas = k.kilic->rotation();
        }
    }
    // It floats up over the player, its point towards the king's chest.
    co_await phaseWhile(present, 0.5f, 80, [&](float t) {
        const float s = ease::smooth(t);
        if (k.kilic && k.cam) {
            k.kilic->setPosition(lerp(kBas, k.cameraPoint(kilicHavada), s));
            const Vec3 toChest = k.chest() - k.kilic->position();
            if (lengthSquared(toChest) > 0.001f)
                k.kilic->setRotation(
                    slerp(kRotBas, rotationBetween(axis::up, normalized(toChest)), s));
        }
        k.placeHands({0.16f, 0.3f, 0.8f}, {-0.2f, 0.16f, 0.72f});
    });
    if (k.present()) {
        k.charge(0.5f);
        co_await FinisherSystem::Bekle(0.12f, 18);
    }

    // The stab.
    const Vec3 hedefNokta = k.present() ? k.chest() : kralP0;
    const Vec3 sBas = k.kilic ? k.kilic->position() : hedefNokta - axis::forward;
    Vec3 bicakYon = hedefNokta - sBas;
    bicakYon = lengthSquared(bicakYon) < 0.001f ? axis::forward : normalized(bicakYon);
    const Vec3 kSon = hedefNokta + 1.1f * bicakYon;
    co_await phaseWhile(present, 0.14f, 25, [&](float s) {
        if (k.kilic)
            k.kilic->setPose(lerp(sBas, kSon, std::min(1.f, s * s)),
                             rotationBetween(axis::up, bicakYon));
        k.placeHands({0.14f, -0.1f, 0.9f}, {-0.16f, -0.2f, 0.82f});
    });

    // The blow lands.
    Ref<Object> lanetGO;
    if (k.present()) {
        if (k.kilic)
            k.kilic->setPosition(kSon);
        const float ts1 = clocks::scale();
        ZamanYonetici::AraDegerYaz(0.01f);
        if (finisher.gauntlet)
            finisher.gauntlet->Darbe(HellGauntlet::DarbeTuru::Normal, 1);
        finisher.start(finisher.InfazFlasi(k.ayar.flas, 0.85f, 0.3f));
        Efektler::IsabetKivilcimi(hedefNokta, -bicakYon);
        Efektler::TasParcalari(kSon, axis::up, 14);
        Efektler::EnerjiPatlamasi(hedefNokta, k.ayar.lanet, 2.4f);
        Efektler::EnerjiPatlamasi(hedefNokta + axis::up * 0.5f, {0.75f, 1, 0.85f, 1}, 1.2f);
        play(&AudioManager::finisherHit, 1);
        play(&AudioManager::graveBore, 0.7f);
        CameraShake::Request(1.25f, 0.55f);
        co_await FinisherSystem::Bekle(0.1f, 16);
        ZamanYonetici::AraDegerYaz(ts1);
    }

    // Impaled, he sags and shudders in a last burst of the curse.
    if (k.present()) {
        const Vec3 asiliP0 = k.g->position();
        const Quat asiliR0 = k.g->rotation();
        // Only the ground below him counts, not his own body; and since the kneel has already
        // taken him below where he stood, the ground may stop his fall but never lift him.
        const auto zemin =
            physics::raycast(asiliP0 + axis::up * 2.f, axis::down, 12, engelMask, Triggers::Ignore);
        const float zeminY = std::min(zemin ? zemin->point.y : asiliP0.y, asiliP0.y);
        for (int i = 0; i < 3 && k.present(); ++i) {
            Efektler::EnerjiPatlamasi(
                k.chest() + scenes::random<KingExecution, 2116>().insideSphere() * 0.3f,
                k.ayar.lanet, 0.9f);
            co_await FinisherSystem::Bekle(0.06f, 10);
        }
        if (k.present()) {
            lanetGO = Object::create("KralLanetPatlama");
            lanetGO->setPosition(k.chest());
            finisher.InfazArtigi(lanetGO);
            const Ref<Light> li = addPointLight(lanetGO, k.ayar.lanet, 14, 16);
            li->castsShadows = false;
            co_await phaseWhile(present, 0.85f, 120, [&](float s) {
                if (li)
                    li->intensity = 14 * (1 - s);
                k.g->setPosition(withY(asiliP0, std::max(asiliP0.y - 0.18f * s * s, zeminY)));
                k.g->setRotation(asiliR0 * euler(34 * s * s + 4 * (1 - s) * std::sin(26 * s), 0,
                                                 6 * (1 - s) * std::sin(9 * s)));
                if (s > 0.45f && s < 0.5f)
                    CameraShake::Request(0.35f, 0.2f);
                k.lookAtChest(0.2f, 6);
                k.setFov(lerp(k.fov0 - 6, k.fov0 + 4, s));
            });
        }
    }

    // The kill, when there is still a king to kill.
    if (lanetGO)
        destroy(lanetGO);
    if (k.present()) {
        forfeitDrop(*k.enemy);
        finisher.OdulVer(k.ayar.odul);
        holdBrain(*k.enemy, false);
        k.enemy->ExecuteFinisher();
    } else if (k.kilic && !k.kilic->parent()) {
        // His sword was torn from him, and would hang in the air without him.
        destroy(k.kilic);
    }
    finisher.InfazBantlariKapat();
    co_await k.standDown(k.camLocal0, k.fov0);
}

}  // namespace

const KralInfaziAyari* KralAyari(const EnemyAI& enemy)
{
    for (const KralInfaziAyari& kral : krallar)
        if (enemy.object()->name.starts_with(kral.adOneki))
            return &kral;
    return nullptr;
}

Sequence KralInfazi(Execution run_, const KralInfaziAyari& ayar)
{
    return run(KingExecution{run_, ayar});
}
