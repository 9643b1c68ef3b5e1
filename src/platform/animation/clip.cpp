/*
 * Turns evenly spaced samples into values at a phase and puts them on a tree of objects. A clip's
 * time becomes runs, then a phase; each track then finds its object by name and overwrites what it
 * drives, and nothing is kept between calls.
 */
#include "platform/animation/clip.h"

#include "platform/render/renderer.h"

namespace {

template <class Value>
void sampleInto(const std::vector<Value>& samples, float phase, Value& value)
{
    const int last = countOf(samples) - 1;
    if (last <= 0) {
        if (last == 0)
            value = samples.front();
        return;
    }
    const float place = phase * static_cast<float>(last);
    // At phase 1 `place` equals `last`; the clamp keeps `before + 1` inside the list, and the
    // final sample is reached with `t` at 1. With five samples, phase 0.6 gives place 2.4, so
    // samples 2 and 3 are mixed at 0.4.
    const int before = clamp(static_cast<int>(place), 0, last - 1);
    const float t = place - static_cast<float>(before);
    if constexpr (std::is_same_v<Value, Quat>)
        value = blendRotations(samples[before], samples[before + 1], t);
    else
        value = lerpUnclamped(samples[before], samples[before + 1], t);
}

}  // namespace

void AnimationTrack::sample(float phase, LocalPose& pose) const
{
    sampleInto(positions, phase, pose.position);
    sampleInto(rotations, phase, pose.rotation);
    sampleInto(scales, phase, pose.scale);
}

float ShapeTrack::sample(float phase) const
{
    float weight = 0;
    sampleInto(weights, phase, weight);
    return weight;
}

void AnimationClip::sampleOnto(Object& root, float time) const
{
    const float phase = phaseAfter(time / length);
    for (const AnimationTrack& track : tracks) {
        if (const Ref<Object> target = findTrackTarget(root, track.target)) {
            // Starts from the present pose, so that parts without samples are written back
            // unchanged.
            LocalPose pose{target->localPosition(), target->localRotation(), target->localScale()};
            track.sample(phase, pose);
            target->setLocalPose(pose.position, pose.rotation, pose.scale);
        }
    }
    for (const ShapeTrack& track : shapeTracks) {
        const Ref<Object> target = findTrackTarget(root, track.target);
        if (const auto skin = target ? target->get<SkinnedRenderer>() : nullptr)
            skin->setShapeWeight(track.key, track.sample(phase));
    }
}

Ref<Object> findTrackTarget(Object& root, std::string_view target)
{
    if (target.empty())
        return root;
    return target.find('/') == target.npos ? root.findInTree(target) : root.findChild(target);
}
