/// Poses: how far a rig's bones are from rest.
#pragma once

#include "content/kit/rig.h"

namespace kit {

/// Bones that are not named stay at rest.
///
///     const Pose windUp{{"Chest", {-15, 30, 0}}, {"UpperArm.R", {-150, 0, 20}},
///                       {"Hips", {}, {0, -0.05f, -0.1f}}};
///
/// Angles are Euler degrees. +x tips an upright bone (spine, head) forward and swings a hanging one
/// (arm, thigh) back, so knees bend by +x and elbows by -x. +y turns to the figure's right. +z
/// leans an upright bone to its left and lifts its right arm outwards.
class [[nodiscard]] Pose {
public:
    struct Entry {
        std::string bone;
        Vec3 angles{0};
        Vec3 offset{0};  ///< Along its parent's axes.
        Vec3 scale{1};
    };

    Pose() = default;
    Pose(std::initializer_list<Entry> entries);

    /// Left for right.
    Pose flipped() const;
    /// With each sided bone's twin doing the same: pose one side only.
    Pose mirrored() const;
    /// One pose on top of another.
    friend Pose operator+(Pose base, const Pose& layer);
    /// Weaker, stronger or, below 0, the opposite way.
    friend Pose operator*(const Pose& pose, float amount) { return mix({}, pose, amount); }
    /// `t` may overshoot. Each bone takes the short way round.
    static Pose mix(Pose from, Pose to, float t);

    std::map<std::string, LocalPose, std::less<>> changes;
};

/// A bone's pose relative to its parent.
LocalPose localPose(const Rig& rig, const Pose& pose, int bone);
/// Where a bone starts, in the model's space.
Vec3 positionOf(const Rig& rig, const Pose& pose, std::string_view bone);

/// The pose with the two bones above `end` turned so that it lands on `target`, in the model's
/// space, or comes as near as it can. The joint folds the way it does in the given pose.
Pose reach(const Rig& rig, Pose pose, std::string_view end, Vec3 target);
/// The same for a foot, which is also held level, or tipped toe-down by `pitch`.
Pose plant(const Rig& rig, Pose pose, std::string_view foot, Vec3 target, float pitch = 0);

}  // namespace kit
