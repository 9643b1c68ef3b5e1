#include "campaign/story/zincir_diregi.h"
#include "platform/render/light.h"
#include "platform/render/post_volume.h"
#include "support/driven_game.h"

namespace {

class Level5Hell : public DrivenGame {
protected:
    void SetUp() override { run("load Level5\nwait 2.5\ntap Atla\nwait 2"); }
};

/// How far green stands from red in a colour: about 0.2 for blood red, 0.45 for molten orange.
float warmth(Color color)
{
    return color.g / color.r;
}

/// Once the last post breaks, hell's lamps and its filter turn molten orange, not the blood red
/// that a post brings by itself: under hell's red sky and fog the lit floor and the demons keep a
/// second colour. Every lamp that was lit before the break has turned.
TEST_F(Level5Hell, ItsWakingTurnsTheLampsAndThePictureMoltenOrange)
{
    std::vector<Ref<Light>> lamps;
    for (const Ref<Light>& light : findAll<Light>()) {
        if (light->type != LightType::Directional && light->object()->name != "AkkorIsik")
            lamps.push_back(light);
    }
    ASSERT_FALSE(lamps.empty());
    const std::vector<Ref<ZincirDiregi>> posts = findAll<ZincirDiregi>();
    ASSERT_EQ(posts.size(), 4u);
    for (const Ref<ZincirDiregi>& post : posts)
        post->Kir();
    run("wait 3");

    Ref<PostVolume> filter;
    for (const Ref<PostVolume>& volume : findAll<PostVolume>()) {
        if (volume->object()->name == "CehennemRenkFiltresi")
            filter = volume;
    }
    ASSERT_TRUE(filter) << "hell never woke";
    EXPECT_NEAR(filter->weight, 1, 1e-4f);
    ASSERT_TRUE(filter->colorFilter);
    // The filter lies 0.45 of the way from white to the colour: (1, 0.649, 0.577) for the red.
    EXPECT_GT(filter->colorFilter->g, 0.7f);
    for (const Ref<Light>& lamp : lamps) {
        if (lamp)
            EXPECT_GT(warmth(lamp->color), 0.35f) << lamp->object()->name;
    }
}

}  // namespace
