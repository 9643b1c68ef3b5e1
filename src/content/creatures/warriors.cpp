/// Those who carry arms and still have flesh on them, and the hero.
#include "content/creatures/anatomy.h"
#include "content/creatures/moves.h"

namespace creatures {

using namespace kit;

namespace {

// The band is flattened to 0.8 of its depth but the buckle is not, so it is set by hand at 0.78 of
// the radius. For a radius of 0.27 the band comes 0.216 forward and the buckle's face about 0.226,
// so it just stands out.
Solid belt(const Rig& rig, float radius, Paint strap)
{
    return (lathe({{radius, -0.05f}, {radius, 0.05f}}, 6).scaled({1, 1, 0.8f}).painted(strap) +
            gem({0, 0, radius * 0.78f}, {0.07f, 0.07f, 0.03f}, brass))
        .at(rig["Hips"] + Vec3(0, 0.07f, 0))
        .on("Hips");
}

// The first number of each point runs forward and the second up, as the fade along z shows: the
// edge colour grows from 0.08 to 0.3, where the blade is widest. The shaft's line is at 0, so a
// turn about the upright axis swings the head round the shaft.
Solid axeHead(Paint iron, Paint edge)
{
    return profile({{-0.1f, 0},
                    {0.05f, -0.06f},
                    {0.22f, -0.24f},
                    {0.32f, 0},
                    {0.26f, 0.2f},
                    {0.05f, 0.07f}},
                   0.04f, 0)
        .painted(iron)
        .faded(edge, {0, 0, 0.08f}, {0, 0, 0.3f});
}

// The blade leans forward to 0.08 at a height of 0.42 and then sweeps back to -0.16 at the tip,
// which makes the curve. It is rolled about its length first and tipped after, in two calls,
// because the order decides where the edge faces.
Solid scimitar()
{
    return (profile({{-0.02f, 0.06f},
                     {0.035f, 0.06f},
                     {0.08f, 0.42f},
                     {0, 0.64f},
                     {-0.16f, 0.76f},
                     {-0.03f, 0.44f}},
                    0.025f, 0)
                .painted(steel) +
            gem({0, 0.06f, 0}, {0.04f, 0.03f, 0.11f}, brass))
        .turned(0, 45, 0)
        .turned(35, 0, -20);
}

// Lies along the forward axis, unlike the blades, which stand upright. The brass begins at 0.42,
// where the barrel starts to flare, and the ember disc sits in the mouth at 0.62, so these numbers
// move together.
Solid handCannon(Color iron)
{
    return barrel({{0.06f, -0.25f}, {0.1f, -0.1f}, {0.075f, 0.42f}, {0.16f, 0.62f}}, 6)
               .painted(iron)
               .faded(brass, {0, 0, 0.42f}, {0, 0, 0.6f}) +
           gem({0, 0, 0.62f}, {0.12f, 0.12f, 0.04f}, ember) +
           gem({0, 0.08f, 0.05f}, {0.05f, 0.05f, 0.14f}, ember);
}

Solid heroHead(Color skin)
{
    constexpr Color hair = Color::hex(0x38241a);
    Solid head = box({0.18f, 0.23f, 0.2f}, 0.04f)
                     .tapered(axis::down, 0.85f)
                     .at(0, 0.115f, 0.01f)
                     .painted(skin)
                     .faded(skin.scaledRgb(0.6f), {0, 0.08f, 0}, {});
    head += box({0.2f, 0.09f, 0.22f}, 0.03f).at(0, 0.215f, 0).painted(hair);
    head += box({0.195f, 0.17f, 0.1f}, 0.03f).at(0, 0.13f, -0.065f).painted(hair);
    // Three tufts, at -0.06, 0 and 0.06 across the brow.
    head += thorn({-0.06f, 0.23f, 0.04f}, {-0.07f, 0.31f, 0.1f}, 0.045f, hair)
                .repeated(3, {0.06f, 0, 0});
    // The goggles' strap: a little wider and deeper than the hair it goes round, 0.208 by 0.235
    // against 0.2 by 0.22, or it would vanish inside.
    head += block({0, 0.19f, 0}, {0.208f, 0.025f, 0.235f}, leather);
    head += thorn({0, 0.08f, 0.107f}, {0, 0.14f, 0.1f}, 0.024f, skin);
    head += block({0, 0.052f, 0.098f}, {0.055f, 0.008f, 0.01f}, gore);
    // Eye, ear and goggle of the right side. The goggles rest on the brow at 0.195, above the eyes
    // at 0.13, and each glass closes the front end of its tube at 0.135.
    const Solid side =
        block({0.04f, 0.13f, 0.103f}, {0.03f, 0.016f, 0.01f}, hollow) +
        gem({0.092f, 0.11f, 0.01f}, {0.018f, 0.035f, 0.022f}, skin) +
        barrel({{0.036f, 0.1f}, {0.036f, 0.135f}}, 6).at(0.045f, 0.195f, 0).painted(brass) +
        gem({0.045f, 0.195f, 0.135f}, {0.027f, 0.027f, 0.01f}, {soulLight.color, 1});
    return head + side.mirrored();
}

/// The time machine's cell, worn on the back.
Solid heroPack()
{
    // Faces backward: the hand is put at -0.025, behind the glowing face, so that it shows from
    // the rear. The whole dial is then set at -0.07, just outside the pack's back at -0.065.
    const Solid dial =
        ring(0.11f, 0.03f, 10).turned(90, 0, 0).painted(brass) +
        gem({}, {0.09f, 0.09f, 0.02f}, ember) +
        beam({0, 0, -0.025f}, {0.05f, 0.07f, -0.025f}, Vec2(0.018f), 0).painted(hollow);
    // At 0.175 out with a radius of 0.04, its inner side reaches 0.135, just inside the pack's
    // wall at 0.14. A thinner flask would float free of it.
    const Solid flask = rod({0.175f, -0.14f, 0}, {0.175f, 0.14f, 0}, 0.04f, 6).painted(steel);
    return box({0.28f, 0.36f, 0.13f}).painted(Color::hex(0x40444c)) + dial.at(0, 0.02f, -0.07f) +
           flask.mirrored();
}

}  // namespace

Figure marauder()
{
    constexpr Color hide = Color::hex(0x5a9058);
    constexpr Color ochre = Color::hex(0xa07830);
    const Rig rig = biped({.hipHeight = 0.8f,
                           .shoulderHeight = 1.42f,
                           .neck = 0.03f,
                           .hipWidth = 0.3f,
                           .shoulderWidth = 0.64f,
                           .armLength = 0.68f,
                           .stoop = 0.18f});
    const Stance stance = stances::slash();
    // The brackets gather tusk and ear so that one mirrored() serves both. The crest stays outside
    // them: three spikes along the middle, each 0.08 further back and 0.02 lower.
    const Solid head =
        wedge({0, 0.15f, 0.03f}, {0.25f, 0.22f, 0.24f}, axis::up, Vec3(0.72f), hide) +
        wedge({0, 0.02f, 0.08f}, {0.28f, 0.1f, 0.24f}, axis::down, Vec3(0.75f), hide) +
        block({0, 0.155f, 0.125f}, {0.21f, 0.06f, 0.03f}, gore) +
        eyes({0.055f, 0.155f, 0.142f}, 0.03f, whiteHeat) +
        (thorn({0.1f, 0.06f, 0.18f}, {0.13f, 0.2f, 0.22f}, 0.03f, ivory) +
         thorn({0.1f, 0.15f, 0}, {0.3f, 0.25f, -0.06f}, 0.055f, hide))
            .mirrored() +
        thorn({0, 0.22f, 0.08f}, {0, 0.48f, 0.02f}, 0.05f, gore).repeated(3, {0, -0.02f, -0.08f});
    const Solid side = arm(rig, 0.125f, hide, hide) + fist(rig, 0.15f, leather) +
                       leg(rig, 0.135f, hide, leather) + foot(rig, 0.16f, leather) +
                       kilt(rig, 0.23f, 0.4f, ochre);
    // Shoulder armour for one side alone. It is modelled on the right, as the other limb parts
    // are, and flipped() below carries it over to the left, where mirrored() would give him a
    // pair. The side therefore has no pauldron.
    const Solid trophy =
        pauldron(rig, 0.21f, ivory) + thorn({0.36f, 1.5f, 0.07f}, {0.5f, 1.8f, 0.03f}, 0.05f, ivory)
                                          .repeated(2, {0, 0, 0.13f})
                                          .on("UpperArm.R");
    // Crosses from the left shoulder to the right hip. It is tied to spine and chest, so it bends
    // with the trunk instead of cutting through it.
    const Solid strap = beam({-0.2f, 1.42f, 0.28f}, {0.15f, 0.95f, 0.19f}, {0.08f, 0.05f}, 0);
    // The head is turned 40 degrees about the shaft's line while still at the origin, then raised
    // to 0.58. The tilt of the whole axe is applied where it is put in the hand.
    const Solid axe = rod({0, -0.2f, 0}, {0, 0.72f, 0}, 0.03f, 4).painted(leather) +
                      axeHead(Color::grey(0.3f), steel).turned(0, 40, 0).at(0, 0.58f, 0);
    return {.meshName = "marauder",
            .rig = rig,
            .body = head.at(rig["Head"]).on("Head") + side.mirrored() + trophy.flipped() +
                    torso(rig, {.hips = 0.21f, .waist = 0.22f, .chest = 0.31f}).painted(hide) +
                    belt(rig, 0.27f, leather) + strap.painted(leather).on("Spine", "Chest") +
                    held(rig, stance.ready, "Hand.R", axe.turned(25, 0, -8)),
            .moves = bipedMoves(rig, stance, {.speed = 2.8f, .roll = 5})};
}

Figure sandRaider()
{
    constexpr Color sand = Color::hex(0xd0bc90);
    constexpr Color dun = Color::hex(0x7c6040);
    constexpr Color scarlet = Color::hex(0xb82420);
    const Rig rig = biped({.hipHeight = 0.95f, .shoulderWidth = 0.4f, .stoop = 0.1f});
    const Stance stance = stances::scissor();
    // The scarf's two tails are one sheet, mirrored, trailing 0.85 behind the face. They belong to
    // the head like the rest of it, so they swing stiffly when it turns.
    const Solid head =
        ball({0.17f, 0.1f, 0.17f}, 6).turned(0, 0, 10).at(0, 0.25f, 0).painted(sand) +
        block({0, 0.13f, 0.01f}, {0.18f, 0.14f, 0.19f}, hollow) +
        eyes({0.045f, 0.15f, 0.11f}, 0.028f, whiteHeat) +
        wedge({0, 0.03f, 0.03f}, {0.22f, 0.17f, 0.23f}, axis::down, Vec3(0.6f), scarlet) +
        thorn({0, 0.26f, 0.14f}, {0, 0.52f, 0.1f}, 0.035f, scarlet) +
        sheet({{0.03f, 0.08f, -0.08f},
               {0.2f, 0.14f, -0.45f},
               {0.38f, 0, -0.85f},
               {0.1f, -0.06f, -0.4f}})
            .painted(scarlet)
            .mirrored();
    // The scimitar is part of the side here, so mirrored() puts one in each hand. It is fitted to
    // the right hand's ready pose, so the stance has to hold both arms alike for the left one to
    // sit properly.
    const Solid side = arm(rig, 0.065f, sand, dun) + fist(rig, 0.08f, leather) +
                       leg(rig, 0.125f, dun, sand) + foot(rig, 0.1f, leather) +
                       kilt(rig, 0.15f, 0.34f, sand) +
                       held(rig, stance.ready, "Hand.R", scimitar());
    return {.meshName = "sandRaider",
            .rig = rig,
            .body = head.at(rig["Head"]).on("Head") + side.mirrored() + belt(rig, 0.18f, scarlet) +
                    torso(rig, {.hips = 0.14f, .waist = 0.11f, .chest = 0.19f}).painted(sand),
            .moves = bipedMoves(rig, stance, {.speed = 4.6f, .cycle = 0.58f, .lean = 18})};
}

Figure marksman()
{
    constexpr Color coat = Color::hex(0x8c2c20);
    constexpr Color iron = Color::hex(0x484850);
    const Rig rig =
        biped({.hipHeight = 0.76f, .shoulderHeight = 1.3f, .hipWidth = 0.28f, .stoop = 0.12f});
    // The same stance has to go to held() and to bipedMoves(), since the gun is set in the hand
    // for its ready pose.
    const Stance stance = stances::shoot();
    // The face is uneven, with a large glowing eye on the right and a dark slit on the left, so
    // both are written out and nothing here is mirrored.
    const Solid head =
        wedge({0, 0.1f, 0.02f}, {0.21f, 0.22f, 0.22f}, axis::down, Vec3(0.7f), ivory) +
        gem({0.05f, 0.13f, 0.13f}, {0.06f, 0.06f, 0.04f}, ember) +
        gem({-0.05f, 0.13f, 0.12f}, {0.04f, 0.02f, 0.02f}, hollow) +
        tusk({0, 0.06f, 0.08f}, {0, 0.06f, 0.25f}, {0, -0.08f, 0.34f}, 0.06f, ivory, brass) +
        lathe({{0.3f, 0.2f}, {0.13f, 0.24f}, {0.1f, 0.42f}}, 7).painted(iron);
    // Modelled upright round its own origin and hung behind the left of the chest below. The flame
    // starts at 0.6, just inside the chimney's mouth at 0.62, so that no gap shows.
    const Solid furnace =
        lathe({{0.15f, -0.25f}, {0.17f, 0.2f}, {0.06f, 0.3f}, {0.07f, 0.62f}}, 5).painted(iron) +
        flame({0, 0.6f, 0}, {0, 0.9f, -0.05f}, 0.07f);
    const Solid side = arm(rig, 0.075f, coat, coat) + fist(rig, 0.1f, leather) +
                       pauldron(rig, 0.13f, iron) + leg(rig, 0.1f, iron, leather) +
                       foot(rig, 0.13f, leather) + kilt(rig, 0.19f, 0.5f, coat);
    // The muzzle is given in the figure's coordinates and not taken from the gun. Moving the gun,
    // changing the stance or altering the rig's height means setting it again by hand.
    return {.meshName = "marksman",
            .rig = rig,
            .body = head.at(rig["Head"]).on("Head") + side.mirrored() + belt(rig, 0.2f, leather) +
                    torso(rig, {}).painted(coat) +
                    furnace.at(rig["Chest"] + Vec3(-0.1f, 0.05f, -0.25f)).on("Chest") +
                    held(rig, stance.ready, "Hand.R", handCannon(iron).at(-0.08f, 0.07f, 0)),
            .moves =
                bipedMoves(rig, stance, {.speed = 2.4f, .cycle = 0.66f, .lean = 3, .armSwing = 2}),
            .muzzle = {0, 0.9f, 0.46f}};
}

Figure ashGuard()
{
    constexpr Color basalt = Color::hex(0x4a3e3c);
    constexpr Color ash = Color::hex(0xa8a29c);
    const Rig rig = biped(
        {.hipHeight = 0.98f, .shoulderHeight = 1.54f, .hipWidth = 0.24f, .shoulderWidth = 0.52f});
    const Stance stance = stances::thrust();
    // The two ember blocks cross into one slit, upright and level, both at the same depth so that
    // neither hides the other. The horns alone are mirrored.
    const Solid helm =
        wedge({0, 0.12f, 0.01f}, {0.23f, 0.3f, 0.25f}, axis::down, {0.7f, 1, 1}, ash) +
        block({0, 0.16f, 0.135f}, {0.18f, 0.04f, 0.02f}, ember) +
        block({0, 0.07f, 0.135f}, {0.04f, 0.16f, 0.02f}, ember) +
        tusk({0.1f, 0.2f, 0}, {0.25f, 0.3f, 0}, {0.16f, 0.58f, -0.04f}, 0.06f, basalt, ash)
            .mirrored() +
        flame({0, 0.26f, 0}, {0, 0.55f, -0.12f}, 0.08f);
    // The shaft reaches 1 below the grip and 0.9 above it, and the flame starts at 0.88 so that it
    // grows out of the wood. The blade is turned before it is raised, which keeps it centred on
    // the shaft.
    const Solid halberd = rod({0, -1, 0}, {0, 0.9f, 0}, 0.028f, 3).painted(ash) +
                          axeHead(basalt, ember).turned(0, 60, 0).at(0, 0.75f, 0) +
                          flame({0, 0.88f, 0}, {0, 1.3f, 0}, 0.055f);
    // The beam runs from the middle of the chest up to the right shoulder, so with its mirrored
    // twin it makes a V. Only the kilt takes the magma fade, which deepens from a height of 0.7
    // down to 0.3.
    const Solid side =
        arm(rig, 0.085f, basalt, ash) + fist(rig, 0.11f, basalt) + pauldron(rig, 0.19f, ash) +
        leg(rig, 0.115f, basalt, basalt) + foot(rig, 0.13f, ash) +
        kilt(rig, 0.18f, 0.52f, basalt).faded(magma, {0, 0.7f, 0}, {0, 0.3f, 0}) +
        beam({0, 1.2f, 0.16f}, {0.17f, 1.42f, 0.125f}, Vec2(0.04f), 0).painted(magma).on("Chest");
    return {.meshName = "ashGuard",
            .rig = rig,
            .body = helm.at(rig["Head"]).on("Head") + side.mirrored() + belt(rig, 0.2f, ash) +
                    torso(rig, {.chest = 0.25f}).faceted().painted(basalt) +
                    held(rig, stance.ready, "Hand.R", halberd),
            .moves = bipedMoves(rig, stance, {.lean = 5, .armSwing = 8})};
}

Figure hero()
{
    constexpr Color skin = Color::hex(0xd8a07c);
    constexpr Color coat = Color::hex(0x7a5234);
    constexpr Color denim = Color::hex(0x343c50);
    constexpr Color scarf = Color::hex(0xd85818);
    const Rig rig = biped({.hipHeight = 0.95f, .neck = 0.08f, .armSpread = 10});
    // The wind-up and strike are left as empty poses, so the hero's moves get no attack shape from
    // this stance. Its one change is a slight bend of the forearms.
    const Stance atEase{.ready = Pose{{"Forearm.R", {-12, 0, 0}}}.mirrored(), .windUp{}, .strike{}};
    // The right coat tail, widening from 0.115 at the waist to about 0.15 at its hem. Below it is
    // tied to both hips and thigh, so it gives with the leg at each step; tied to the hips alone,
    // the thigh would push through.
    const Solid tails =
        loft({{{0.1f, 0.55f, -0.05f}, 0.15f, 0.16f}, {{0.06f, 1.02f, -0.01f}, 0.115f}});
    const Solid side = arm(rig, 0.08f, coat, coat) + pauldron(rig, 0.1f, leather) +
                       fist(rig, 0.09f, skin) + leg(rig, 0.105f, denim, leather) +
                       foot(rig, 0.125f, leather.scaledRgb(0.6f)) +
                       tails.painted(coat).on("Hips", "Thigh.R") +
                       beam({0.11f, 1.48f, 0.09f}, {0.08f, 1.1f, 0.115f}, {0.045f, 0.04f}, 0)
                           .painted(leather)
                           .on("Chest");
    // The parts on the centre line, kept apart from the side so that they are not doubled. The
    // pack is 0.13 deep and centred at -0.19, so its near face lies 0.125 behind the middle,
    // against the back of the coat.
    const Solid chest =
        wedge({0, 1.27f, 0.125f}, {0.13f, 0.36f, 0.05f}, axis::down, Vec3(0.6f), ivory) +
        ring(0.085f, 0.06f, 7).turned(15, 0, 0).at(0, 1.51f, 0).painted(scarf) +
        heroPack().at(0, 1.26f, -0.19f);
    return {
        .meshName = "hero",
        .rig = rig,
        .body = heroHead(skin).at(rig["Head"]).on("Head") + side.mirrored() + chest.on("Chest") +
                torso(rig, {.waist = 0.16f}).painted(coat) + belt(rig, 0.195f, leather),
        .moves = bipedMoves(rig, atEase, {.speed = 0.93f, .cycle = 1.15f, .lean = 2, .roll = 1})};
}

}  // namespace creatures
