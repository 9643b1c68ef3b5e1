/// Beasts: things that run on four legs and bite.
#include "content/creatures/anatomy.h"
#include "content/creatures/figure.h"

namespace creatures {

using namespace kit;

namespace {

// Proportions from which beastRig places its joints. `head` is a position in the model, not an
// offset from the shoulders, so raising the withers alone leaves the head where it was.
struct Build {
    float withers = 0.85f;  ///< The height of the shoulders,
    float rump = 0.75f;     ///< and of the hips.
    float length = 0.7f;
    float track = 0.17f;  ///< From the spine out to a paw.
    Vec3 head{0, 1, 0.55f};
};

// Joints are given as positions in the model, not as offsets from their parents.
Rig beastRig(const Build& build)
{
    // The hips take 65% of the length behind the origin and the chest 35% ahead of it: a length of
    // 0.7 puts them at z = -0.455 and 0.245.
    const Vec3 hips(0, build.rump, -build.length * 0.65f);
    const Vec3 chest(0, build.withers, build.length * 0.35f);
    const Vec3 aside = axis::right * build.track;
    Rig rig;
    // The elbow is set 0.2 behind the shoulder and the knee 0.25 ahead of the hip, so fore and
    // hind legs bend towards each other. Each paw stands straight below its upper joint along z,
    // at a height of 0.07. The middle joints are the widest, at 1.2 and 1.3 times the track, which
    // bows the legs outwards.
    rig.bone("Hips", "", hips)
        .bone("Spine", "Hips", lerp(hips, chest, 0.45f))
        .bone("Spine2", "Spine", chest)
        .bone("Head", "Spine2", build.head)
        .bone("Jaw", "Head", build.head + Vec3(0, -0.06f, 0.02f))
        .bone("Tail", "Hips", hips + Vec3(0, 0.04f, -0.1f))
        .pair("Arm.R", "Spine2", chest + aside * 0.85f)
        .pair("Elbow.R", "Arm.R", withY(chest, chest.y * 0.52f) + aside * 1.2f - Vec3(0, 0, 0.2f))
        .pair("Paw.R", "Elbow.R", withY(chest, 0.07f) + aside)
        .pair("Thigh.R", "Hips", hips + aside * 0.75f)
        .pair("Knee.R", "Thigh.R", withY(hips, hips.y * 0.58f) + aside * 1.3f + Vec3(0, 0, 0.25f))
        .pair("Foot.R", "Knee.R", withY(hips, 0.07f) + aside);
    return rig;
}

Solid beastTrunk(const Rig& rig, float chest, float waist)
{
    // Rings run from the tail to the base of the head, where the last one ends inside the skull.
    // The result is unpainted, which lets a caller lay its own fade over it.
    return loft({{rig["Tail"], waist},
                 {rig["Hips"], waist * 1.4f},
                 {rig["Spine"] + Vec3(0, 0.04f, 0), waist},
                 {rig["Spine2"] - Vec3(0, 0, 0.1f), chest, chest * 1.2f},
                 {lerp(rig["Spine2"], rig["Head"], 0.4f), chest * 0.75f},
                 {rig["Head"], chest * 0.45f}})
        .on("Hips", "Spine", "Spine2");
}

Solid beastLeg(const Rig& rig, const std::array<std::string, 3>& bones, float girth, Paint hide,
               Paint sock)
{
    const auto& [upper, lower, paw] = bones;
    // Starts above the joint by 0.6 of the girth, so that the top is sunk in the trunk. A girth of
    // 0.14 narrows to 0.077 at the middle joint and about 0.045 at the paw.
    const Solid shank = loft({{rig[upper] + Vec3(0, girth * 0.6f, 0), girth * 0.7f, girth},
                              {rig[lower], girth * 0.55f},
                              {rig[paw], girth * 0.32f}},
                             4);
    // Two claws, at x = -0.04 and 0.04. Their tips drop 0.07 below the paw, the height at which
    // beastRig sets it, so they just touch the ground.
    const Solid claws = thorn({-0.04f, -0.01f, -0.04f}, {-0.04f, -0.07f, 0.19f}, 0.045f, ivory)
                            .repeated(2, {0.08f, 0, 0});
    // The claws are bound to the paw alone and keep their shape when the leg bends.
    return shank.painted(hide).faded(sock, rig[lower], rig[paw]).on(upper, lower) +
           claws.at(rig[paw]).on(paw);
}

Solid beastLegs(const Rig& rig, float fore, float hind, Paint hide, Paint sock)
{
    // Both right legs are built first, and one mirroring at the end gives all four.
    return (beastLeg(rig, {"Arm.R", "Elbow.R", "Paw.R"}, fore, hide, sock) +
            beastLeg(rig, {"Thigh.R", "Knee.R", "Foot.R"}, hind, hide, sock))
        .mirrored();
}

/// A skull and a jaw with fire between them. `shape` stretches a hound's head into another's.
Solid beastHead(const Rig& rig, Vec3 shape, Paint hide, Paint gaze, const Solid& crest)
{
    const Solid top =
        wedge({0, 0.04f, 0.02f}, {0.27f, 0.2f, 0.24f}, axis::forward, Vec3(0.8f), hide) +
        wedge({0, 0, 0.24f}, {0.19f, 0.11f, 0.24f}, axis::forward, Vec3(0.7f), hide) +
        eyes({0.075f, 0.085f, 0.145f}, 0.046f, gaze) + teeth({0.05f, -0.03f, 0.33f}, 3, -0.08f) +
        thorn({0.07f, -0.04f, 0.23f}, {0.075f, -0.17f, 0.24f}, 0.026f, ivory).mirrored();
    // Modelled about the jaw's own joint, with the glow of the mouth as part of it, so both swing
    // when a pose turns "Jaw". Its teeth have a positive length and stand up to meet the hanging
    // ones.
    const Solid jaw =
        wedge({0, -0.04f, 0.14f}, {0.2f, 0.07f, 0.34f}, axis::forward, Vec3(0.55f), hide) +
        gem({0, 0, 0.1f}, {0.085f, 0.06f, 0.17f}, gaze) + teeth({0.035f, -0.03f, 0.28f}, 2, 0.08f);
    // The crest joins after the scaling, so `shape` stretches the head but not its horns or mane.
    // It isn't mirrored here either: a caller passes both sides.
    return (top.scaled(shape) + crest).at(rig["Head"]).on("Head") +
           jaw.scaled(shape).at(rig["Jaw"]).on("Jaw");
}

/// Copies of a part along the back, dwindling towards the hips.
Solid ridge(const Rig& rig, int count, const Solid& part)
{
    Solid row;
    for (int i = 0; i < count; ++i) {
        // Runs from 0 at the shoulders to 1 at the hips, and needs a count of at least 2. Five
        // parts come out at scales of 1, 0.8875, 0.775, 0.6625 and 0.55.
        const float along = static_cast<float>(i) / (count - 1);
        row += part.scaled(1 - along * 0.45f).at(lerp(rig["Spine2"], rig["Hips"], along));
    }
    return row.on("Hips", "Spine", "Spine2");
}

Solid tail(const Rig& rig, Vec3 bend, Vec3 tip, float radius, Paint root, Paint point)
{
    // `bend` and `tip` are measured from the root of the tail, since the horn is built at the
    // origin and then moved.
    return tusk({}, bend, tip, radius, root, point).at(rig["Tail"]).on("Tail");
}

/// `split` is how long after one foot of a pair the other lands: little for a bound, 0.5 to trot.
Moves beastMoves(float speed, float cycle, float split)
{
    // The furthest a beast travels while one foot stays planted; it sets `contact` below.
    constexpr float longestStep = 0.7f;
    const Pose ready{{"Jaw", {20, 0, 0}}};
    // The back flexes less as the gait nears a trot: a split of 0.14 keeps about 80% of these
    // angles, and 0.5 keeps 30%.
    const Pose flex = Pose{{"Hips", {-7, 0, 0}}, {"Spine", {12, 0, 0}}, {"Tail", {20, 0, 0}}} *
                      (1 - split * 1.4f);
    // `contact` is the planted share of a cycle. At speed 5 and cycle 0.46 a beast covers 2.3, so
    // 0.7 / 2.3 gives about 0.30; slow gaits are capped at half. Speed and cycle must be above
    // zero. With a split of 0.5 the steps fall at 0, 0.5, 0.5 and 1, so diagonal feet land
    // together. The `body` function outlives this call, so it captures `ready` and `flex` by
    // value.
    return {.ready = ready,
            .breath = {{"Spine", {2, 0, 0}}, {"Jaw", {7, 0, 0}}, {"Tail", {0, 14, 0}}},
            .windUp = {{"Hips", {6, 0, 0}, {0, -0.2f, -0.2f}},
                       {"Head", {-25, 0, 0}},
                       {"Jaw", {30, 0, 0}},
                       {"Tail", {30, 0, 0}}},
            .strike = Pose{{"Hips", {-20, 0, 0}, {0, 0.15f, 0.45f}},
                           {"Head", {25, 0, 0}},
                           {"Jaw", {-15, 0, 0}},
                           {"Arm.R", {-70, 0, 12}},
                           {"Thigh.R", {60, 0, 0}}}
                          .mirrored(),
            .flinch = {{"Hips", {0, 8, 8}, {0, -0.1f, -0.14f}}, {"Head", {-25, 25, 0}}},
            .gait = {.speed = speed,
                     .length = cycle,
                     .contact = std::min(longestStep / (speed * cycle), 0.5f),
                     .lift = 0.22f,
                     .steps = {{"Paw.R", 0},
                               {"Paw.L", split},
                               {"Foot.R", 0.5f},
                               {"Foot.L", 0.5f + split}},
                     .body = [=](float phase) { return ready + flex * wave(phase); }},
            .leavesGround = true};
}

}  // namespace

Figure emberRunner()
{
    constexpr Color charred = Color::hex(0x583020);
    const Rig rig = beastRig({});
    const Solid horns =
        tusk({0.09f, 0.1f, 0}, {0.2f, 0.2f, -0.1f}, {0.17f, 0.36f, -0.32f}, 0.06f, charred, ember);
    // Three glowing slits, each 0.085 further back and 0.022 further in than the last, which
    // follows the trunk as it narrows to the waist.
    const Solid burningRibs = gem({0.175f, -0.02f, -0.02f}, {0.045f, 0.17f, 0.03f}, ember)
                                  .repeated(3, {-0.022f, 0, -0.085f})
                                  .at(rig["Spine2"] - Vec3(0, 0, 0.08f))
                                  .on("Spine");
    return {.meshName = "emberRunner",
            .rig = rig,
            .body = beastTrunk(rig, 0.22f, 0.1f).painted(charred) + burningRibs.mirrored() +
                    beastLegs(rig, 0.14f, 0.17f, charred, magma) +
                    beastHead(rig, Vec3(1), charred, whiteHeat, horns.mirrored()) +
                    ridge(rig, 5, flame({0, 0.12f, 0}, {0, 0.62f, -0.28f}, 0.12f)) +
                    tail(rig, {0, 0, -0.4f}, {0, 0.4f, -0.62f}, 0.07f, charred, ember),
            .moves = beastMoves(5, 0.46f, 0.14f)};
}

Figure boneLeaper()
{
    constexpr Color sinew = Color::hex(0x6a2420);
    // The rump stands higher than the withers, so the back slopes down towards the head.
    const Rig rig = beastRig({.withers = 0.78f, .rump = 0.95f, .track = 0.24f});
    // Half of an arch: it swings out from the spine and curls back in below. It is mirrored before
    // the vertebra is added, so each place on the ridge gets two ribs but a single vertebra.
    const Solid rib =
        horn({0, 0.17f, 0}, {0.42f, 0.16f, 0}, {0.13f, -0.28f, 0}, 0.045f, 3, 3).painted(ivory);
    const Solid vertebra = thorn({0, 0.1f, 0}, {0, 0.5f, -0.15f}, 0.06f, ivory);
    const Solid horns =
        tusk({0.1f, 0.1f, 0}, {0.45f, 0.2f, -0.1f}, {0.3f, 0.3f, 0.36f}, 0.065f, sinew, ivory);
    return {.meshName = "boneLeaper",
            .rig = rig,
            .body = beastTrunk(rig, 0.17f, 0.07f).painted(sinew) +
                    ridge(rig, 4, rib.mirrored() + vertebra) +
                    beastLegs(rig, 0.09f, 0.17f, sinew, ivory) +
                    beastHead(rig, {1, 1, 1.2f}, ivory, magma, horns.mirrored()) +
                    tail(rig, {0, 0.1f, -0.7f}, {0, 0.7f, -0.45f}, 0.06f, sinew, ivory),
            .moves = beastMoves(4, 0.55f, 0.08f)};
}

Figure emberLeaper()
{
    constexpr Color cinder = Color::hex(0x6a605c);
    const Rig rig = beastRig(
        {.withers = 0.68f, .rump = 0.62f, .length = 0.6f, .track = 0.36f, .head{0, 0.8f, 0.42f}});
    const Solid crust = crag({0.14f, 0.2f, 0}, {0.34f, 0.32f, 0.3f}, cinder.scaledRgb(0.6f), 2);
    // The flame's base lies inside the crag, whose top is near y = 0.39, so the fire seems to
    // break out of the stone.
    const Solid vents = flame({0.14f, 0.3f, 0}, {0.24f, 0.72f, -0.12f}, 0.09f);
    const Solid brows = thorn({0.15f, 0.1f, 0.08f}, {0.36f, 0.3f, 0}, 0.07f, cinder);
    // The trunk is painted as fire first and then faded to cinder between heights of 0.4 and 0.62,
    // which leaves the belly glowing under a dark back. No tail is modelled, though the rig keeps
    // its bone and the shared poses still turn it.
    return {
        .meshName = "emberLeaper",
        .rig = rig,
        .body =
            beastTrunk(rig, 0.3f, 0.2f).painted(magma).faded(cinder, {0, 0.4f, 0}, {0, 0.62f, 0}) +
            ridge(rig, 3, (crust + vents).mirrored()) +
            beastLegs(rig, 0.12f, 0.22f, cinder, cinder.scaledRgb(0.5f)) +
            beastHead(rig, {1.9f, 1.1f, 0.85f}, cinder, ember, brows.mirrored()),
        .moves = beastMoves(4.8f, 0.55f, 0.02f)};
}

Figure ashHowler()
{
    constexpr Color hide = Color::hex(0x86604f);
    constexpr Color ash = Color::hex(0xc0b0a4);
    const Rig rig =
        beastRig({.withers = 1.1f, .rump = 0.72f, .track = 0.24f, .head{0, 1.45f, 0.45f}});
    // The fade is laid on one lock before it is copied round the neck, so each of the nine gets
    // its own ash tip.
    const Solid mane = thorn({0, 0.08f, -0.1f}, {0, 0.5f, -0.22f}, 0.13f, hide)
                           .faded(ash, {}, {0, 0.4f, 0})
                           .around(9, axis::forward);
    const Solid throat = ball({0.17f, 0.22f, 0.17f}, 6).at(0, 1.14f, 0.47f).painted(magma);

    // Starts from the shared moves at a trot and then replaces the attack: the head is thrown
    // back, then the jaw opens wide, with the hips moving only 0.15 forward. `leavesGround` is
    // cleared to match, as this strike has no leap.
    Moves moves = beastMoves(2.8f, 0.62f, 0.5f);
    moves.windUp = {{"Hips", {}, {0, -0.12f, -0.1f}}, {"Head", {-65, 0, 0}}, {"Jaw", {20, 0, 0}}};
    moves.strike = {{"Hips", {6, 0, 0}, {0, -0.05f, 0.15f}}, {"Jaw", {35, 0, 0}}};
    moves.leavesGround = false;
    // The throat is bound to the chest, so it stays put when the head goes back. `muzzle` lies 0.1
    // below the head's joint and 0.35 ahead of it, at the mouth; a change to the head's place in
    // the rig has to be carried over to it by hand.
    return {.meshName = "ashHowler",
            .rig = rig,
            .body = beastTrunk(rig, 0.29f, 0.13f).painted(hide) + throat.on("Spine2") +
                    ridge(rig, 4, thorn({0, 0.2f, -0.1f}, {0, 0.52f, -0.4f}, 0.12f, ash)) +
                    beastLegs(rig, 0.16f, 0.14f, hide, Color::hex(0x382828)) +
                    beastHead(rig, Vec3(1.15f), hide, ember, mane) +
                    tail(rig, {0, 0.1f, -0.35f}, {0, -0.35f, -0.55f}, 0.1f, hide, ash),
            .moves = moves,
            .muzzle = {0, 1.35f, 0.8f}};
}

}  // namespace creatures
