/*
 * Bakes poses into animation clips with one track per bone. Key poses and gaits are both turned
 * into a curve from phase to pose, and the sampling `clip` evaluates that curve at even steps,
 * pins the planted feet and hands the poses to `trackOf`. A walk builds its curve from a lowered,
 * bobbing root, an optional body motion and then the feet, in that order, because each foot is
 * placed on the pose as it stands by then.
 */
#include "content/kit/clips.h"

#include <algorithm>

namespace kit {

namespace {

constexpr float samplesPerSecond = 40;
constexpr int mostSamples = 80;  ///< A long clip is a slow one.

/// Leaves a list that never changes with one sample, or with none if that is the rest value.
template <class Value>
void compact(std::vector<Value>& samples, Value rest)
{
    // Needs at least one sample, which holds because `clip` takes nine poses or more.
    const auto allAre = [&](Value value) {
        return std::ranges::all_of(samples, [&](Value it) { return length(it - value) < 1e-6f; });
    };
    if (allAre(samples.front()))
        samples.resize(allAre(rest) ? 0 : 1);
}

AnimationTrack trackOf(const Rig& rig, int bone, const std::vector<Pose>& poses)
{
    AnimationTrack track{.target = rig.bones()[bone].name};
    for (const Pose& pose : poses) {
        const LocalPose local = localPose(rig, pose, bone);
        track.positions.push_back(local.position);
        track.rotations.push_back(local.rotation);
        track.scales.push_back(local.scale);
    }
    const LocalPose rest = rig.restPose(bone);
    compact(track.positions, rest.position);
    compact(track.scales, rest.scale);
    compact(track.rotations, rest.rotation);
    // Every bone is rewritten every frame, or what late updates add to it would pile up.
    if (track.rotations.empty())
        track.rotations = {rest.rotation};
    return track;
}

Pose poseBetween(const std::vector<Key>& keys, float time)
{
    // Finds the first key later than `time`, so keys must be in order of time. A time before the
    // first key or from the last one on holds that key's pose. With keys at 0.4 and 0.52, time
    // 0.46 is halfway, which the later key's easing then bends. Of two keys at the same time the
    // second wins, and the span divided by is never 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end())
        return (next == keys.begin() ? keys.front() : keys.back()).pose;
    const Key& last = next[-1];
    return Pose::mix(last.pose, next->pose, next->easing(inverseLerp(last.time, next->time, time)));
}

// The ground the body covers while one foot is down: 2.6 * 0.7 * 0.45 = 0.819 metres for the
// default gait.
float strideOf(const Gait& gait)
{
    return gait.speed * gait.length * gait.contact;
}

/// How far the body must sink for a leg to span the stride.
float crouchFor(const Rig& rig, const Gait& gait, std::string_view footName)
{
    constexpr float straightest = 0.98f;
    const Rig::Bone& foot = rig.bones()[rig.indexOf(footName)];
    const Rig::Bone& knee = rig.bones().at(foot.parent);
    const Vec3 hip = rig.bones().at(knee.parent).position;
    const float leg = distance(hip, knee.position) + distance(knee.position, foot.position);
    const Vec3 span = hip - foot.position;
    // The foot is furthest from the hip half a stride ahead or behind. A straight 0.9 metre leg
    // with a stride of 0.819 may reach 0.882, which leaves a hip height of sqrt(0.778 - 0.168) =
    // 0.78 and a crouch of about 0.12. A stride beyond the leg's reach counts as a height of 0.
    const float aside = length(Vec2(span.x, std::abs(span.z) + strideOf(gait) / 2));
    return span.y - std::sqrt(std::max(square(leg * straightest) - square(aside), 0.0f));
}

Pose withStep(const Rig& rig, Pose pose, const Gait& gait, const Gait::Step& step, float phase)
{
    constexpr float toeDrop = 30;
    phase = repeat(phase - step.phase, 1);
    const float swing = inverseLerp(gait.contact, 1, phase);
    // While down, the foot goes back from half a stride ahead to half a stride behind at an even
    // pace, which matches `gait.speed` and keeps it from sliding. In the swing it eases forward
    // again.
    const float ahead = swing > 0 ? ease::smooth(swing) - 0.5f : 0.5f - phase / gait.contact;
    const float raised = std::sin(swing * pi);
    const Vec3 target = rig[step.foot] + Vec3(0, gait.lift * raised, strideOf(gait) * ahead);
    // The last argument is 0 at lift-off and landing and 30 in mid-swing, and leans towards the
    // early part: a quarter of the way in it is 31.8.
    return plant(rig, std::move(pose), step.foot, target, 2 * toeDrop * raised * (1 - swing));
}

}  // namespace

Shared<AnimationClip> clip(const Rig& rig, std::string name, const std::vector<Key>& keys,
                           const ClipOptions& options)
{
    // With no keys the index wraps round to a huge one, and `at` throws.
    const float length = keys.at(keys.size() - 1).time;
    const auto poseAt = [&](float phase) { return poseBetween(keys, phase * length); };
    return clip(rig, std::move(name), length, poseAt, options);
}

Shared<AnimationClip> clip(const Rig& rig, std::string name, float length, const PoseCurve& poseAt,
                           const ClipOptions& options)
{
    // 0.7 seconds give 28 steps and 29 poses, as both ends are sampled. Clips over 2 seconds
    // spread 80 steps over their length.
    const int steps = clamp(ceilToInt(length * samplesPerSecond), 8, mostSamples);
    std::vector<Pose> poses;
    for (int i = 0; i <= steps; ++i) {
        Pose pose = poseAt(static_cast<float>(i) / steps);
        for (const auto& [bone, change] : pose.changes)
            rig.indexOf(bone);  // A misspelt bone throws.
        for (const std::string& foot : options.planted)
            pose = plant(rig, std::move(pose), foot, rig[foot]);
        poses.push_back(std::move(pose));
    }

    AnimationClip result{.name = std::move(name),
                         .length = length,
                         .loops = options.loops,
                         .events = options.events};
    for (int bone = 0; bone < countOf(rig.bones()); ++bone)
        result.tracks.push_back(trackOf(rig, bone, poses));
    return std::make_shared<AnimationClip>(std::move(result));
}

Shared<AnimationClip> walk(const Rig& rig, std::string name, const Gait& gait)
{
    float crouch = 0;
    for (const Gait::Step& step : gait.steps)
        crouch = std::max(crouch, crouchFor(rig, gait, step.foot));

    const auto poseAt = [&](float phase) {
        // The body is highest while a foot passes beneath it.
        const float rise = gait.bob * std::cos(2 * tau * (phase - gait.contact / 2));
        Pose pose{{rig.bones().front().name, {}, {0, rise - crouch, 0}}};
        if (gait.body)
            pose = pose + gait.body(phase);
        for (const Gait::Step& step : gait.steps)
            pose = withStep(rig, std::move(pose), gait, step, phase);
        return pose;
    };
    Shared<AnimationClip> result = clip(rig, std::move(name), gait.length, poseAt, {.loops = true});
    result->travel = axis::forward * gait.speed;
    return result;
}

}  // namespace kit
