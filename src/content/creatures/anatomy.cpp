/*
 * Builds the body parts that figures are put together from, as painted solids made of a few
 * primitives. Wedges, gems and thorns are composed into eyes, teeth and heads, which stay about
 * the origin and are bound to no bone. The parts that take a rig read their joints from it and end
 * with on(), which names the bones that carry them. Turns and scales come before the move into
 * place, because they work about the origin.
 */
#include "content/creatures/anatomy.h"

namespace creatures {

using namespace kit;

namespace {

/// Two bones' worth of limb, swelling below the joint.
Solid limb(Vec3 root, Vec3 joint, Vec3 end, float girth, Paint upper, Paint lower)
{
    // The bulge lies 30% of the way from the joint to the end. A girth of 0.1 gives radii of 0.1,
    // 0.068, 0.085 and 0.05 from root to end, and the lower paint takes over between the joint and
    // the bulge.
    const Vec3 swell = lerp(joint, end, 0.3f);
    return loft({{root, girth}, {joint, girth * 0.68f}, {swell, girth * 0.85f}, {end, girth / 2}},
                5)
        .painted(upper)
        .faded(lower, joint, swell);
}

}  // namespace

Solid block(Vec3 centre, Vec3 size, Paint paint)
{
    return box(size, 0).at(centre).painted(paint);
}

Solid wedge(Vec3 centre, Vec3 size, Vec3 towards, Vec3 narrowing, Paint paint)
{
    return box(size, 0).tapered(towards, narrowing).at(centre).painted(paint);
}

Solid gem(Vec3 centre, Vec3 radii, Paint paint)
{
    // The turn comes before the scaling, so `radii` stay aligned with x, y and z. The other way
    // round, an uneven stone would stand askew by 45 degrees.
    return ball(1, 4).turned(0, 45, 0).scaled(radii).faceted().at(centre).painted(paint);
}

Solid crag(Vec3 centre, Vec3 size, Paint paint, int seed)
{
    // The seed sets both the roughness and the turn, so stones with different seeds show different
    // sides: seed 2 turns by 74 degrees, seed 0 not at all.
    return ball(0.58f, 6)
        .roughened(0.13f, 0.5f, seed)
        .turned(0, 37.0f * seed, 0)
        .scaled(size)
        .faceted()
        .at(centre)
        .painted(paint);
}

Solid thorn(Vec3 base, Vec3 tip, float radius, Paint paint)
{
    return spike(base, tip, radius, 3).painted(paint);
}

Solid tusk(Vec3 base, Vec3 bend, Vec3 tip, float radius, Paint root, Paint point)
{
    return horn(base, bend, tip, radius, 3, 3).painted(root).faded(point, base, tip);
}

Solid flame(Vec3 base, Vec3 tip, float radius)
{
    return thorn(base, tip, radius, magma).faded(whiteHeat, base, tip);
}

Solid eyes(Vec3 right, float size, Paint paint)
{
    // Tilted about its own centre, then moved, and mirrored last, so the left eye slants the
    // opposite way.
    return gem({}, Vec3(1.2f, 0.7f, 0.6f) * size, paint).turned(0, 15, 20).at(right).mirrored();
}

Solid teeth(Vec3 corner, int count, float length, Paint paint)
{
    // Needs a count of at least 2, as it divides by count - 1. Four teeth out to x = 0.039 stand
    // 0.026 apart, at 0.039, 0.013, -0.013 and -0.039.
    const float gap = 2 * corner.x / (count - 1);
    return thorn(corner, corner + Vec3(0, length, 0.005f), gap * 0.55f, paint)
        .repeated(count, {-gap, 0, 0});
}

Solid skull(Color bone, Paint gaze)
{
    // Each eye is two gems: a dark socket of size 0.046, and a smaller one in `gaze` set 0.019
    // further forward so that it shows in front of the socket.
    return ball({0.135f, 0.125f, 0.135f}, 6).turned(0, 30, 0).at(0, 0.17f, 0).painted(bone) +
           wedge({0, 0.11f, 0.06f}, {0.19f, 0.15f, 0.13f}, axis::down, {0.6f, 1, 1}, bone) +
           eyes({0.05f, 0.135f, 0.122f}, 0.046f, hollow) +
           eyes({0.05f, 0.135f, 0.141f}, 0.024f, gaze) +
           thorn({0, 0.065f, 0.124f}, {0, 0.11f, 0.125f}, 0.02f, hollow) +
           teeth({0.039f, 0.036f, 0.112f}, 4, -0.035f) +
           wedge({0, -0.025f, 0.06f}, {0.14f, 0.035f, 0.14f}, axis::forward, {0.65f, 1, 1}, bone);
}

Solid cowl(Color cloth, Paint gaze)
{
    const Solid hood = loft({{{0, -0.06f, 0}, 0.2f, 0.16f},
                             {{0, 0.12f, 0}, 0.18f, 0.16f},
                             {{0, 0.28f, 0.02f}, 0.12f, 0.13f},
                             {{0, 0.42f, -0.1f}, 0}});
    const Solid opening = extrude(
        {{0, -0.06f}, {0.11f, 0.06f}, {0.09f, 0.19f}, {0, 0.27f}, {-0.09f, 0.19f}, {-0.11f, 0.06f}},
        0.08f, 0);
    return hood.painted(cloth) + opening.at(0, 0, 0.125f).painted(hollow) +
           eyes({0.048f, 0.125f, 0.168f}, 0.032f, gaze);
}

Solid torso(const Rig& rig, Trunk trunk)
{
    // Multiplying by (0, 1, 1) drops the sideways offset, which leaves the point midway between
    // the shoulders.
    const Vec3 collar = rig["UpperArm.R"] * Vec3(0, 1, 1);
    // Depth is a share of the half-width. With the default trunk the chest is 0.21 by 0.147, and
    // the collar, widened by 1.1 and flattened by 0.7, about 0.231 by 0.113.
    const auto section = [&](Vec3 centre, float radius, float depth = 1) {
        return Section{centre, radius, radius * trunk.depth * depth};
    };
    return loft({section(rig["Hips"] - Vec3(0, 0.08f, 0), trunk.hips),
                 section(rig["Spine"], trunk.waist),
                 section(lerp(rig["Chest"], collar, 0.15f), trunk.chest),
                 section(collar + Vec3(0, 0.02f, 0), trunk.chest * 1.1f, 0.7f),
                 section(rig["Head"] + Vec3(0, 0.02f, 0), trunk.chest * 0.3f, 1.3f)})
        .on("Hips", "Spine", "Chest");
}

Solid arm(const Rig& rig, float girth, Paint upper, Paint lower)
{
    const Vec3 shoulder = rig["UpperArm.R"] + Vec3(-0.02f, girth * 0.4f, 0);
    return limb(shoulder, rig["Forearm.R"], rig["Hand.R"], girth, upper, lower)
        .on("UpperArm.R", "Forearm.R");
}

Solid leg(const Rig& rig, float girth, Paint upper, Paint lower)
{
    return limb(rig["Thigh.R"], rig["Shin.R"], rig["Foot.R"], girth, upper, lower)
        .on("Thigh.R", "Shin.R");
}

Solid foot(const Rig& rig, float width, Paint paint)
{
    const Vec3 ankle = rig["Foot.R"];
    // The block's centre is at half its height, so the sole rests on y = 0 and the top reaches
    // half as high again as the ankle. Narrowing the height towards the toes also raises the front
    // of the sole, so low points go through flat() afterwards.
    const float height = ankle.y * 1.5f;
    return wedge({ankle.x, height / 2, ankle.z + width * 0.4f}, {width, height, width * 2},
                 axis::forward, {0.8f, 0.4f, 1}, paint)
        .warped([](Vec3 point) { return point.y < 0.055f ? flat(point) : point; })
        .on("Foot.R");
}

Solid fist(const Rig& rig, float size, Paint paint)
{
    // Narrowed upwards, so the thin end meets the wrist.
    return wedge(rig["Hand.R"] - Vec3(0, size * 0.3f, 0), Vec3(0.9f, 1.1f, 1) * size, axis::up,
                 Vec3(0.7f), paint)
        .on("Hand.R");
}

Solid talons(const Rig& rig, float length, Paint paint)
{
    Solid hand;
    for (const float spread : {-0.45f, 0.0f, 0.45f}) {
        hand += horn({}, Vec3(spread, -0.6f, 0.15f) * length, Vec3(spread, -1, -0.25f) * length,
                     length * 0.15f, 2, 3);
    }
    return hand.at(rig["Hand.R"] + Vec3(0, 0.02f, 0)).painted(paint).on("Hand.R");
}

Solid pauldron(const Rig& rig, float radius, Paint paint)
{
    return lathe({{1, -0.3f}, {0.8f, 0.35f}, {0, 0.7f}}, 5)
        .scaled(radius)
        .turned(0, 0, -28)
        .at(rig["UpperArm.R"] + Vec3(0.03f, 0.02f, 0))
        .painted(paint)
        .on("UpperArm.R");
}

Solid kilt(const Rig& rig, float radius, float length, Paint paint)
{
    // The outline runs from the middle of the front, round the right side, to the middle of the
    // back. Both ends lie on x = 0, so a mirrored copy closes the skirt.
    const float deep = radius * 0.85f;
    return rag({{0, 0, deep}, {radius, 0, deep * 0.6f}, {radius, 0, -deep * 0.6f}, {0, 0, -deep}},
               {0, -length, 0})
        .tapered(axis::down, 1.35f)
        .at(rig["Hips"] + Vec3(0, 0.06f, 0))
        .painted(paint)
        .on("Hips", "Thigh.R");
}

Solid cape(const Rig& rig, float behind, float length, Paint paint)
{
    const Vec3 shoulder = rig["UpperArm.R"];
    const float x = shoulder.x;
    // Already spans both shoulders, so mirroring it would double the cloth. It widens by half
    // towards the hem, sideways only.
    return rag({{-x, 0, 0.06f}, {-x / 3, 0, 0}, {x / 3, 0, 0}, {x, 0, 0.06f}},
               {0, -length, -length * 0.3f})
        .tapered(axis::down, {1.5f, 1, 1})
        .at(0, shoulder.y + 0.05f, shoulder.z - behind)
        .painted(paint)
        .on("Chest");
}

Solid held(const Rig& rig, const Pose& pose, const std::string& hand, const Solid& thing)
{
    Quat turn{};
    // Climbs from the hand to the root, putting each parent's rotation on the left, which adds up
    // to the hand's whole turn in `pose`.
    for (int bone = rig.indexOf(hand); bone >= 0; bone = rig.bones()[bone].parent)
        turn = localPose(rig, pose, bone).rotation * turn;
    // The inverse turn is built into the thing, so the pose's own turn cancels it: a hand that the
    // pose turns by 90 degrees brings the thing back to how it was modelled.
    return thing.transformed(placement(rig[hand] - Vec3(0, 0.03f, 0), conjugate(turn))).on(hand);
}

}  // namespace creatures
