/// The walking dead: patients, skeletons and their priest.
#include "content/creatures/anatomy.h"
#include "content/creatures/moves.h"

namespace creatures {

using namespace kit;

namespace {

constexpr Color pallor = Color::hex(0xc4bca4);
constexpr Color oldBone = Color::hex(0xcfc4a2);

// Measured from the head joint. Each eye is a small pale light set 0.017 in front of a wider dark
// socket, so it needs that gap to show. The last wedge is the jaw: its fade, turn and shift apply
// to it alone, and it hangs open and a little askew.
Solid zombieHead()
{
    const Paint milky{Color::hex(0xf0ffa0), 2.5f};
    return ball({0.13f, 0.13f, 0.135f}, 6).turned(0, 30, 0).at(0, 0.17f, 0).painted(pallor) +
           crag({0.05f, 0.25f, 0.03f}, {0.13f, 0.1f, 0.15f}, Color::hex(0xb04850)) +
           wedge({0, 0.115f, 0.05f}, {0.2f, 0.14f, 0.15f}, axis::down, {0.75f, 1, 1}, pallor) +
           eyes({0.05f, 0.14f, 0.122f}, 0.042f, hollow) +
           eyes({0.05f, 0.14f, 0.139f}, 0.022f, milky) +
           thorn({0, 0.08f, 0.125f}, {0, 0.14f, 0.12f}, 0.024f, pallor) +
           block({0, 0.01f, 0.04f}, {0.12f, 0.09f, 0.12f}, gore.scaledRgb(0.5f)) +
           teeth({0.042f, 0.046f, 0.114f}, 4, -0.035f) +
           wedge({}, {0.15f, 0.04f, 0.16f}, axis::forward, {0.7f, 1, 1}, pallor)
               .faded(gore, {}, {0, 0, 0.1f})
               .turned(22, 0, 8)
               .at(0, -0.04f, 0.06f);
}

// Models the bare trunk that stands in for torso() on a skeleton. One set of half ribs is bent
// round the right side and mirrored, and the paint goes on last, over ribs and spine together.
Solid ribcage(const Rig& rig, Color bone)
{
    Solid ribs;
    // Going down, the ribs shrink and sink: scales 1, 0.87 and 0.74, at 0.08 above the chest
    // joint, then 0.005 and 0.09 below it. Scaling comes before placing, so it does not pull them
    // toward the figure's origin.
    for (int i = 0; i < 3; ++i) {
        ribs += horn({0, 0.03f, -0.09f}, {0.4f, 0, 0.02f}, {0.01f, -0.04f, 0.15f}, 0.03f, 3, 3)
                    .scaled(1 - 0.13f * i)
                    .at(rig["Chest"] + Vec3(0, 0.08f - 0.085f * i, 0));
    }
    // Runs through the rig's own joints, so it follows a change of height or stoop. It is tied to
    // three bones so that it can bend, where the ribs move stiffly with the chest.
    const Solid spine =
        loft({{rig["Hips"], 0.04f}, {rig["Chest"], 0.04f}, {rig["Head"], 0.03f}}, 3);
    return (ribs.mirrored().on("Chest") + spine.on("Hips", "Spine", "Chest")).painted(bone);
}

// The grip is at the origin and the blade points up, which is how the held weapons here are
// modelled. The first turn rolls the sword about its own length and the second tips it; in one
// call, or swapped, the edge would face another way.
Solid longsword()
{
    return (extrude({{-0.05f, 0.1f}, {0.05f, 0.1f}, {0.045f, 0.8f}, {0, 0.98f}, {-0.045f, 0.8f}},
                    0.03f, 0)
                .painted(steel) +
            block({0, 0.09f, 0}, {0.3f, 0.045f, 0.05f}, brass) +
            thorn({0, 0.08f, 0}, {0, -0.2f, 0}, 0.03f, leather))
        .turned(0, 50, 0)
        .turned(25, 0, 0);
}

// The device is laid on the forward face alone, so whoever carries the shield has to keep that
// side outward. Its two long gems cross a little above the middle.
Solid kiteShield(Color face, Color device)
{
    return extrude({{0, -0.48f},
                    {0.24f, -0.05f},
                    {0.24f, 0.26f},
                    {0, 0.33f},
                    {-0.24f, 0.26f},
                    {-0.24f, -0.05f}},
                   0.05f, 0)
               .painted(face) +
           gem({0, -0.03f, 0.025f}, {0.06f, 0.36f, 0.03f}, device) +
           gem({0, 0.09f, 0.025f}, {0.22f, 0.06f, 0.03f}, device);
}

// The head is built round its own centre and then lifted to 0.8. It reaches down to 0.66, so the
// shaft's end at 0.75 is buried inside it.
Solid maul(Color iron)
{
    const Solid head = box({0.26f, 0.28f, 0.42f}, 0.04f).painted(iron) +
                       block({}, {0.275f, 0.295f, 0.08f}, brass) +
                       thorn({0, 0.1f, 0}, {0, 0.36f, 0}, 0.07f, steel);
    return (rod({0, -0.25f, 0}, {0, 0.75f, 0}, 0.035f, 4).painted(leather) + head.at(0, 0.8f, 0))
        .turned(20, 0, -12);
}

}  // namespace

Figure zombie()
{
    constexpr Color gown = Color::hex(0x84a8a4);
    const Rig rig = biped({.neck = 0.07f, .armLength = 0.64f, .stoop = 0.16f});
    // Three bars of bone across the gash, at heights -0.06, -0.005 and 0.05. It is placed left of
    // the middle and kept out of the mirrored side, which would give the body two wounds.
    const Solid wound =
        gem({}, {0.11f, 0.15f, 0.05f}, gore) +
        gem({0, -0.06f, 0.03f}, {0.085f, 0.016f, 0.025f}, ivory).repeated(3, {0, 0.055f, 0});
    // The right half of the body; mirrored() adds the left. Each fade binds to the part just
    // before it, so the blood on the forearm and on the gown's hem stays off the rest.
    const Solid side =
        arm(rig, 0.07f, pallor, pallor).faded(gore, rig["Forearm.R"], rig["Hips"] * 0.4f) +
        pauldron(rig, 0.11f, gown) + talons(rig, 0.19f, gore) +
        leg(rig, 0.1f, pallor, pallor.scaledRgb(0.8f)) + foot(rig, 0.11f, pallor.scaledRgb(0.6f)) +
        kilt(rig, 0.17f, 0.5f, gown).faded(gore, {0, 0.75f, 0}, {0, 0.3f, 0});
    Stance stance = stances::claw();
    // Added to the claw stance's own pose: the chest tips one way and the head further the other,
    // so the figure never stands straight. The wind-up and strike are untouched.
    stance.ready = stance.ready + Pose{{"Chest", {0, 0, 6}}, {"Head", {0, 0, -18}}};
    return {.meshName = "zombie",
            .rig = rig,
            .body = zombieHead().scaled(1.1f).at(rig["Head"]).on("Head") + side.mirrored() +
                    torso(rig, {}).painted(gown) +
                    wound.turned(10, -20, 0).at(rig["Chest"] + Vec3(-0.06f, 0, 0.11f)).on("Chest"),
            .moves =
                bipedMoves(rig, stance, {.speed = 2.6f, .cycle = 0.8f, .roll = 9, .armSwing = 8})};
}

// Takes the finished zombie, with its mesh name, rig and body, and replaces the moves alone. A
// change to the zombie's looks therefore reaches this one too.
Figure runningZombie()
{
    Figure figure = zombie();
    Stance stance = stances::claw();
    // Arms are carried as in the scissor stance, while the attack itself stays the claw's. The
    // zombie's crooked tilt is not carried over, as it was added to a copy of the stance.
    stance.ready = stances::scissor().ready;
    // Built from the rig already in the figure, so that the moves fit the bones the body is tied
    // to.
    figure.moves =
        bipedMoves(figure.rig, stance, {.speed = 6.2f, .cycle = 0.52f, .lean = 24, .armSwing = 55});
    return figure;
}

Figure skeletonKnight()
{
    constexpr Color plate = Color::hex(0x76809c);
    constexpr Color livery = Color::hex(0x2c4080);
    const Rig rig = biped({.hipWidth = 0.22f, .shoulderWidth = 0.48f});
    // Used twice below: held() sets sword and shield in the hands for this ready pose, and
    // bipedMoves() plays it. Giving the two different stances would leave the weapons at wrong
    // angles.
    const Stance stance = stances::slash();
    const Solid helm = lathe({{0.16f, 0.19f}, {0.13f, 0.29f}, {0, 0.38f}}, 6).painted(plate) +
                       tusk({0, 0.33f, 0.03f}, {0, 0.6f, -0.08f}, {0, 0.3f, -0.36f}, 0.06f, livery,
                            soulLight.color);
    const Solid side = arm(rig, 0.042f, oldBone, oldBone) + fist(rig, 0.09f, plate) +
                       pauldron(rig, 0.15f, plate) + leg(rig, 0.06f, oldBone, plate) +
                       foot(rig, 0.11f, plate) + kilt(rig, 0.14f, 0.36f, livery);
    const Solid collar = wedge({0, 1.43f, 0}, {0.42f, 0.13f, 0.24f}, axis::up, Vec3(0.6f), plate) +
                         gem(rig["Chest"], Vec3(0.07f), soulLight);
    // The shield is pushed 0.08 forward before its turn of -30 degrees, so the turn swings it
    // round the hand and not round its own middle. With the last shift it ends near (-0.14, -0.05,
    // 0.07) from the hand, clear of the body.
    return {
        .meshName = "m_skeleton",
        .rig = rig,
        .body =
            (skull(oldBone, soulLight) + helm).at(rig["Head"]).on("Head") + ribcage(rig, oldBone) +
            collar.on("Chest") + side.mirrored() + held(rig, stance.ready, "Hand.R", longsword()) +
            held(rig, stance.ready, "Hand.L",
                 kiteShield(livery, steel).at(0, 0, 0.08f).turned(0, -30, 0).at(-0.1f, -0.05f, 0)),
        .moves = bipedMoves(rig, stance, {.armSwing = 10})};
}

Figure armouredSkeleton()
{
    constexpr Color iron = Color::hex(0x585a62);
    const Rig rig =
        biped({.hipHeight = 0.85f, .neck = 0.06f, .hipWidth = 0.34f, .shoulderWidth = 0.72f});
    const Stance stance = stances::slash();
    const Solid helm =
        lathe({{0.17f, 0.18f}, {0.14f, 0.3f}, {0, 0.34f}}, 6).painted(iron) +
        tusk({0.12f, 0.24f, 0}, {0.4f, 0.24f, 0}, {0.3f, 0.55f, 0.08f}, 0.06f, brass, ivory)
            .mirrored();
    // The shoulder spike is given in the figure's own coordinates for this rig's wide shoulders,
    // so it must be moved by hand if shoulderWidth changes. Being part of the side, it appears on
    // both arms.
    const Solid side = arm(rig, 0.1f, oldBone, iron) + fist(rig, 0.15f, iron) +
                       pauldron(rig, 0.24f, iron) +
                       thorn({0.44f, 1.55f, 0}, {0.62f, 1.85f, 0}, 0.07f, ivory).on("UpperArm.R") +
                       leg(rig, 0.14f, iron.scaledRgb(0.6f), iron) + foot(rig, 0.18f, iron) +
                       kilt(rig, 0.26f, 0.42f, gore);
    // Lies on the centre line, so it is kept out of the mirrored side, which would lay a second
    // copy over the first.
    const Solid trim = block({0, 0.93f, 0}, {0.44f, 0.09f, 0.4f}, brass).on("Hips") +
                       gem({0, 1.26f, 0.24f}, {0.1f, 0.14f, 0.05f}, ember).on("Chest");
    return {
        .meshName = "m_skeleton",
        .rig = rig,
        .body =
            (skull(oldBone, ember) + helm).at(rig["Head"] + Vec3(0, 0, 0.06f)).on("Head") +
            torso(rig, {.hips = 0.24f, .waist = 0.22f, .chest = 0.35f}).faceted().painted(iron) +
            trim + side.mirrored() + held(rig, stance.ready, "Hand.R", maul(iron)),
        .moves = bipedMoves(rig, stance, {.speed = 2, .cycle = 0.9f, .roll = 6, .armSwing = 10})};
}

Figure cursedPriest()
{
    constexpr Color linen = Color::hex(0xa8966c);
    constexpr Color vestment = Color::hex(0x5c4a2c);
    constexpr Color purple = Color::hex(0x5c2890);
    const Rig rig = biped({.stoop = 0.08f});
    const Stance stance = stances::cast();
    // The taper narrows the depth alone: 0.24 at the foot of the mitre and about 0.1 at its tip,
    // so from the side it looks like a blade. The lappets are one sheet, mirrored.
    const Solid mitre =
        extrude({{-0.12f, 0.2f}, {0.12f, 0.2f}, {0.18f, 0.45f}, {0, 0.72f}, {-0.18f, 0.45f}}, 0.24f,
                0)
            .tapered(axis::up, {1, 1, 0.4f})
            .painted(linen) +
        gem({0, 0.4f, 0.1f}, {0.06f, 0.13f, 0.04f}, voidLight) +
        sheet({{0.1f, 0.24f, 0}, {0.28f, 0, 0}, {0.1f, -0.12f, 0.06f}}).painted(purple).mirrored();
    // The grip is at the origin, with 0.95 of staff below it. Two mirrored tusks make an open ring
    // from 0.66 to 1.16, and the gem floats in it at 0.92.
    const Solid staff =
        rod({0, -0.95f, 0}, {0, 0.7f, 0}, 0.028f, 3).painted(leather) +
        tusk({0, 0.66f, 0}, {0.34f, 0.85f, 0}, {0.06f, 1.16f, 0}, 0.045f, brass, brass).mirrored() +
        gem({0, 0.92f, 0}, {0.1f, 0.15f, 0.1f}, voidLight);
    // The priest has no legs: the side below leaves them out, and this skirt hides the gap down to
    // 0.16, with the feet showing under it. Raising the hem would show the hole. It hangs from the
    // hips alone, so a step does not bend it.
    const Solid cassock = loft({{{0, 0.16f, 0}, 0.36f, 0.34f}, {rig["Spine"], 0.16f, 0.13f}})
                              .painted(vestment)
                              .on("Hips");
    // Slopes with the front of the cassock: at the bottom it stands at 0.35, just outside the
    // hem's 0.34. If the skirt is widened, this has to come forward with it.
    const Solid stole =
        beam({0, 1.02f, 0.14f}, {0, 0.2f, 0.35f}, {0.15f, 0.03f}, 0).painted(purple);
    const Solid side = arm(rig, 0.085f, vestment, linen) + talons(rig, 0.15f, oldBone) +
                       pauldron(rig, 0.16f, purple) + foot(rig, 0.1f, oldBone);
    // The muzzle is a fixed point before the chest, not read from the staff, so a change of stance
    // or stoop does not move it.
    return {.meshName = "skeleton",
            .rig = rig,
            .body = (skull(oldBone, voidLight) + mitre).at(rig["Head"]).on("Head") + cassock +
                    stole.on("Hips") + torso(rig, {}).painted(linen) + side.mirrored() +
                    cape(rig, 0.14f, 1.1f, purple) + held(rig, stance.ready, "Hand.R", staff),
            .moves = bipedMoves(rig, stance, {.speed = 2.4f, .lean = 4, .armSwing = 6}),
            .muzzle = {0, 1.35f, 0.42f}};
}

}  // namespace creatures
