// The judge of time's execution: time all but stops and drains of colour, a chain from the left
// hand drags him to his knees before the player, his clock runs backwards as the shards of his
// time gather in his chest, and the right fist breaks it.

#include "campaign/story/zincir_cizici.h"
#include "campaign/story/zincir_kaynak.h"
#include "enemies/finishers/execution.h"
#include "enemies/finishers/zaman_yargici.h"
#include "feedback/effects/efektler.h"
#include "feedback/sound/audio_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/post_volume.h"
#include "platform/scene/scene_random.h"
#include "player/camera_shake.h"
#include "player/hell_gauntlet.h"
#include "shell/zaman_yonetici.h"

using namespace execution;

namespace {

constexpr Vec3 sagDinlen{0.34f, -0.42f, 0.3f};
constexpr Vec3 solDinlen{-0.26f, -0.3f, 0.42f};
constexpr Vec3 sagDirsek{0.9f, -0.5f, 0};
constexpr Vec3 solDirsek{-0.9f, -0.5f, 0};
constexpr Vec3 zincirEl{-0.3f, -0.28f, 0.5f};
constexpr Vec3 solAtis{-0.2f, -0.16f, 0.72f};
constexpr Vec3 solCekis{-0.24f, -0.24f, 0.4f};
constexpr Vec3 sagGeri{0.38f, -0.3f, 0.14f};
constexpr Vec3 sagVurus{0.1f, -0.12f, 0.95f};
constexpr float cerceve = 2.6f;
constexpr float egilme = 22;
constexpr float yavas = 0.02f;
constexpr int kirintiSayisi = 26;
constexpr int odul = 60;
constexpr Color altin{0.85f, 0.68f, 0.25f, 1};
constexpr Color cyan{0.4f, 0.95f, 1, 1};
/// What he is set down on at the end of his drag: the ground, not an arrow in flight nor what the
/// rays pass by.
constexpr LayerMask zeminMaske = layers::allBut(layers::ignoreRays, layers::player, layers::enemy);

/// One run over the judge that the finisher picked, who may vanish in any frame: each step asks
/// for him first, and once he is gone none reads him again, and what the run made is taken away.
struct JudgeExecution : Execution {
    Ref<Object> g = enemy->object();
    Ref<IZamanYargici> rum = enemy->get<IZamanYargici>();
    Ref<Animator> anim = enemy->getInChildren<Animator>();
    Ref<Object> gogus;
    Quat camLocal0 = view();
    float fov0 = fov();

    bool present() const { return g && g->isActive() && gogus; }
    Vec3 chest() const { return gogus->position(); }

    void lookAtChest(float rate) const
    {
        if (!cam)
            return;
        const Vec3 aim = chest() + axis::up * 0.2f;
        if (lengthSquared(aim - cam->position()) <= 0.001f)
            return;
        eye()->setRotation(slerp(cam->rotation(), lookRotation(aim - cam->position()),
                                 clamp01(rate * FinisherSystem::Step())));
    }

    void reach(ArmsRig::Side side, Vec3 target) const
    {
        arms->ElYerlestir(side, target, side == ArmsRig::Side::Right ? sagDirsek : solDirsek);
    }
};

/// The colour drain: saturation −75, a cold filter, weight set by the run.
Ref<PostVolume> zamanFiltresi()
{
    const Ref<Object> o = Object::create("ZamanDurduFiltresi");
    return o->add<PostVolume>([](PostVolume& it) {
        it.weight = 0;
        it.priority = 60;
        it.saturation = -75;
        it.colorFilter = Color{0.78f, 0.95f, 1.08f, 1};
    });
}

void weigh(const Ref<PostVolume>& filtre, float w)
{
    if (filtre)
        filtre->weight = w;
}

void takeAway(const Ref<Object>& o)
{
    if (o)
        destroy(o);
}

Sequence run(JudgeExecution k)
{
    FinisherSystem& finisher = *k.finisher;
    finisher.InfazBantlariAc();
    if (k.rum)
        k.rum->InfazBasladi();
    k.enemy->setEnabled(false);
    k.gogus = k.rum ? k.rum->InfazGogus() : k.g;
    if (!k.gogus)
        k.gogus = k.g;
    if (k.cam)
        k.arms->Open(finisher.finisherArms, k.eye(), ArmsRig::anatomical);

    const Ref<PostVolume> filtre = zamanFiltresi();
    finisher.InfazArtigi(filtre->object());
    if (k.rum)
        k.rum->InfazCan(1);
    ZamanYonetici::AraDegerYaz(yavas);
    if (k.anim)
        k.anim->speed = 0;
    const auto present = [&k] { return k.present(); };

    // Lock-on.
    co_await phaseWhile(present, 0.6f, 100, [&](float a) {
        weigh(filtre, a);
        k.lookAtChest(7);
        k.setFov(k.fov0 - 8 * a);
        k.reach(ArmsRig::Side::Right, sagDinlen);
        k.reach(ArmsRig::Side::Left, solDinlen);
    });

    // The throw: the hook flies from the left hand into his chest.
    const Ref<Object> el = Object::create("InfazZincirEl", k.cam ? k.eye() : finisher.object());
    el->setLocalPosition(zincirEl);
    finisher.InfazArtigi(el);
    const Ref<Object> kanca = ZincirKaynak::KancaUret("InfazKanca");
    if (kanca) {
        kanca->setActive(true);
        finisher.InfazArtigi(kanca);
    }
    const Ref<Object> zincirGO = Object::create("InfazZinciri");
    finisher.InfazArtigi(zincirGO);
    const Ref<ZincirCizici> zincir = zincirGO->add<ZincirCizici>([&](ZincirCizici& it) {
        it.basT = el;
        it.sonT = kanca ? kanca : k.gogus;
        it.gorunur = true;
        it.dalga = 0.12f;
    });
    const Vec3 k0 = el->position();
    co_await phaseWhile(present, 0.18f, 40, [&](float a) {
        if (kanca)
            kanca->setPose(k0 + (k.chest() - k0) * a, lookRotation(k.chest() - k0));
        k.reach(ArmsRig::Side::Left, lerp(solDinlen, solAtis, a));
    });

    // The hit, and the drag to his knees before the player.
    Vec3 bossP0{0}, bossP1{0}, yon = axis::forward;
    Quat bossR0{}, bossDiz{};
    if (k.present()) {
        if (kanca)
            kanca->setParent(k.gogus, Keep::WorldPose);
        const Vec3 d = k0 - k.chest();
        Efektler::IsabetKivilcimi(k.chest(), lengthSquared(d) > 1e-6f ? normalized(d) : axis::up);
        CameraShake::Request(0.2f, 0.12f);
        play(&AudioManager::finisherHit, 0.5f);
        bossP0 = k.g->position();
        bossR0 = k.g->rotation();
        const Vec3 ufuk = flat((k.cam ? k.cam->position() : finisher.position()) - bossP0);
        const float o = length(ufuk);
        yon = o < 0.01f ? axis::forward : ufuk / o;
        bossP1 = bossP0 + yon * std::max(o - cerceve, 0.f);
        if (const auto yer = physics::raycast(bossP1 + axis::up * 3.f, axis::down, 8, zeminMaske,
                                              Triggers::Ignore))
            bossP1.y = yer->point.y;
        bossDiz = lookRotation(yon) * euler(egilme, 0, 0);
        if (zincir)
            zincir->dalga = 0.04f;
    }
    co_await phaseWhile(present, 0.45f, 80, [&](float a) {
        const float e = 1 - (1 - a) * (1 - a) * (1 - a);
        k.g->setPose(bossP0 + (bossP1 - bossP0) * e - 0.3f * e * axis::up,
                     slerp(bossR0, bossDiz, e));
        k.reach(ArmsRig::Side::Left, lerp(solAtis, solCekis, e));
        k.lookAtChest(9);
    });

    // His clock runs back; the shards of his time gather in his chest.
    std::vector<std::pair<Ref<Object>, Vec3>> kirintilar;
    if (k.present()) {
        CameraShake::Request(0.35f, 0.25f);
        if (k.rum) {
            k.rum->InfazCarpma(0.7f);
            k.rum->InfazGeriSar();
            Random& zar = scenes::random<JudgeExecution, 67>();
            for (int i = 0; i < kirintiSayisi; ++i) {
                Vec3 u = zar.insideSphere();
                u = lengthSquared(u) < 1e-6f ? axis::up : normalized(u);
                const Vec3 p = k.chest() + u * zar.range(2.5f, 4.5f);
                const Ref<Object> kirinti =
                    k.rum->InfazKirintisi(p, zar.range(0.08f, 0.2f), i % 3 == 0 ? altin : cyan);
                if (!kirinti)
                    continue;
                finisher.InfazArtigi(kirinti);
                kirintilar.push_back({kirinti, p});
            }
        }
    }
    co_await phaseWhile(present, 0.55f, 90, [&](float a) {
        const float step = FinisherSystem::Step();
        for (const auto& [kirinti, bas] : kirintilar) {
            if (!kirinti)
                continue;
            kirinti->setPosition(bas + (k.chest() - bas) * (a * a));
            kirinti->rotateLocal(euler(300 * step, 180 * step, 90 * step));
        }
        k.reach(ArmsRig::Side::Right, lerp(sagDinlen, sagGeri, a));
        k.setFov(lerp(k.fov0 - 8, k.fov0 - 14, a));
        k.lookAtChest(9);
    });
    for (const auto& [kirinti, bas] : kirintilar)
        takeAway(kirinti);

    // The punch.
    co_await phaseWhile(present, 0.09f, 20, [&](float a) {
        k.reach(ArmsRig::Side::Right, lerp(sagGeri, sagVurus, a * a));
    });

    if (k.present()) {
        const Vec3 c = k.chest();
        Efektler::EnerjiPatlamasi(c, cyan, 2.6f);
        Efektler::EnerjiPatlamasi(c + axis::up * 0.4f, {1, 0.85f, 0.4f, 1}, 1.4f);
        Efektler::TasParcalari(c, yon, 18);
        Efektler::IsabetKivilcimi(c, yon);
        play(&AudioManager::finisherHit, 1);
        play(&AudioManager::graveBore, 0.7f);
        if (k.rum) {
            k.rum->InfazCan(1);
            k.rum->InfazCarpma(1);
        }
        CameraShake::Request(1.3f, 0.6f);
        finisher.start(finisher.InfazFlasi({0.85f, 0.98f, 1, 1}, 0.9f, 0.6f));
        co_await FinisherSystem::Bekle(0.12f, 20);
    }
    takeAway(zincirGO);
    takeAway(kanca);
    takeAway(el);

    // Time comes back.
    co_await phase(0.5f, 80, [&](float t) {
        const float a = clamp01(2 * (0.5f * t));
        weigh(filtre, 1 - a);
        ZamanYonetici::AraDegerYaz(yavas + 0.33f * a);
        k.reach(ArmsRig::Side::Right, lerp(sagVurus, sagDinlen, a));
        k.setFov(lerp(k.fov0 - 14, k.fov0 + 4, a));
    });
    if (filtre)
        takeAway(filtre->object());
    if (k.anim)
        k.anim->speed = 1;

    // The kill, only while he is there to be killed.
    if (k.present()) {
        forfeitDrop(*k.enemy);
        finisher.OdulVer(odul);
        k.enemy->ExecuteFinisher();
    }
    finisher.InfazBantlariKapat();
    co_await k.standDown(k.camLocal0, k.fov0);
}

}  // namespace

Sequence RumetadraInfazi(Execution run_)
{
    return run(JudgeExecution{run_});
}
