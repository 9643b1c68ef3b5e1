/*
 * Plays a short punch execution as four awaited sequences: close in, draw back, strike, then
 * impact with the hands lowered again. `HizliInfaz` freezes the enemy, then builds one const
 * `QuickExecution` that measures the body and records the camera's pose and field of view before
 * anything moves them. Each sequence starts its hands where the last one left them, so their order
 * is fixed. The enemy can vanish in any frame, so the phases that follow it run under
 * `alive(enemy)`, while the recovery runs regardless.
 */
#include "enemies/finishers/execution.h"
#include "enemies/finishers/victim.h"
#include "feedback/sound/audio_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "player/camera_shake.h"
#include "player/gauntlet_ses.h"
#include "player/hell_gauntlet.h"
#include "player/kamera_hissi.h"
#include "shell/zaman_yonetici.h"

using namespace execution;

namespace {

constexpr int reward = 30;
constexpr float durusTaban = 0.8f;  ///< How far from the body the player stops.

/// How a kind of enemy is punched. Points are in the camera's space.
struct Punch {
    Vec3 rHazir{0.28f, -0.18f, 0.38f};   ///< The right hand, ready.
    Vec3 rGeril{0.38f, -0.22f, 0.2f};    ///< The right hand, drawn back.
    Vec3 lHazir{-0.25f, -0.22f, 0.74f};  ///< The left hand, when it holds nothing.
    bool tut = false;                    ///< The left hand takes the throat.
    float delme = 0.06f;                 ///< How far the fist goes in.
    Vec3 followThrough{0.12f, -0.18f, -0.08f};
    Vec3 kick{-3.5f, 0, 3.5f};
    float hold = 0.075f;
    Vec3 vurusOfset{0.04f, 0.22f, 0};
    float bakisUst = 0.12f;  ///< How far above the blow the camera looks.
    float bass = 1;
};

// Fields that a case leaves out keep the defaults of `Punch`, and kinds with no case use them all.
// The drawn-back height sets the line of the blow: the Zombi fist drops from -0.3 to -0.48 and
// rises into the hit, while the Orumcek fist lifts from 0 to 0.26 and comes down.
Punch punchFor(InfazTuru tur)
{
    switch (tur) {
    case InfazTuru::Orumcek:
        return {.rHazir{0.2f, 0, 0.4f},
                .rGeril{0.14f, 0.26f, 0.3f},
                .lHazir{-0.3f, -0.34f, 0.62f},
                .followThrough{0.06f, -0.12f, -0.02f},
                .kick{3.5f, 0, -2},
                .vurusOfset{0.04f, 0.1f, 0},
                .bakisUst = 0.45f,
                .bass = 0.85f};
    case InfazTuru::Zombi:
        return {.rHazir{0.26f, -0.3f, 0.36f},
                .rGeril{0.22f, -0.48f, 0.3f},
                .lHazir{-0.26f, -0.22f, 0.74f},
                .tut = true,
                .followThrough{0.03f, 0.1f, 0.02f},
                .kick{-6, 0, 3},
                .hold = 0.085f};
    case InfazTuru::Iblis:
        return {.rHazir{0.3f, -0.18f, 0.36f},
                .rGeril{0.4f, -0.12f, 0.16f},
                .lHazir{-0.26f, -0.22f, 0.74f},
                .tut = true,
                .delme = 0.28f,
                .hold = 0.085f};
    case InfazTuru::Bosluk:
        return {.rHazir{0.26f, -0.14f, 0.4f},
                .rGeril{0.32f, -0.06f, 0.24f},
                .lHazir{-0.2f, -0.1f, 0.62f}};
    default: return {};
    }
}

/// The share of the way that something closing at this rate covers in a frame.
float closing(float rate)
{
    // The exponential makes the result independent of frame rate: two half steps cover as much as
    // one whole step. At rate 26 and a step of 1/60 the share is 1 - exp(-0.433), about 0.35.
    return 1 - std::exp(-rate * FinisherSystem::Step());
}

float GovdeYaricap(const EnemyAI& enemy, const Bounds& box)
{
    // Agent and capsule radii are in local units, so they are multiplied by the world scale; the
    // absolute value keeps a mirrored body positive. A radius of 0.5 at scale 2 gives 1.0.
    const float scale = std::abs(enemy.object()->worldScale().x);
    float radius = std::min(box.extents.x, box.extents.z);
    if (const auto agent = enemy.get<NavAgent>(); agent && agent->radius > 0.05f)
        radius = agent->radius * scale;
    else if (const auto hull = enemy.get<CapsuleCollider>(); hull && hull->radius() > 0.05f)
        radius = hull->radius() * scale;
    // The limits bound the standing distance, which adds `durusTaban`, to between 1.05 and 2.0.
    return clamp(radius, 0.25f, 1.2f);
}

// The initialisers run in the order declared and read earlier members: `punch` and `kafa` need
// `tur`, and `boy` and `yaricap` need `box`. Keep that order when adding fields.
struct QuickExecution : Execution {
    InfazTuru tur = TurBul(*enemy);
    Punch punch = punchFor(tur);
    Ref<Object> kafa = KafaKemigiBul(*enemy, tur);
    Bounds box = GovdeSiniri(*enemy);
    float boy = clamp(box.max().y - enemy->position().y, 0.5f, 4.5f);
    float yaricap = GovdeYaricap(*enemy, box);
    Quat camLocal0 = view();
    Vec3 camPos0 = cam ? eye()->localPosition() : Vec3(0);
    float fov0 = fov();

    /// Where the blow lands, in the world.
    Vec3 Hedef() const
    {
        // Heights are shares of `boy` above the enemy's origin. For a body 2 high with its head
        // bone at 1.8, the default case averages 1.2 and 1.8 - 0.32 = 1.48, giving 1.34; with no
        // head bone it gives 1.32.
        const auto above = [&](float height) { return enemy->position() + axis::up * height; };
        switch (tur) {
        case InfazTuru::Bekci: return above(0.62f * boy);
        case InfazTuru::Zombi: return kafa ? kafa->position() : above(0.88f * boy);
        case InfazTuru::Orumcek: return above(std::max(0.25f, 0.55f * boy));
        default:
            return kafa ? lerp(above(0.6f * boy), kafa->position() - axis::up * 0.16f * boy, 0.5f)
                        : above(0.66f * boy);
        }
    }

    /// Where the fist stops, having gone that share of the way in.
    Vec3 VurusCam(float depth) const
    {
        // The clamp keeps the fist within view and reach however the enemy stands. The depth is
        // added after it, so a deep punch can still pass the far limit.
        return glm::clamp(toView(Hedef(), {0, 0, 0.8f}) + punch.vurusOfset,
                          Vec3(-0.25f, -0.4f, 0.45f), Vec3(0.3f, 0.35f, 1.3f)) +
               axis::forward * depth * punch.delme;
    }

    Vec3 leftHand() const
    {
        if (!punch.tut)
            return punch.lHazir;
        // The throat is taken as 8% of the body height below the head bone, or below the blow's
        // target when there is no head.
        const Vec3 throat = (kafa ? kafa->position() : Hedef()) - axis::up * 0.08f * boy;
        if (!cam)
            return {-0.1f, 0, 0.7f};
        return glm::clamp(eye()->toLocalPoint(throat), Vec3(-0.42f, -0.38f, 0.4f),
                          Vec3(0.25f, 0.22f, 0.82f));
    }

    void KamKilit() const { lookAt(Hedef() + axis::up * punch.bakisUst, closing(26)); }

    /// Brings the two to arm's length, face to face.
    void squareUp() const
    {
        const float dt = FinisherSystem::Step();
        // With a radius of 0.4 the distance is 1.2. Nearer than 0.96 the enemy is pushed out
        // towards 1.02, beyond 1.2 the player steps in, and between them neither moves. Pushing
        // past the trigger distance stops the two from jittering on it.
        const float durus = yaricap + durusTaban;
        const Vec3 offset = gap();
        const float apart = length(offset);
        if (apart < 0.8f * durus) {
            // Almost on top of each other the offset has no usable direction, so the player's
            // forward stands in and a division by nearly zero is avoided.
            const Vec3 away = apart > 0.05f ? offset / apart : finisher->forward();
            const float step = std::min(0.85f * durus - apart, 9 * dt);
            // The enemy is pushed only if the sweep finds nothing behind it, so it is not driven
            // into a wall.
            if (!physics::sphereCast(enemy->position() + waist, 0.3f, away, step + 0.4f, engelMask,
                                     Triggers::Ignore))
                enemy->object()->move(away * step);
        } else if (apart > durus) {
            stepIn(std::min(22 * dt, apart - durus));
        }
        if (apart > 0.1f)
            enemy->object()->setRotation(
                slerp(enemy->rotation(), lookRotation(-offset), closing(16)));
    }

    Sequence approach() const
    {
        // The lambda holds `this`, so the object must outlive the returned sequence; `HizliInfaz`
        // keeps it in its own frame while awaiting.
        return phaseWhile(alive(enemy), 0.1f, 24, [this](float t) {
            const float e = ease::smooth(t);
            squareUp();
            KamKilit();
            setFov(fov0 + 6 * e);
            // Squaring the ease makes a grabbing left hand lag behind the right: halfway through
            // it has covered a quarter of its way.
            placeHands(lerp(ArmsRig::R_ALT, punch.rHazir, e),
                       lerp(ArmsRig::L_ALT, leftHand(), punch.tut ? e * e : e));
        });
    }

    Sequence windUp() const
    {
        if (punch.tut && Canli(enemy)) {
            GauntletSes::Cal(GauntletSes::Catirti(), 0.7f, 0.06f);
            CameraShake::Request(0.08f, 0.04f);
        }
        charge(1);
        // The approach may have ended because the enemy went, so this check must come before its
        // position is read.
        if (!Canli(enemy))
            co_return;
        const Vec3 cekBas = enemy->position();
        // Nonzero only when the enemy stands beyond the limit. With a radius of 0.4 and a gap of
        // 1.3, the limit is 1.1 and the pull is 0.2 towards the player.
        const Vec3 pull = clampLength(gap(), yaricap + 0.7f) - gap();
        co_await phaseWhile(alive(enemy), 0.06f, 16, [&](float t) {
            const float e = ease::smooth(t);
            if (punch.tut && yaricap < 0.9f)
                enemy->object()->setPosition(cekBas + pull * e);
            KamKilit();
            setFov(fov0 + lerp(6, 2, e));
            placeHands(lerp(punch.rHazir, punch.rGeril, e), leftHand());
        });
    }

    Sequence strike() const
    {
        return phaseWhile(alive(enemy), 0.045f, 12, [this](float t) {
            KamKilit();
            // The end point is worked out anew each frame, so the fist follows a moving target and
            // finishes at `VurusCam(1)`, where the impact picks it up.
            placeHands(lerp(punch.rGeril, VurusCam(t), ease::in(t)), leftHand());
        });
    }

    void soundImpact() const
    {
        using enum HellGauntlet::DarbeTuru;
        GauntletSes::Cal(GauntletSes::Yumruk(), 1, 0.04f);
        GauntletSes::Cal(GauntletSes::Bas(), punch.bass, 0.03f);
        if (tur == InfazTuru::Zombi || tur == InfazTuru::Iskelet)
            GauntletSes::Cal(GauntletSes::Catirti(), 1, 0.1f);
        if (finisher->gauntlet)
            finisher->gauntlet->Darbe(tur == InfazTuru::Iskelet ? Kemik : Normal, 0.4f);
        else
            play(&AudioManager::finisherHit, 0.9f);
        play(&AudioManager::enemyDeath, 0.7f);
    }

    Sequence impact() const
    {
        // Hands and direction are fixed before `slay` starts the death, which may shrink or move
        // the body. If the enemy is already gone, the hands recover from the drawn-back pose and
        // nobody is rewarded.
        const bool lands = Canli(enemy);
        const Vec3 vurusC = lands ? VurusCam(1) : punch.rGeril;
        const Vec3 lSon = lands ? leftHand() : punch.lHazir;
        const Vec3 yon = sight();
        soundImpact();
        if (cam)
            eye()->rotateLocal(euler(punch.kick));
        setFov(fov0 - 8);
        CameraShake::Request(0.3f, 0.15f);
        ZamanYonetici::AraDegerYaz(finisher->hitStopScale);
        if (lands)
            slay(*this, Hedef(), yon, reward);
        co_await FinisherSystem::Bekle(punch.hold, 14);
        co_await recover(vurusC, lSon);
    }

    /// Follows through from where the hands are, and lowers them.
    Sequence recover(Vec3 right, Vec3 left) const
    {
        const Vec3 takip = right + punch.followThrough;
        ZamanYonetici::AraDegerYaz(0.45f);
        // Plain `phase`, not `phaseWhile`: the hands must come down and the view settle although
        // the victim is dead.
        co_await phase(0.07f, 16, [&](float t) {
            const float e = ease::smooth(t);
            placeHands(lerp(right, takip, e), lerp(left, punch.lHazir, e));
            setFov(lerp(fov(), fov0, closing(10)));
        });
        ZamanYonetici::AraDegerYaz(1);
        discharge();
        co_await phase(0.12f, 24, [&](float t) {
            const float e = ease::smooth(t);
            const float share = closing(22);
            placeHands(lerp(takip, ArmsRig::R_ALT, e), lerp(punch.lHazir, ArmsRig::L_ALT, e));
            if (cam) {
                // Eases from the current pose rather than a stored one, so the kick is undone from
                // wherever the camera has got to.
                eye()->setLocalPose(lerp(eye()->localPosition(), camPos0, share),
                                    slerp(eye()->localRotation(), camLocal0, share));
            }
            setFov(lerp(fov(), fov0, share));
        });
    }
};

}  // namespace

Sequence HizliInfaz(Execution run)
{
    freeze(*run.enemy);
    const QuickExecution quick{run};
    // Runs however the sequence ends. The easing in `recover` only nears its targets, so this sets
    // the field of view and position exactly. It is declared after `quick`, so it is destroyed
    // first and its references are still valid.
    const ScopeGuard restoreView([&] {
        if (run.cam) {
            run.cam->fieldOfView = quick.fov0;
            run.eye()->setLocalPosition(quick.camPos0);
        }
    });
    if (run.finisher->axeRig)
        run.finisher->axeRig->setActive(false);
    ZamanYonetici::AraDegerYaz(0.12f);
    run.arms->Open(run.finisher->finisherArms, run.eye(), ArmsRig::anatomical);
    run.charge(0.6f);
    play(&AudioManager::axeSwing, 0.85f);
    KameraHissi::HizCizgisi(1);

    co_await quick.approach();
    co_await quick.windUp();
    co_await quick.strike();
    co_await quick.impact();
}
