/*
 * Builds two-legged move sets from small poses, and turns any figure's moves into clips and an
 * animation graph. A stance supplies a ready pose plus a wind-up and a strike that are offsets
 * from it; `bipedMoves` joins these with a breath, a flinch and a gait scaled to the rig. The clip
 * builders layer the offsets over the ready pose, and `enemyGraph` wires the clips together by
 * name. Clip names, the hit event and the blow times are therefore shared with whatever plays the
 * graph.
 */
#include "content/creatures/moves.h"

#include "enemies/pusu_dusman.h"

namespace creatures {

using namespace kit;

namespace {

// Every stance and the flinch build on this, so a change here shows in all of them.
const Pose rearBack{{"Hips", {-5, 0, 0}, {0, 0, -0.08f}}, {"Chest", {-16, 0, 0}}};
// The head's -20 takes back most of the 28 degrees that hips and chest pitch forward, so the face
// stays on the target.
const Pose lunge{
    {"Hips", {12, 0, 0}, {0, -0.12f, 0.16f}}, {"Chest", {16, 0, 0}}, {"Head", {-20, 0, 0}}};

// Written for the right side only: callers flip it to pose the left arm, or mirror it to pose
// both.
Pose rightArm(Vec3 upper, float elbow, float wrist = 0)
{
    return {{"UpperArm.R", upper}, {"Forearm.R", {elbow, 0, 0}}, {"Hand.R", {wrist, 0, 0}}};
}

// The head turns back by 0.8 of the twist, so at 30 degrees it ends only 6 off its line.
Pose twist(float degrees)
{
    return {{"Spine", {0, degrees, 0}}, {"Head", {0, -degrees * 0.8f, 0}}};
}

std::vector<std::string> feetOf(const Gait& gait)
{
    std::vector<std::string> feet;
    for (const Gait::Step& step : gait.steps)
        feet.push_back(step.foot);
    return feet;
}

// A blow at 0.45 puts the wind-up at 0.33, the overshoot at 0.57 and the return at 0.9; a shot at
// 0.6 moves them to 0.48, 0.72 and 1.05. The swing time must stay below both landing times, or the
// keys fall out of order.
Shared<AnimationClip> attackClip(const Figure& figure, bool shoots)
{
    constexpr float swingTime = 0.12f;
    const Moves& moves = figure.moves;
    const float lands = shoots ? shotTime : blowTime;
    ClipOptions options;
    // The event sits on the same instant as the strike key, so the hit matches what is seen.
    if (!shoots)
        options.events = {{lands, "VurusAni"}};
    if (!moves.leavesGround)
        options.planted = feetOf(moves.gait);
    Pose windUp = moves.ready + moves.windUp;
    // The wind-up shifts the hips, which would drag the feet along, so each foot is put back at
    // its rest position in the rig. This holds even for creatures that leave the ground.
    for (const std::string& foot : feetOf(moves.gait))
        windUp = plant(figure.rig, std::move(windUp), foot, figure.rig[foot]);
    return clip(figure.rig, "Saldiri",
                {{0, moves.ready},
                 {lands - swingTime, windUp, ease::out},
                 {lands, moves.ready + moves.strike, ease::in},
                 {lands + swingTime, moves.ready + moves.strike * 1.08f, ease::out},
                 {lands + 0.45f, moves.ready}},
                options);
}

// Peaks early, at 0.08, and eases back for the rest. It starts and ends in the ready pose, so it
// joins the movement state without a jump.
Shared<AnimationClip> hitClip(const Figure& figure)
{
    const Moves& moves = figure.moves;
    return clip(figure.rig, "Darbe",
                {{0, moves.ready},
                 {0.08f, moves.ready + moves.flinch, ease::out},
                 {0.42f, moves.ready, ease::smooth}},
                {.planted = feetOf(moves.gait)});
}

}  // namespace

Stance stances::claw()
{
    return {.ready = rightArm({-62, 0, -8}, -25, 25) + rightArm({-40, 0, -4}, -35, 35).flipped(),
            .windUp = rearBack + rightArm({-85, 0, 20}, -25).mirrored(),
            .strike = lunge + rightArm({-15, 0, -18}, 20).mirrored()};
}

// The spine goes from 30 to -30, so the cut has 60 degrees of body turn behind the arm.
Stance stances::slash()
{
    return {.ready = rightArm({-5, 0, 10}, -65) + rightArm({-20, -15, 5}, -65).flipped(),
            .windUp = rearBack + twist(30) + rightArm({-120, 0, 15}, -10),
            .strike = lunge + twist(-30) + rightArm({-70, 0, -20}, 55, 55)};
}

Stance stances::scissor()
{
    return {.ready = rightArm({15, 20, 20}, -60).mirrored() + Pose{{"Chest", {10, 0, 0}}},
            .windUp = rearBack + rightArm({-100, 10, 40}, -10).mirrored(),
            .strike = lunge + rightArm({-85, -30, -35}, 45, 50).mirrored()};
}

// The wrist's 75 is in both poses to keep the pole level. Counting pitch alone, arm and body tip
// it 95 - 21 = 74 degrees from ready in the wind-up, and 60 + 28 = 88 in the strike.
Stance stances::thrust()
{
    return {.ready = rightArm({-5, 10, 10}, -80) + rightArm({5, 0, 5}, -35).flipped(),
            .windUp = rearBack + twist(35) + rightArm({45, -25, 10}, -25, 75),
            .strike = lunge + twist(-25) + rightArm({-85, 10, -15}, 70, 75)};
}

Stance stances::smash()
{
    return {.ready = rightArm({-5, 0, 4}, -30).mirrored(),
            .windUp = rearBack + rightArm({-150, 0, -5}, -25).mirrored(),
            .strike = lunge * 1.4f + rightArm({-75, 0, -28}, 20).mirrored()};
}

Stance stances::cast()
{
    return {.ready = rightArm({-8, 20, 14}, -70).mirrored(),
            .windUp = rearBack + rightArm({-75, 10, 35}, 15, 45).mirrored(),
            .strike = lunge * 0.7f + rightArm({-75, -15, -20}, 55, 30).mirrored()};
}

// The arms get no offsets, so the gun stays at the hip: the wind-up only sinks and tilts the head,
// and the strike is the recoil.
Stance stances::shoot()
{
    return {.ready = rightArm({15, -15, -5}, -70) + rightArm({-30, -25, -25}, -25).flipped(),
            .windUp = Pose{{"Hips", {}, {0, -0.07f, 0.04f}}, {"Head", {8, 0, -15}}},
            .strike = rearBack * 1.3f};
}

Moves bipedMoves(const Rig& rig, const Stance& stance, Stride stride)
{
    const float hipHeight = rig["Hips"].y;
    // Caps the ground covered while a foot is down. With hips at 0.9, speed 3 and cycle 0.72,
    // contact is 0.765 / 2.16, about 0.35; slower strides stop at 0.58.
    const float longestStep = hipHeight * 0.85f;
    const Pose ready = stance.ready + Pose{{"Hips", {}, {0, -0.025f * hipHeight, 0}}};
    const Pose lean{{"Spine", {stride.lean, 0, 0}}, {"Head", {-stride.lean, 0, 0}}};
    const Pose swing{{"Hips", {0, -7, 0}},
                     {"Chest", {0, 13, 0}},
                     {"Head", {0, -5, 0}},
                     {"UpperArm.R", {stride.armSwing, 0, 0}},
                     {"UpperArm.L", {-stride.armSwing, 0, 0}}};
    const Pose roll{{"Spine", {0, 0, -stride.roll}}};
    return {.ready = ready,
            .breath =
                Pose{{"Hips", {}, {0, 0.012f, 0}}, {"Chest", {-3, 0, 0}}, {"Head", {3, 4, 0}}} +
                rightArm({0, 0, 3}, -3).mirrored(),
            .windUp = stance.windUp,
            .strike = stance.strike,
            .flinch = rearBack * 1.3f + Pose{{"Spine", {0, 14, 5}}, {"Head", {-20, 10, 0}}} +
                      rightArm({10, 0, 20}, -15).mirrored(),
            .gait = {.speed = stride.speed,
                     .length = stride.cycle,
                     .contact = std::min(longestStep / (stride.speed * stride.cycle), 0.58f),
                     .lift = hipHeight * stride.speed * 0.06f,
                     .bob = std::min(stride.speed * 0.01f, 0.035f),
                     .body = [=, arms = stance.ready](float phase) {
                         // Captures by value, since the gait keeps this function after the locals
                         // are gone. It starts from the stance's own ready pose, without the
                         // lowered hips. The twist runs a quarter of a cycle ahead of the roll.
                         return arms + lean + swing * wave(phase + 0.25f) + roll * wave(phase);
                     }}};
}

Shared<AnimationClip> idleClip(const Figure& figure)
{
    const Moves& moves = figure.moves;
    const auto breathe = [&](float phase) { return moves.ready + moves.breath * wave(phase); };
    return clip(figure.rig, "Bekle", 1.2f, breathe, {.loops = true, .planted = feetOf(moves.gait)});
}

Shared<AnimationClip> walkClip(const Figure& figure)
{
    return walk(figure.rig, "Yuru", figure.moves.gait);
}

Shared<AnimationClip> lyingClip(const Figure& figure)
{
    // Face down, as the ambusher lies: the head turned onto a cheek, the arms slack by the sides,
    // the legs a little apart with the feet stretched out behind.
    const Pose limp =
        Pose{{"Spine", {-4, 0, 0}}, {"Chest", {-6, 0, 0}}, {"Head", {-12, 78, 6}}} +
        Pose{{"UpperArm.R", {6, 0, 14}}, {"Forearm.R", {-4, 0, 0}}, {"Hand.R", {0, 60, 0}},
             {"Thigh.R", {0, 0, 7}},     {"Shin.R", {4, 0, 0}},     {"Foot.R", {68, 0, 0}}}
            .mirrored() +
        Pose{{"UpperArm.L", {4, 0, 10}}, {"Shin.L", {10, 0, 0}}};
    // Two equal keys hold the pose still. The name comes from the ambusher's own constant, so the
    // two cannot drift apart.
    return clip(figure.rig, std::string(PusuDusman::yatisKlibi), {{0, limp}, {1, limp}});
}

Shared<AnimationGraph> enemyGraph(const Figure& figure, bool shoots)
{
    // Above this share of its pace the rate alone keeps the feet from sliding.
    constexpr float slowestRate = 0.55f;
    // At a gait speed of 3 the walk is fully blended in from 1.65 upward.
    const float fullStride = figure.moves.gait.speed * slowestRate;
    // The attack and hit states set no name of their own: transitions reach them by their clips'
    // names, so renaming a clip means changing its transition too.
    std::vector<AnimationState> states{
        {.name = "Hareket",
         .blendBy = "Hiz",
         .blend = {{0, idleClip(figure)}, {fullStride, walkClip(figure)}},
         .speedBy = "YuruCarpan"},
        {.clip = attackClip(figure, shoots), .then = "Hareket"},
        {.clip = hitClip(figure), .then = "Hareket"}};
    // No transition leads to it: an ambusher holds it with the animator off.
    if (!figure.rig.humanBones.empty())
        states.push_back({.clip = lyingClip(figure), .isFinal = true});
    // The short fade lets the flinch, which peaks at 0.08, show before it is over.
    return AnimationGraph::create(std::move(states),
                                  {{.to = "Saldiri", .trigger = "Saldir"},
                                   {.to = "Darbe", .trigger = "Vuruldu", .fade = 0.04f}},
                                  {{.name = "Oldu", .type = ParameterType::Trigger}});
}

}  // namespace creatures
