/*
 * Combines poses bone by bone and bends limbs of two bones towards a target. Changes are stored
 * relative to rest: `localPose` layers one on its bone, and `modelPose` chains the results from
 * the root down. `reach` and `plant` work in model space and write back through
 * `setModelRotation`. They turn the upper bones first, because a bone carries all that hangs from
 * it.
 */
#include "content/kit/pose.h"

#include <stdexcept>

namespace kit {

namespace {

LocalPose layered(const LocalPose& base, const LocalPose& change)
{
    // The change turns in the axes that `base` has already turned, so for rotations the order of
    // layers matters.
    return {base.position + change.position, base.rotation * change.rotation,
            base.scale * change.scale};
}

LocalPose reflected(const LocalPose& change)
{
    const Quat turn = change.rotation;
    // Mirroring across x keeps a turn about x and reverses those about y and z.
    return {change.position * Vec3(-1, 1, 1), Quat(turn.w, turn.x, -turn.y, -turn.z), change.scale};
}

LocalPose modelPose(const Rig& rig, const Pose& pose, int bone)
{
    if (bone < 0)
        return {};
    const LocalPose above = modelPose(rig, pose, rig.bones()[bone].parent);
    const LocalPose own = localPose(rig, pose, bone);
    return {above.position + above.rotation * (above.scale * own.position),
            above.rotation * own.rotation, above.scale * own.scale};
}

void setModelRotation(const Rig& rig, Pose& pose, int bone, Quat rotation)
{
    const Quat atRest =
        modelPose(rig, pose, rig.bones()[bone].parent).rotation * rig.restPose(bone).rotation;
    // Solves parent * rest * change = `rotation` for the change. The bones above must be final by
    // now, since turning one later turns this bone too.
    pose.changes[rig.bones()[bone].name].rotation = normalize(conjugate(atRest) * rotation);
}

/// Turns a bone so that its child lies towards a point.
void aim(const Rig& rig, Pose& pose, int bone, int child, Vec3 point)
{
    const LocalPose own = modelPose(rig, pose, bone);
    const Vec3 present = modelPose(rig, pose, child).position - own.position;
    // The swing goes on top of the present rotation, not in place of it, so the twist that the
    // pose gave the bone is kept.
    setModelRotation(rig, pose, bone,
                     rotationBetween(present, point - own.position) * own.rotation);
}

}  // namespace

Pose::Pose(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
        changes[entry.bone] = {entry.offset, euler(entry.angles), entry.scale};
}

Pose Pose::flipped() const
{
    Pose result;
    for (const auto& [bone, change] : changes)
        result.changes[otherSide(bone)] = reflected(change);
    return result;
}

Pose Pose::mirrored() const
{
    Pose result = *this;
    // `merge` adds only the keys that are not there yet, so a bone that was posed explicitly keeps
    // its own change.
    result.changes.merge(flipped().changes);
    return result;
}

Pose operator+(Pose base, const Pose& layer)
{
    for (const auto& [bone, change] : layer.changes)
        base.changes[bone] = layered(base.changes[bone], change);
    return base;
}

Pose Pose::mix(Pose from, Pose to, float t)
{
    // Gives `from` the bones that only `to` has, so the loop below visits the bones of both and
    // blends a missing one from or to no change.
    for (const auto& [bone, change] : to.changes)
        from.changes.try_emplace(bone);
    for (auto& [bone, change] : from.changes) {
        const LocalPose& goal = to.changes[bone];
        change = {lerpUnclamped(change.position, goal.position, t),
                  slerpUnclamped(change.rotation, goal.rotation, t),
                  lerpUnclamped(change.scale, goal.scale, t)};
    }
    return from;
}

LocalPose localPose(const Rig& rig, const Pose& pose, int bone)
{
    const auto change = pose.changes.find(rig.bones()[bone].name);
    const LocalPose rest = rig.restPose(bone);
    return change == pose.changes.end() ? rest : layered(rest, change->second);
}

Vec3 positionOf(const Rig& rig, const Pose& pose, std::string_view bone)
{
    return modelPose(rig, pose, rig.indexOf(bone)).position;
}

Pose reach(const Rig& rig, Pose pose, std::string_view end, Vec3 target)
{
    const int last = rig.indexOf(end);
    const int lower = rig.bones()[last].parent;
    // "Hand.R" gives "Forearm.R" and "UpperArm.R". The root or a child of it has too few bones
    // above it and is refused.
    const int upper = lower < 0 ? -1 : rig.bones()[lower].parent;
    if (upper < 0)
        throw std::invalid_argument(fmt::format("\"{}\" does not end a limb of two bones", end));

    // With the whole limb swung at the target, the joint already stands off to the right side.
    aim(rig, pose, upper, last, target);
    const Vec3 root = modelPose(rig, pose, upper).position;
    const Vec3 joint = modelPose(rig, pose, lower).position;
    const float a = distance(root, joint);
    const float b = distance(joint, modelPose(rig, pose, last).position);
    // Keeps the triangle solvable. With two bones of 0.3, a target 0.8 away counts as 0.5999, and
    // the limb stays a hair short of straight.
    const float span = clamp(distance(root, target), std::abs(a - b) + 1e-4f, a + b - 1e-4f);
    const Vec3 along = normalized(target - root);
    Vec3 fold = normalized(projectOnPlane(joint - root, along));
    if (fold == Vec3(0))
        fold = normalized(cross(along, axis::right));

    // Law of cosines: `x` is how far along the line to the target the joint lies, `height` how far
    // off it. Bones of 0.3 and a span of 0.5 give 0.25 and about 0.166.
    const float x = (square(a) + square(span) - square(b)) / (2 * span);
    const float height = std::sqrt(std::max(square(a) - square(x), 0.0f));
    aim(rig, pose, upper, lower, root + along * x + fold * height);
    aim(rig, pose, lower, last, target);
    return pose;
}

Pose plant(const Rig& rig, Pose pose, std::string_view foot, Vec3 target, float pitch)
{
    pose = reach(rig, std::move(pose), foot, target);
    const int bone = rig.indexOf(foot);
    // Comes after `reach`, which turns the bones that carry the foot. Being set in model space,
    // the foot's angle does not depend on the leg's.
    setModelRotation(rig, pose, bone, euler(pitch, 0, 0) * rig.bones()[bone].rotation);
    return pose;
}

}  // namespace kit
