/// The first-person arms: each frame they reach for the grips of the weapon in hand, and act out
/// its reload.
#pragma once

#include "platform/scene/component.h"

#include <vector>

struct AnimationClip;
class SkinnedRenderer;
class WeaponSystem;

class WeaponHands : public Component {
public:
    /// How one weapon is held, in its view model's space.
    struct Profile {
        Vec3 right{0};    ///< The firing hand's grip.
        Vec3 support{0};  ///< The fore grip.
        Vec3 socket{0};   ///< Where the magazine is taken.
        Vec3 action{0};   ///< The slide, bolt or pump.
        Quat basis{};     ///< The hands' frame.
        /// Whether the two rotations below are given. It also lets the shoulders move.
        bool calibratedGrip = false;
        Quat rightGrip{};
        Quat supportGrip{};
        /// A shape key of the weapon, which at full weight moves the points by the deltas below.
        Ref<SkinnedRenderer> blendSource{};
        int blendIndex = -1;
        Vec3 rightDelta{0};
        Vec3 supportDelta{0};
        Vec3 socketDelta{0};
        Vec3 actionDelta{0};
        Vec3 rightAxis{0};
        Vec3 rightAxisDelta{0};
        int style = 0;  ///< 1 for the short reload, anything else for the long one.
    };

    Ref<WeaponSystem> weapons;
    Ref<Object> viewCamera;
    Shared<AnimationClip> gripPose;  ///< Its first half closes the fingers.
    Ref<Object> upperL;
    Ref<Object> foreL;
    Ref<Object> handL;
    Ref<Object> upperR;
    Ref<Object> foreR;
    Ref<Object> handR;
    Ref<SkinnedRenderer> mesh;
    std::vector<Profile> profiles;  ///< In the order of `WeaponSystem::weapons`.

    /// Shows a reload at this progress, in 0..1, until `ResetReload`.
    void ReloadPhase(float phase);
    void ResetReload();
    /// Poses both arms now.
    void Pose();
};
