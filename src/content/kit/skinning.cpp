/*
 * Turns a solid into a mesh that a rig can bend. The solid is welded first, then each vertex is
 * weighed against line segments that stand for the bones, and last each bone gets the inverse of
 * its rest placement. Bones go by their index in `bones_` throughout, so reaches, weights and bind
 * poses must keep that order.
 */
#include "content/kit/detail/meshing.h"
#include "content/kit/detail/points.h"
#include "content/kit/rig.h"

#include <algorithm>
#include <numeric>

namespace kit {

namespace {

/// The lines along which a bone holds the skin.
struct Reach {
    Vec3 start;
    std::vector<Vec3> ends;

    float distanceTo(Vec3 point) const
    {
        float nearest = infinity;
        for (const Vec3 end : ends) {
            const Vec3 closest = lerp(start, end, detail::alongSegment(point, start, end));
            nearest = std::min(nearest, distance(point, closest));
        }
        return nearest;
    }
};

std::vector<Reach> reachOf(const std::vector<Rig::Bone>& bones)
{
    constexpr float overhang = 0.5f;
    std::vector<Reach> reaches;
    for (const Rig::Bone& bone : bones) {
        reaches.push_back({.start = bone.position});
        // Parents must come before their children in the list, since the parent's reach has to
        // exist by now.
        if (bone.parent >= 0)
            reaches[bone.parent].ends.push_back(bone.position);
    }
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Rig::Bone& bone = bones[i];
        const Vec3 came = bone.parent < 0 ? Vec3(0) : bone.position - bones[bone.parent].position;
        // A tip replaces the lines to the children. A bone with neither runs on by half its
        // distance from the parent: from 1 to 1.4, then on to 1.6.
        if (bone.tip)
            reaches[i].ends = {*bone.tip};
        else if (reaches[i].ends.empty())
            reaches[i].ends = {bone.position + came * overhang};
    }
    return reaches;
}

/// A bone's hold falls off steeply, so that skin is shared only near a joint.
BoneWeights weigh(Vec3 point, const std::vector<int>& candidates, const std::vector<Reach>& reaches)
{
    constexpr float falloff = 6;
    constexpr float leastShare = 0.03f;
    std::vector<std::pair<float, int>> nearest;
    // The floor avoids 0 / 0 for a point right on a bone.
    for (const int bone : candidates)
        nearest.emplace_back(std::max(reaches[bone].distanceTo(point), 1e-4f), bone);
    std::ranges::sort(nearest);

    BoneWeights result;
    for (int i = 0; i < std::min(countOf(nearest), 4); ++i) {
        // Twice as far gives 1/64, under `leastShare`, so a bone counts up to about 1.8 times the
        // nearest distance. The nearest itself gets 1, which keeps the sum below above 0.
        const float share = std::pow(nearest[0].first / nearest[i].first, falloff);
        if (share < leastShare)
            break;
        result.bones[i] = static_cast<std::uint8_t>(nearest[i].second);
        result.weights[i] = share;
    }
    result.weights /= dot(result.weights, Vec4(1));
    return result;
}

}  // namespace

Shared<Mesh> Rig::skin(const Solid& solid, std::string name, float tile) const
{
    std::vector<int> allBones(bones_.size());
    std::iota(allBones.begin(), allBones.end(), 0);
    std::vector<std::vector<int>> boundBones;
    for (const std::vector<std::string>& names : solid.bindings) {
        std::vector<int>& indices = boundBones.emplace_back();
        for (const std::string& bone : names)
            indices.push_back(indexOf(bone));
    }

    const auto [mesh, bindings] = detail::weld(solid, std::move(name), tile);
    const std::vector<Reach> reaches = reachOf(bones_);
    for (int i = 0; i < mesh->vertexCount(); ++i) {
        // A negative binding leaves the vertex open to all bones.
        const std::vector<int>& candidates = bindings[i] < 0 ? allBones : boundBones[bindings[i]];
        mesh->skin.push_back(weigh(mesh->positions[i], candidates, reaches));
    }
    for (const Bone& bone : bones_)
        mesh->bindPoses.push_back(inverse(placement(bone.position, bone.rotation)));
    return mesh;
}

}  // namespace kit
