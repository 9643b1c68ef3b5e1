#include "campaign/chapter5/cehennem_cokusu.h"
#include "campaign/chapter5/taht_odasi_gerisi.h"
#include "campaign/chapter5/taht_odasi_kapisi.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "player/boss_roles.h"
#include "shell/kontrol_noktasi.h"
#include "support/arena.h"

namespace {

/// Marks the king, whom nothing of the door's may touch.
class StandInKing : public Component, public ICampaignBoss {};

/// The throne room's door across the way at z 142, the room beyond it from z 141, the barrier
/// hidden at its closed place, and the put-back point outside; the player well short of it.
class ThroneRoom : public Arena {
protected:
    void addControls() override
    {
        player->setPosition({0, 0, 120});
        barrier = addBlock({0, 3, 140.4f}, {13, 6, 1})->object();
        barrier->setActive(false);
        back = Object::create("GeriBirakma");
        back->setPosition({0, 0, 134});
        const Ref<Object> trigger = Object::create("TahtOdasiKapisi");
        trigger->setPosition({0, 0, 142});
        trigger->add<BoxCollider>([](BoxCollider& it) {
            it.setCenter({0, 1.5f, 0});
            it.setSize({12, 3, 2});
        });
        door = trigger->add<TahtOdasiKapisi>([&](TahtOdasiKapisi& it) {
            it.bariyer = barrier;
            it.geriBirakma = back;
        });
    }

    void walkIn()
    {
        player->setPosition({0, 0, 142});
        runFrames(2);
    }

    Ref<Object> barrier, back;
    Ref<TahtOdasiKapisi> door;
};

}  // namespace

// The door's own collider is a trigger. Walking in puts the enemies found inside back outside,
// beside the put-back point, and leaves those short of the room where they are: one at exactly
// z 141 counts as inside, one at 140.99 does not. The king is never moved, wherever he stands.
TEST_F(ThroneRoom, WalkingInPutsTheEnemiesInsideBackOutsideAndNeverTheKing)
{
    EXPECT_TRUE(door->get<Collider>()->isTrigger());
    const Ref<EnemyAI> atEdge = addEnemy({4, 0, 141});
    const Ref<EnemyAI> deep = addEnemy({-6, 0, 160});
    const Ref<EnemyAI> outside = addEnemy({6, 0, 140.99f});
    const Ref<EnemyAI> king =
        addEnemy({0, 0, 162}, [](Object& it, EnemyAI&) { it.add<StandInKing>(); });
    floor->setLocalPose({0, -0.5f, 145}, {}, {40, 1, 60});
    floor->add<NavSurface>();
    runFrames(2);
    walkIn();
    for (const Ref<EnemyAI>& enemy : {atEdge, deep}) {
        ASSERT_TRUE(enemy);
        EXPECT_LT(enemy->position().z, 134.1f);
        EXPECT_GT(enemy->position().z, 129.9f);
        EXPECT_LT(std::abs(enemy->position().x), 3.1f);
    }
    EXPECT_THAT(outside->position(), isNear(Vec3{6, 0, 140.99f}, 0.05f));
    EXPECT_THAT(king->position(), isNear(Vec3{0, 0, 162}, 0.05f));
    EXPECT_TRUE(door->Kapandi());
}

// Without a put-back point the enemies inside are destroyed instead; the king still stays.
TEST_F(ThroneRoom, WithoutAPutBackPointTheEnemiesInsideAreDestroyed)
{
    door->geriBirakma = nullptr;
    const Ref<EnemyAI> deep = addEnemy({-6, 0, 160});
    const Ref<EnemyAI> king =
        addEnemy({0, 0, 162}, [](Object& it, EnemyAI&) { it.add<StandInKing>(); });
    runFrames(2);
    walkIn();
    runFrames();
    EXPECT_FALSE(deep);
    EXPECT_TRUE(king);
}

// The barrier rises out of the floor from 6.5 m below its place in 0.9 s, lands exactly on it,
// and then the checkpoint is kept 6 m further along z, whatever way the door faces, and the
// door's trigger is switched off: it closes once.
TEST_F(ThroneRoom, TheBarrierRisesBehindThePlayerAndTheCheckpointLiesSixMetresIn)
{
    door->object()->setRotation(euler(0, 90, 0));
    const Vec3 closed = barrier->position();
    walkIn();
    EXPECT_TRUE(barrier->isActive());
    EXPECT_LT(barrier->position().y, closed.y - 5);
    runSeconds(0.45f);
    EXPECT_NEAR(barrier->position().y, closed.y - TahtOdasiKapisi::KalkisYolu(0.5f), 0.3f);
    runSeconds(0.6f);
    EXPECT_THAT(barrier->position(), isNear(closed));
    const std::optional<Vec3> checkpoint = KontrolNoktasi::Al(scenes::currentName());
    ASSERT_TRUE(checkpoint);
    EXPECT_NEAR(checkpoint->z, 148, 0.01f);
    EXPECT_NEAR(checkpoint->x, 0, 0.01f);
    EXPECT_FALSE(door->get<Collider>()->isEnabled());
}

namespace {

/// The throne room at its end: a king with his health, the collapse and the door, and the
/// checkpoint that his death keeps.
class KingsFall : public ThroneRoom {
protected:
    void addControls() override
    {
        ThroneRoom::addControls();
        king = Object::create("KralCehennem")->add<HealthSystem>();
        collapse = Object::create("CehennemCokusu")->add<CehennemCokusu>();
        roomBarrier = addBlock({0, 2, 150}, {20, 4, 1})->object();
        story = Object::create("TahtOdasiGerisi")->add<TahtOdasiGerisi>([&](TahtOdasiGerisi& it) {
            it.kral = king;
            it.cokus = collapse;
            it.kapi = door;
            it.bariyerler = {barrier, roomBarrier};
            it.kontrolNoktasi = fallen;
        });
    }

    static constexpr Vec3 fallen{0, 0.1f, 162};
    Ref<HealthSystem> king;
    Ref<CehennemCokusu> collapse;
    Ref<Object> roomBarrier;
    Ref<TahtOdasiGerisi> story;
};

}  // namespace

// His death keeps the checkpoint where he fell, takes both barriers away and starts the collapse.
TEST_F(KingsFall, HisDeathKeepsACheckpointOpensTheRoomAndStartsTheCollapse)
{
    walkIn();
    runSeconds(1.2f);
    EXPECT_TRUE(barrier->isActive());
    EXPECT_FALSE(collapse->Basladi());
    king->TakeDamage(king->maxHealth);
    runFrames(2);
    EXPECT_TRUE(story->KralOldu());
    EXPECT_TRUE(collapse->Sayiyor());
    EXPECT_FALSE(barrier->isActive());
    EXPECT_FALSE(roomBarrier->isActive());
    EXPECT_THAT(KontrolNoktasi::Al(scenes::currentName()).value_or(Vec3(0)), isNear(fallen));
}

// Started again at that checkpoint, the room finds him gone, both barriers down and the collapse
// begun from its full count; started at the door's, it finds the door shut behind the player.
namespace {

class ThroneRoomRestart : public BarePlayer {};

}  // namespace

TEST_F(ThroneRoomRestart, ALevelStartedAtACheckpointOfTheRoomFindsItAsItWasLeft)
{
    for (const bool afterHisDeath : {true, false}) {
        KontrolNoktasi::Kaydet(scenes::currentName(),
                               afterHisDeath ? Vec3{0, 0.1f, 162} : Vec3{0, 0.4f, 148});
        const Ref<Object> barrier = addBlock({0, 3, 140.4f}, {13, 6, 1})->object();
        barrier->setActive(false);
        const Ref<Object> trigger = Object::create("TahtOdasiKapisi");
        trigger->add<BoxCollider>()->setTrigger(true);
        const Ref<TahtOdasiKapisi> door =
            trigger->add<TahtOdasiKapisi>([&](TahtOdasiKapisi& it) { it.bariyer = barrier; });
        const Ref<HealthSystem> king = Object::create("KralCehennem")->add<HealthSystem>();
        const Ref<CehennemCokusu> collapse =
            Object::create("CehennemCokusu")->add<CehennemCokusu>();
        Object::create("TahtOdasiGerisi")->add<TahtOdasiGerisi>([&](TahtOdasiGerisi& it) {
            it.kral = king;
            it.cokus = collapse;
            it.kapi = door;
            it.bariyerler = {barrier};
            it.kontrolNoktasi = {0, 0.1f, 162};
        });
        runFrames(2);
        EXPECT_EQ(bool(king), !afterHisDeath);
        EXPECT_EQ(collapse->Sayiyor(), afterHisDeath);
        EXPECT_NEAR(collapse->Kalan(), afterHisDeath ? 75 : 0, 0.1f);
        EXPECT_EQ(barrier->isActive(), !afterHisDeath);
        EXPECT_TRUE(door->Kapandi());
        EXPECT_FALSE(trigger->get<Collider>()->isEnabled());
        for (const Ref<Object>& it : {barrier, trigger, collapse->object()})
            destroy(it);
        if (king)
            destroy(king->object());
        runFrames();
        KontrolNoktasi::Temizle();
    }
}
