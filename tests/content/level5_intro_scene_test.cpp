/*
 * Plays the intro by the clock and measures the staging at chosen moments. The fixture loads the
 * level, lets 0.1 s pass and keeps the scene component, through which the tests reach its labels,
 * props and camera points. Each test then runs on from there, so its waits add to that first 0.1
 * s.
 */
#include "campaign/story/level5_giris_sinematik.h"
#include "enemies/enemy_ai.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "player/health_system.h"
#include "support/driven_game.h"

namespace {

class Level5IntroScene : public DrivenGame {
protected:
    void SetUp() override
    {
        run("load Level5Giris\nwait 0.1");
        scene = findFirst<Level5GirisSinematik>();
        // A fatal failure here keeps the test body from running, so the tests can use scene
        // without checking it.
        ASSERT_TRUE(scene);
    }

    Ref<Level5GirisSinematik> scene;
};

}  // namespace

TEST_F(Level5IntroScene, TheConfirmedRouteIsReadWholeFromWhereTheScreenIsLookedAt)
{
    run("wait 9.5");
    const Ref<Camera> camera = Camera::main();
    // Pins the shot first: the viewport figures below mean something only from this camera
    // position.
    ASSERT_EQ(camera->object()->position(), Vec3(0, 1.52f, 0.15f));
    for (const Ref<Label>& line : {scene->hedefYazi, scene->uyariYazi}) {
        SCOPED_TRACE(line->text);
        const Rect box = line->textBounds();
        // An empty text would shrink to a point and could pass the corner checks with nothing to
        // read.
        ASSERT_GT(box.width, 0);
        for (const Vec2 corner : {box.min(), box.max()}) {
            // The bounds are in the label's own space, so each corner goes to world and then to
            // viewport space, where 0 to 1 spans the screen. The limits leave a tenth free at each
            // edge, and z keeps the text in front of the camera.
            const Vec3 seen =
                camera->worldToViewport(line->object()->toWorldPoint({corner.x, corner.y, 0}));
            EXPECT_GT(seen.z, 0.3f);
            EXPECT_GT(seen.x, 0.1f);
            EXPECT_LT(seen.x, 0.9f);
            EXPECT_GT(seen.y, 0.1f);
            EXPECT_LT(seen.y, 0.9f);
        }
    }
}

TEST_F(Level5IntroScene, TheDialAndTheLeverStandWhereTheHeroReachesThem)
{
    EXPECT_LT(distance(scene->kadranGovde->position(), {0.62f, 1.03f, 0.3f}), 0.01f);
    EXPECT_LT(distance(scene->kolPivot->position(), {-0.45f, 1.1f, 0.28f}), 0.01f);
    // His hands are on both from the first shot.
    const auto gap = [](std::string_view hand, std::string_view grip) {
        return distance(findObject(hand)->position(), findObject(grip)->position());
    };
    EXPECT_LT(gap("Hand.R", "AdamTutus.R"), 0.1f);
    EXPECT_LT(gap("Hand.L", "AdamTutus.L"), 0.1f);

    // In hell, with the console far above him, he lets go: his arms hang, not reach up.
    run("wait 15");
    // Shows that he has already been moved to his place in hell; before that his hands would still
    // be measured at the console.
    ASSERT_EQ(scene->adam->position(), scene->AdamNokta()->position());
    for (const std::string_view side : {"L", "R"}) {
        SCOPED_TRACE(side);
        const float hand = findObject(fmt::format("Hand.{}", side))->position().y;
        // Measured against the shoulder end of the same arm, so the height of the ground he stands
        // on does not matter.
        EXPECT_LT(hand, findObject(fmt::format("UpperArm.{}", side))->position().y - 0.3f);
    }
}

TEST_F(Level5IntroScene, HellLiesOutOfTheRoomsSightWithItsFourMonstersThatOnlyLook)
{
    const Ref<Object> room = findObject("Konsol");
    ASSERT_TRUE(scene->AdamNokta());
    for (const Ref<Object>& point :
         {scene->AdamNokta(), scene->KamGenis(), scene->KamPush(), scene->KamTers()}) {
        SCOPED_TRACE(point->name);
        EXPECT_GT(distance(point->position(), room->position()), 400);
    }
    for (int i = 0; i < Level5GirisSinematik::canavarSayisi; ++i) {
        SCOPED_TRACE(i);
        // One index picks a monster, its flare and its camera, so the three lists must stay in
        // step.
        const Ref<Object> monster = scene->Canavarlar()[i];
        ASSERT_TRUE(monster);
        EXPECT_TRUE(scene->Flarelar()[i]);
        EXPECT_TRUE(scene->CanavarKameralari()[i]);
        // The search climbs from the monster, so an AI or health component on a parent fails the
        // test too.
        EXPECT_FALSE(monster->getInParents<EnemyAI>());
        EXPECT_FALSE(monster->getInParents<HealthSystem>());
        EXPECT_GT(distance(monster->position(), scene->AdamNokta()->position()), 3);
    }
}
