/// The first-person arms of the jab and the executions: keeps them on the camera, and reaches each
/// hand for a point of the camera's space. Without all six arm bones it does nothing.
#pragma once

#include "platform/scene/object.h"

#include <array>
#include <optional>

class ArmsRig {
public:
    enum class Side { Right, Left };

    /// How the rig sits on the camera.
    struct Alignment {
        bool anatomical = false;  ///< By the model's own axes, rather than by its camera bone.
        float back = 0;
        float down = 0;
    };
    static const Alignment anatomical;

    /// Where the hands wait below the view, and the ways that the elbows point.
    static constexpr Vec3 R_ALT{0.26f, -0.58f, 0.42f};
    static constexpr Vec3 L_ALT{-0.3f, -0.6f, 0.62f};
    static constexpr Vec3 IP_R{0.9f, -0.5f, 0};
    static constexpr Vec3 IP_L{-0.9f, -0.5f, 0};

    /// Shows the arms, taking their present pose as the rest pose. False when they are incomplete.
    bool Open(Ref<Object> arms, Ref<Object> camera, Alignment alignment);
    /// Puts every bone back and hides the arms.
    void Close();
    ~ArmsRig() { Close(); }
    bool IsOpen() const { return static_cast<bool>(root); }

    void ElYerlestir(Side side, Vec3 hedefCam, Vec3 dirsekIpucuCam) const;
    /// Closes the right hand, with its knuckles in line with the forearm.
    void MakeFist() const;
    /// Closes the right hand round the axe's haft, its thumb towards the head, and lowers the left
    /// out of the way. Where the haft lies beyond the arm's reach, the right shoulder goes after
    /// it, as a swing throws the shoulder into the blow.
    void HoldHaft(Ref<Object> axe) const;

    /// Where the hand closes on the haft, in the axe's space: the pivot is at the hand, with the
    /// handle running along +z to the head.
    static constexpr Vec3 haftGrip{0, 0, -0.04f};

private:
    struct Arm {
        Ref<Object> upper, fore, hand;
        float upperLength = 0;
        float foreLength = 0;
        Quat grip{};       ///< The hand's rotation from its forearm's line.
        Vec3 shoulder{0};  ///< Where the upper arm sits in its parent, at rest.
    };

    struct RestPose {
        Ref<Object> bone;
        Vec3 position;
        Quat rotation;
    };

    struct Fist {
        std::array<Ref<Object>, 15> bones;
        std::array<Quat, 15> curled;
        Quat frame;  ///< Along the knuckles and out of the hand's back, from the hand bone.
    };

    std::optional<Fist> FindFist() const;
    void RigHizala() const;

    Ref<Object> root, camera, cameraBone;
    Alignment alignment;
    Quat boneOffset;
    std::array<Arm, 2> sides;
    std::vector<RestPose> rest;
    std::optional<Fist> fist;
    bool fistTried = false;  ///< A hand that makes no fist is not looked at again.
};

inline constexpr ArmsRig::Alignment ArmsRig::anatomical{
    .anatomical = true, .back = -0.1f, .down = 0.06f};
