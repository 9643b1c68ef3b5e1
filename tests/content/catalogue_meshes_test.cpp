#include "content/catalogue.h"
#include "content/kit/shapes.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace {

/// What is wrong with a mesh that the eye catches at once.
struct Faults {
    int laidTwice = 0;    ///< Faces on the same corners, facing the same way: they fight.
    int insideOut = 0;    ///< Closed parts whose faces point inwards.
    int closedParts = 0;  ///< How many parts could be judged.
};

/// Corners that meet are one point, whatever vertex they came from.
std::vector<int> weldedCorners(const Mesh& mesh)
{
    std::map<std::array<long, 3>, int> points;
    std::vector<int> welded;
    for (const Vec3 p : mesh.positions) {
        const std::array<long, 3> key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f),
                                      std::lround(p.z * 1e4f)};
        welded.push_back(points.emplace(key, static_cast<int>(points.size())).first->second);
    }
    return welded;
}

int rootOf(std::vector<int>& parent, int i)
{
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

Faults faultsOf(const Mesh& mesh)
{
    const std::vector<int> corner = weldedCorners(mesh);
    std::vector<std::array<int, 3>> faces;
    for (const Indices& list : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < list.size(); i += 3)
            faces.push_back({list[i], list[i + 1], list[i + 2]});
    }

    Faults faults;
    std::map<std::array<int, 3>, int> laid;
    std::vector<int> parent(mesh.positions.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (const auto& face : faces) {
        std::array<int, 3> key{corner[face[0]], corner[face[1]], corner[face[2]]};
        if (key[0] == key[1] || key[1] == key[2] || key[0] == key[2])
            continue;
        // The same turn of corners from any of them: a face seen from its back is another key.
        std::rotate(key.begin(), std::ranges::min_element(key), key.end());
        faults.laidTwice += laid[key]++ > 0 ? 1 : 0;
        for (const int i : {1, 2})
            parent[rootOf(parent, corner[face[i]])] = rootOf(parent, corner[face[0]]);
    }

    // A part is closed when each of its edges is walked once each way.
    struct Part {
        float volume = 0;
        std::map<std::pair<int, int>, int> edges;
    };
    std::map<int, Part> parts;
    for (const auto& face : faces) {
        Part& part = parts[rootOf(parent, corner[face[0]])];
        const Vec3 a = mesh.positions[face[0]], b = mesh.positions[face[1]],
                   c = mesh.positions[face[2]];
        part.volume += dot(a, cross(b, c)) / 6;
        for (int i = 0; i < 3; ++i)
            ++part.edges[{corner[face[i]], corner[face[(i + 1) % 3]]}];
    }
    for (const auto& [root, part] : parts) {
        const bool closed = std::ranges::all_of(part.edges, [&](const auto& edge) {
            const auto back = part.edges.find({edge.first.second, edge.first.first});
            return edge.second == 1 && back != part.edges.end() && back->second == 1;
        });
        faults.closedParts += closed ? 1 : 0;
        faults.insideOut += closed && part.volume < 0 ? 1 : 0;
    }
    return faults;
}

void expectSound(const std::string& where, const Mesh& mesh, int& judged)
{
    const Faults faults = faultsOf(mesh);
    EXPECT_EQ(faults.laidTwice, 0) << where;
    EXPECT_EQ(faults.insideOut, 0) << where;
    judged += faults.closedParts;
}

}  // namespace

TEST(CatalogueMeshes, TheCheckFindsAFaceLaidTwiceAndABoxTurnedInsideOut)
{
    const Shared<Mesh> box = kit::box(Vec3(1), 0.1f).mesh("Box");
    const Faults sound = faultsOf(*box);
    EXPECT_EQ(sound.laidTwice, 0);
    EXPECT_EQ(sound.insideOut, 0);
    EXPECT_EQ(sound.closedParts, 1);

    Mesh twice = *box;
    twice.append(*box);
    EXPECT_EQ(faultsOf(twice).laidTwice, box->triangleCount());

    Mesh inverted = *box;
    for (std::size_t i = 0; i < inverted.triangles().size(); i += 3)
        std::swap(inverted.triangles()[i + 1], inverted.triangles()[i + 2]);
    EXPECT_EQ(faultsOf(inverted).insideOut, 1);
}

/// Every model and mesh that the game is made of: no two faces fight over one place, and no
/// closed part shows its inside.
TEST(CatalogueMeshes, NoFaceIsLaidTwiceAndNoClosedPartIsInsideOut)
{
    registerContent();
    int judged = 0;
    for (const std::string& path : resources::paths<Object>()) {
        const Ref<Object> root = resources::loadTemplate(path);
        if (!root)
            continue;
        for (const Ref<MeshRenderer>& shown :
             root->getAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            if (shown->mesh)
                expectSound(path + "/" + shown->object()->name, *shown->mesh, judged);
        }
        for (const Ref<SkinnedRenderer>& shown :
             root->getAllInChildren<SkinnedRenderer>(Search::IncludeInactive)) {
            if (shown->mesh)
                expectSound(path + "/" + shown->object()->name, *shown->mesh, judged);
        }
    }
    for (const std::string& path : resources::paths<Mesh>()) {
        if (const Shared<Mesh> mesh = resources::load<Mesh>(path))
            expectSound(path, *mesh, judged);
    }
    EXPECT_GT(judged, 1000) << "closed parts judged";
}
