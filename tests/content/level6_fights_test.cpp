#include "campaign/chapter6/bekci_anim.h"
#include "campaign/chapter6/bolge_tetik.h"
#include "content/scenes/level6.h"
#include "enemies/enemy_ai.h"
#include "player/health_system.h"
#include "shell/kontrol_noktasi.h"
#include "support/driven_game.h"

namespace {

class CityFights : public DrivenGame {
protected:
    static Ref<BolgeTetik> zone(std::string_view name)
    {
        const Ref<Object> box = findObject(fmt::format("L6_Bolgeler/Bolge_{}", name));
        return box ? box->get<BolgeTetik>() : nullptr;
    }

    static std::vector<Ref<EnemyAI>> keepersOf(const Ref<BolgeTetik>& trigger)
    {
        return trigger->acilacak.front()->getAllInChildren<EnemyAI>(Search::IncludeInactive);
    }

    static int fighting(const std::vector<Ref<EnemyAI>>& keepers)
    {
        return int(std::ranges::count_if(
            keepers, [](const Ref<EnemyAI>& it) { return it && it->IsAggro(); }));
    }
};

}  // namespace

TEST_F(CityFights, EveryZoneOfTheWayHoldsItsKeepersHiddenUntilThePlayerWalksIn)
{
    // Past the diner's first waves, so that neither its cinematic nor its keepers come between.
    run("load Level6\nwait 0.1");
    KontrolNoktasi::Kaydet("Level6", {30, 0.1f, 20});
    run("load Level6\nwait 0.3");
    KontrolNoktasi::Temizle();
    int keepers = 0;
    for (const sehir::Zone& place : sehir::zones) {
        SCOPED_TRACE(place.name);
        const Ref<BolgeTetik> trigger = zone(place.name);
        ASSERT_TRUE(trigger);
        ASSERT_EQ(trigger->acilacak.size(), 1u);
        EXPECT_FALSE(trigger->acilacak.front()->isActiveSelf());
        EXPECT_FALSE(trigger->Tetiklendi());
        EXPECT_FALSE(sehir::zoneCleared(place.name));
        for (const Ref<EnemyAI>& keeper : keepersOf(trigger)) {
            EXPECT_TRUE(keeper->object()->name.starts_with("Bekci"));
            EXPECT_TRUE(keeper->getInChildren<BekciAnim>(Search::IncludeInactive));
            ++keepers;
        }
    }
    EXPECT_GE(keepers, 30);

    run("invulnerable on\nteleport 46 0.1 20\nwait 0.3\nexpect text MAIN STREET");
    const Ref<BolgeTetik> first = zone("AnaCadde");
    EXPECT_TRUE(first->Tetiklendi());
    EXPECT_EQ(fighting(keepersOf(first)), 2);
    EXPECT_FALSE(zone("CaddeSonu")->Tetiklendi()) << "each zone opens on its own";
}

TEST_F(CityFights, AResumeFromTheDinerPlaysEveryZoneAgain)
{
    // The game forgets a checkpoint as it starts: one kept before its first frame is no resume.
    run("load Level6\nwait 0.1");
    KontrolNoktasi::Kaydet("Level6", {20, 0.1f, 6});
    run("load Level6\nwait 0.3");
    const Ref<Object> player = findByTag("Player");
    ASSERT_TRUE(player);
    EXPECT_LT(flatDistance(player->position(), {20, 0, 6}), 1.0f) << "the level resumed there";
    for (const sehir::Zone& place : sehir::zones) {
        ASSERT_TRUE(zone(place.name)) << place.name;
        EXPECT_FALSE(zone(place.name)->Tetiklendi()) << place.name;
    }
    KontrolNoktasi::Temizle();
}

/// The joining of a zone's keepers waits on game time and on their deaths: a pause holds it, a
/// death lets the next in, and the player's own death and revival leave it going, to the end.
TEST_F(CityFights, AZonesJoiningSurvivesAPauseTheDeathsOfItsKeepersAndThePlayersDeath)
{
    run("load BekciAlani\nwait 0.2\nexpect text MAIN STREET");
    const Ref<BolgeTetik> trigger = findObject("Bolge_Alan")->get<BolgeTetik>();
    const std::vector<Ref<EnemyAI>> keepers = keepersOf(trigger);
    ASSERT_EQ(keepers.size(), 4u);
    EXPECT_EQ(fighting(keepers), 2);

    run("tap DuraklatButonu\nwait 4");
    EXPECT_EQ(fighting(keepers), 2) << "nobody joins while the game stands";
    run("tap CONTINUE\nwait 2");
    EXPECT_EQ(fighting(keepers), 3);

    run("hurt 9999\nwait 1\nexpect text YOU DIED\nwait 3");
    run("tap WATCH AD - GET BACK UP\nwait 4.5\nexpect health > 0\nwait 2");
    EXPECT_EQ(fighting(keepers), 4);
    run("invulnerable on\nautoplay 90 until kills == 4");
    EXPECT_TRUE(trigger->Temizlendi());
}
