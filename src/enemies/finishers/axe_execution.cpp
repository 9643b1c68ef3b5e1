/*
 * Plays the axe execution as two coroutines side by side. DoFinisher slows time, draws player and
 * enemy together, lands the hit, fells the enemy and gives the view back, while BaltaSavur moves
 * the axe and the hand on it. Neither waits for the other: the durations in Pace and in the swing
 * are what make blow and hit fall together. The enemy can go while either is suspended, so its
 * presence is tested again after the waits.
 */
#include "enemies/finishers/debris.h"
#include "enemies/finishers/execution.h"
#include "enemies/finishers/victim.h"
#include "feedback/sound/audio_manager.h"
#include "platform/render/renderer.h"
#include "player/kamera_hissi.h"
#include "player/push_forward_ekonomi.h"
#include "shell/zaman_yonetici.h"

using namespace execution;

namespace {

struct Pace {
    // Divides the swing's times: at 2 the raise takes 0.19 / 2 = 0.095 s and the cut 0.06 s, so
    // the first blow ends at 0.155 s, just after the 0.15 s approach. At 1 it ends at 0.31 s
    // against 0.3 s. Change it together with fazA.
    float hiz;   ///< Of the swing.
    float fazA;  ///< Seconds of approach.
    // Multiplied by the frame's step to give the share of the remaining turn: 22 at a step of 1/60
    // s turns about 0.37 of it.
    float lookRate;
    float pullSpeed;
    float pause;  ///< Seconds after the kill.
    float donus;  ///< Seconds in which the view returns.
    float returnRate;
    int reward;
};

constexpr Pace ordinaryPace{.hiz = 2,
                            .fazA = 0.15f,
                            .lookRate = 22,
                            .pullSpeed = 14,
                            .pause = 0.05f,
                            .donus = 0.1f,
                            .returnRate = 20,
                            .reward = 25};
constexpr Pace giantPace{.hiz = 1,
                         .fazA = 0.3f,
                         .lookRate = 12,
                         .pullSpeed = 8,
                         .pause = 0.5f,
                         .donus = 0.15f,
                         .returnRate = 14,
                         .reward = 40};
constexpr float giantSlowMotion = 0.12f;
// From the hand to the point that strikes: chop stops the hand this far short of the chest.
constexpr float handleLength = 0.45f;

/// Of the axe, in the camera's space.
struct AxePose {
    Vec3 position;
    Quat rotation;
};

/// A curved blow: it bends towards `kontrol` on its way to `end`.
struct Stroke {
    // Only pulls the path: at an eased half the axe is at a quarter of the start, half of this and
    // a quarter of the end.
    Vec3 kontrol;
    AxePose end;
};

/// Points the handle one way, and the edge as near the other as can be.
Quat AgizRotasyonu(Vec3 sapYonu, Vec3 kesmeYonu)
{
    // The edge direction is flattened onto the plane across the handle, because lookRotation takes
    // the handle as forward and the up built from the two has to be square to it. The inputs must
    // not be parallel, or nothing is left of the edge direction.
    const Vec3 handle = normalized(sapYonu);
    return lookRotation(handle, cross(normalized(projectOnPlane(kesmeYonu, handle)), handle));
}

Stroke strokeTo(Vec3 end, Vec3 kontrol, Vec3 handle)
{
    // Both depths are floored before the edge is worked out, so the edge still follows the path's
    // last stretch, from kontrol to end. A chop at a chest depth of 1.05 puts the hand at 0.64 and
    // kontrol at 0.36, which becomes 0.5.
    end.z = std::max(end.z, 0.55f);
    kontrol.z = std::max(kontrol.z, 0.5f);
    return {kontrol, {end, AgizRotasyonu(handle, end - kontrol)}};
}

/// The axe, and the hand that swings it.
struct Swing {
    Ref<Object> axe;
    const ArmsRig* arms;

    void pose(Vec3 position, Quat rotation) const
    {
        // The axe goes first, since the hand is then fitted to the haft where it lies.
        axe->setLocalPose(position, rotation);
        arms->HoldHaft(axe);
    }
    AxePose now() const { return {axe->localPosition(), axe->localRotation()}; }
};

Sequence moveAxe(Swing swing, AxePose to, float duration, int maxFrames, float (*curve)(float))
{
    // This is an ordinary function, not a coroutine: its locals are gone when the phase runs, so
    // the lambda has to copy them.
    const AxePose from = swing.now();
    return phase(duration, maxFrames, [=](float t) {
        swing.pose(lerp(from.position, to.position, curve(t)),
                   slerp(from.rotation, to.rotation, curve(t)));
    });
}

Sequence cut(Swing swing, Stroke stroke, float duration)
{
    const AxePose from = swing.now();
    // Capturing by reference is enough here, as the coroutine's frame outlives the phase it
    // awaits. Two lerps blended by the same w make a quadratic curve.
    co_await phase(duration, 16, [&](float t) {
        const float w = ease::in(t);
        swing.pose(lerp(lerp(from.position, stroke.kontrol, w),
                        lerp(stroke.kontrol, stroke.end.position, w), w),
                   slerp(from.rotation, stroke.end.rotation, w));
    });
    // The cap of 16 frames can end the phase early, so the end pose is set outright.
    swing.pose(stroke.end.position, stroke.end.rotation);
}

/// Where the blows go, in the camera's space.
struct Aim {
    Vec3 level{0, -0.15f, 0.78f};  ///< The height and the depth of a slash.
    Vec3 chest{};                  ///< What a chop hits.

    // Reads the enemy and the camera as they stand now, which is why BaltaSavur builds it after
    // the raise. The level is settled first, because the chest falls back on it.
    explicit Aim(const Execution& run)
    {
        const Ref<Renderer> skin = run.enemy ? run.enemy->getInChildren<Renderer>() : nullptr;
        const Bounds box = skin ? skin->bounds() : Bounds{};
        if (run.enemy && run.cam) {
            const Vec3 seen =
                run.cam->worldToViewport(skin ? box.center : run.enemy->position() + axis::up);
            if (seen.z > 0) {
                // A centre seen at viewport height 0.75 and depth 3 gives a height of 0.275 and a
                // depth of 0.96. An enemy behind the camera leaves the default level.
                level = {0, clamp((seen.y - 0.5f) * 1.1f, -0.42f, 0.38f),
                         clamp(seen.z * 0.32f, 0.58f, 1.15f)};
            }
        }
        // Just over halfway from the box's centre to its top.
        const Vec3 upperBody = box.center + axis::up * 0.55f * box.extents.y;
        chest = skin && run.cam ? glm::clamp(run.eye()->toLocalPoint(upperBody),
                                             Vec3(-0.35f, -0.65f, 1.05f), Vec3(0.35f, 0.3f, 1.9f))
                                : Vec3(0.04f, level.y - 0.1f, std::max(level.z, 0.95f));
    }

    Stroke slash() const
    {
        return strokeTo(level + Vec3(-0.42f, -0.05f, 0), level + Vec3(0.06f, 0.04f, 0.18f),
                        {0.12f, -0.15f, 0.98f});
    }

    Stroke chop() const
    {
        // Of unit length, so that handleLength is the true distance; it slopes about 25 degrees
        // down.
        constexpr Vec3 handle{0, -0.41906f, 0.90796f};
        const Vec3 hand = chest - handle * handleLength;
        return strokeTo(hand, hand + Vec3(0.07f, 0.55f, -0.28f), handle);
    }

    Stroke backhand() const
    {
        // Mirrors the slash: it ends on the right, where that one ends on the left.
        return strokeTo(level + Vec3(0.44f, -0.08f, 0), level + Vec3(-0.04f, 0.02f, 0.18f),
                        {-0.12f, -0.15f, 0.98f});
    }
};

Sequence BaltaSavur(Execution run, float hiz)
{
    const Swing axe{run.finisher->axeRig, run.arms};
    // Name and size are read before the first wait, while the enemy is still there to ask.
    const std::string name = run.enemy->object()->name;
    const bool sideways = name.starts_with("BoneLeaper") || name.starts_with("nullpriest");
    const bool twice = isGiant(*run.enemy);
    const AxePose raised =
        sideways
            ? AxePose{{0.55f, 0.08f, 0.55f},
                      AgizRotasyonu({0.7f, 0.45f, -0.55f}, {-0.92f, -0.15f, 0.2f})}
            : AxePose{{0.16f, 0.3f, 0.52f}, AgizRotasyonu({0, 0.85f, -0.53f}, {0, -0.9f, 0.44f})};
    axe.axe->setActive(true);
    // Without a camera the arms stay hidden, and the axe swings alone.
    if (run.cam)
        run.arms->Open(run.finisher->finisherArms, run.eye(),
                       {.back = run.finisher->rigGeriOfset, .down = run.finisher->rigAsagiOfset});
    // moveAxe starts from wherever the axe is, so the swing's start, low on the right, has to be
    // set first.
    axe.pose({0.38f, -0.42f, 0.62f}, euler(15, -20, -12));
    co_await moveAxe(axe, raised, 0.19f / hiz, 25, ease::smooth);

    const Aim aim(run);
    const Stroke first = sideways ? aim.slash() : aim.chop();
    AxePose spent = first.end;
    // The follow-through: a little further along the blow, keeping the rotation of its end.
    spent.position += sideways ? Vec3(-0.14f, -0.04f, 0.03f) : Vec3(0, -0.1f, 0.05f);
    co_await cut(axe, first, 0.12f / hiz);
    co_await moveAxe(axe, spent, 0.08f / hiz, 12, ease::out);
    if (!twice)
        co_return;

    const Stroke second = aim.backhand();
    // Drawn back on the left, with the edge already turned along the coming cut.
    const AxePose drawn{
        {-0.52f, aim.level.y + 0.16f, aim.level.z * 0.85f},
        AgizRotasyonu({-0.7f, 0.45f, -0.55f}, second.end.position - second.kontrol)};
    co_await FinisherSystem::Bekle(0.1f, 14);
    co_await moveAxe(axe, drawn, 0.1f, 14, ease::smooth);
    co_await cut(axe, second, 0.12f / hiz);
}

/// A bone that may be missing, with the pose in which it was found.
struct Limb {
    Ref<Object> bone;
    // Initialised after bone, in the order of declaration, which lets both defaults read it.
    Quat rest = bone ? bone->localRotation() : Quat();
    Vec3 size = bone ? bone->localScale() : Vec3(1);

    void pose(Quat turn, float swell = 1) const
    {
        // Works from the rest values, so the calls of successive frames replace each other instead
        // of adding up.
        if (bone)
            bone->setLocalPose(bone->localPosition(), rest * turn, size * swell);
    }
};

/// The giant shudders, sags and topples, while the rock on its back swells.
Sequence OlumKoreografisi(Ref<EnemyAI> enemy)
{
    const Ref<Object> body = enemy->object();
    const Limb kaya{findBone(*enemy, "GolemRock")};
    const Limb kolL{findBone(*enemy, "Sholder.L")};
    const Limb kolR{findBone(*enemy, "Sholder.R")};
    const Vec3 stood = body->position();
    const Quat upright = body->rotation();
    co_await phaseWhile(alive(enemy), 0.18f, 26, [&](float t) {
        // Turns the phase's fraction back into seconds: 90 * 0.18 = 16.2 radians, about two and a
        // half swings.
        const float time = t * 0.18f;
        body->setPosition(stood + 0.1f * Vec3(std::sin(90 * time), 0, std::cos(80 * time)));
    });
    // Kept outside the phase, as the topple starts the arms from the value reached.
    float sag = 0;
    co_await phaseWhile(alive(enemy), 0.35f, 50, [&](float t) {
        sag = ease::smooth(t);
        body->setPose(stood + axis::down * 0.6f * sag, upright * euler(22 * sag, 0, 0));
        kolL.pose(euler(35 * sag, 0, 0));
        kolR.pose(euler(35 * sag, 0, 0));
    });
    // It topples from wherever the sag left it, body and arms, which the sag's cap on frames may
    // cut short.
    const Vec3 sagged = body->position();
    const Quat bowed = body->rotation();
    co_await phaseWhile(alive(enemy), 0.4f, 55, [&](float t) {
        const float fall = ease::out(t);
        body->setPose(sagged + Vec3(0.03f * std::sin(16 * t), -0.5f * fall, 0),
                      bowed * euler(0, 0, 78 * fall));
        kolL.pose(euler(35 * sag, 0, -55 * fall));
        kolR.pose(euler(35 * sag, 0, 55 * fall));
        kaya.pose({}, 1 + 0.9f * fall);
    });
    // The debris takes its bounds and material from the body's renderer, so it comes before
    // fellGiant hides the body.
    if (Canli(enemy))
        SpawnBossDebris(*body);
}

Sequence fellGiant(Execution run)
{
    if (Canli(run.enemy)) {
        PushForwardEkonomi::FinisherOdulVer(true);
        // The animator stops first, which leaves the bones to the choreography.
        freezePose(*run.enemy);
        co_await OlumKoreografisi(run.enemy);
    }
    // Tested afresh, as the giant may have died or gone back to its pool during the fall.
    if (Canli(run.enemy)) {
        hideBody(*run.enemy);
        // Emptied ahead of ExecuteFinisher, so that a death there leaves no drop.
        forfeitDrop(*run.enemy);
        run.enemy->ExecuteFinisher();
    }
    // The blow has landed: it pays, whatever else has killed the giant as it fell.
    run.finisher->OdulVer(giantPace.reward);
}

void fellOrdinary(const Execution& run)
{
    // An enemy that died during the approach still earns the reward, but is not slain again.
    if (!Canli(run.enemy)) {
        run.finisher->OdulVer(ordinaryPace.reward);
        return;
    }
    PushForwardEkonomi::FinisherOdulVer(false);
    freezePose(*run.enemy);
    slay(run, GovdeSiniri(*run.enemy).center, run.sight(), ordinaryPace.reward);
}

void drawTogether(const Execution& run, const Pace& pace)
{
    const float dt = FinisherSystem::Step();
    run.lookAt(run.enemy->position() + waist, dt * pace.lookRate);
    // At 14 a second for 0.15 s the player covers about 2.1, and less once the gap is down to 1.5.
    if (length(run.gap()) > 1.5f)
        run.stepIn(dt * pace.pullSpeed);
    // A giant holds its ground. Others slide towards a point 1.4 ahead of the player, about 0.6 in
    // a 0.15 s approach.
    if (!isGiant(*run.enemy)) {
        const Vec3 block = run.finisher->position() + run.finisher->forward() * 1.4f;
        run.enemy->object()->setPosition(moveTowards(run.enemy->position(), block, 4 * dt));
    }
}

}  // namespace

Sequence DoFinisher(Execution run)
{
    FinisherSystem& finisher = *run.finisher;
    const bool boss = isGiant(*run.enemy);
    const Pace& pace = boss ? giantPace : ordinaryPace;
    const float slowMotion = boss ? giantSlowMotion : finisher.slowmoScale;
    // Taken before lookAt turns the camera, as the view to return to.
    const Quat camLocal0 = run.view();
    // A body that has gone back to its pool is as good as destroyed.
    const auto present = [&] { return run.enemy && run.enemy->object()->isActive(); };
    // Started, not awaited, so the swing runs beside the approach. Without an axe rig the
    // execution goes on with no swing.
    if (finisher.axeRig)
        finisher.start(BaltaSavur(run, pace.hiz));
    if (!boss)
        KameraHissi::HizCizgisi(0.8f);
    ZamanYonetici::AraDegerYaz(slowMotion);
    co_await phaseWhile(present, pace.fazA, 45, [&](float) { drawTogether(run, pace); });

    // An enemy that vanished during the approach gives no hit and no reward, but the steps after
    // this block still put the arms away and turn the view back.
    if (present()) {
        run.enemy->setEnabled(false);
        play(&AudioManager::finisherHit, 0.9f);
        if (!boss)
            fellOrdinary(run);
        // An ordinary enemy has been dealt with by now, while the giant topples only afterwards.
        // Time resumes at the slow motion, not at full speed.
        co_await hitStop(finisher.hitStopScale, finisher.hitStopDuration, slowMotion);
        finisher.start(KameraPunch(run.eye()));
        if (boss)
            co_await fellGiant(run);
    }
    co_await FinisherSystem::Bekle(pace.pause, 60);
    run.putAway();
    co_await returnView(run.eye(), camLocal0, pace.donus, pace.returnRate);
}
