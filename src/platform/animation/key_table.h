/// A clip's samples laid out for posing many figures of a kind: read two short rows, not a list
/// of each track's own.
#pragma once

#include "platform/animation/clip.h"

#include <span>

/// The samples of every part of a clip's tracks that changes, in rows by time (every track's
/// first sample, then every track's second...) and each of a part's numbers in a column of its
/// own, so that a pose reads two neighbouring rows and works out many tracks at once. It samples
/// to the bit as each track's own `AnimationTrack::sample` does.
class KeyTable {
public:
    KeyTable() = default;
    /// `targets[i]` is where the pose keeps the part that the clip's track `i` drives.
    KeyTable(const AnimationClip& clip, std::span<const int> targets);

    /// Overwrites what the tracks drive in `bones`, by their targets, `phase` from 0 to 1.
    void sample(float phase, std::span<LocalPose> bones) const;

private:
    enum class Part { Position, Rotation, Scale };
    /// The parts of one kind that change, all with the same number of samples.
    struct Columns {
        Part part = Part::Rotation;
        int samples = 0;
        std::vector<int> targets{};
        /// Row by row; in a row each number of the part (x, y, z and w) for every target.
        std::vector<float> values{};
    };
    struct Steady {
        int target = 0;
        Part part = Part::Rotation;
        Quat value{};  ///< A place or a scale in its first three.
    };

    static void sampleColumns(const Columns& columns, float phase, std::span<LocalPose> bones);
    void add(Part part, int target, std::span<const float> samples, int width);

    std::vector<Columns> columns_;
    std::vector<Steady> steady_;
    /// Set when two tracks drive the same target, which the tracks then pose in their order.
    const AnimationClip* inOrder_ = nullptr;
    std::vector<int> orderTargets_;
};
