// The guns with a stock: two shotguns and a rifle.
#include "content/weapons/gunsmith.h"

namespace weapons {

using namespace kit;

/// A pump gun with a pierced heat shield, and spare shells on its flank.
Gun graveBore()
{
    Solid body = pistolGrip(walnut) + stock(-0.04f, walnut) +
                 block(-0.045f, 0.13f, 0.072f, {0.046f, 0.066f}, iron);
    // The brass clamp spans y 0.034 to 0.106 and so takes in both the barrel and the tube below
    // it. The seven slots run from z 0.16 to 0.34, inside the shield's 0.14 to 0.36, at half its
    // width.
    body += tube(0.12f, 0.47f, 0.088f, 0.017f, steel) + drum(0.12f, 0.42f, 0.052f, 0.014f, iron) +
            block(0.14f, 0.36f, 0.097f, {0.04f, 0.026f}, steel) +
            slots({0.02f, 0.097f, 0.16f}, {0.016f, 0.01f}, 7, 0.03f, black) +
            block(0.39f, 0.41f, 0.07f, {0.038f, 0.072f}, brass) +
            tube(0.44f, 0.49f, 0.088f, 0.024f, iron) + sights({-0.02f, 0.105f}, {0.46f, 0.112f});
    // The shell stands upright, brass down, and the two rods meet at y 0.06.
    const Solid shell = rod({0, 0.06f, 0}, {0, 0.1f, 0}, 0.009f, 6).painted(blood) +
                        rod({0, 0.046f, 0}, {0, 0.06f, 0}, 0.01f, 6).painted(brass);
    // At x -0.03 with a radius of 0.009, the shells sink 0.002 into the receiver, whose flank is
    // at -0.023. The strap is as long as the row.
    body += shell.at(-0.03f, 0, 0.015f).repeated(4, {0, 0, 0.023f}) +
            block(0, 0.1f, 0.076f, {0.02f, 0.013f}, black).at(-0.031f, 0, 0);
    // The pump is a part of its own, wrapped round the lower tube. Its grooves run from z 0.19 to
    // 0.29, short of both ends. The grip points for the hand below share its z of 0.23, so move
    // them together.
    const Solid pump = drum(0.17f, 0.31f, 0.05f, 0.027f, walnut) +
                       hoops(0.19f, 0.05f, 0.029f, 6, 0.02f, walnut.scaledRgb(0.6f));
    return {.body = body,
            .parts = {{"PumpSlide", pump}},
            .muzzle = {0, 0.088f, 0.495f},
            .grip = {0, 0.028f, 0.008f},
            .foreGrip = Vec3(0, 0.06f, 0.23f),
            .socket = {0, 0.02f, 0.1f},
            .action = {0, 0.04f, 0.23f}};
}

/// An ash-grey battle rifle with a ring sight and a curved magazine.
Gun ashRepeater()
{
    const Color ash = Color::hex(0x8b877c);
    Solid body = pistolGrip(black) + stock(-0.05f, iron) +
                 block(-0.055f, 0.16f, 0.072f, {0.042f, 0.058f}, ash);
    // Only the handguard is tapered, since this happens before the rest is added. Its flank
    // narrows from 0.024 towards 0.024 x 0.85 = 0.0204, which is why the slots take an x between
    // the two.
    body += block(0.16f, 0.33f, 0.072f, {0.048f, 0.05f}, iron).tapered(axis::forward, 0.85f) +
            slots({0.0225f, 0.08f, 0.185f}, {0.018f, 0.007f}, 4, 0.03f, ember) +
            tube(0.32f, 0.46f, boreHeight, 0.009f, steel) +
            tube(0.43f, 0.48f, boreHeight, 0.015f, black) +
            beam({0, 0.08f, 0.35f}, {0, 0.125f, 0.365f}, {0.007f, 0.016f}).painted(iron);
    // The ring is turned to face forward before it is scaled, so the factor of 3 stretches it
    // along the barrel into a short tube. Scaled first, its opening would be stretched instead.
    // The bead shares the ring's centre.
    body +=
        box({0.02f, 0.007f, 0.008f}, 0)
            .at(0, 0.104f, -0.035f)
            .painted(black)
            .repeated(12, {0, 0, 0.016f}) +
        ring(0.019f, 0.007f).turned(90, 0, 0).scaled({1, 1, 3}).at(0, 0.127f, 0.03f).painted(iron) +
        ball(0.003f, 6).at(0, 0.127f, 0.03f).painted(ember) +
        slots({0.021f, 0.08f, 0.07f}, {0.09f, 0.008f}, 1, 0, black) +
        rivets({0.021f, 0.056f, -0.035f}, 4, 0.056f, iron);
    // The outline moves forward as it goes down, which gives the curve. Its top at y 0.05 reaches
    // 0.007 into the receiver, whose underside is at 0.043.
    const Solid magazine = profile({{0.09f, 0.05f},
                                    {0.095f, -0.02f},
                                    {0.125f, -0.085f},
                                    {0.17f, -0.06f},
                                    {0.147f, -0.01f},
                                    {0.143f, 0.05f}},
                                   0.026f);
    // The bolt is wider than the receiver, 0.072 against 0.042, so a handle shows on each side.
    // The action point lies just off the left one.
    return {.body = body,
            .parts = {{"Magazine", magazine.painted(copper)},
                      {"Bolt", block(0.09f, 0.106f, 0.08f, {0.072f, 0.011f}, silver)}},
            .muzzle = {0, boreHeight, 0.485f},
            .foreGrip = Vec3(0, 0.06f, 0.23f),
            .socket = {0, -0.03f, 0.125f},
            .action = {-0.04f, 0.08f, 0.1f}};
}

/// A sawn-off side-by-side, with a tusk under each muzzle.
Gun twinFang()
{
    Solid body = pistolGrip(walnut, walnut) + stock(-0.02f, walnut) +
                 block(-0.03f, 0.075f, 0.066f, {0.066f, 0.054f}, silver) +
                 slots({0.033f, 0.064f, 0.022f}, {0.07f, 0.026f}, 1, 0, brass) +
                 rivets({0.034f, 0.064f, 0}, 3, 0.022f, iron) +
                 block(-0.015f, 0.04f, 0.096f, {0.01f, 0.008f}, brass);
    // The hammer comes as a part, but only its solid is used: both copies belong to the body here.
    body += hammer({0.02f, 0.078f, -0.025f}, iron).solid.mirrored();
    // One barrel with its bands, shell and tusk, modelled at x 0 so that the round pieces share a
    // centre.
    const Solid oneSide =
        tube(0.075f, 0.35f, 0.08f, 0.02f, iron) + hoops(0.1f, 0.08f, 0.022f, 2, 0.225f, brass) +
        drum(0.071f, 0.08f, 0.08f, 0.014f, brass) +
        horn({0.008f, 0.062f, 0.3f}, {0.02f, 0.02f, 0.37f}, {0.016f, 0.075f, 0.42f}, 0.013f, 5, 6)
            .painted(bone);
    // Moved by 0.019 with a radius of 0.02, the barrels overlap slightly in the middle and leave
    // no slit. Rib, fore-end and bead are joined in, because all of it has to move as one when the
    // gun breaks open.
    const Solid barrels = oneSide.at(0.019f, 0, 0).mirrored() +
                          block(0.08f, 0.34f, 0.097f, {0.01f, 0.008f}, steel) +
                          block(0.08f, 0.25f, 0.053f, {0.06f, 0.032f}, walnut) +
                          ball(0.005f, 6).at(0, 0.105f, 0.335f).painted(ember);
    // The point given with the barrels lies at their rear end, below their axis.
    return {.body = body,
            .parts = {{"Barrels", barrels, {0, 0.045f, 0.078f}}},
            .mechanism = Mechanism::BreakAction,
            .muzzle = {0, 0.08f, 0.355f},
            .foreGrip = Vec3(0, 0.05f, 0.18f),
            .socket = {-0.02f, 0.09f, 0.07f},
            .action = {0, 0.04f, 0.18f}};
}

}  // namespace weapons
