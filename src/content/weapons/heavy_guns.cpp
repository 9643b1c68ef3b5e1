// The guns that throw something other than bullets.
#include "content/weapons/gunsmith.h"

namespace weapons {

using namespace kit;

/// Two long rails with a violet rift between them, fed by a caged orb.
Gun riftCannon()
{
    const Paint rift{Color::hex(0xa85cff), 2};
    const Color armour = Color::hex(0x453d5e);
    // The rings of the cage stand at z 0.075 and 0.125, so this z of 0.1 puts the ball midway
    // between them. The part below takes the same constant twice, to place the ball and as the
    // point given with it, and the two must agree.
    constexpr Vec3 orb{0, 0.1f, 0.1f};
    Solid body = pistolGrip(black) + block(-0.06f, 0.25f, 0.052f, {0.056f, 0.034f}, iron) +
                 profile({{-0.09f, 0.045f},
                          {0.06f, 0.045f},
                          {0.06f, 0.122f},
                          {-0.02f, 0.122f},
                          {-0.09f, 0.085f}},
                         0.066f)
                     .painted(armour);
    // The slots take x 0.033, half the 0.066 width of the armour, which puts them right on its
    // flank. The rings are turned to face along the barrel while still at the origin, and only
    // then moved into place.
    body += slots({0.033f, 0.085f, -0.03f}, {0.007f, 0.03f}, 5, 0.017f, rift) +
            block(-0.015f, 0.05f, 0.123f, {0.012f, 0.004f}, rift) +
            ring(0.04f, 0.008f)
                .turned(90, 0, 0)
                .at(0, 0.1f, 0.075f)
                .repeated(2, {0, 0, 0.05f})
                .painted(brass) +
            block(0.14f, 0.21f, 0.09f, {0.066f, 0.062f}, armour);
    // One rail is moved out to x 0.03 before it is mirrored, which gives the pair. Each is 0.016
    // thick, so they fill x 0.022 to 0.038 on either side and leave a gap 0.044 wide for the
    // glowing pipe.
    body +=
        profile({{0.19f, 0.062f}, {0.46f, 0.07f}, {0.53f, 0.09f}, {0.44f, 0.106f}, {0.19f, 0.116f}},
                0.016f)
            .at(0.03f, 0, 0)
            .mirrored()
            .painted(steel);
    // The strip lies on the outer face of the rail, at 0.03 + 0.008 = 0.038. The two clamps are
    // 0.084 wide and reach x 0.042, so they close round both rails.
    body += slots({0.038f, 0.089f, 0.33f}, {0.2f, 0.007f}, 1, 0, rift) +
            block(0.26f, 0.275f, 0.088f, {0.084f, 0.06f}, armour).repeated(2, {0, 0, 0.08f});
    // The ball and the pipe are parts with names of their own, so they stay out of the body. The
    // muzzle lies 0.01 short of the rail tips at z 0.53.
    return {.body = body,
            .parts = {{"pSphere", ball(0.03f, 10).at(orb).painted(rift), orb},
                      {"pPipe", drum(0.2f, 0.45f, 0.092f, 0.011f, rift, 6)}},
            .muzzle = {0, 0.09f, 0.52f},
            .foreGrip = Vec3(0, 0.045f, 0.2f),
            .socket = {-0.04f, 0.08f, 0.1f}};
}

/// A fat olive stovepipe, loaded from behind.
Gun zivoTube()
{
    const Color olive = Color::hex(0x566236);
    // Tube, flare, bands, muzzle and origin all hang on this one height. Change it here, or they
    // come apart.
    constexpr float height = 0.092f;
    Solid body = pistolGrip(walnut) + tube(-0.05f, 0.36f, height, 0.046f, olive) +
                 block(-0.03f, 0.25f, 0.046f, {0.036f, 0.024f}, iron);
    // The outline gives radius and z, and is spun round the barrel's axis. It starts at the tube's
    // own radius of 0.046, widens to 0.066 and then turns back inside to 0.036 at z 0.365, which
    // makes the mouth hollow. The spinning is done about the origin, hence the lift to the tube's
    // height afterwards.
    body +=
        barrel(
            {{0.046f, 0.33f}, {0.066f, 0.4f}, {0.066f, 0.42f}, {0.054f, 0.42f}, {0.036f, 0.365f}},
            10)
            .at(0, height, 0)
            .painted(iron);
    // The half turn carries this piece from z 0.04 to 0.075 round to z -0.075 to -0.04, where it
    // wraps the rear end of the main tube at -0.05.
    body += tube(0.04f, 0.075f, height, 0.05f, steel).turned(0, 180, 0) +
            hoops(0.03f, height, 0.05f, 2, 0.17f, iron) +
            hoops(0.27f, height, 0.048f, 3, 0.018f, hazard) +
            drum(0.07f, 0.17f, height, 0.049f, walnut);
    // The uprights span y 0.135 to 0.185, and the rungs sit at 0.153, 0.168 and 0.183, within
    // them. A rung is 0.026 wide, enough to bridge the 0.024 between the uprights.
    const Solid ladder =
        box({0.004f, 0.05f, 0.005f}, 0).at(0.012f, 0.16f, 0.2f).mirrored() +
        box({0.026f, 0.003f, 0.004f}, 0).at(0, 0.153f, 0.2f).repeated(3, {0, 0.015f, 0});
    body += ladder.painted(steel);
    // Modelled about x 0, then moved by -0.047 onto the left side of the tube, whose radius is
    // 0.046.
    const Solid fuse = block(-0.02f, 0.04f, 0.105f, {0.02f, 0.03f}, iron) +
                       slots({0.01f, 0.107f, -0.005f}, {0.009f, 0.012f}, 3, 0.015f, ember);
    return {.body = body,
            .parts = {{"Fuse", fuse.at(-0.047f, 0, 0)}},
            .muzzle = {0, height, 0.425f},
            .origin = {0, height - 0.01f, 0.2f},
            // Its open breech would sit under the buttons, a hand's breadth from the eye.
            .hold = {-0.02f, 0, 0.14f},
            .foreGrip = Vec3(0, 0.062f, 0.28f),
            .socket = {-0.02f, 0.06f, -0.09f}};
}

/// A ball of lightning in a copper cage, with three prongs to throw it.
Gun tostoparlak()
{
    const Paint arc{Color::hex(0x58c4ff), 1.7f};
    const Color enamel = Color::hex(0x2f6480);
    // The cage is modelled with the middle of the orb at the origin and moved here in one go.
    // Whatever is added outside that group has to use this height itself.
    constexpr Vec3 orb{0, 0.09f, 0.11f};
    Solid body = pistolGrip(black, steel) + block(-0.03f, 0.22f, 0.038f, {0.036f, 0.016f}, iron);
    const Solid cup =
        barrel({{0.014f, -0.165f}, {0.034f, -0.14f}, {0.046f, -0.07f}, {0.046f, -0.045f}}, 10);
    // A single rib, bowed over the top of the ball. Its inner side runs at about 0.06 - 0.005 =
    // 0.055 from the centre, clear of the ball's radius of 0.046.
    const Solid rib =
        hose({{0, 0.04f, -0.05f}, {0, 0.06f, -0.022f}, {0, 0.06f, 0.022f}, {0, 0.032f, 0.06f}},
             0.005f, copper);
    // The glowing bead sits exactly on the end of the horn. The horn is painted before the bead is
    // added, so that the silver doesn't cover the glow.
    const Solid prong =
        horn({0, 0.025f, 0.06f}, {0, 0.07f, 0.13f}, {0, 0.022f, 0.2f}, 0.009f, 5).painted(silver) +
        ball(0.008f, 6).at(0, 0.022f, 0.2f).painted(arc);
    // The copies are spread round the forward axis through the origin, so this has to come before
    // the move to the orb. Moved first, ribs and prongs would circle the wrong centre. The prong
    // tips end at z 0.2 + 0.11 = 0.31, which is the muzzle's z.
    body += (cup.painted(enamel) + hoops(-0.12f, 0, 0.042f, 2, 0.07f, brass) +
             rib.around(6, axis::forward) + drum(0.05f, 0.085f, 0, 0.034f, enamel) +
             prong.around(3, axis::forward))
                .at(orb);
    const Solid electrode =
        drum(0.19f, 0.28f, orb.y, 0.007f, copper) + hoops(0.215f, orb.y, 0.018f, 3, 0.02f, bone);
    return {
        .body = body,
        .parts = {{"pSphere", ball(0.046f, 10).at(orb).painted(arc), orb}, {"pPipe", electrode}},
        .muzzle = {0, orb.y, 0.31f},
        .foreGrip = Vec3(0, 0.045f, 0.18f),
        .socket = {-0.05f, 0.07f, 0.11f}};
}

/// A yellow pile-driver off a building site, with a rack of railway spikes.
Gun nailDriver()
{
    // The outline is in z and y, and the last number is the thickness across. Half of it, 0.03, is
    // the x used for what lies on the flanks.
    Solid body = pistolGrip(black) + profile({{-0.07f, 0.042f},
                                              {0.22f, 0.042f},
                                              {0.22f, 0.1f},
                                              {0.15f, 0.126f},
                                              {-0.04f, 0.126f},
                                              {-0.07f, 0.1f}},
                                             0.06f)
                                         .painted(hazard);
    // Slanting black stripes over the yellow: three in a row, then mirrored, so each flank gets
    // its own three. They are centred on the flank's surface and stand out by half their 0.003
    // thickness.
    body += beam({0.03f, 0.05f, 0.125f}, {0.03f, 0.095f, 0.15f}, {0.003f, 0.011f}, 0)
                .repeated(3, {0, 0, 0.026f})
                .mirrored()
                .painted(black);
    // The jaw plate is moved to x 0.018 before mirroring, which leaves a channel for the spike
    // between the two plates. The spike's tip at z 0.42 pokes 0.02 past the muzzle point.
    body += block(-0.078f, -0.06f, 0.072f, {0.046f, 0.046f}, iron) +
            slots({0.03f, 0.095f, -0.03f}, {0.006f, 0.03f}, 5, 0.014f, black) +
            rivets({0.03f, 0.055f, -0.05f}, 4, 0.045f, silver) +
            drum(0.21f, 0.3f, 0.078f, 0.027f, iron, 6) +
            hoops(0.235f, 0.078f, 0.031f, 3, 0.022f, steel) +
            block(0.29f, 0.37f, 0.078f, {0.008f, 0.034f}, steel).at(0.018f, 0, 0).mirrored() +
            spike({0, 0.078f, 0.29f}, {0, 0.078f, 0.42f}, 0.011f).painted(silver);
    // The hose starts at the centre of the cylinder's rear end, z -0.02, and bends round to the
    // left flank at x -0.03. Move the cylinder and the first point must follow.
    body += drum(-0.02f, 0.08f, 0.134f, 0.017f, iron) + hose({{0, 0.134f, -0.02f},
                                                              {-0.025f, 0.135f, -0.045f},
                                                              {-0.045f, 0.1f, -0.045f},
                                                              {-0.03f, 0.065f, -0.03f}},
                                                             0.006f, blood);
    // The head reaches z 0.087 and the spike begins at 0.085, so they overlap and no gap shows.
    const Solid nail =
        spike({0, 0, 0.085f}, {0, 0, 0.185f}, 0.008f) + drum(0.08f, 0.087f, 0, 0.011f, silver, 6);
    // The nails lie at y -0.04, -0.018, 0.004 and 0.026. The strip covers -0.055 to 0.045 and so
    // holds all four.
    const Solid rack = nail.painted(silver).at(0, -0.04f, 0).repeated(4, {0, 0.022f, 0}) +
                       block(0.1f, 0.12f, -0.005f, {0.024f, 0.1f}, iron);
    // The bolt shares the height of the air cylinder, 0.134, and starts 0.01 inside its front end
    // at z 0.08.
    return {.body = body,
            .parts = {{"Magazine", rack},
                      {"Bolt", drum(0.07f, 0.16f, 0.134f, 0.008f, silver) +
                                   drum(0.15f, 0.17f, 0.134f, 0.015f, blood)}},
            .muzzle = {0, 0.078f, 0.4f},
            .grip = {0, 0.04f, 0.008f},
            .foreGrip = Vec3(0, 0.06f, 0.24f),
            .socket = {0, -0.03f, 0.11f},
            .action = {-0.02f, 0.13f, 0.15f}};
}

/// A pierced brass nozzle, a red bottle of fuel and a pilot light.
Gun flamethrower()
{
    Solid body = pistolGrip(walnut) + drum(-0.06f, 0.12f, boreHeight, 0.032f, iron) +
                 drum(0.1f, 0.3f, boreHeight, 0.016f, steel) +
                 drum(0.15f, 0.25f, boreHeight, 0.025f, walnut);
    // The fade ends at z 0.46, beyond the mouth at 0.42, so the brass darkens without reaching
    // full black. The slits are repeated along the nozzle, then spread round the axis, 4 x 8 = 32
    // in all, and only then lifted to the bore. They stand 0.001 proud of the tube.
    body +=
        tube(0.27f, 0.42f, boreHeight, 0.036f, brass).faded(black, {0, 0, 0.33f}, {0, 0, 0.46f}) +
        box({0.011f, 0.004f, 0.018f}, 0)
            .at(0, 0.035f, 0.3f)
            .repeated(4, {0, 0, 0.03f})
            .around(8, axis::forward)
            .at(0, boreHeight, 0)
            .painted(ember);
    // The blue flame begins at the very point where the copper pipe ends, just ahead of the
    // nozzle, and tilts upwards.
    body +=
        hose({{0, 0.04f, 0.28f}, {0, 0.024f, 0.34f}, {0, 0.026f, 0.42f}, {0, 0.045f, 0.44f}},
             0.005f, copper) +
        spike({0, 0.045f, 0.44f}, {0, 0.075f, 0.455f}, 0.007f).painted({Color::hex(0x4f9dff), 3}) +
        hose({{-0.05f, 0.08f, 0.13f},
              {-0.055f, 0.1f, 0.18f},
              {-0.03f, 0.115f, 0.23f},
              {0, 0.1f, 0.28f}},
             0.007f, black);
    // Built at the origin, facing back towards the shooter. The pale dial reaches 0.002 behind the
    // brass case, and the needle lies at z -0.003, in front of the dial.
    const Solid gauge =
        drum(0, 0.014f, 0, 0.021f, brass) + drum(-0.002f, 0.002f, 0, 0.016f, {bone, 0.4f}) +
        beam({0, 0, -0.003f}, {0.009f, 0.01f, -0.003f}, {0.003f, 0.003f}, 0).painted(blood);
    body += gauge.at(0, 0.123f, 0.01f);
    // The thin brass core is longer than the bottle, so it shows as a neck at both ends.
    const Solid bottle = drum(0, 0.125f, 0.07f, 0.03f, blood) +
                         hoops(0.025f, 0.07f, 0.032f, 2, 0.075f, hazard) +
                         drum(-0.014f, 0.14f, 0.07f, 0.011f, brass);
    // The bottle is moved to the left, where its inner side, at x -0.054 + 0.03 = -0.024, sinks
    // into the body's drum.
    return {.body = body,
            .parts = {{"FuelMagazine", bottle.at(-0.054f, 0, 0)}},
            .muzzle = {0, boreHeight, 0.43f},
            .muzzleName = "AlevNamlu",
            .foreGrip = Vec3(0, 0.065f, 0.2f),
            .socket = {-0.06f, 0.05f, 0.06f}};
}

}  // namespace weapons
