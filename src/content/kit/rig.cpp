/*
 * Collects bones in model space and turns them into trees of objects. A parent has to be added
 * before its children, because `bone` looks it up at once, and `skeleton` relies on that order to
 * find each parent's object already made. `restPose` converts a bone to its parent's axes,
 * `figure` puts a skinned mesh on a skeleton, and `biped` works out a whole humanoid from a few
 * measurements.
 */
#include "content/kit/rig.h"

#include "platform/render/shapes.h"

#include <algorithm>
#include <stdexcept>

namespace kit {

namespace {

// Multiplying by this mirrors a position. Its negative, (1, -1, -1), mirrors Euler angles.
constexpr Vec3 reflection(-1, 1, 1);

}  // namespace

Rig& Rig::bone(std::string name, std::string_view parent, Vec3 position, Vec3 angles)
{
    bones_.push_back({.name = std::move(name),
                      .parent = parent.empty() ? -1 : indexOf(parent),
                      .position = position,
                      .rotation = euler(angles)});
    return *this;
}

Rig& Rig::pair(const std::string& name, const std::string& parent, Vec3 position, Vec3 angles)
{
    bone(name, parent, position, angles);
    // Angles of (10, 20, 30) become (10, -20, -30) for the twin.
    return bone(otherSide(name), otherSide(parent), position * reflection, angles * -reflection);
}

Rig& Rig::tip(const std::string& name, Vec3 position)
{
    // The twin goes first. For a bone without a side, such as "Head", both lines write the same
    // tip, and the position as given has to win.
    bones_[indexOf(otherSide(name))].tip = position * reflection;
    bones_[indexOf(name)].tip = position;
    return *this;
}

int Rig::indexOf(std::string_view name) const
{
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    if (found == bones_.end())
        throw std::invalid_argument(fmt::format("The rig has no bone \"{}\"", name));
    // With duplicate names the first bone is found.
    return static_cast<int>(found - bones_.begin());
}

LocalPose Rig::restPose(int bone) const
{
    const Bone& own = bones_[bone];
    if (own.parent < 0)
        return {own.position, own.rotation};
    const Bone& parent = bones_[own.parent];
    // The conjugate undoes the parent's rotation. Under an unturned parent at height 1, a bone at
    // height 1.4 rests at 0.4.
    const Quat undo = conjugate(parent.rotation);
    return {undo * (own.position - parent.position), undo * own.rotation};
}

Ref<Object> Rig::skeleton(std::string name, Ref<Object> parent, Shared<AnimationGraph> graph) const
{
    const Ref<Object> root = Object::create(std::move(name), parent);
    std::vector<Ref<Object>> objects;
    for (int i = 0; i < countOf(bones_); ++i) {
        const int above = bones_[i].parent;
        objects.push_back(Object::create(bones_[i].name, above < 0 ? root : objects[above]));
        const LocalPose rest = restPose(i);
        objects.back()->setLocalPose(rest.position, rest.rotation);
    }
    if (graph) {
        root->add<Animator>([&](Animator& animator) {
            animator.setGraph(std::move(graph));
            // Throws if a role names a bone that this rig lacks, so rename bones in `humanBones`
            // too.
            for (const auto& [role, bone] : humanBones)
                animator.humanBones[role] = objects[indexOf(bone)];
        });
    }
    return root;
}

Ref<Object> Rig::figure(std::string name, Ref<Object> parent, Shared<Mesh> mesh,
                        Shared<Material> material, Shared<AnimationGraph> graph) const
{
    // Named last, so that a figure may share its name with one of its bones.
    const Ref<Object> root = skeleton({}, parent, std::move(graph));
    Object::create("Skin", root)->add<SkinnedRenderer>([&](SkinnedRenderer& skin) {
        skin.mesh = std::move(mesh);
        skin.setMaterial(std::move(material));
        // Keeps the order of `bones_`, so that an index from `indexOf` means the same bone in the
        // renderer's list.
        for (const Bone& bone : bones_)
            skin.bones.push_back(root->findInTree(bone.name));
    });
    root->name = std::move(name);
    return root;
}

Ref<Object> Rig::attach(Ref<Object> skeleton, std::string_view bone, std::string name,
                        const Solid& solid, Shared<Material> material) const
{
    const Bone& holder = bones_[indexOf(bone)];
    // Takes the solid out of model space into the bone's own axes at rest. Hung from the bone, it
    // then appears where it was modelled. For an unturned bone at (0.3, 1, 0), a point at (0.3, 1,
    // 0.5) becomes (0, 0, 0.5).
    const Solid local = solid.transformed(inverse(placement(holder.position, holder.rotation)));
    return createModel(local.mesh(name), name, skeleton->findInTree(bone), std::move(material));
}

Rig biped(const Physique& physique)
{
    const float back = physique.shoulderHeight - physique.hipHeight;
    const auto spine = [&](float share) {
        // Height rises evenly with `share`, but the stoop grows with its square, so the back
        // curves forward mostly near the top. A stoop of 0.2 moves the chest, at 0.6, by 0.05 and
        // the shoulders by 0.14; the head gets the full 0.2.
        return Vec3(0, physique.hipHeight + back * share, physique.stoop * share * share * 0.7f);
    };
    const Vec3 head(0, physique.shoulderHeight + physique.neck, physique.stoop);
    const Vec3 shoulder = spine(1) + axis::right * physique.shoulderWidth * 0.5f;
    // Runs from shoulder to wrist: straight down, then swung outwards on the right side. Only
    // right limbs are measured here, and `pair` adds the left ones.
    const Vec3 arm = euler(0, 0, physique.armSpread) * axis::down * physique.armLength;
    const Vec3 hip = spine(0) + axis::right * physique.hipWidth * 0.5f;
    const Vec3 ankle = withY(hip, physique.hipHeight * 0.09f);

    // Elbows and knees are a little bent, which tells `reach` which way they fold.
    Rig rig;
    // With the default measurements the elbow sits about 3.5 cm behind the middle of the arm and
    // the knee 4.6 cm ahead of the middle of the leg. Without these offsets the limbs would be
    // straight, and `reach` would have to fall back on a fold direction of its own.
    rig.bone("Hips", "", spine(0))
        .bone("Spine", "Hips", spine(0.25f))
        .bone("Chest", "Spine", spine(0.6f))
        .bone("Head", "Chest", head)
        .tip("Head", head + axis::up * back * 0.4f)
        .pair("UpperArm.R", "Chest", shoulder)
        .pair("Forearm.R", "UpperArm.R", shoulder + arm * 0.5f + axis::back * 0.06f * length(arm))
        .pair("Hand.R", "Forearm.R", shoulder + arm)
        .pair("Thigh.R", "Hips", hip)
        .pair("Shin.R", "Thigh.R", (hip + ankle) * 0.5f + axis::forward * hip.y * 0.05f)
        .pair("Foot.R", "Shin.R", ankle)
        .tip("Foot.R", flat(ankle) + axis::forward * hip.y * 0.2f);

    using enum HumanBone;
    // `skeleton` looks up each of these names when it is given a graph, so they must match the
    // bones above.
    rig.humanBones = {
        {Hips, "Hips"},
        {Spine, "Spine"},
        {Chest, "Chest"},
        {Head, "Head"},
        {LeftUpperArm, "UpperArm.L"},
        {LeftForearm, "Forearm.L"},
        {LeftHand, "Hand.L"},
        {RightUpperArm, "UpperArm.R"},
        {RightForearm, "Forearm.R"},
        {RightHand, "Hand.R"},
        {LeftThigh, "Thigh.L"},
        {LeftShin, "Shin.L"},
        {LeftFoot, "Foot.L"},
        {RightThigh, "Thigh.R"},
        {RightShin, "Shin.R"},
        {RightFoot, "Foot.R"},
    };
    return rig;
}

}  // namespace kit
