/*
 * Checks scenery effects by letting frames run and reading what they leave on lights, particles
 * and renderers. The light tests share a fixture whose player is the point that lamps are measured
 * from, so moving it decides which lamps stay lit. The others build their own small scene and
 * watch a torch's flicker, dust that emits by distance, and a figure walking into a portal.
 */
#include "feedback/ambient/atmosfer_vfx.h"
#include "feedback/ambient/menu_portal_yuruyus.h"
#include "feedback/effects/effect_kit.h"
#include "feedback/lights/isik_lod.h"
#include "feedback/lights/isik_yonetici.h"
#include "feedback/lights/mesale.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/shapes.h"
#include "support/frames.h"
#include "support/matchers.h"
#include "support/test_scene.h"

namespace {

class SceneLights : public testing::Test {
protected:
    SceneLights() { player->tag = "Player"; }

    static Ref<Light> addLamp(Vec3 position, std::string name = "Lamba")
    {
        const Ref<Object> lamp = Object::create(std::move(name));
        lamp->setPosition(position);
        return addPointLight(lamp, colors::white, 2, 5);
    }

    static void addRowOfLamps()
    {
        for (int i = 0; i < 30; ++i)
            addLamp(axis::right * float(i));
    }

    // Goes by the enabled flag alone, so a lamp faded to nothing but still enabled would count.
    static int litCount()
    {
        return int(
            std::ranges::count_if(findAll<Light>(), [](Ref<Light> it) { return it->isEnabled(); }));
    }

    Ref<Object> player = Object::create("Player");
    Ref<Object> manager = Object::create("Lights");
};

}  // namespace

TEST_F(SceneLights, NeverExceedTheBudgetWhileThePlayerWalks)
{
    addRowOfLamps();
    manager->add<IsikLOD>();
    const Ref<IsikYonetici> older = manager->add<IsikYonetici>();
    // The player covers 0.1 m a frame and reaches the last lamp at frame 290; the frames after
    // that give the lights time to settle before the final counts.
    for (int frame = 0; frame < 360; ++frame) {
        player->setPosition(axis::right * std::min(float(frame) / 10, 29.0f));
        runFrames();
        ASSERT_LE(litCount(), 10);
    }
    EXPECT_EQ(litCount(), 10);
    EXPECT_EQ(findAll<Light>().back()->intensity, 2);
    EXPECT_FALSE(older->isEnabled());
}

TEST_F(SceneLights, HeightCountsFourTimesAndProtectedNamesAreLeftAlone)
{
    // Twelve metres up weigh as 48, more than the 44 of the far lamp. Two lamps are well within
    // the budget of ten, so it is distance that puts the upper one out.
    const Ref<Light> far = addLamp({44, 0, 0});
    const Ref<Light> upstairs = addLamp({0, 12, 0});
    const Ref<Light> boss = addLamp({0, 99, 0}, "gozBOSSisik");
    const Ref<IsikLOD> lod = manager->add<IsikLOD>();
    runSeconds(0.5f);
    EXPECT_EQ(lod->YonetilenSayisi(), 2);
    EXPECT_TRUE(far->isEnabled());
    EXPECT_FALSE(upstairs->isEnabled());
    EXPECT_TRUE(boss->isEnabled());

    lod->setEnabled(false);
    EXPECT_EQ(upstairs->intensity, 2);
}

TEST_F(SceneLights, TheOlderManagerSwitchesTheNearestOn)
{
    addRowOfLamps();
    manager->add<IsikYonetici>();
    runFrames();
    EXPECT_EQ(litCount(), 10);
    // The lamps at 29, 28 and 27 m are 27.5, 28.5 and 29.5 m away, the next one 30.5 m, so the
    // reach ends between the last two.
    player->setPosition({56.5f, 0, 0});
    runSeconds(0.5f);
    EXPECT_EQ(litCount(), 3);
}

TEST(Mesale, FlickersInASceneAsItDidWhateverTheScenesBeforeItDrew)
{
    addTestScene("TorchRoom", [] {
        const Ref<Object> torch = Object::create("Torch");
        addPointLight(torch, colors::white, 2, 5);
        torch->add<Mesale>();
    });
    const auto flicker = [] {
        scenes::load("TorchRoom");
        runFrames(30);
        return findFirst<Light>()->intensity;
    };
    const float first = flicker();
    // A burst's shards, drawn before the room is built again.
    for (int i = 0; i < 9; ++i)
        effects::dice().rotation();
    EXPECT_EQ(flicker(), first);
}

TEST(AtmosferVFX, EmitsOnlyWhileTheCameraIsNear)
{
    const Ref<Object> eye = Object::create("Eye");
    eye->tag = Camera::mainTag;
    eye->add<Camera>();
    const Ref<Object> dust = Object::create("Toz");
    dust->add<AtmosferVFX>();
    // After 18 m the particles must die out within the second spent at 18.1 m; 5 m then shows that
    // emission starts again.
    for (const float away : {18.0f, 18.1f, 5.0f}) {
        dust->setPosition({away, 0, 0});
        runSeconds(1);
        EXPECT_EQ(dust->get<ParticleEmitter>()->particleCount() > 0, away <= 18) << away;
    }
}

TEST(MenuPortalYuruyus, TheFigureVanishesInAFlashAndSetsOutAgain)
{
    const Ref<Object> portal = Object::create("Portal");
    portal->setPosition({3, 1, 3});
    const Ref<MenuPortalYuruyus> walk = Object::create("Walk")->add<MenuPortalYuruyus>();
    walk->adam = createShape(Shape::Capsule);
    walk->portalIsik = addPointLight(Object::create("Glow", portal), colors::white, 1, 5);
    walk->hiz = 1;

    const Ref<Renderer> body = walk->adam->get<Renderer>();
    runSeconds(2);
    // Still 0.65 m short of the portal in z; the flash comes within the next tenth of a second.
    EXPECT_THAT(walk->adam->position(), isNear({3, -0.17f, 2.35f}, 0.05f));
    runSeconds(0.1f);
    EXPECT_FALSE(body->isEnabled());
    EXPECT_GT(walk->portalIsik->intensity, 2);
    runSeconds(2.2f);
    EXPECT_TRUE(body->isEnabled());
    EXPECT_THAT(walk->adam->position(), isNear(walk->baslangic, 0.1f));
}
