/// The first-person arms: each frame they reach for the grips of the weapon in hand, and act out
/// its reload.
#pragma once

#include "platform/scene/component.h"

#include <vector>

struct AnimationClip;
class SkinnedRenderer;
class WeaponPolishRig;
class WeaponSystem;
struct WeaponData;

class WeaponHands : public Component {
public:
    /// After the gun's own motion, so that the hands never lag behind it.
    static constexpr int executionOrder = 100;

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
    Shared<AnimationClip> gripPose;  ///< Begins as the fist; its first half opens the fingers.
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

private:
    /// The grip points in the world, and the frames that the hands lie in.
    struct Grips {
        Vec3 right{0};
        Vec3 support{0};
        Vec3 socket{0};
        Vec3 action{0};
        Quat weaponFrame{};
        Quat firingFrame{};
    };

    void onLateUpdate() override { Pose(); }
    void onDisable() override;

    Grips FindGrips(const WeaponData& weapon, const Profile& profile);
    Vec3 SupportTarget(const Grips& grips, int style) const;
    void CloseFingers(int style);
    void PlaceShoulders(Vec3 support) const;
    void PoseFiringHand(const Grips& grips, const Profile& profile, Vec3 offset) const;
    void PoseSupportHand(const Grips& grips, const Profile& profile) const;
    void IsaretOnbellek();
    void IsaretUygula(float curl) const;

    float reloadPhase = 0;
    float lastGrip = -1;
    bool reloading = false;
    Ref<Object> posedModel;  ///< The view model that `cila` was looked for under.
    Ref<WeaponPolishRig> cila;
    std::optional<std::vector<Ref<Object>>> isaret;  ///< The index finger, once searched for.
    std::array<Vec3, 3> isaretYumruk{};              ///< Its angles in the fist.
};
