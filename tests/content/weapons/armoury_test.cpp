#include "content/weapons/armoury.h"
#include "content/weapons/gunsmith.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

/// Where the meshes of a template reach, in its root's space.
Bounds reachOf(Ref<Object> root)
{
    std::optional<Bounds> reach;
    for (const Ref<MeshRenderer>& renderer : root->getAllInChildren<MeshRenderer>()) {
        if (reach)
            reach->include(renderer->bounds());
        else
            reach = renderer->bounds();
    }
    return reach.value();
}

void expectNear(Vec3 actual, Vec3 expected)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 0.002f) << "axis " << i;
}

}  // namespace

/// A gun that lies in a level is the one the player holds, in one piece: each moving part sits
/// where it sits in the hands, and none hangs beside the gun.
TEST(Armoury, AGunLyingInALevelIsTheGunInTheHandsWithEveryPartInPlace)
{
    registerWeapons();
    const std::vector<std::string> guns = resources::paths<Object>("SilahSergi/");
    ASSERT_EQ(guns.size(), 13u);
    for (const std::string& path : guns) {
        const std::string name = path.substr(path.find('/') + 1);
        SCOPED_TRACE(name);
        const weapons::Gun& gun = weapons::gunNamed(name);
        const Bounds held = reachOf(resources::loadTemplate("Weapons/" + name));
        const Bounds lying = weapons::assembled(gun).bounds();
        // The model in the hands is moved so that the gun's origin is its own.
        expectNear(lying.min(), held.min() + gun.origin);
        expectNear(lying.max(), held.max() + gun.origin);
        const Bounds shown = reachOf(resources::loadTemplate(path));
        expectNear(shown.size(), lying.size() * weapons::displayScale);
    }
}
