// The guns that are held out in both hands.
#include "content/weapons/gunsmith.h"

namespace weapons {

using namespace kit;

namespace {

/// Beneath the heel, where the left hand takes the magazine, and the release on the grip's left
/// flank that its thumb presses after: both low, so that the forearm passes under the sights while
/// the gun is turned up for its reload.
constexpr Vec3 heelSocket{0, -0.11f, -0.02f};
// The coil gun uses this release too, although its cell sits ahead of the grip and has a socket of
// its own.
constexpr Vec3 gripRelease{-0.035f, -0.055f, -0.03f};

// The magazine inside the grip, the same for both pistols with a slide except for the colour of
// its heel. The heel overlaps the lower end of the steel by about 0.001, so the two don't part.
GunPart gripMagazine(Color heel)
{
    return {"Magazine",
            beam({0, -0.06f, -0.012f}, {0, 0.03f, 0.002f}, {0.02f, 0.03f}).painted(steel) +
                block(-0.04f, 0.018f, -0.065f, {0.032f, 0.012f}, heel)};
}

}  // namespace

/// A slab of a service pistol, more rust than steel.
Gun rustPistol()
{
    // The hammer's solid is merged into the frame, while the slide is kept apart below so that it
    // can move over the barrel.
    const Solid frame =
        pistolGrip(walnut) + block(-0.04f, 0.15f, 0.05f, {0.032f, 0.022f}, iron) +
        tube(0, 0.19f, boreHeight, 0.011f, silver) + tube(0.165f, 0.2f, boreHeight, 0.017f, iron) +
        slots({0.016f, 0.048f, 0.095f}, {0.007f, 0.012f}, 4, 0.013f, black) +
        rivets({0.016f, 0.05f, -0.02f}, 2, 0.05f) + hammer({0, 0.055f, -0.04f}, steel).solid;
    // Paint belongs to the corners of a solid, and a plain block has them only at its ends. It is
    // therefore subdivided before the fade. Without that, the rust would stretch over the whole
    // slide, up to z 0.165, instead of ending at 0.07.
    const Solid slide = block(-0.04f, 0.165f, 0.078f, {0.036f, 0.036f}, steel)
                            .subdivided(0.04f)
                            .faded(rust, {0, 0, -0.04f}, {0, 0, 0.07f}) +
                        block(-0.02f, 0.15f, 0.096f, {0.012f, 0.005f}, iron) +
                        slots({0.0175f, 0.077f, -0.028f}, {0.004f, 0.022f}, 5, 0.009f, black) +
                        slots({0.0175f, 0.083f, 0.05f}, {0.034f, 0.011f}, 1, 0, brass) +
                        slots({0.0175f, 0.078f, 0.105f}, {0.012f, 0.006f}, 3, 0.019f, ember) +
                        sights({-0.03f, 0.096f}, {0.152f, 0.098f});
    // The socket and the release are the shared ones, as this magazine goes in through the heel of
    // the grip.
    return {.body = frame,
            .parts = {{"Slide", slide}, gripMagazine(rust)},
            .mechanism = Mechanism::Automatic,
            .muzzle = {0, boreHeight, 0.205f},
            .grip = {0.01f, 0, 0.004f},
            .socket = heelSocket,
            .action = gripRelease};
}

/// A machine pistol whose barrel is a stack of bare copper windings.
Gun coilSpitter()
{
    const Paint charge{Color::hex(0x4dffa0), 1.8f};
    const Color casing = Color::hex(0x3d5a50);
    Solid body = pistolGrip(black) + block(-0.055f, 0.105f, 0.073f, {0.046f, 0.058f}, casing);
    // The six windings sit at z 0.118 to 0.218 round a glowing core, and end before the steel
    // muzzle piece begins at 0.232.
    body += drum(0.1f, 0.24f, boreHeight, 0.014f, charge) +
            hoops(0.118f, boreHeight, 0.027f, 6, 0.02f, copper) +
            tube(0.232f, 0.262f, boreHeight, 0.021f, steel);
    // One strut below the axis, closing in from 0.032 to 0.024 towards the muzzle. It is copied
    // round the origin's axis first and lifted to the bore afterwards. The other way round, the
    // copies would swing about the wrong line.
    body += beam({0, 0.032f, 0.09f}, {0, 0.024f, 0.285f}, {0.008f, 0.007f})
                .around(3, axis::forward)
                .at(0, boreHeight, 0)
                .painted(silver);
    body += slots({0.023f, 0.08f, -0.025f}, {0.012f, 0.016f}, 4, 0.018f, charge) +
            rivets({0.023f, 0.055f, -0.04f}, 4, 0.042f, silver) +
            drum(-0.068f, -0.05f, boreHeight, 0.018f, copper) +
            sights({-0.04f, 0.102f}, {0.09f, 0.102f}, charge);
    // The cell's middle is at z (0.078 + 0.112) / 2 = 0.095. The glowing window and the socket
    // below use that same z and have to move with it.
    const Solid cell = block(0.078f, 0.112f, -0.005f, {0.026f, 0.11f}, iron) +
                       slots({0.013f, -0.01f, 0.095f}, {0.01f, 0.07f}, 1, 0, charge);
    return {.body = body,
            .parts = {{"Magazine", cell},
                      {"Bolt", block(0.03f, 0.06f, 0.106f, {0.022f, 0.012f}, silver)}},
            .muzzle = {0, boreHeight, 0.27f},
            .grip = {0.01f, 0, -0.01f},
            .socket = {0, -0.04f, 0.095f},
            .action = gripRelease};
}

/// A long, heavy revolver with a bone handle.
Gun ironJudge()
{
    // The cylinder is built round its own axis at the origin and lifted afterwards. The six copies
    // stand 60 degrees apart, so turning the cartridge by 30 puts each one halfway between two
    // flutes. The cartridges start at z 0.007, and their rims stand 0.005 out of the cylinder's
    // back.
    const Solid chambers =
        drum(0.012f, 0.082f, 0, 0.031f, steel, 12) +
        (box({0.009f, 0.004f, 0.04f}, 0).at(0, 0.03f, 0.058f).painted(black) +
         rod({0, 0.02f, 0.007f}, {0, 0.02f, 0.02f}, 0.008f, 6).painted(brass).turned(0, 0, 30))
            .around(6, axis::forward);
    // The lift to 0.068 comes after the copying, which needs the axis through the origin.
    Solid body = pistolGrip(bone, brass) + chambers.at(0, 0.068f, 0);
    // The frame is only 0.022 thick and the cylinder 0.062 across, so the cylinder bulges out of
    // it on both sides.
    body +=
        profile({{-0.035f, 0.035f}, {0.1f, 0.03f}, {0.1f, 0.107f}, {0, 0.107f}, {-0.02f, 0.075f}},
                0.022f)
            .painted(iron);
    // The four vents run from z 0.135 to 0.216, centred on the block under the barrel.
    body += tube(0.09f, 0.27f, 0.086f, 0.016f, silver) +
            block(0.095f, 0.255f, 0.06f, {0.022f, 0.03f}, iron) +
            block(0.09f, 0.265f, 0.104f, {0.011f, 0.008f}, iron) +
            hoops(0.11f, 0.086f, 0.019f, 2, 0.14f, brass) +
            slots({0.011f, 0.057f, 0.135f}, {0.014f, 0.006f}, 4, 0.027f, ember) +
            sights({0.008f, 0.107f}, {0.255f, 0.108f});
    // Here the hammer is passed on whole, as a part apart from the body, unlike on the rust
    // pistol.
    return {.body = body,
            .parts = {hammer({0, 0.075f, -0.018f}, silver)},
            .muzzle = {0, 0.086f, 0.275f},
            .grip = {0.02f, 0, -0.04f},
            .socket = {-0.035f, 0.05f, 0.03f}};
}

/// A crimson pistol with a blade under its nose, which drinks into the vials on its flanks.
Gun redTithe()
{
    // Vials and sights share this glow.
    const Paint vitae{Color::hex(0xff2030), 1.8f};
    Solid frame = pistolGrip(blood, black) + block(-0.04f, 0.17f, 0.05f, {0.032f, 0.024f}, black) +
                  tube(0, 0.215f, boreHeight, 0.012f, brass);
    // The blade's upper edge at y 0.056 is buried in the frame, which covers 0.038 to 0.062. Its
    // point at z 0.29 reaches well past the muzzle at 0.22.
    frame += profile({{0.09f, 0.04f},
                      {0.11f, 0.004f},
                      {0.14f, 0.018f},
                      {0.22f, 0.016f},
                      {0.29f, 0.056f},
                      {0.17f, 0.056f}},
                     0.007f)
                 .painted(silver);
    // The vial's inner side lies at x 0.023 - 0.01 = 0.013, within the frame's half width of
    // 0.016, so it is bedded in the flank. The bands fall on its two ends and its middle.
    frame +=
        (drum(0.05f, 0.13f, 0.05f, 0.01f, vitae, 6) + hoops(0.05f, 0.05f, 0.013f, 3, 0.04f, brass))
            .at(0.023f, 0, 0)
            .mirrored();
    // The slide's underside at y 0.061 dips just into the frame's top at 0.062. The spines start
    // below the slide's top edge and lean backwards. The two single slots, one long and one tall,
    // cross to form an emblem.
    const Solid slide =
        profile({{-0.045f, 0.061f}, {0.2f, 0.061f}, {0.18f, 0.097f}, {-0.03f, 0.097f}}, 0.034f)
            .painted(blood) +
        spike({0, 0.095f, 0.03f}, {0, 0.116f, 0.014f}, 0.009f)
            .painted(bone)
            .repeated(4, {0, 0, 0.032f}) +
        slots({0.017f, 0.08f, 0}, {0.034f, 0.005f}, 1, 0, brass) +
        slots({0.017f, 0.08f, 0.007f}, {0.005f, 0.022f}, 1, 0, brass) +
        sights({-0.022f, 0.097f}, {0.17f, 0.097f}, vitae);
    return {.body = frame,
            .parts = {{"Slide", slide}, gripMagazine(brass)},
            .mechanism = Mechanism::Automatic,
            .muzzle = {0, boreHeight, 0.22f},
            .grip = {0.01f, 0, -0.004f},
            .socket = heelSocket,
            .action = gripRelease};
}

/// A pale machine pistol that is mostly silencer, grown over with ice.
Gun hush()
{
    const Paint frost{Color::hex(0x8fdcff), 1.2f};
    const Color snow = Color::hex(0xb9c9d6);
    const Color navy = Color::hex(0x28364f);
    // The body is 0.04 wide, so its slots take x 0.02.
    Solid body =
        pistolGrip(navy, black) +
        profile(
            {{-0.07f, 0.042f}, {0.15f, 0.036f}, {0.15f, 0.098f}, {-0.04f, 0.102f}, {-0.07f, 0.08f}},
            0.04f)
            .painted(snow);
    // The frost bands sit at z 0.17, 0.22, 0.27 and 0.32, slightly wider than the silencer so that
    // they show on its surface.
    body += tube(0.15f, 0.35f, boreHeight, 0.024f, navy) +
            hoops(0.17f, boreHeight, 0.0255f, 4, 0.05f, frost) +
            block(-0.035f, 0.13f, 0.102f, {0.018f, 0.008f}, navy) +
            slots({0.02f, 0.058f, 0.04f}, {0.17f, 0.012f}, 1, 0, navy) +
            slots({0.02f, 0.082f, 0.085f}, {0.006f, 0.014f}, 4, 0.014f, frost) +
            sights({-0.025f, 0.106f}, {0.125f, 0.106f}, frost);
    // Each icicle is rooted inside the silencer, at 0.02 of its 0.024 radius, and points out and
    // back. Five of them are spread round the axis before the lift to the bore.
    body += spike({0, 0.02f, 0.32f}, {0, 0.048f, 0.275f}, 0.009f)
                .around(5, axis::forward)
                .at(0, boreHeight, 0)
                .painted(frost);
    // The magazine's upper end is hidden in the grip. The bolt stands 0.01 out of the body on each
    // side. Grip, socket and action are not set here and keep the defaults of the gun type.
    return {.body = body,
            .parts = {{"Magazine",
                       beam({0, -0.12f, -0.022f}, {0, 0, 0}, {0.022f, 0.03f}).painted(snow)},
                      {"Bolt", block(0.02f, 0.04f, 0.082f, {0.06f, 0.01f}, black)}},
            .muzzle = {0, boreHeight, 0.355f},
            .foreGrip = Vec3(0, 0.06f, 0.17f)};
}

}  // namespace weapons
