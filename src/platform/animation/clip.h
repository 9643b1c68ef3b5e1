/// Animation clips: how a tree of objects moves over time.
#pragma once

#include "platform/core/utility.h"
#include "platform/scene/object.h"

#include <string>
#include <vector>

/// An object's place relative to its parent.
struct LocalPose {
    Vec3 position{0};
    Quat rotation{};
    Vec3 scale{1};
};

/// The motion of one object. Each list holds samples spread evenly from the clip's start to its
/// end: a single sample is a constant, and an empty list leaves that part of the pose alone.
struct AnimationTrack {
    /// A name anywhere in the tree, a path like "Arm/Hand" from its root, or empty for the root.
    std::string target{};
    std::vector<Vec3> positions{};
    std::vector<Quat> rotations{};
    std::vector<Vec3> scales{};

    /// Overwrites the parts of `pose` that it drives. `phase` runs from 0 to 1.
    void sample(float phase, LocalPose& pose) const;
};

/// The weight, from 0 to 100, of a shape key of the `SkinnedRenderer` on `target`.
struct ShapeTrack {
    std::string target{};
    int key = 0;
    std::vector<float> weights{};

    float sample(float phase) const;
};

/// Calls `onAnimationEvent(name)` on the components beside the animator.
struct AnimationEvent {
    float time = 0;  ///< Seconds from the clip's start.
    std::string name;
};

struct AnimationClip {
    std::string name{};
    float length = 1;  ///< Seconds; above 0.
    bool loops = false;
    std::vector<AnimationTrack> tracks{};
    std::vector<ShapeTrack> shapeTracks{};
    std::vector<AnimationEvent> events{};
    /// The velocity at which the figure must move for its feet not to slide, in its own space.
    Vec3 travel{0};

    /// Poses a tree as it is `time` seconds in, with no animator and no events.
    void sampleOnto(Object& root, float time) const;
    /// Where in the clip, in 0..1, playback is after so many runs through it.
    float phaseAfter(float runs) const { return loops ? runs - std::floor(runs) : clamp01(runs); }
};

/// The object that a track's `target` names, if there is one.
Ref<Object> findTrackTarget(Object& root, std::string_view target);

/// A weighted mean that takes the short way round. Inline: it runs for every bone in every frame.
inline Quat blendRotations(Quat from, Quat to, float t)
{
    const Quat sum = from * (1 - t) + to * (dot(from, to) < 0 ? -t : t);
    return sum * (1 / std::sqrt(dot(sum, sum)));
}
