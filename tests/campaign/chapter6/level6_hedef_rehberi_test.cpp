/*
 * Checks a HUD guide that points an arrow and a distance label at the player's next goal in a city
 * level. The fixture puts up a canvas and the guide; tests then pose the player, run a frame and
 * read the label, the arrow or whether the guide's root is active. Where the player stands decides
 * the goal. Canvas and player must exist before the guide is added, or it disables itself.
 */
#include "campaign/chapter6/level6_hedef_rehberi.h"
#include "hud/minimap_controller.h"
#include "platform/render/texture.h"
#include "platform/ui/builder.h"
#include "platform/ui/label.h"
#include "shell/dil.h"
#include "support/bare_player.h"

namespace {

class CityGuide : public BarePlayer {
protected:
    void addControls() override {}

    Ref<Level6HedefRehberi> addGuide(bool withCanvas = true)
    {
        if (withCanvas)
            ui::overlay("Canvas", 0);
        const Ref<Level6HedefRehberi> guide = Object::create("Rehber")->add<Level6HedefRehberi>();
        runFrames(2);
        return guide;
    }

    /// Stands the player there, facing along `facing`, and lets the guide see it.
    void standAt(Vec3 feet, Vec3 facing = axis::forward)
    {
        player->setPose(feet, lookRotation(facing));
        runFrames(1);
    }

    // Gives an empty string while the root is inactive, because the label keeps its text when the
    // guide hides.
    static std::string shown(Ref<Level6HedefRehberi> guide)
    {
        return guide->Kok()->isActive() ? guide->EtiketYazisi()->text : "";
    }

    /// Where the drawn triangle points, in the sprite's own picture: from the middle of all that
    /// is drawn toward the middle of its narrowest row, the apex.
    static Vec2 apexDirection()
    {
        Vec2 all{0};
        int count = 0;
        int narrowest = 1000;
        Vec2 apex{0};
        for (int y = 0; y < 32; ++y) {
            Vec2 row{0};
            int width = 0;
            for (int x = 0; x < 32; ++x) {
                if (Level6HedefRehberi::UcgenPikseli(x, y).a > 0.5f) {
                    row += Vec2(float(x), float(y));
                    ++width;
                }
            }
            all += row;
            count += width;
            // Empty rows are skipped: rows 30 and 31 hold no pixels, so they would win as
            // narrowest and divide by a zero width.
            if (width > 0 && width < narrowest) {
                narrowest = width;
                apex = row / float(width);
            }
        }
        return normalized(apex - all / float(count));
    }

    /// Where the arrow points on the screen, x right and y up.
    static Vec2 pointingOnScreen(Ref<Level6HedefRehberi> guide)
    {
        const Vec2 apex = apexDirection();
        // Turning the sprite's own apex direction by the arrow's rotation keeps the check
        // independent of which way the picture points unrotated.
        const Vec3 turned = guide->Ok()->localRotation() * Vec3(apex.x, apex.y, 0);
        return normalized(Vec2(turned.x, turned.y));
    }
};

}  // namespace

TEST_F(CityGuide, ItsTriangleIsWideBelowAndComesToATwoPixelApexAtTheTop)
{
    const auto width = [](int y) {
        int n = 0;
        for (int x = 0; x < 32; ++x)
            n += Level6HedefRehberi::UcgenPikseli(x, y).a > 0.5f ? 1 : 0;
        return n;
    };
    EXPECT_EQ(width(0), 30);
    EXPECT_EQ(width(29), 2);
    EXPECT_EQ(width(30), 0);
    EXPECT_EQ(width(31), 0);
    // Equal neighbours are allowed: 30 pixels shrink to 2 over 29 steps, one more step than losing
    // a pixel each time would take.
    for (int y = 1; y < 32; ++y)
        EXPECT_LE(width(y), width(y - 1)) << "row " << y;
    EXPECT_EQ(Level6HedefRehberi::UcgenSprite()->texture->name, "L6HedefOku");
}

TEST_F(CityGuide, ItsArrowPointsOnTheScreenToWhereTheGoalLies)
{
    const Ref<Level6HedefRehberi> guide = addGuide();
    // The subway's entrance at (118, 0, 82); the player 30 m from it, looking north.
    struct Case {
        Vec3 feet;
        Vec2 onScreen;
    };
    // The side cases stand at z 81 because from z 82 on the goal is no longer the entrance. That
    // tilts the arrow by about 1/30, or 0.03, well inside the 0.1 tolerance.
    for (const Case& c :
         {Case{{118, 0, 52}, {0, 1}}, Case{{88, 0, 81}, {1, 0}}, Case{{148, 0, 81}, {-1, 0}}}) {
        standAt(c.feet);
        const Vec2 pointing = pointingOnScreen(guide);
        EXPECT_NEAR(pointing.x, c.onScreen.x, 0.1f) << c.feet.x << " " << c.feet.z;
        EXPECT_NEAR(pointing.y, c.onScreen.y, 0.1f) << c.feet.x << " " << c.feet.z;
    }
    // Facing away from it, the arrow points down the screen, behind him.
    standAt({118, 0, 52}, axis::back);
    EXPECT_NEAR(pointingOnScreen(guide).y, -1, 0.1f);
}

TEST_F(CityGuide, TheGoalFollowsWhereThePlayerStands)
{
    Dil::SetKod(1);
    Object::create("Rumetadra")->setPosition({125, 1, 224.5f});
    const Ref<Level6HedefRehberi> guide = addGuide();
    struct Case {
        Vec3 feet;
        std::string label;
    };
    // Both exit cases fit a goal at z 124: 124 - 30 = 94 and 140 - 124 = 16. At z 193 the tower
    // gives way to the judge, 224.5 - 193 = 31.5 m off, written as 32.
    for (const Case& c :
         {Case{{118, 0, 22}, "SUBWAY ENTRANCE  60m"}, Case{{118, -2.3f, 30}, "SUBWAY EXIT  94m"},
          Case{{118, -5.8f, 140}, "SUBWAY EXIT  16m"}, Case{{118, 0, 81.9f}, "SUBWAY ENTRANCE  0m"},
          Case{{125, 0, 82}, "CLOCK TOWER  111m"}, Case{{125, 0, 192.9f}, "CLOCK TOWER  0m"},
          Case{{125, 0, 193}, "RUMETADRA  32m"}}) {
        standAt(c.feet);
        EXPECT_EQ(guide->EtiketYazisi()->text, c.label) << c.feet.y << " " << c.feet.z;
    }
}

TEST_F(CityGuide, ItHidesWithinFiveMetresAndRoundsHalfMetresToEven)
{
    Dil::SetKod(1);
    const Ref<Level6HedefRehberi> guide = addGuide();
    // Exactly 5 m still hides the guide; at 5.01 m it shows, rounded to 5.
    standAt({118, 0, 77});
    EXPECT_EQ(shown(guide), "");
    standAt({118, 0, 76.99f});
    EXPECT_EQ(shown(guide), "SUBWAY ENTRANCE  5m");
    // A millimetre short of z 82 keeps the entrance as the goal, while the distance stays 120.5 m
    // to float precision.
    standAt({118 - 120.5f, 0, 82 - 0.001f});
    EXPECT_EQ(shown(guide), "SUBWAY ENTRANCE  120m");
    standAt({118 - 121.5f, 0, 82 - 0.001f});
    EXPECT_EQ(shown(guide), "SUBWAY ENTRANCE  122m");
}

TEST_F(CityGuide, ItRewritesTheLabelOnlyWhenTheMetreOrTheStageChanges)
{
    const Ref<Level6HedefRehberi> guide = addGuide();
    standAt({118, 0, 40});
    // A marker text that survives proves there was no rewrite: 42 m and 41.7 m both round to 42,
    // while 41 m is a new number.
    guide->EtiketYazisi()->text = "unchanged";
    standAt({118, 0, 40.3f});
    EXPECT_EQ(guide->EtiketYazisi()->text, "unchanged");
    standAt({118, 0, 41});
    EXPECT_NE(guide->EtiketYazisi()->text, "unchanged");
    // The same whole metres from the exit below as from the entrance above: the stage changed.
    standAt({118, 0, 40});
    guide->EtiketYazisi()->text = "unchanged";
    standAt({118, -5.8f, 166});
    EXPECT_NE(guide->EtiketYazisi()->text, "unchanged");
}

TEST_F(CityGuide, OnceTheJudgeIsGoneItStaysHiddenBesideHisPlace)
{
    const Ref<Object> judge = Object::create("Rumetadra");
    judge->setPosition({125, 1, 224.5f});
    const Ref<Level6HedefRehberi> guide = addGuide();
    standAt({125, 0, 200});
    EXPECT_TRUE(guide->Kok()->isActive());
    // The player still stands in the last stage, so the goal vanishes between two frames of a
    // visible guide.
    destroyNow(judge);
    runFrames(1);
    EXPECT_FALSE(guide->Kok()->isActive());
    // Walking back into the park brings the clock tower back.
    standAt({125, 0, 160});
    EXPECT_TRUE(guide->Kok()->isActive());
}

TEST_F(CityGuide, WithNoJudgeInTheSceneTheLastStageShowsNothing)
{
    const Ref<Level6HedefRehberi> guide = addGuide();
    standAt({125, 0, 200});
    EXPECT_FALSE(guide->Kok()->isActive());
}

TEST_F(CityGuide, WithoutACanvasOrAPlayerItDisablesItself)
{
    // The first guide lacks just the canvas; the second gets one but has no player, so each
    // condition is tested alone.
    EXPECT_FALSE(addGuide(false)->isEnabled());
    destroyNow(player);
    EXPECT_FALSE(addGuide()->isEnabled());
}

TEST_F(CityGuide, ItSetsTheCornerMapUpForTheCity)
{
    const Ref<Object> eye = Object::create("MinimapCamera");
    const Ref<Camera> camera = eye->add<Camera>();
    camera->setEnabled(false);
    const Ref<MinimapController> map = Object::create("Minimap")->add<MinimapController>();
    map->minimapCamera = camera;
    map->setEnabled(false);
    ui::overlay("Canvas", 0);
    // No frame is run before the checks: the map is already set up when the add returns.
    Object::create("Rehber")->add<Level6HedefRehberi>();
    EXPECT_TRUE(map->isEnabled());
    EXPECT_EQ(map->worldMin, Vec2(-72.5f, -6.5f));
    EXPECT_EQ(map->worldSize, 280);
    EXPECT_EQ(map->haritaCozunurluk, 512);
    EXPECT_TRUE(map->yerelGorunum);
    EXPECT_EQ(map->gorusAlani, 88);
    // The camera hangs over the map's middle: -72.5 + 280 / 2 = 67.5 and -6.5 + 140 = 133.5. Its
    // orthographic size, 140, is half the map's side.
    EXPECT_THAT(eye->position(), isNear({67.5f, 80, 133.5f}));
    EXPECT_THAT(eye->forward(), isNear(axis::down));
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->orthographicSize, 140);
    EXPECT_EQ(camera->farClip, 200);
    // This map has no picture to show: it would only complain.
    destroyNow(map->object());
}
