#include "campaign/story/bolum_cikis_karti.h"
#include "content/scenes/route.h"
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

/// Nowhere on the way may the player be cut off: every waypoint, and every jump's landing, can
/// also be walked to from the start.
TEST_F(Level1Vitrin, EveryWaypointCanBeWalkedToFromTheStart)
{
    const Ref<Route> route = findFirst<Route>();
    ASSERT_TRUE(route);
    ASSERT_GT(route->waypoints.size(), 20u);
    for (std::size_t i = 0; i < route->waypoints.size(); ++i) {
        const Vec3 goal = route->waypoints[i].position;
        SCOPED_TRACE(testing::Message()
                     << "waypoint " << i << " at " << goal.x << ", " << goal.y << ", " << goal.z);
        const NavPath path = navigation::findPath(start(), goal);
        ASSERT_EQ(path.status, PathStatus::Complete);
        EXPECT_LT(distance(path.corners.back(), goal), 1.2f);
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
