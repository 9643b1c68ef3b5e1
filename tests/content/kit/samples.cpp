/*
 * Builds two sample models in code, a ghoul with its rig, body and animation graph, and a
 * revolver. The ghoul's parts are placed from the joints of the rig and tied to bones by name, so
 * the body and the clips must be made with the same rig. Paired parts are modelled on the right
 * side only and mirrored at the end, while the head is shaped round its own origin and moved to
 * its joint when the body is joined. Weathering comes last in both models, over the finished
 * shape.
 */
#include "content/kit/samples.h"

namespace samples {

using namespace kit;

namespace {

constexpr Color flesh = Color::hex(0x8a9670);
constexpr Color gore = Color::hex(0x6a1c16);
constexpr Color ivory = Color::hex(0xe0d4b0);
constexpr Color sacking = Color::hex(0x5a4030);
constexpr Color steel = Color::hex(0x6c7480);
constexpr Color iron = Color::hex(0x363a44);
constexpr Color brass = Color::hex(0xb08838);
// The 3 is the glow. Weathering leaves glowing paint as it is, and the eyes of the simplified body
// are expected to keep a glow above 2.
const Paint ember{Color::hex(0xff7a1a), 3};

Solid ghoulHead()
{
    Blob skull(0.04f);
    skull.paint(flesh).ball({0, 0.1f, 0}, {0.1f, 0.11f, 0.12f});
    skull.paint(ivory).box({0, 0.04f, 0.08f}, {0.11f, 0.07f, 0.1f});
    // From here shapes are doubled across the middle and cut away instead of added, so one ball
    // makes both eye sockets.
    skull.mirror().carve().paint(gore).ball({0.05f, 0.1f, 0.12f}, 0.03f);
    // `side` collects what comes in pairs, all of it at positive x. The eye's centre lies about
    // 0.022 from that of the socket, inside its radius of 0.03.
    Solid side = ball(0.022f, 4).at(0.046f, 0.1f, 0.098f).painted(ember);
    side += horn({0.07f, 0.15f, 0}, {0.22f, 0.18f, -0.03f}, {0.17f, 0.36f, 0.06f}, 0.04f, 2)
                .painted(sacking)
                .faded(ivory, {0, 0.15f, 0}, {0, 0.3f, 0});
    side += spike({0.035f, 0.02f, 0.11f}, {0.035f, -0.05f, 0.12f}, 0.016f, 3).painted(ivory);
    return skull.solid(80, 20) + side.mirrored();
}

Solid ghoulTorso(const Rig& rig)
{
    const Vec3 chest = rig["Chest"];
    Blob torso(0.1f);
    torso.paint(flesh).ball(chest + Vec3(0, 0.08f, 0), {0.19f, 0.2f, 0.15f}, {25, 0, 0});
    torso.limb(rig["Hips"], chest, 0.11f, 0.08f).limb(chest, rig["Head"], 0.09f, 0.05f);
    torso.mirror().ball(rig["UpperArm.R"], 0.08f);
    // Mirroring is switched off again for the single wound on the centre line. It has to follow
    // the flesh, since it cuts into what is already there.
    torso.mirror(false).carve().paint(gore).ball(rig["Spine"] + Vec3(0, 0.04f, 0.17f), 0.08f);
    const Solid spines = spike({0, 0, -0.1f}, {0, 0.12f, -0.27f}, 0.04f, 3).painted(ivory);
    // The flesh bends with three bones, but the spines follow the chest alone and so stay rigid.
    return torso.solid(120, 24).on("Hips", "Spine", "Chest") +
           spines.repeated(3, {0, 0.09f, 0.04f}).at(chest).on("Chest");
}

Solid ghoulLimbs(const Rig& rig)
{
    const Vec3 hand = rig["Hand.R"];
    // A point two fifths of the way to the hand, where the limb swells from 0.04 to 0.065 and the
    // flesh begins to fade into gore.
    const Vec3 forearm = lerp(rig["Forearm.R"], hand, 0.4f);
    Solid side = loft({{rig["UpperArm.R"], 0.07f},
                       {rig["Forearm.R"], 0.04f},
                       {forearm, 0.065f},
                       {hand, 0.04f}},
                      5)
                     .painted(flesh)
                     .faded(gore, forearm, hand)
                     .on("UpperArm.R", "Forearm.R");
    side += horn({}, {0.05f, -0.12f, 0}, {-0.03f, -0.24f, 0}, 0.02f, 2, 3)
                .repeated(3, {0, 0, 0.03f})
                .at(hand + Vec3(0, 0.02f, -0.03f))
                .painted(ivory)
                .on("Hand.R");
    side += loft({{rig["Thigh.R"], 0.095f}, {rig["Shin.R"], 0.06f}, {rig["Foot.R"], 0.035f}}, 5)
                .painted(flesh)
                .on("Thigh.R", "Shin.R");
    side += box({0.11f, 0.1f, 0.24f}, 0)
                .tapered(axis::up, {0.6f, 1, 0.45f})
                .at(rig["Foot.R"] + Vec3(0, -0.03f, 0.04f))
                .painted(sacking)
                .on("Foot.R");
    // The first and last corners lie at x = 0, so the rag and its mirrored twin meet along the
    // middle.
    side += rag({{0, 0, 0.14f}, {0.19f, 0.02f, 0.07f}, {0.19f, 0.02f, -0.07f}, {0, 0, -0.14f}},
                {0, -0.36f, 0})
                .at(rig["Hips"] + Vec3(0, 0.04f, 0))
                .painted(sacking)
                .on("Hips", "Thigh.R");
    // Mirroring also turns bones ending in .R into .L, so each part has to be tied to its bones
    // before this. Tied afterwards, the left limbs would follow the right bones.
    return side.mirrored();
}

}  // namespace

Rig ghoulRig()
{
    return biped({.neck = 0.04f, .shoulderWidth = 0.48f, .armLength = 0.7f, .stoop = 0.24f});
}

Solid ghoulBody(const Rig& rig)
{
    // The parts are joined before weathering, so the shading can darken the hollows where they
    // come close to one another.
    return (ghoulHead().at(rig["Head"]).on("Head") + ghoulTorso(rig) + ghoulLimbs(rig)).weathered();
}

Shared<AnimationGraph> ghoulGraph(const Rig& rig)
{
    const std::vector<std::string> feet{"Foot.L", "Foot.R"};
    // Only the right forearm is written, and `mirrored` supplies the left one. The other poses are
    // added on top of this one.
    const Pose ready = Pose{{"Hips", {}, {0, -0.03f, 0}}, {"Forearm.R", {-35, 0, 0}}}.mirrored();
    const Pose breath{{"Chest", {3, 0, 0}}, {"Head", {-3, 0, 0}}};
    const Pose swing{
        {"Chest", {0, 10, 0}}, {"UpperArm.R", {35, 0, 0}}, {"UpperArm.L", {-35, 0, 0}}};
    const Pose windUp{{"Chest", {-20, 35, 0}}, {"UpperArm.R", {-140, 0, 30}}};
    const Pose strike{{"Hips", {10, 0, 0}, {0, -0.14f, 0.12f}},
                      {"Chest", {20, -35, 0}},
                      {"UpperArm.R", {-65, 0, -15}}};

    const auto idle =
        clip(rig, "Idle", 2, [&](float phase) { return ready + breath * wave(phase); },
             {.loops = true, .planted = feet});
    // The quarter added to the phase shifts the swing of the arms by a quarter of the cycle.
    const auto run = walk(
        rig, "Walk", {.body = [&](float phase) { return ready + swing * wave(phase + 0.25f); }});
    // The wind-up takes 0.4 and the blow only 0.12, and the Hit event at 0.5 falls just before the
    // arm's full reach at 0.52. Planting the feet makes the legs bend when the hips drop.
    const auto attack = clip(rig, "Attack",
                             {{0, ready},
                              {0.4f, ready + windUp, ease::out},
                              {0.52f, ready + strike, ease::in},
                              {1, ready}},
                             {.events = {{0.5f, "Hit"}}, .planted = feet});
    // Speed 0 plays the idle clip and 2.6 the walk. The Strike trigger starts the attack, which
    // goes back to Move by itself when it ends.
    return AnimationGraph::create(
        {{.name = "Move", .blendBy = "Speed", .blend = {{0, idle}, {2.6f, run}}},
         {.clip = attack, .then = "Move"}},
        {{.to = "Attack", .trigger = "Strike"}});
}

Solid revolver()
{
    Solid gun = profile({{-0.05f, -0.02f},
                         {-0.045f, 0.03f},
                         {-0.02f, 0.05f},
                         {0.075f, 0.05f},
                         {0.075f, -0.025f}},
                        0.026f)
                    .painted(steel);
    gun += profile({{-0.05f, 0},
                    {-0.015f, -0.02f},
                    {-0.035f, -0.06f},
                    {-0.035f, -0.12f},
                    {-0.09f, -0.115f},
                    {-0.08f, -0.05f}},
                   0.034f, 0.007f)
               .painted(sacking);
    gun += barrel({{0.024f, 0}, {0.03f, 0.006f}, {0.03f, 0.054f}, {0.024f, 0.06f}})
               .at(0, 0.012f, 0)
               .painted(iron);
    // The bar is set 0.027 off the axis, copied eight times round it, and only then raised by
    // 0.012 to the height of the drum. Raised first, the copies would circle the wrong centre.
    gun += box({0.005f, 0.005f, 0.035f}, 0)
               .at(0.027f, 0, 0.03f)
               .around(8, axis::forward)
               .at(0, 0.012f, 0)
               .painted(ember);
    gun += box({0.028f, 0.046f, 0.15f})
               .tapered(axis::forward, {1, 0.8f, 1})
               .at(0, 0.025f, 0.148f)
               .painted(steel);
    gun +=
        barrel(
            {{0.014f, 0.21f}, {0.018f, 0.235f}, {0.015f, 0.24f}, {0.009f, 0.24f}, {0.009f, 0.225f}})
            .at(0, 0.027f, 0)
            .painted(brass);
    // The row of four is moved to the right side before mirroring, which makes eight pieces, four
    // on each side.
    gun += box({0.004f, 0.018f, 0.01f}, 0)
               .repeated(4, {0, 0, 0.022f})
               .at(0.013f, 0.026f, 0.115f)
               .mirrored()
               .painted(iron);
    gun += ring(0.022f, 0.006f, 8).turned(0, 0, 90).at(0, -0.034f, 0.002f).painted(brass);
    gun += horn({0, -0.02f, 0}, {0, -0.035f, -0.008f}, {0, -0.048f, 0.006f}, 0.005f).painted(iron);
    gun += beam({0, 0.03f, -0.035f}, {0, 0.056f, -0.062f}, {0.01f, 0.012f}).painted(iron);
    gun += spike({0, 0.04f, 0.205f}, {0, 0.062f, 0.21f}, 0.008f).painted(brass);
    // Paint is held at the corners of faces, so large faces are split first. Otherwise the
    // weathering would have too few corners on which to vary the shade.
    return gun.subdivided(0.06f).weathered();
}

}  // namespace samples
