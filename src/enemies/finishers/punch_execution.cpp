/*
 * Knocks a giant to the ground, brings the player closer, winds up and lands the fist, then bursts
 * the head and pays the reward. `DoPunchFinisher` awaits these stages in turn on one
 * `PunchExecution`, which lives in its coroutine frame and so outlasts the lambdas that point back
 * to it. The game runs slowed meanwhile, but the stages count real time. The giant may vanish
 * between frames, so the fall and the approach stop early then, and the ending checks for it
 * again.
 */
#include "enemies/finishers/debris.h"
#include "enemies/finishers/execution.h"
#include "feedback/sound/audio_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "player/camera_shake.h"
#include "player/hell_gauntlet.h"
#include "shell/zaman_yonetici.h"

using namespace execution;

namespace {

constexpr int reward = 40;
constexpr float slowMotion = 0.2f;

constexpr Vec3 rightLow{0.24f, -0.5f, 0.4f};
constexpr Vec3 leftLow{-0.24f, -0.5f, 0.4f};
constexpr Vec3 bR_gard{0.25f, -0.18f, 0.44f};
constexpr Vec3 bL_gard{-0.25f, -0.22f, 0.78f};
constexpr Vec3 bR_tepe{0.2f, 0.1f, 0.3f};
constexpr Vec3 leftDrawnIn{-0.12f, -0.06f, 0.66f};
constexpr Vec3 bR_vurus{0.02f, -0.08f, 0.78f};

struct PunchExecution : Execution {
    // Looked up once, when the struct is made. The `Execution` base is filled in first, so `enemy`
    // is set by then, and it has to be present.
    Ref<Object> kafaKemik = findBone(*enemy, "Bone.004");
    Ref<Object> kafaUc = findBone(*enemy, "Bone.004_end");
    Ref<Renderer> skin = enemy->getInChildren<Renderer>();

    Vec3 KafaNoktasi() const
    {
        if (kafaKemik)
            return lerp(kafaKemik->position(), (kafaUc ? kafaUc : kafaKemik)->position(), 0.5f);
        if (!skin)
            return enemy->position() + axis::up * 2.0f;
        const Bounds box = skin->bounds();
        return box.center + axis::up * 0.5f * box.extents.y;
    }

    Sequence knockDown() const
    {
        const Vec3 from = enemy->position();
        const Quat standing = enemy->rotation();
        const Quat oyuncuyaDonuk = length(gap()) > 0.1f ? lookRotation(-gap()) : standing;
        const Quat devrik = oyuncuyaDonuk * euler(-85, 0, 0);
        // The mask leaves out enemies, so the ray doesn't stop at the giant's own body.
        const auto ground =
            physics::raycast(from + axis::up * 1.5f, axis::down, 12, engelMask, Triggers::Ignore);
        const Vec3 yatisNoktasi = withY(from, ground ? ground->point.y + 0.35f : from.y - 0.75f);
        co_await phaseWhile(alive(enemy), 0.45f, 60, [&](float t) {
            const float u = ease::smooth(t);
            // It turns to the player while `u` goes to 0.3 and topples over the rest: at `u` =
            // 0.65 it faces him and is halfway down.
            const Quat turned = slerp(standing, oyuncuyaDonuk, inverseLerp(0, 0.3f, u));
            enemy->object()->setPose(lerp(from, yatisNoktasi, u),
                                     slerp(turned, devrik, inverseLerp(0.3f, 1, u)));
            placeHands(lerp(rightLow, bR_gard, u), lerp(leftLow, bL_gard, u));
            lookAt(KafaNoktasi(), FinisherSystem::Step() * 10);
        });
    }

    Sequence closeIn() const
    {
        return phaseWhile(alive(enemy), 0.32f, 48, [this](float) {
            if (length(gap()) > 2)
                stepIn(FinisherSystem::Step() * 6);
            lookAt(KafaNoktasi(), FinisherSystem::Step() * 13);
            placeHands(bR_gard, bL_gard);
        });
    }

    Sequence strike() const
    {
        // Neither movement here touches the enemy, so the blow plays out even if it has vanished.
        co_await phase(0.16f, 22, [this](float t) {
            const float e = ease::smooth(t);
            placeHands(lerp(bR_gard, bR_tepe, e), lerp(bL_gard, leftDrawnIn, e));
            charge(0.6f + 0.35f * e);
        });
        // The left arm stays as the wind-up left it, within the rig.
        co_await phase(0.1f, 14, [this](float t) {
            arms->ElYerlestir(ArmsRig::Side::Right, lerp(bR_tepe, bR_vurus, ease::in(t)),
                              ArmsRig::IP_R);
        });
        play(&AudioManager::finisherHit, 0.95f);
        if (finisher->gauntlet)
            finisher->gauntlet->Darbe();
        // Time goes on slowed afterwards; the clean-up behind `Perform` sets it back to 1.
        co_await hitStop(0.02f, 0.06f, slowMotion);
    }

    void smash() const
    {
        // The head's place and its material are read before the body is hidden.
        SpawnHeadGib(KafaNoktasi(), 0.45f, skin ? skin->material() : nullptr);
        SpawnBossDebris(*enemy->object());
        hideBody(*enemy);
        forfeitDrop(*enemy);
        finisher->OdulVer(reward);
        enemy->ExecuteFinisher();
    }
};

}  // namespace

Sequence DoPunchFinisher(Execution run)
{
    freeze(*run.enemy);
    const PunchExecution punch{run};
    const Quat camLocal0 = run.view();
    ZamanYonetici::AraDegerYaz(slowMotion);
    run.arms->Open(run.finisher->finisherArms, run.eye(),
                   {.back = run.finisher->rigGeriOfset, .down = run.finisher->rigAsagiOfset});
    run.charge(0.6f);

    co_await punch.knockDown();
    co_await punch.closeIn();
    co_await punch.strike();
    run.finisher->start(KameraPunch(run.eye()));
    CameraShake::Request(0.3f, 0.22f);
    // A giant that something else has killed meanwhile is burst and paid for all the same.
    if (run.enemy && run.enemy->object()->isActive())
        punch.smash();
    run.discharge();
    co_await FinisherSystem::Bekle(0.4f, 60);

    run.putAway();
    // Eases the view home; otherwise the guard in `Perform` would snap it back.
    co_await returnView(run.eye(), camLocal0, 0.15f, 14);
}
