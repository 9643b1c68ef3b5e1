/*
 * Checks the look that a SonsuzGorsel gives an arena: settings chosen by map id, blobs under
 * enemies, replaced enemy materials, and the sky and rim colours. The fixture lays a ground of two
 * heights and puts enemies by hand into the list of a disabled spawner. A test prepares its
 * enemies, materials or sky, then creates the SonsuzGorsel, runs frames and reads the outcome from
 * the loose draws, the renderers, the environment or the render globals.
 */
#include "endless/arenas/sonsuz_gorsel.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/enemy_ai.h"
#include "platform/physics/collider.h"
#include "platform/render/detail/loose_draws.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/render.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "support/bare_run.h"

namespace {

TEST(MapLook, EveryMapWithoutARowOfItsOwnLooksLikeTheHellPlain)
{
    struct Case {
        std::string_view id;
        float exposure;
        float panorama;
    };
    // Only the first element names Case: a bare brace list gives the compiler no type to deduce,
    // so the others take theirs from it. The unknown id "somewhere" must come out with the same
    // pair as "cehennem".
    for (const auto [id, exposure, panorama] : {Case{"cehennem", 0.15f, 0.85f},
                                                {"col", -0.8f, 0},
                                                {"volkan", 0, 0.65f},
                                                {"bunker", 0, 0.2f},
                                                {"sis", 0, 0.15f},
                                                {"somewhere", 0.15f, 0.85f}}) {
        EXPECT_EQ(SonsuzGorsel::Ayar(id).poz, exposure) << id;
        EXPECT_EQ(SonsuzGorsel::Ayar(id).pano, panorama) << id;
    }
}

class MapLookRun : public BareRun {
protected:
    void SetUp() override
    {
        BareRun::SetUp();
        resources::add<Material>("Gorsel/matGolgeLeke",
                                 [] { return Material::unlit(colors::black); });
        // The ground is 0 up to x = 50 and 2 beyond it, so a blob laid at one fixed height would
        // fail under the enemy at x = 60.
        EnemyAI::SonsuzZemin = [](float x, float) { return x > 50 ? 2.0f : 0.0f; };
        spawner = Object::create("Spawner")->add<SonsuzSpawner>(
            [](SonsuzSpawner& it) { it.setEnabled(false); });
    }

    void TearDown() override
    {
        EnemyAI::SonsuzZemin = nullptr;
        BareRun::TearDown();
    }

    /// A body 2 m wide and 1 m deep, drawn in these materials.
    Ref<Object> enemyAt(Vec3 feet, std::vector<Shared<Material>> materials)
    {
        const Ref<Object> enemy = Object::create("Enemy");
        enemy->setPosition(feet);
        enemy->add<BoxCollider>()->setSize({2, 2, 1});
        const Ref<Object> body = createShape(Shape::Cube, "Body", enemy);
        body->get<MeshRenderer>()->materials = std::move(materials);
        // The disabled spawner enters nobody itself. The order of this list is also the order in
        // which the tests expect the blobs.
        spawner->canlilar.push_back(enemy);
        return enemy;
    }

    // Takes each loose draw for a blob, so a test that calls it must have nothing else drawn that
    // way. In a matrix, column 3 is the position, and the lengths of columns 0 and 2 are the sizes
    // along the ground.
    static std::vector<Mat4> blobs()
    {
        std::vector<Mat4> placed;
        for (const MeshInstance& blob : gpu::looseDraws().instances)
            placed.push_back(blob.matrix);
        return placed;
    }

    Ref<SonsuzSpawner> spawner;
};

TEST_F(MapLookRun, BlobsLieOnTheGroundUnderGroundedEnemiesOnly)
{
    enemyAt({0, 0, 5}, {Material::lit()});
    // Half a metre above the ground of 2 still counts as grounded; the blob is expected at 2.04,
    // by the ground and not by the feet.
    enemyAt({60, 2.5f, 0}, {Material::lit()});
    enemyAt({4, 4.5f, 0}, {Material::lit()});  // High in the air.
    Object::create("SonsuzGorsel")->add<SonsuzGorsel>();
    runFrames(5);

    const std::vector<Mat4> placed = blobs();
    ASSERT_EQ(countOf(placed), 2);
    EXPECT_THAT(Vec3(placed[0][3]), isNear({0, 0.04f, 5}));
    EXPECT_THAT(Vec3(placed[1][3]), isNear({60, 2.04f, 0}));
    // 1.35 times the larger half of the body's width and depth.
    EXPECT_NEAR(length(Vec3(placed[0][0])), 1.35f, 1e-4f);
    EXPECT_NEAR(length(Vec3(placed[0][2])), 1.35f, 1e-4f);

    SonsuzGorsel::LekeKapali = true;
    runFrames(1);
    EXPECT_TRUE(blobs().empty());
}

TEST_F(MapLookRun, EachOfAHordeThatGrowsBetweenFramesKeepsTheBlobOfItsOwnWidth)
{
    // Widths from 0.8 to 3.8 m by the order made, so that a blob taken from another enemy's
    // entry, or one lost as the table of radii grows, would show.
    const auto widthOf = [](int i) { return 0.8f + 0.01f * static_cast<float>(i); };
    const auto addWave = [&](int first, int count) {
        for (int i = first; i < first + count; ++i) {
            const Ref<Object> enemy = enemyAt({static_cast<float>(i % 20), 0, i / 20.0f}, {});
            // The width is at least 0.8 and the depth 0.5, so half the width sets the radius: 0.54
            // m for i = 0 and about 2.56 m for i = 299.
            enemy->get<BoxCollider>()->setSize({widthOf(i), 2, 0.5f});
        }
    };
    addWave(0, 100);
    Object::create("SonsuzGorsel")->add<SonsuzGorsel>();
    runFrames(2);
    addWave(100, 200);
    runFrames(2);

    const std::vector<Mat4> placed = blobs();
    ASSERT_EQ(countOf(placed), 300);
    for (int i = 0; i < 300; ++i) {
        EXPECT_NEAR(length(Vec3(placed[i][0])), 1.35f * widthOf(i) / 2, 1e-4f) << i;
        EXPECT_THAT(Vec3(placed[i][3]), isNear({static_cast<float>(i % 20), 0.04f, i / 20.0f}));
    }
}

TEST_F(MapLookRun, OverBrightAndCorrectedColoursGetOneSharedCopyAndTheRestStay)
{
    const Shared<Material> bright = Material::unlit({1.5f, 0.75f, 0.3f, 0.8f});
    const Shared<Material> edge = Material::unlit({1.001f, 0.5f, 0.5f});
    const Shared<Material> skin = Material::unlit({0.5f, 0.5f, 0.5f});
    // No channel of this grey exceeds 1, so brightness gives no reason to replace it; the name is
    // what sets it apart.
    skin->name = "matZombieDeri";
    const Ref<Object> first = enemyAt({0, 0, 5}, {bright, edge, skin});
    const Ref<Object> second = enemyAt({3, 0, 5}, {bright});
    Object::create("SonsuzGorsel")->add<SonsuzGorsel>();
    runFrames(5);

    const auto& materials = first->findChild("Body")->get<MeshRenderer>()->materials;
    EXPECT_EQ(materials[0]->name, bright->name + "_N");
    const Color dimmed = materials[0]->color();
    // The colour is divided by its largest channel, 1.5, which gives 1, 0.5 and 0.2 and keeps the
    // hue; alpha stays 0.8.
    EXPECT_EQ(dimmed.r, 1);
    EXPECT_NEAR(dimmed.g, 0.5f, 1e-6f);
    EXPECT_NEAR(dimmed.b, 0.2f, 1e-6f);
    EXPECT_EQ(dimmed.a, 0.8f);
    // An excess of 0.001 is within the tolerance, so the very same material stays.
    EXPECT_EQ(materials[1], edge);
    EXPECT_NE(materials[2], skin);
    const Color corrected = materials[2]->color();
    EXPECT_NEAR(corrected.r, 0.26f, 1e-6f);
    EXPECT_NEAR(corrected.g, 0.29f, 1e-6f);
    EXPECT_NEAR(corrected.b, 0.24f, 1e-6f);
    EXPECT_EQ(second->findChild("Body")->get<MeshRenderer>()->materials[0], materials[0]);
    EXPECT_EQ(bright->color(), Color(1.5f, 0.75f, 0.3f, 0.8f)) << "the source is left alone";
}

TEST_F(MapLookRun, TheSkyFollowsTheFogAndTheRimSwitchActsOnTheNextFrameUntilTheEnd)
{
    resources::add<Material>("Gorsel/matSonsuzGok", [] { return Material::unlit(); });
    const Shared<Material> sceneSky = Material::unlit();
    environment().sky = sceneSky;
    Object::create("SonsuzGorsel")->add<SonsuzGorsel>();
    runFrames(5);
    const Shared<Material> sky = environment().sky;
    ASSERT_NE(sky, sceneSky);
    // The hell plain's row.
    EXPECT_EQ(sky->getFloat(Property("_PanoAgirlik")), 0.85f);
    const Color fog{0.4f, 0.2f, 0.1f};
    environment().fog.color = fog;
    runFrames(1);
    EXPECT_EQ(sky->getColor(Property("_Ufuk")), fog);
    const Color zenith = sky->getColor(Property("_Ust"));
    // The fog's red times 0.45 is 0.18, and half way from there to 0.07 is 0.125. Alpha goes the
    // same way: from 0.45 half way to 1, which is 0.725.
    EXPECT_NEAR(zenith.r, 0.4f * 0.45f + (0.07f - 0.4f * 0.45f) * 0.5f, 1e-6f);
    EXPECT_NEAR(zenith.a, 0.45f + 0.55f * 0.5f, 1e-6f);

    const Property rim("_ZivoRimRenk");
    EXPECT_NEAR(render::globals().getColor(rim).a, 0.55f, 1e-6f);
    SonsuzGorsel::RimKapali = true;
    runFrames(1);
    EXPECT_EQ(render::globals().getColor(rim).a, 0);
    SonsuzGorsel::RimKapali = false;
    runFrames(1);
    EXPECT_NEAR(render::globals().getColor(rim).a, 0.55f, 1e-6f);

    // Both switches are set first, so that the checks below can tell a reset from a value that was
    // not changed.
    SonsuzGorsel::RimKapali = SonsuzGorsel::LekeKapali = true;
    destroyNow(findFirst<SonsuzGorsel>()->object());
    EXPECT_EQ(render::globals().getColor(rim), colors::clear);
    EXPECT_FALSE(SonsuzGorsel::RimKapali);
    EXPECT_FALSE(SonsuzGorsel::LekeKapali);
    EXPECT_EQ(environment().sky, sceneSky);
}

}  // namespace
