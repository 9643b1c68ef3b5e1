#include "campaign/chapter6/bolge_tetik.h"
#include "hud/ui_manager.h"
#include "platform/physics/collider.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "support/arena.h"

namespace {

/// A judge stand-in: the zone knows him by his component's type name.
class Rumetadra : public Component {};

/// The zone's box lies 20 m ahead of the player, who stands outside it until a test walks him in.
class ZoneTrigger : public Arena {
protected:
    void addControls() override
    {
        Dil::SetKod(0);
        const Ref<Object> canvas = ui::overlay("Canvas", 0);
        message = ui::label(canvas, "Mesaj");
        canvas->add<UIManager>([&](UIManager& hud) { hud.messageText = message; });
    }

    /// An enemy that wakes only when it is told to, or hurt.
    static Ref<EnemyAI> addSleeper(Vec3 feet, Ref<Object> parent = {})
    {
        const Ref<EnemyAI> enemy = addEnemy(feet, [](Object&, EnemyAI& brain) {
            brain.sightRange = 0;
            brain.hearRange = 0;
            brain.attackDamage = 0;
        });
        if (parent)
            enemy->object()->setParent(parent);
        return enemy;
    }

    static Ref<Object> addGroup(std::string name) { return Object::create(std::move(name)); }

    Ref<BolgeTetik> addZone(std::vector<Ref<Object>> groups, std::string text = "ANA CADDE")
    {
        const Ref<Object> box = Object::create("Bolge");
        box->setPosition({0, 1, 20});
        box->add<BoxCollider>()->setSize({6, 2, 6});
        return box->add<BolgeTetik>([&](BolgeTetik& zone) {
            zone.acilacak = std::move(groups);
            zone.mesaj = std::move(text);
        });
    }

    void walkIn() const { player->setPosition({0, 0, 20}); }
    void walkOut() const { player->setPosition({0, 0, 0}); }

    static int fighting(const std::vector<Ref<EnemyAI>>& enemies)
    {
        return int(std::ranges::count_if(
            enemies, [](const Ref<EnemyAI>& it) { return it && it->IsAggro(); }));
    }

    Ref<Label> message;
};

}  // namespace

TEST_F(ZoneTrigger, ItHidesItsGroupsUntilThePlayerWalksInAndThenAnnouncesItself)
{
    const Ref<Object> group = addGroup("Grup");
    addSleeper({0, 0, 30}, group);
    const Ref<BolgeTetik> zone = addZone({group});
    runFrames(2);
    EXPECT_FALSE(group->isActiveSelf());
    EXPECT_TRUE(zone->get<Collider>()->isTrigger());
    EXPECT_FALSE(zone->Tetiklendi());
    EXPECT_FALSE(zone->Temizlendi());

    walkIn();
    runFrames(2);
    EXPECT_TRUE(zone->Tetiklendi());
    EXPECT_TRUE(group->isActive());
    EXPECT_EQ(message->text, "ANA CADDE");
}

TEST_F(ZoneTrigger, ItIsNotClearedBeforeItOpensEvenWithEmptyGroupsAndIsOnceAllAreDead)
{
    const Ref<Object> empty = addGroup("Bos");
    const Ref<Object> group = addGroup("Grup");
    const Ref<EnemyAI> enemy = addSleeper({0, 0, 30}, group);
    const Ref<BolgeTetik> zone = addZone({empty, group});
    runFrames(2);
    EXPECT_FALSE(zone->Temizlendi());
    walkIn();
    runFrames(2);
    EXPECT_FALSE(zone->Temizlendi());
    healthOf(enemy)->TakeDamage(10000);
    runFrames(1);
    EXPECT_TRUE(zone->Temizlendi());
}

TEST_F(ZoneTrigger, WhileThePlayerFightsItRefusesEveryFewSecondsAndOpensOnceTheCrowdThins)
{
    // Three fighting enemies about him; the judge beside them never counts.
    std::vector<Ref<EnemyAI>> crowd;
    for (float x : {-8.0f, 8.0f, 12.0f})
        crowd.push_back(addSleeper({x, 0, 2}));
    const Ref<EnemyAI> judge = addSleeper({-4, 0, 2});
    judge->object()->add<Rumetadra>();
    runFrames(2);
    for (const Ref<EnemyAI>& enemy : crowd)
        enemy->ZorlaAggro();
    judge->ZorlaAggro();

    const Ref<Object> group = addGroup("Grup");
    addSleeper({0, 0, 30}, group);
    const Ref<BolgeTetik> zone = addZone({group});
    runFrames(2);
    EXPECT_FALSE(BolgeTetik::Mesgul(zone->yakinSavasYaricapi, 3)) << "the judge is not counted";

    walkIn();
    runFrames(2);
    EXPECT_FALSE(zone->Tetiklendi());
    EXPECT_EQ(message->text, "ÖNCE BÖLGEYİ TEMİZLE");
    // Once, however often the tries come while he stays; again at the first try after 2.5 s.
    message->text.clear();
    runSeconds(2.3f);
    EXPECT_EQ(message->text, "");
    EXPECT_TRUE(runUntil([&] { return message->text == "ÖNCE BÖLGEYİ TEMİZLE"; },
                         0.2f + BolgeTetik::iceridekiDeneme));

    // He leaves the box; one of the three dies, and the zone opens all the same, within 0.5 s.
    walkOut();
    runFrames(2);
    healthOf(crowd[0])->TakeDamage(10000);
    EXPECT_TRUE(runUntil([&] { return zone->Tetiklendi(); }, 0.55f));
    EXPECT_TRUE(group->isActive());
}

TEST_F(ZoneTrigger, TwoChargeAtOnceAndTheRestJoinOneAtATimeWhileFewerThanFourFight)
{
    const Ref<Object> group = addGroup("Grup");
    std::vector<Ref<EnemyAI>> enemies;
    // In a row across the street, too far apart for one's hurt to alert another.
    for (int i = 0; i < 10; ++i)
        enemies.push_back(addSleeper({(float(i) - 4.5f) * 25, 0, 40}, group));
    const Ref<BolgeTetik> zone = addZone({group});
    runFrames(2);
    walkIn();
    runFrames(1);
    ASSERT_TRUE(zone->Tetiklendi());
    EXPECT_EQ(fighting(enemies), 2);
    EXPECT_TRUE(enemies[4]->IsAggro() && enemies[5]->IsAggro()) << "the nearest two";

    runSeconds(zone->katilmaAraligi + 0.05f);
    EXPECT_EQ(fighting(enemies), 3);
    runSeconds(zone->katilmaAraligi);
    EXPECT_EQ(fighting(enemies), 4);
    runSeconds(zone->katilmaAraligi * 2);
    EXPECT_EQ(fighting(enemies), 4) << "four is the ceiling";

    // A kill makes room, and alerts nobody, as they stand too far apart: the next joins at the
    // following tick.
    const auto dead = std::ranges::find_if(enemies, [](auto& it) { return it->IsAggro(); });
    healthOf(*dead)->TakeDamage(10000);
    EXPECT_EQ(fighting(enemies), 3);
    runSeconds(zone->katilmaAraligi + 0.05f);
    EXPECT_EQ(fighting(enemies), 4);
}

TEST_F(ZoneTrigger, AHurtEnemyAlertsItsIdleMatesWithinReachAndNoneFarther)
{
    const Ref<Object> group = addGroup("Grup");
    // The vanguard takes the two nearest, at 30 m; the others wait at 60 m and beyond.
    addSleeper({-2, 0, 30}, group);
    addSleeper({2, 0, 30}, group);
    const Ref<EnemyAI> hurt = addSleeper({0, 0, 60}, group);
    const Ref<EnemyAI> near = addSleeper({21.9f, 0, 60}, group);
    const Ref<EnemyAI> far = addSleeper({-22.5f, 0, 60}, group);
    const Ref<BolgeTetik> zone = addZone({group});
    zone->katilmaAraligi = 100;
    runFrames(2);
    walkIn();
    runFrames(1);
    ASSERT_FALSE(near->IsAggro());
    healthOf(hurt)->TakeDamage(5);
    EXPECT_TRUE(hurt->IsAggro());
    EXPECT_TRUE(near->IsAggro());
    EXPECT_FALSE(far->IsAggro());
}

TEST_F(ZoneTrigger, GroupsShownByAnotherHandOnlyMarkItOpen)
{
    const Ref<Object> group = addGroup("Grup");
    const Ref<EnemyAI> enemy = addSleeper({0, 0, 30}, group);
    const Ref<BolgeTetik> zone = addZone({group});
    runFrames(2);
    group->setActive(true);
    walkIn();
    runSeconds(3);
    EXPECT_TRUE(zone->Tetiklendi());
    EXPECT_FALSE(enemy->IsAggro()) << "no vanguard and no joining";
    EXPECT_EQ(message->text, "");
}
