#include "campaign/story/bolum_cikis_karti.h"
#include "content/scenes/route.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/navigation.h"
#include "player/pickup_system.h"
#include "shell/game_manager.h"
#include "shell/kontrol_noktasi_alani.h"
#include "shell/level_exit.h"
#include "support/driven_game.h"

namespace {

class Level1Vitrin : public DrivenGame {
protected:
    void SetUp() override { run("load Level1_Vitrin\nwait 0.1"); }

    static Vec3 start() { return findByTag("Player")->position(); }
};

/// Nowhere on the way may the player be cut off: once its gates are open, every waypoint, and
/// every jump's landing, can also be walked to from the start. What is interacted with is reached
/// within arm's length.
TEST_F(Level1Vitrin, EveryWaypointCanBeWalkedToFromTheStartOnceTheGatesAreOpen)
{
    const Ref<Route> route = findFirst<Route>();
    ASSERT_TRUE(route);
    ASSERT_GT(route->waypoints.size(), 20u);
    for (const Ref<NavObstacle>& gate : findAll<NavObstacle>())
        gate->object()->setActive(false);
    findFirst<NavSurface>()->bake();
    for (std::size_t i = 0; i < route->waypoints.size(); ++i) {
        const Vec3 goal = route->waypoints[i].position;
        const float reach = route->waypoints[i].act == Route::Act::Interact ? 2.6f : 1.2f;
        SCOPED_TRACE(testing::Message()
                     << "waypoint " << i << " at " << goal.x << ", " << goal.y << ", " << goal.z);
        const NavPath path = navigation::findPath(start(), goal);
        ASSERT_EQ(path.status, PathStatus::Complete);
        EXPECT_LT(distance(path.corners.back(), goal), reach);
    }
}

TEST_F(Level1Vitrin, ItHasAChapterExitCardACheckpointAnExitAndAsManySecretsAsItCounts)
{
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_TRUE(BolumCikisKarti::Instance);
    EXPECT_TRUE(findFirst<KontrolNoktasiAlani>());
    EXPECT_TRUE(findFirst<LevelExit>());

    int secrets = 0;
    int guns = 0;
    for (const Ref<PickupSystem>& pickup : findAll<PickupSystem>()) {
        secrets += pickup->type == PickupSystem::PickupType::SecretMarker;
        guns += pickup->type == PickupSystem::PickupType::Weapon;
    }
    EXPECT_EQ(secrets, GameManager::Instance->totalSecrets);
    EXPECT_GE(guns, 2);
}

}  // namespace
