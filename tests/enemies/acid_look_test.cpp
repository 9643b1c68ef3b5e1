#include "enemies/asit_havuzu.h"
#include "enemies/asit_yuzeyi.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "support/driven_game.h"
#include "support/scenery.h"
#include "support/test_scene.h"

namespace {

class AcidLook : public DrivenGame {
protected:
    void SetUp() override
    {
        driver();
        addTestScene("AcidRoom", [this] {
            addFloor();
            // As the mutant's vomit leaves it: a squashed cylinder 0.03 over the floor.
            pool = createShape(Shape::Cylinder, "AsitHavuzu", {}, Material::lit(colors::green));
            pool->setPosition({0, 0.03f, 0});
            pool->setLocalScale({2.86f, 0.03f, 2.86f});
            pool->add<AsitHavuzu>()->Init({}, 1.755f, 5, 5);
        });
        run("load AcidRoom\nwait 0.5");
    }

    Ref<Object> pool;
};

/// On a pool squashed to a disc, the bubbles stay round and sit on its surface, the surface lies
/// just over the pool's own top, and the pool lights the floor round it; it all goes with it.
TEST_F(AcidLook, BubblesStayRoundOnTheFlatPoolAndGoWithIt)
{
    const float top = 0.06f;
    const Ref<Object> surface = pool->findInTree("AsitYuzey");
    ASSERT_TRUE(surface);
    EXPECT_GT(surface->position().y, top);
    EXPECT_LT(surface->position().y, top + 0.01f);
    EXPECT_NEAR(surface->worldScale().x, 2.86f, 0.01f);

    int bubbles = 0;
    for (const Ref<Renderer>& drawn : pool->getAllInChildren<Renderer>()) {
        if (drawn->object()->name != "AsitKabarcik")
            continue;
        ++bubbles;
        const Vec3 size = drawn->object()->worldScale();
        EXPECT_GT(size.x, 0.01f);
        EXPECT_NEAR(size.x, size.z, 1e-4f);
        EXPECT_LE(size.y, size.x + 1e-4f);
        EXPECT_GT(drawn->position().y, top);
        EXPECT_LT(drawn->position().y, top + 0.15f);
        EXPECT_LT(length(flat(drawn->position())), 1.43f);
    }
    EXPECT_GE(bubbles, 3);

    const auto lights = pool->getAllInChildren<Light>();
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_GT(lights[0]->range, 1.755f);
    EXPECT_GT(lights[0]->position().y, 0.3f);

    run("wait 5");
    EXPECT_FALSE(findObject("AsitHavuzu"));
    EXPECT_FALSE(findObject("AsitKabarcik"));
    EXPECT_FALSE(findObject("AsitIsik"));
}

}  // namespace
