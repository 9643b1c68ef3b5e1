/*
 * Plays special enemy kinds against the arena's player in simulated time: chargers, shield
 * carriers, acid spitters, sleepers, a runner and an ambush zone. A test puts the kind's component
 * on an enemy brain, sets the distances, lets frames run and then reads health, tilt, object
 * counts or whether the brain is enabled. That enabled flag is the main probe: a charge or a sleep
 * shows as a disabled brain, and its return shows that the special move is over. Tests that loop
 * over cases destroy their enemies with destroyNow, so that no case meets the last one's.
 */
#include "campaign/story/kalkan_ipucu.h"
#include "enemies/ambush_trigger.h"
#include "enemies/asit_tukuren.h"
#include "enemies/kalkan_tasiyici.h"
#include "enemies/kosucu_zombi.h"
#include "enemies/pusu_dusman.h"
#include "enemies/sedye_zombi.h"
#include "enemies/tank_zombi.h"
#include "feedback/effects/olum_efekti.h"
#include "hud/tus_rehberi.h"
#include "platform/render/renderer.h"
#include "platform/storage/prefs.h"
#include "platform/ui/label.h"
#include "player/player_rules.h"
#include "support/arena.h"

namespace {

class Variant : public Arena {
protected:
    // The callback is handed the brain, so Kind goes onto an object that already has its EnemyAI.
    // The brain is what comes back; the kind is reached through get<Kind>().
    template <class Kind>
    static Ref<EnemyAI> add(Vec3 feet)
    {
        return addEnemy(feet, [](Object& root, EnemyAI&) { root.add<Kind>(); });
    }

    // Degrees from upright: 0 stands, 90 lies, 180 is on its head. It tells no direction, so falls
    // to the front and to the back read alike.
    static float tiltOf(Ref<Object> body) { return angleBetween(body->up(), axis::up); }
};

TEST_F(Variant, AChargeHurtsAndThrowsThePlayerEvenAfterAPause)
{
    bakeMesh();
    const auto tank = add<TankZombi>({0, 0, 11});
    runSeconds(2);
    EXPECT_FALSE(tank->isEnabled());
    // The clock stops in mid-charge. The five frozen frames must neither end the charge nor cost
    // it its hit.
    clocks::setScale(0);
    runFrames(5);
    clocks::setScale(1);
    ASSERT_TRUE(runUntil([&] { return tank->isEnabled(); }, 1.5f));
    EXPECT_EQ(lost(health), 30);
    // Only a wall hurts the charger (8 in the dodge test below); running into the player costs it
    // nothing.
    EXPECT_EQ(lost(healthOf(tank)), 0);
    // The charge comes from positive z, so a throw along it carries him to negative z.
    EXPECT_LT(player->position().z, -2);
}

TEST_F(Variant, AChargerRunsOnlyFromMiddleRangeAndFromLevelGround)
{
    struct Case {
        Vec3 feet;
        bool charges;
    };
    // Both limits are inclusive: 5.5 and 12 charge, while 5.4 and 12.1 do not.
    for (const auto& [feet, charges] : {Case{{0, 0, 5.4f}, false}, Case{{0, 0, 5.5f}, true},
                                        Case{{0, 0, 12}, true}, Case{{0, 0, 12.1f}, false}}) {
        const auto tank = add<TankZombi>(feet);
        tank->hareketKilidi = true;
        tank->ZorlaAggro();
        runFrames(2);
        // The brain is off while a charge runs, so "not enabled" is read as "charges".
        EXPECT_EQ(!tank->isEnabled(), charges) << feet.z;
        destroyNow(tank->object());
    }
}

TEST_F(Variant, APillarBlocksAChargeButAnotherEnemyDoesNot)
{
    for (const bool pillar : {true, false}) {
        // Either obstacle stands at z 4, halfway along the tank's line, and 8 m is well inside the
        // charging range, so only the kind of obstacle decides.
        const Ref<Object> between =
            pillar ? addBlock({0, 1, 4}, {1, 2, 1})->object() : addEnemy({0, 0, 4})->object();
        const auto tank = add<TankZombi>({0, 0, 8});
        tank->hareketKilidi = true;
        tank->ZorlaAggro();
        runFrames(2);
        EXPECT_EQ(tank->isEnabled(), pillar);
        destroyNow(tank->object());
        destroyNow(between);
    }
}

TEST_F(Variant, ADodgedChargerStumblesAtTheWall)
{
    addBlock({0, 2, -4}, {8, 4, 1});
    bakeMesh();
    const auto tank = add<TankZombi>({0, 0, 8});
    runSeconds(0.5f);
    // He leaves the line once the charge is under way. The charge does not turn after him but runs
    // on to the wall behind the place where he stood.
    player->setPosition({5, 0.1f, 0});
    runSeconds(3);
    EXPECT_EQ(lost(health), 0);
    EXPECT_EQ(lost(healthOf(tank)), 8);
    // The stumble still shows here; the brain may come back only when the model is upright again.
    EXPECT_GT(tiltOf(modelOf(tank)), 25);
    ASSERT_TRUE(runUntil([&] { return tank->isEnabled(); }, 3));
    EXPECT_LT(tiltOf(modelOf(tank)), 0.1f);
}

TEST_F(Variant, ADeadChargerStopsCharging)
{
    bakeMesh();
    const auto tank = add<TankZombi>({0, 0, 8});
    runSeconds(0.7f);
    // A charging tank is swollen, so a scale above 1.1 proves that the blow lands in mid-charge.
    ASSERT_GT(tank->object()->localScale().x, 1.1f);
    healthOf(tank)->TakeDamage(1000);
    // No frame has run since the blow: the death itself must put the scale back, not a later
    // update.
    EXPECT_LT(tank->object()->localScale().x, 1.01f);
    runSeconds(3);
    EXPECT_EQ(lost(health), 0);
    EXPECT_FALSE(tank->isEnabled());
}

TEST_F(Variant, AChargerCanBeDestroyedInMidCharge)
{
    bakeMesh();
    const auto tank = add<TankZombi>({0, 0, 8});
    runSeconds(0.7f);
    ASSERT_FALSE(tank->isEnabled()) << "the charge has begun";
    destroy(tank->object());
    runFrames(2);
    // The static list must hold no entry for a brain destroyed while it was disabled.
    EXPECT_TRUE(EnemyAI::Aktifler.empty());
}

TEST_F(Variant, AShieldSoaksFrontalHitsUntilItBreaks)
{
    const auto carrier = add<KalkanTasiyici>({0, 0, 30});
    runFrames();
    const auto shield = carrier->get<KalkanTasiyici>();
    const auto from = [](float degrees) { return euler(0, degrees, 0) * axis::forward; };
    // Suz returns the damage that gets through. The plate covers 65 degrees to either side: at 66
    // all 10 pass, at 64 a fifth does, which is 2.
    EXPECT_EQ(shield->Suz(10, from(66)), 10);
    EXPECT_EQ(shield->Suz(10, from(180)), 10);
    EXPECT_EQ(shield->Suz(10, from(64)), 2);
    // A hit without a direction counts as frontal.
    EXPECT_EQ(shield->Suz(10, Vec3(0)), 2);
    // The hit that breaks the plate is still soaked: a fifth of 50 passes, which is 10.
    EXPECT_EQ(shield->Suz(50, from(0)), 10);
    EXPECT_FALSE(healthOf(carrier)->kalkan);
    // The health's link is empty at once, but the plate's object is looked for only after a frame.
    runFrames();
    EXPECT_EQ(countNamed(carrier, "Kalkan"), 0);
}

/// The plate tells the player how to beat it: a blocked shot points at the punch. Worn down by
/// shots it teaches nothing; broken by the player's own blow, the lesson is learned for good.
TEST_F(Variant, ABlockedShotPointsAtThePunchUntilAShieldIsBrokenByHand)
{
    // The lesson is kept in the prefs and in static state, so both are cleared; a lesson learned
    // earlier would keep the hint away.
    prefs::removeAll();
    KalkanIpucu::Sifirla();
    const auto from = [](float degrees) { return euler(0, degrees, 0) * axis::forward; };
    const auto worn = add<KalkanTasiyici>({-3, 0, 30});
    const auto punched = add<KalkanTasiyici>({3, 0, 30});
    runFrames();

    worn->get<KalkanTasiyici>()->Suz(10, from(0));
    ASSERT_TRUE(TusRehberi::Aktif);
    EXPECT_TRUE(std::ranges::any_of(
        findAll<Label>(), [](const Ref<Label>& label) { return label->text == "SHIELD!"; }));
    EXPECT_EQ(KalkanIpucu::Sayac(), 1);
    // This shot breaks the plate, yet the count stays at 1: it is neither a new hint nor a lesson
    // learned.
    worn->get<KalkanTasiyici>()->Suz(100, from(0));
    EXPECT_FALSE(healthOf(worn)->kalkan);
    EXPECT_EQ(KalkanIpucu::Sayac(), 1);

    // One point of damage is enough, so it is the kind of blow that breaks the plate, not its
    // strength. The stored count then jumps from 1 to 3.
    player_rules::strike(healthOf(punched), {.name = "YUMRUK", .damage = 1});
    EXPECT_FALSE(healthOf(punched)->kalkan);
    EXPECT_EQ(prefs::getInt("ZIVO_KalkanIpucu"), 3);
    runSeconds(0.5f);
    EXPECT_FALSE(TusRehberi::Aktif);
}

TEST_F(Variant, AcidOutlivesItsSpitterAndPoolsOnTheFloor)
{
    const auto spitter = add<AsitTukuren>({0, 0, 10});
    spitter->hareketKilidi = true;
    // Counted after the spitter is made, so the next object to appear is its acid.
    const int objects = objectCount();
    ASSERT_TRUE(runUntil([&] { return objectCount() > objects; }, 6.6f));
    destroy(spitter->object());
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(findObject("AsitHavuzu")); }, 1));
    EXPECT_THAT(findObject("AsitHavuzu")->position(), isNear({0, 0.03f, 0}, 0.02f));
    runSeconds(4);
    // The landing takes 8 and the pool four times 6, 32 in all, from a player who never steps out.
    EXPECT_EQ(lost(health), 8 + 6 * 4);
    EXPECT_FALSE(findObject("AsitHavuzu"));
}

TEST_F(Variant, AcidIsSpatOnlyFromFiveToFifteenMetresPastNoOneElse)
{
    struct Case {
        float range;
        bool blocked;
        bool spits;
    };
    for (const auto& [range, blocked, spits] :
         {Case{4.9f, false, false}, Case{5, false, true}, Case{15, false, true},
          Case{15.1f, false, false}, Case{10, true, false}}) {
        // The blocker stands halfway, at 5 m of the 10 that would otherwise be a good range.
        const Ref<EnemyAI> between = blocked ? addEnemy({0, 0, range / 2}) : Ref<EnemyAI>();
        if (between)
            between->hareketKilidi = true;
        const auto spitter = add<AsitTukuren>({0, 0, range});
        spitter->hareketKilidi = true;
        const int objects = objectCount();
        // runUntil gives false when the time runs out, which here means that nothing was spat.
        EXPECT_EQ(runUntil([&] { return objectCount() > objects; }, 6.6f), spits) << range;
        destroyNow(spitter->object());
        if (between)
            destroyNow(between->object());
        // Acid still in flight gets time to land, so that its pool or droplets are not taken for
        // the next case's spit.
        runSeconds(1.5f);
    }
}

TEST_F(Variant, AcidThatLandsOnThePlayerSplashesRoundHisFeet)
{
    const auto spitter = add<AsitTukuren>({0, 0, 10});
    spitter->hareketKilidi = true;
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(findObject("AsitHavuzu")); }, 7.5f));
    // The splash is the droplets that leave the floor together in the landing's frame.
    std::vector<Ref<Object>> splash;
    for (const Ref<MeshRenderer>& drawn : findAll<MeshRenderer>()) {
        // Other effects may bear the same name, so the starting height of 0.2 m picks out the
        // droplets. That works only in the landing's own frame, before they move.
        if (drawn->object()->name == "Efekt" && std::abs(drawn->position().y - 0.2f) < 0.01f)
            splash.push_back(drawn->object());
    }
    ASSERT_EQ(splash.size(), 6u);
    float highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        runFrames();
        // A droplet that has already gone leaves an empty reference and counts as height 0.
        for (const Ref<Object>& droplet : splash)
            highest = std::max(highest, droplet ? droplet->position().y : 0);
    }
    EXPECT_GT(highest, 0.4f);
    EXPECT_LT(highest, 1.1f);
}

TEST_F(Variant, AStretcherZombieRisesWhenThePlayerComesClose)
{
    const auto sleeper = add<SedyeZombi>({0, 0, 6});
    runSeconds(1);
    EXPECT_NEAR(tiltOf(modelOf(sleeper)), 90, 0.1f);
    // This leaves 4.4 m between them, where 6 m had let the zombie lie.
    player->setPosition({0, 0.1f, 1.6f});
    ASSERT_TRUE(runUntil([&] { return sleeper->isEnabled(); }, 1.3f));
    EXPECT_LT(tiltOf(modelOf(sleeper)), 0.1f);
    EXPECT_THAT(modelOf(sleeper)->localPosition(), isNear(Vec3(0)));
}

TEST_F(Variant, SleepersThatAreKilledNeverGetUp)
{
    // The first lies out of reach, but the other two are 4 m away, close enough to wake, so only
    // their death can keep them down.
    const std::array all{add<SedyeZombi>({0, 0, 30}), add<SedyeZombi>({4, 0, 0}),
                         add<PusuDusman>({-4, 0, 0})};
    runSeconds(0.3f);
    for (const auto& sleeper : all) {
        // This goes round TakeDamage: the sleepers have to learn of their death from the health
        // and its OnDamaged event.
        healthOf(sleeper)->currentHealth = 0;
        healthOf(sleeper)->OnDamaged.raise();
    }
    runSeconds(2);
    for (const auto& sleeper : all) {
        EXPECT_FALSE(sleeper->isEnabled());
        EXPECT_GT(tiltOf(sleeper->object()->findInTree("Skin")), 30);
    }
    // Shots pass through the ambusher's body as through any other dead one's.
    EXPECT_FALSE(all[2]->get<PusuDusman>()->yatanGovde());
    const std::vector<Ref<Collider>> body =
        all[2]->getAllInChildren<Collider>(Search::IncludeInactive);
    // Without this an ambusher with no colliders would pass the loop unchecked.
    ASSERT_FALSE(body.empty());
    for (const Ref<Collider>& part : body)
        EXPECT_FALSE(part->isEnabled());
}

/// Killed where they lie, they are toppled no further, from whichever side the blow came: turned
/// once more, a body that lies would come upright, or stand on its head.
TEST_F(Variant, SleepersKilledWhereTheyLieStayLying)
{
    struct Blow {
        Vec3 along;
        const char* name;
    };
    const std::array blows{Blow{axis::forward, "forward"}, Blow{-axis::forward, "back"},
                           Blow{axis::right, "right"}, Blow{-axis::right, "left"}};
    std::vector<Ref<EnemyAI>> all;
    for (size_t i = 0; i < blows.size(); ++i) {
        // Puts the pairs at x -18, -6, 6 and 18. Both kinds go in per blow, so i / 2 finds the
        // blow and an odd i is an ambusher.
        const float x = 12.0f * static_cast<float>(i) - 18;
        all.push_back(add<SedyeZombi>({x, 0, 20}));
        all.push_back(add<PusuDusman>({x, 0, 26}));
    }
    runSeconds(0.3f);
    for (size_t i = 0; i < all.size(); ++i) {
        // One static value holds the direction for all deaths, so it is set just before each blow.
        OlumEfekti::sonVurusYonu = blows[i / 2].along;
        healthOf(all[i])->TakeDamage(1000);
    }
    runSeconds(2.5f);
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(std::string(i % 2 ? "ambusher" : "stretcher zombie") + ", struck " +
                     blows[i / 2].name);
        const Ref<Object> skin = all[i]->object()->findInTree("Skin");
        // A band round 90 degrees takes a body lying on any side, but neither an upright one near
        // 0 nor a headstand near 180.
        EXPECT_GT(tiltOf(skin), 60);
        EXPECT_LT(tiltOf(skin), 120);
    }
}

TEST_F(Variant, AnAmbusherRisesAndHuntsAtOnce)
{
    const auto near = add<PusuDusman>({0, 0, 6.4f});
    // The waking distance lies between 6.4 and 6.6 m; this one, just beyond it, sleeps on.
    const auto far = add<PusuDusman>({0, 0, -6.6f});
    runSeconds(0.8f);
    EXPECT_TRUE(near->IsAggro());
    EXPECT_FALSE(far->isEnabled());
}

TEST_F(Variant, ARunnerKeepsItsSpeedThoughAddedAfterTheBrain)
{
    bakeMesh();
    const auto runner = add<KosucuZombi>({0, 0, 15});
    // These frames let the brain start up; whatever it sets then must not replace the runner's own
    // speed.
    runFrames(3);
    EXPECT_FLOAT_EQ(runner->get<NavAgent>()->speed, 6.2f);
    EXPECT_EQ(healthOf(runner)->maxHealth, 30);
}

TEST_F(Variant, OnlyThePlayerSpringsAnAmbush)
{
    const Ref<Object> hidden = Object::create("Hidden");
    hidden->setActive(false);
    const Ref<Object> zone = addColliderAt<BoxCollider>({0, 1, 10}, Vec3(3))->object();
    // The empty entry comes first on purpose: it has to be passed over for the hidden enemy to be
    // woken.
    zone->add<AmbushTrigger>()->enemiesToActivate = {{}, hidden};
    const auto passerBy = addDummy({0, 0, 20});
    runFrames();
    passerBy->object()->setPosition({1, 0, 10});
    runFrames(2);
    EXPECT_FALSE(hidden->isActive());
    player->setPosition({-1, 0.1f, 10});
    runSeconds(0.6f);
    EXPECT_TRUE(hidden->isActive());
    // The zone works once and is destroyed after it has sprung.
    EXPECT_FALSE(zone);
}

}  // namespace
