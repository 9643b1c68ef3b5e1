/*
 * Stands idle enemies at chosen distances from a bare player and checks what distance and view
 * change. DusmanLOD sets how often enemies plan paths, whether they animate and which mesh detail
 * they get; GorunurlukKoruma sets which renderers may be occluded. The enemies exist before either
 * starts, and the frames run afterwards give it time to act.
 */
#include "enemies/enemy_ai.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "shell/dusman_lod.h"
#include "shell/gorunurluk_koruma.h"
#include "support/bare_player.h"

namespace {

class Visibility : public BarePlayer {
protected:
    void addControls() override {}

    static Ref<EnemyAI> addIdleEnemy(Vec3 feet)
    {
        const Ref<Object> enemy = addDummy(feet)->object();
        enemy->add<MeshRenderer>()->mesh = shapeMesh(Shape::Cube);
        enemy->add<Animator>();
        enemy->add<NavAgent>();
        // With no sight range the enemy does not notice the player, so it keeps the distance the
        // test relies on.
        return enemy->add<EnemyAI>([](EnemyAI& brain) { brain.sightRange = 0; });
    }
};

}  // namespace

TEST_F(Visibility, FarAndUnseenEnemiesPlanLessAndTheFarthestStopAnimating)
{
    const Ref<EnemyAI> ahead = addIdleEnemy({0, 0, 30});
    const Ref<EnemyAI> behind = addIdleEnemy({0, 0, -30});
    const Ref<EnemyAI> distant = addIdleEnemy({0, 0, 60});
    Object::create("LOD")->add<DusmanLOD>();
    runSeconds(1);
    EXPECT_EQ(ahead->yolAraligi, 0.2f);
    // As far off as the one ahead, but behind a camera that looks along +z, so being unseen alone
    // accounts for the longer interval.
    EXPECT_EQ(behind->yolAraligi, 0.5f);
    EXPECT_TRUE(behind->get<Animator>()->isEnabled());
    EXPECT_FALSE(distant->get<Animator>()->isEnabled());
}

TEST_F(Visibility, MeshDetailDoesNotFlickerAtAThreshold)
{
    const Ref<DusmanLOD> lod = Object::create("LOD")->add<DusmanLOD>();
    // Each step starts from the detail before it. Level 1 begins at 9 m but ends only at 7, so 7.5
    // keeps it; level 2, reached by 21 m, still holds at 16 and ends at 15.
    const std::pair<float, int> walk[] = {{8.9f, 0}, {9, 1},  {7.5f, 1}, {7, 0},
                                          {21, 2},   {16, 2}, {15, 1},   {20, 1}};
    int detail = 0;
    for (const auto& [metres, expected] : walk) {
        detail = lod->Detay(detail, metres);
        EXPECT_EQ(detail, expected) << metres;
    }
}

TEST_F(Visibility, OnlySceneryAndFarEnemiesMayBeOccluded)
{
    camera->occlusionCulling = true;
    const Ref<Renderer> close = addIdleEnemy({0, 0, 9})->get<Renderer>();
    const Ref<Renderer> distant = addIdleEnemy({0, 0, 11})->get<Renderer>();
    const Ref<Renderer> prop = Object::create("Prop")->add<MeshRenderer>();
    const Ref<Renderer> scenery = floor->add<MeshRenderer>();
    GorunurlukKoruma::Kur();
    runSeconds(0.3f);
    EXPECT_FALSE(close->occludable);
    EXPECT_TRUE(distant->occludable);
    EXPECT_FALSE(prop->occludable);
    EXPECT_TRUE(scenery->occludable);
}
