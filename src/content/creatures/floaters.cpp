/// Floaters: robes with little inside them.
#include "content/creatures/anatomy.h"
#include "content/creatures/moves.h"

namespace creatures {

using namespace kit;

namespace {

/// A biped's upper half, over a trailing hem.
Rig floaterRig(const Physique& physique)
{
    const Rig whole = biped(physique);
    Rig rig;
    for (const Rig::Bone& bone : whole.bones()) {
        if (bone.name.starts_with("Thigh"))
            break;
        rig.bone(bone.name, bone.parent < 0 ? "" : whole.bones()[bone.parent].name, bone.position);
    }
    rig.bone("Hem", "Hips", rig["Hips"] * 0.65f).tip("Hem", {});
    return rig;
}

Moves floaterMoves(const Rig& rig, const Stance& stance)
{
    Moves moves = bipedMoves(rig, stance, {.cycle = 1.1f});
    const Pose ripple{{"Hem", {9, 0, 9}}, {"UpperArm.R", {0, 0, 5}}, {"UpperArm.L", {0, 0, -5}}};
    moves.breath = moves.breath + ripple;
    moves.gait.steps.clear();
    moves.gait.body = [=, ready = moves.ready](float phase) {
        return ready + Pose{{"Hem", {24, 0, 0}}} + ripple * wave(phase);
    };
    return moves;
}

/// Falls from the waist to `hem`, and ends in a ring of points.
Solid robe(const Rig& rig, float waist, float hem, Paint cloth, Paint fringe)
{
    constexpr float hemHeight = 0.34f;
    const Solid skirt = loft({{{0, hemHeight, 0}, hem, hem * 0.85f},
                              {rig["Hem"], lerp(waist, hem, 0.6f), lerp(waist, hem, 0.3f)},
                              {rig["Spine"], waist, waist * 0.75f}});
    const Vec3 edge(0, hemHeight + 0.05f, hem * 0.68f);
    const Solid tatters =
        thorn(edge, {0, 0, hem}, hem * 0.4f, cloth).faded(fringe, edge, flat(edge));
    return (skirt.painted(cloth) + tatters.around(7)).on("Hips", "Hem");
}

Solid sleeve(const Rig& rig, float cuff, Paint cloth, Paint trim)
{
    return loft({{rig["UpperArm.R"], 0.08f}, {rig["Forearm.R"], 0.075f}, {rig["Hand.R"], cuff}}, 4)
        .painted(cloth)
        .faded(trim, lerp(rig["Forearm.R"], rig["Hand.R"], 0.5f), rig["Hand.R"])
        .on("UpperArm.R", "Forearm.R");
}

Solid censer(Paint smoulder)
{
    return rod({}, {0, -0.36f, 0}, 0.014f, 3).painted(brass) +
           lathe({{0.15f, -0.47f}, {0, -0.33f}}, 5).painted(brass) +
           lathe({{0, -0.68f}, {0.15f, -0.55f}}, 5).painted(brass) +
           gem({0, -0.51f, 0}, {0.16f, 0.11f, 0.16f}, smoulder);
}

}  // namespace

Figure voidPriest()
{
    constexpr Color night = Color::hex(0x342238);
    constexpr Color mauve = Color::hex(0x8a5c78);
    const Rig rig = floaterRig({.hipHeight = 1, .shoulderHeight = 1.5f, .armLength = 0.66f});
    const Solid halo = thorn({0, 0.3f, 0}, {0, 0.52f, 0}, 0.045f, voidLight)
                           .around(9, axis::forward)
                           .at(0, 0.16f, -0.17f);
    const Solid side =
        sleeve(rig, 0.15f, night, mauve) + talons(rig, 0.22f, voidLight) +
        tusk({0.1f, 1.48f, 0}, {0.42f, 1.5f, 0}, {0.5f, 1.8f, -0.05f}, 0.12f, night, mauve)
            .on("Chest") +
        beam({0.1f, 1.5f, 0.12f}, {0.09f, 0.6f, 0.23f}, {0.08f, 0.03f}, 0)
            .painted(mauve)
            .on("Spine");
    return {.meshName = "voidPriest",
            .rig = rig,
            .body = (cowl(night, voidLight) + halo).at(rig["Head"]).on("Head") + side.mirrored() +
                    torso(rig, {.hips = 0.12f, .waist = 0.12f, .chest = 0.19f}).painted(night) +
                    gem({0, 1.33f, 0.15f}, {0.06f, 0.11f, 0.04f}, voidLight).on("Chest") +
                    robe(rig, 0.13f, 0.3f, night, {voidLight.color, 1}),
            .moves = floaterMoves(rig, stances::cast()),
            .muzzle = {0, 1.5f, 0.45f}};
}

Figure incenseMonk()
{
    constexpr Color sackcloth = Color::hex(0x62544a);
    constexpr Color saffron = Color::hex(0xc86c20);
    constexpr Color straw = Color::hex(0x9a7c4c);
    const Paint incense{Color::hex(0x70ff90), 3};
    const Rig rig =
        floaterRig({.hipHeight = 0.85f, .shoulderHeight = 1.36f, .shoulderWidth = 0.54f});
    Stance stance = stances::smash();
    stance.ready = stances::cast().ready;

    const Solid head = block({0, 0.1f, 0.02f}, {0.22f, 0.26f, 0.22f}, hollow) +
                       eyes({0.055f, 0.1f, 0.135f}, 0.036f, incense) +
                       thorn({0, 0.02f, 0.12f}, {0, -0.28f, 0.22f}, 0.09f, ivory) +
                       lathe({{0.52f, 0.17f}, {0.14f, 0.34f}, {0, 0.46f}}).painted(straw);
    const Solid beads = gem({0, 0, 0.22f}, Vec3(0.055f), brass).around(7).turned(38, 0, 0);
    const Solid side = sleeve(rig, 0.15f, sackcloth, saffron) +
                       held(rig, stance.ready, "Hand.R", censer(incense).at(0, 0, 0.05f));
    return {.meshName = "incenseMonk",
            .rig = rig,
            .body = head.at(rig["Head"]).on("Head") + side.mirrored() +
                    beads.at(0, 1.3f, 0.07f).on("Chest") +
                    torso(rig, {.hips = 0.26f, .waist = 0.3f, .chest = 0.26f, .depth = 0.8f})
                        .painted(sackcloth)
                        .paintedWhere(saffron, [](Vec3 at, Vec3) { return at.x > 0; }) +
                    robe(rig, 0.28f, 0.33f, sackcloth, saffron),
            .moves = floaterMoves(rig, stance)};
}

Figure ashSpirit()
{
    const Paint shroud{Color::hex(0xe4e8f0), 0.25f};
    const Paint wisp{Color::hex(0x88b4d0), 0.9f};
    const Rig rig = floaterRig({.hipHeight = 0.95f, .armLength = 0.8f, .stoop = 0.18f});
    Solid head = ball({0.16f, 0.25f, 0.15f}, 6).turned(0, 30, 0).at(0, 0.08f, 0).painted(shroud) +
                 eyes({0.06f, 0.15f, 0.11f}, 0.075f, hollow) +
                 eyes({0.06f, 0.15f, 0.15f}, 0.026f, soulLight) +
                 gem({0, -0.01f, 0.115f}, {0.075f, 0.15f, 0.05f}, hollow);
    for (const float x : {-0.1f, 0.0f, 0.1f})
        head +=
            tusk({x, 0.2f, 0}, {x * 2, 0.3f, -0.3f}, {x * 3, 0.6f, -0.42f}, 0.09f, shroud, wisp);

    const Solid trail = horn(rig["Spine"], {0, 0.3f, 0.15f}, {0, 0, -0.45f}, 0.13f, 4, 6)
                            .painted(shroud)
                            .faded(wisp, rig["Hips"], {})
                            .on("Hips", "Hem");
    const Solid veil = rag({rig["UpperArm.R"], rig["Forearm.R"], rig["Hand.R"]}, {0, -0.1f, -0.45f})
                           .painted(shroud)
                           .faded(wisp, {}, {0, 0, -0.35f})
                           .on("UpperArm.R", "Forearm.R");
    const Solid side = arm(rig, 0.06f, shroud, shroud) + talons(rig, 0.32f, wisp) + veil;
    return {.meshName = "ashSpirit",
            .rig = rig,
            .body = head.at(rig["Head"]).on("Head") + side.mirrored() + trail +
                    torso(rig, {.hips = 0.1f, .waist = 0.14f, .depth = 0.9f}).painted(shroud),
            .moves = floaterMoves(rig, stances::claw())};
}

}  // namespace creatures
