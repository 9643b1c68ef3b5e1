/// Rigs: skeletons, and the figures that are built on them.
#pragma once

#include "content/kit/solid.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"

namespace kit {

/// Bones are placed in the model's own space, each after its parent, and the first is the root:
///
///     Rig rig = Rig().bone("Body", "", {0, 0.4f, 0})
///                    .pair("Leg.R", "Body", {0.2f, 0.4f, 0}) ...;
///     Solid body = ... + loft({{rig["Leg.R"], 0.05f}, ...}).on("Leg.R", "Shin.R").mirrored();
///     rig.figure("Model", enemy, rig.skin(body.weathered(), "spider"), material, graph);
///
/// A name that is not in the rig throws, wherever the kit is given one.
class Rig {
public:
    struct Bone {
        std::string name;
        int parent = -1;
        Vec3 position{0};
        Quat rotation{};
        std::optional<Vec3> tip{};
    };

    std::map<HumanBone, std::string> humanBones;

    /// Bones share the model's axes, unless `angles` turns one: then its poses turn with it.
    Rig& bone(std::string name, std::string_view parent, Vec3 position, Vec3 angles = {});
    /// A bone and its mirrored twin (see `otherSide`), which hangs from the parent's twin.
    Rig& pair(const std::string& name, const std::string& parent, Vec3 position, Vec3 angles = {});
    /// Where a bone and its twin end, for skinning. Otherwise a bone reaches to each of its
    /// children, and one with none goes on a little the way that it came.
    Rig& tip(const std::string& name, Vec3 position);

    /// Where a bone starts.
    Vec3 operator[](std::string_view name) const { return bones_[indexOf(name)].position; }
    int indexOf(std::string_view name) const;
    const std::vector<Bone>& bones() const { return bones_; }
    LocalPose restPose(int bone) const;

    /// A mesh that bends with these bones, as `Solid::on` asked. For the distant one, skin
    /// `solid.simplified(250)`. `tile` is as in `Solid::mesh`.
    Shared<Mesh> skin(const Solid& solid, std::string name, float tile = 1) const;

    /// A new object with the bones below it. With a graph it has an `Animator`.
    Ref<Object> skeleton(std::string name, Ref<Object> parent,
                         Shared<AnimationGraph> graph = {}) const;
    /// A skeleton with one more child, "Skin", whose `SkinnedRenderer` shows the mesh.
    Ref<Object> figure(std::string name, Ref<Object> parent, Shared<Mesh> mesh,
                       Shared<Material> material, Shared<AnimationGraph> graph = {}) const;
    /// Hangs a separate object from a bone of a skeleton: a sword, a gun's slide. The solid is
    /// modelled in place, in the model's space, and its mesh takes the object's name.
    Ref<Object> attach(Ref<Object> skeleton, std::string_view bone, std::string name,
                       const Solid& solid, Shared<Material> material) const;

private:
    std::vector<Bone> bones_;
};

/// A biped's measurements in metres, at first those of a man of 1.8.
struct Physique {
    float hipHeight = 0.92f;
    float shoulderHeight = 1.45f;
    float neck = 0.1f;  ///< From the shoulders up to the base of the head.
    float hipWidth = 0.2f;
    float shoulderWidth = 0.42f;
    float armLength = 0.58f;  ///< To the wrist.
    float armSpread = 15;     ///< Degrees that the hanging arms stand off from the body.
    float stoop = 0;          ///< How far the head is carried ahead of the hips.
};

/// A humanoid of sixteen bones: "Hips", "Spine", "Chest", "Head", and with ".L" and ".R",
/// "UpperArm", "Forearm", "Hand", "Thigh", "Shin" and "Foot". Add jaws, tails and wings to it.
Rig biped(const Physique& physique = {});

}  // namespace kit
