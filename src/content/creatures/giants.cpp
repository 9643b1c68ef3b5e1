/// Giants: stones held together by fire. They are modelled a man's height, and scaled up.
#include "content/creatures/anatomy.h"
#include "content/creatures/moves.h"

namespace creatures {

using namespace kit;

namespace {

/// A stone that covers a bone, leaving the joints at its ends bare.
Solid boulder(const Rig& rig, const std::string& bone, const std::string& next, float girth,
              Paint stone)
{
    const Vec3 span = rig[next] - rig[bone];
    return wedge({}, {girth, length(span) * 0.88f, girth}, axis::down, Vec3(0.8f), stone)
        .roughened(girth * 0.16f, girth, rig.indexOf(bone))
        .turned(0, 25, 0)
        .faceted()
        .aimed(span)
        .at(rig[bone] + span * 0.5f)
        .on(bone);
}

/// The fire that shows between the stones of the right arm and leg.
Solid moltenJoints(const Rig& rig, float radius, Paint fire)
{
    Solid joints;
    for (const char* bone : {"Forearm.R", "Shin.R"})
        joints += gem(rig[bone], Vec3(radius), fire).on(bone);
    return joints;
}

Solid stoneLimbs(const Rig& rig, float girth, Paint stone)
{
    return boulder(rig, "UpperArm.R", "Forearm.R", girth * 0.8f, stone) +
           boulder(rig, "Forearm.R", "Hand.R", girth * 1.15f, stone) +
           boulder(rig, "Thigh.R", "Shin.R", girth, stone) +
           boulder(rig, "Shin.R", "Foot.R", girth, stone) + foot(rig, girth * 0.8f, stone);
}

/// A biped with the shoulders, the skull and the heart stone that a giant's execution moves.
Rig stoneGiantRig()
{
    const Rig plain = biped({.hipHeight = 0.72f,
                             .shoulderHeight = 1.5f,
                             .neck = -0.02f,
                             .hipWidth = 0.44f,
                             .shoulderWidth = 1.05f,
                             .armLength = 0.92f,
                             .armSpread = 10,
                             .stoop = 0.26f});
    Rig rig;
    for (const Rig::Bone& bone : plain.bones()) {
        std::string parent = bone.parent < 0 ? "" : plain.bones()[bone.parent].name;
        if (bone.name.starts_with("UpperArm")) {
            const std::string shoulder = std::string("Sholder.") + bone.name.back();
            rig.bone(shoulder, parent, bone.position * Vec3(0.6f, 1, 1));
            parent = shoulder;
        }
        rig.bone(bone.name, parent, bone.position);
    }
    rig.bone("Bone.004", "Head", rig["Head"])
        .bone("Bone.004_end", "Bone.004", rig["Head"] + Vec3(0, 0.3f, 0))
        .bone("GolemRock", "Chest", rig["Chest"] + Vec3(0, -0.08f, 0.26f));
    rig.humanBones = plain.humanBones;
    return rig;
}

}  // namespace

Figure cinderGiant()
{
    constexpr Color hide = Color::hex(0x868a78);
    constexpr Color soot = Color::hex(0x4a4644);
    constexpr Color fur = Color::hex(0x68402a);
    const Rig rig = biped({.hipHeight = 0.72f,
                           .shoulderHeight = 1.5f,
                           .neck = 0.04f,
                           .hipWidth = 0.36f,
                           .shoulderWidth = 0.72f,
                           .armLength = 0.8f,
                           .armSpread = 18,
                           .stoop = 0.16f});
    const Stance stance = stances::slash();
    const Solid head =
        wedge({0, 0.12f, 0.05f}, {0.28f, 0.3f, 0.26f}, axis::up, Vec3(0.7f), hide) +
        gem({0, 0.16f, 0.16f}, {0.11f, 0.075f, 0.03f}, hollow) +
        gem({0, 0.16f, 0.178f}, {0.065f, 0.05f, 0.03f}, whiteHeat) +
        block({0, 0.035f, 0.17f}, {0.2f, 0.05f, 0.03f}, magma) +
        teeth({0.08f, 0, 0.19f}, 4, 0.07f) +
        tusk({0, 0.24f, 0.08f}, {0, 0.38f, 0.2f}, {0, 0.52f, 0.08f}, 0.065f, soot, ivory);
    const Solid belly =
        ball({0.36f, 0.33f, 0.34f}).painted(hide) +
        gem({0, 0, 0.31f}, {0.22f, 0.2f, 0.08f}, ember) +
        block({-0.1f, 0, 0.36f}, {0.035f, 0.28f, 0.06f}, hollow).repeated(3, {0.1f, 0, 0});
    const Solid club =
        loft({{{0, -0.15f, 0}, 0.04f}, {{0, 0.45f, 0}, 0.1f}, {{0, 0.85f, 0}, 0.17f}}, 5)
            .faceted()
            .painted(fur)
            .faded(magma, {0, 0.45f, 0}, {0, 0.9f, 0}) +
        thorn({0.1f, 0.68f, 0}, {0.3f, 0.74f, 0}, 0.06f, soot).around(5);
    const Solid side =
        arm(rig, 0.15f, hide, soot) + fist(rig, 0.19f, soot) +
        crag(rig["UpperArm.R"] + Vec3(0, 0.06f, 0), Vec3(0.34f), soot).on("UpperArm.R") +
        leg(rig, 0.17f, hide, soot) + foot(rig, 0.2f, soot) + kilt(rig, 0.29f, 0.42f, fur);
    return {.meshName = "cinderGiant",
            .rig = rig,
            .body = head.at(rig["Head"]).on("Head") + side.mirrored() +
                    belly.at(0, 1, 0.07f).on("Spine") +
                    torso(rig, {.hips = 0.26f, .waist = 0.26f, .chest = 0.34f}).painted(hide) +
                    held(rig, stance.ready, "Hand.R", club.turned(25, 0, -10)),
            .moves =
                bipedMoves(rig, stance, {.speed = 2.1f, .cycle = 0.75f, .lean = 3, .roll = 7})};
}

Figure slagColossus()
{
    constexpr Color slag = Color::hex(0x4c3834);
    const Rig rig = biped({.hipHeight = 0.75f,
                           .shoulderHeight = 1.48f,
                           .neck = 0,
                           .hipWidth = 0.4f,
                           .shoulderWidth = 0.9f,
                           .armLength = 0.85f,
                           .stoop = 0.22f});
    const Solid head = wedge({0, 0.1f, 0.06f}, {0.34f, 0.3f, 0.35f}, axis::up, Vec3(0.7f), slag) +
                       eyes({0.06f, 0.12f, 0.215f}, 0.04f, whiteHeat) +
                       thorn({-0.06f, 0.03f, 0.22f}, {-0.06f, -0.16f, 0.24f}, 0.035f, ember)
                           .repeated(3, {0.06f, 0, 0});
    const Solid chimney = lathe({{0.2f, 0}, {0.1f, 0.42f}}, 5).painted(slag) +
                          flame({0, 0.4f, 0}, {0, 0.78f, 0}, 0.11f);
    const Solid plates = crag({0.19f, 1.3f, 0.22f}, {0.36f, 0.38f, 0.3f}, slag, 1) +
                         crag({0.19f, 1.28f, -0.06f}, {0.4f, 0.55f, 0.36f}, slag, 2) +
                         chimney.turned(-12, 0, -18).at(0.24f, 1.45f, 0);
    const Solid side = stoneLimbs(rig, 0.3f, slag) + moltenJoints(rig, 0.14f, ember) +
                       plates.on("Chest") +
                       crag(rig["UpperArm.R"], Vec3(0.38f), slag, 3).on("UpperArm.R") +
                       crag(rig["Hand.R"] - Vec3(0, 0.1f, 0), Vec3(0.36f), slag, 4)
                           .faded(magma, rig["Hand.R"], rig["Hand.R"] - Vec3(0, 0.3f, 0))
                           .on("Hand.R");
    return {.meshName = "slagColossus",
            .rig = rig,
            .body =
                head.at(rig["Head"]).on("Head") + side.mirrored() +
                torso(rig, {.hips = 0.17f, .waist = 0.2f, .chest = 0.3f}).painted(magma) +
                crag(rig["Hips"] + Vec3(0, 0.05f, 0), {0.56f, 0.36f, 0.42f}, slag, 5).on("Hips"),
            .moves = bipedMoves(rig, stances::smash(), {.speed = 1.5f, .cycle = 1, .roll = 7})};
}

Figure stoneGiant()
{
    // The tint darkens all of these to slate.
    constexpr Color stone = Color::grey(0.85f);
    constexpr Color darkStone = Color::grey(0.62f);
    constexpr Color iron = Color::hex(0xffd8b0);
    const Paint furnace{Color::hex(0xff5810), 12};
    const Rig rig = stoneGiantRig();
    const Solid head =
        rock({0.32f, 0.26f, 0.32f}, 1).at(0, 0.17f, 0.08f).painted(stone) +
        block({0, 0.24f, 0.23f}, {0.32f, 0.06f, 0.1f}, darkStone) +
        eyes({0.075f, 0.18f, 0.245f}, 0.042f, furnace) +
        block({0, 0.04f, 0.15f}, {0.28f, 0.12f, 0.18f}, furnace) +
        box({0.44f, 0.15f, 0.38f}).tapered(axis::down, 0.75f).at(0, -0.06f, 0.16f).painted(iron) +
        teeth({0.16f, 0.01f, 0.31f}, 5, 0.11f, iron);
    const Solid trunk =
        rock({0.92f, 0.62f, 0.62f}, 2).at(0, 1.36f, 0.04f).painted(stone).on("Chest") +
        rock({0.56f, 0.4f, 0.46f}, 3).at(0, 0.98f, 0.03f).painted(darkStone).on("Spine") +
        rock({0.62f, 0.28f, 0.46f}, 4).at(rig["Hips"]).painted(stone).on("Hips") +
        crag(rig["GolemRock"], Vec3(0.24f), furnace).on("GolemRock");
    const Solid knuckles = rock({0.36f, 0.34f, 0.38f}, 6).at(0, -0.1f, 0).painted(darkStone) +
                           ring(0.19f, 0.07f, 6).at(0, 0.1f, 0).painted(iron);
    const Solid menhirs = wedge({}, {0.2f, 0.6f, 0.18f}, axis::up, Vec3(0.4f), darkStone)
                              .turned(-20, 0, -14)
                              .at(0.2f, 1.8f, -0.12f);
    const Solid side = stoneLimbs(rig, 0.33f, stone) + moltenJoints(rig, 0.13f, furnace) +
                       menhirs.on("Chest") +
                       rock({0.46f, 0.4f, 0.48f}, 5)
                           .at(rig["UpperArm.R"] + Vec3(0, 0.08f, 0))
                           .painted(darkStone)
                           .on("Sholder.R") +
                       knuckles.at(rig["Hand.R"]).on("Hand.R");
    return {.meshName = "stoneGiant",
            .rig = rig,
            .body = head.at(rig["Head"]).on("Bone.004") + trunk + side.mirrored(),
            .moves = bipedMoves(rig, stances::smash(), {.speed = 1.3f, .cycle = 1.1f, .roll = 6}),
            .tint = {0.46f, 0.47f, 0.55f}};
}

}  // namespace creatures
