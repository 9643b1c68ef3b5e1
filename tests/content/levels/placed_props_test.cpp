#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "support/driven_game.h"

#include <map>

namespace {

class PlacedProps : public DrivenGame {};

/// The meshes of the village's props, each with the number of placements that draw it.
std::map<const Mesh*, int> propMeshes()
{
    std::map<const Mesh*, int> drawn;
    for (const Ref<MeshRenderer>& renderer : findAll<MeshRenderer>(Search::IncludeInactive)) {
        if (renderer->object()->name.starts_with("Prop") && renderer->mesh)
            ++drawn[renderer->mesh.get()];
    }
    return drawn;
}

}  // namespace

TEST_F(PlacedProps, EachKindIsOneMeshThatGoesWithTheScenesThatDrawIt)
{
    run("load Level3");
    const std::map<const Mesh*, int> first = propMeshes();
    int placements = 0;
    for (const auto& [mesh, count] : first)
        placements += count;
    // Lantern posts, houses and bamboo stand by the dozen: a mesh each would be hundreds.
    EXPECT_GT(placements, 3 * countOf(first));

    std::weak_ptr<Mesh> kept;
    for (const Ref<MeshRenderer>& renderer : findAll<MeshRenderer>(Search::IncludeInactive)) {
        if (renderer->object()->name.starts_with("Prop"))
            kept = renderer->mesh;
    }
    ASSERT_FALSE(kept.expired());
    run("load MainMenu");
    EXPECT_TRUE(kept.expired()) << "the menu holds the village's props";

    // Made again for the next load, whole.
    run("load Level3");
    const std::map<const Mesh*, int> again = propMeshes();
    EXPECT_EQ(again.size(), first.size());
    for (const auto& [mesh, count] : again)
        EXPECT_GT(mesh->vertexCount(), 0);
}
