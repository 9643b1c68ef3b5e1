/*
 * Throws a chain hook at enemies in an arena and checks whom it picks, how it flies, bites and
 * pulls, and what its cooldown, chain and button show. The fixture subscribes to the hook's three
 * events and keeps what they report, so a test presses, steps frames until the hook is no longer
 * busy, and then reads those records and the enemies' positions. Targeting is also asked for
 * directly, without a throw. A test that throws twice clears the cooldown in between, and moves or
 * disables earlier enemies that would otherwise compete for the aim.
 */
#include "player/zincir_kanca.h"

#include "campaign/chapter6/geri_sarici.h"
#include "campaign/story/zincir_cizici.h"
#include "content/creatures/creatures.h"
#include "content/creatures/keeper.h"
#include "content/props/chain_resource.h"
#include "content/sounds/sounds.h"
#include "enemies/tank_zombi.h"
#include "platform/physics/collider.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "platform/ui/image.h"
#include "player/boss_roles.h"
#include "shell/zaman_yonetici.h"
#include "support/arena.h"

namespace {

/// Stands in for the judge of time, known by his type's name, whose brain is off for the whole
/// of his rewind.
class Rumetadra : public Component, public IZincirHedefi {
public:
    bool rewinding = false;

    // The flag and the brain change in one call, so no frame sees the brain off without the
    // rewind; the hook would drop such an enemy.
    void Begin()
    {
        rewinding = true;
        get<EnemyAI>()->setEnabled(false);
    }

    // This answer is what keeps an enemy a target while its brain is disabled; it does not help a
    // dead one.
    bool ZincireAcik() const override { return rewinding; }
};

/// A boss of little health.
class SmallBoss : public Component, public ICampaignBoss {};

class Hook : public Arena {
protected:
    static void SetUpTestSuite()
    {
        registerSounds();
        registerCreatures();
    }

    /// A HUD canvas, for the button.
    void addControls() override { ui::overlay("Canvas", 0); }

    void SetUp() override
    {
        Arena::SetUp();
        registerChainResource();
        // The unlock lives in the stored preferences and some tests change it, so it is set here
        // before the hook is added.
        ZincirKanca::Acik(true);
        hook = player->add<ZincirKanca>();
        hook->Firlatildi.subscribe(hook, [this] { ++throws; });
        hook->Saplandi.subscribe(hook, [this](Ref<EnemyAI> enemy) {
            stuck.push_back(enemy);
            // Overwritten at each bite, so it times the latest one; the ledge test measures the
            // length of the pull from it.
            stuckAt = clocks::now();
        });
        hook->Cekildi.subscribe(hook, [this](Ref<EnemyAI> enemy) { pulled.push_back(enemy); });
        runFrames();
    }

    /// Standing still, with `health` hit points.
    static Ref<EnemyAI> addStill(Vec3 feet, int health = 100, const Setup& setup = {})
    {
        // With no sight or hearing the enemy does not notice the player and walk off, which the
        // position checks rely on. `setup` runs last, so it can override the values set here.
        return addEnemy(feet, [&](Object& root, EnemyAI& brain) {
            brain.sightRange = 0;
            brain.hearRange = 0;
            root.get<HealthSystem>()->maxHealth = health;
            root.get<HealthSystem>()->currentHealth = health;
            if (setup)
                setup(root, brain);
        });
    }

    void throwAndSettle()
    {
        // A refused press also leaves the hook not busy, so settling alone does not prove a throw:
        // callers check `throws`, `stuck` or `pulled`. A failed assertion here ends only this
        // helper, and the test goes on.
        hook->Tetikle();
        ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));
    }

    Ref<ZincirKanca> hook;
    int throws = 0;
    float stuckAt = 0;
    std::vector<Ref<EnemyAI>> stuck;
    std::vector<Ref<EnemyAI>> pulled;
};

TEST_F(Hook, ARewindingEnemyIsATargetWithItsBrainOffAndAnyOtherIsNot)
{
    const Ref<EnemyAI> keeper =
        addStill({0, 0, 6}, 100, [](Object& root, EnemyAI&) { root.add<Rumetadra>(); });
    // Half a metre behind the keeper on the same line, so it would be the next choice if a
    // disabled brain alone were allowed.
    const Ref<EnemyAI> plain = addStill({0, 0, 6.5f});
    runFrames();
    plain->setEnabled(false);
    Vec3 aim{0};
    // HedefBul returns the enemy and writes the point to aim at into its argument.
    EXPECT_EQ(hook->HedefBul(aim), keeper);

    keeper->setEnabled(false);
    EXPECT_FALSE(hook->HedefBul(aim)) << "a brain switched off, and no rewind";
    keeper->get<Rumetadra>()->rewinding = true;
    EXPECT_EQ(hook->HedefBul(aim), keeper);
    EXPECT_TRUE(ZincirKanca::GecerliHedef(keeper));
    EXPECT_FALSE(ZincirKanca::GecerliHedef(plain));

    healthOf(keeper)->TakeDamage(1000);
    EXPECT_FALSE(ZincirKanca::GecerliHedef(keeper)) << "the dead are no target, rewinding or not";
}

TEST_F(Hook, AHookInFlightHoldsOnToAnEnemyThatStartsToRewindAndDropsOneSwitchedOff)
{
    const Ref<EnemyAI> keeper =
        addStill({0, 0, 12}, 100, [](Object& root, EnemyAI&) { root.add<Rumetadra>(); });
    runFrames();
    hook->Tetikle();
    // The target was chosen at the press, with its brain still on; two frames later the hook is on
    // its way and the change comes in mid-flight.
    runFrames(2);
    keeper->get<Rumetadra>()->Begin();
    ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));
    ASSERT_EQ(stuck.size(), 1u);
    EXPECT_EQ(stuck.front(), keeper);
    EXPECT_TRUE(keeper->Sersem());

    hook->BeklemeSifirla();
    const Ref<EnemyAI> plain = addStill({0, 0, 12.5f});
    // The keeper's brain is still off, so ending its rewind takes it out of the choice and leaves
    // the plain enemy as the target of the second throw.
    keeper->get<Rumetadra>()->rewinding = false;
    runFrames();
    hook->Tetikle();
    runFrames(2);
    plain->setEnabled(false);
    ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));
    EXPECT_EQ(stuck.size(), 1u) << "a brain switched off mid-flight, with no rewind, is dropped";
}

TEST_F(Hook, AKeeperIsCaughtThroughItsRewindEvenWithItsBrainOffAndNoLongerAfterIt)
{
    const Ref<Object> keeper = addKeeper(BekciTuru::GeriSarici, {0, 0, 12});
    const Ref<EnemyAI> brain = keeper->get<EnemyAI>();
    brain->sightRange = brain->hearRange = 0;
    brain->aggroOnDamage = false;
    const Ref<HealthSystem> health = keeper->get<HealthSystem>();
    health->maxHealth = health->currentHealth = 100;
    runFrames(2);
    // Takes the health from 100 to 35, which sets off the rewind, as the next line makes sure.
    // Being hit does not rouse the enemy, since aggroOnDamage is off.
    health->TakeDamage(65);
    ASSERT_TRUE(keeper->get<GeriSarici>()->GeriSariyor());
    brain->setEnabled(false);
    Vec3 aim{0};
    EXPECT_EQ(hook->HedefBul(aim), brain);

    hook->Tetikle();
    ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));
    ASSERT_EQ(stuck.size(), 1u) << "held on to through the flight";
    EXPECT_EQ(stuck.front(), brain);
    EXPECT_EQ(pulled.size(), 1u);

    ASSERT_TRUE(runUntil([&] { return !keeper->get<GeriSarici>()->GeriSariyor(); }, 2));
    EXPECT_FALSE(hook->HedefBul(aim)) << "rewound, and its brain still off";
}

TEST_F(Hook, ALightEnemyIsYankedToThePlayersFeetAndAHeavyOneOnlyStunned)
{
    // Exactly 160 still counts as light; the 161 used further down is the first whole number that
    // is heavy.
    const Ref<EnemyAI> light = addStill({0, 0, 9}, 160);
    runFrames();
    throwAndSettle();
    ASSERT_EQ(pulled.size(), 1u);
    EXPECT_THAT(light->position(), isNear({0, 0, 2.1f}, 0.05f));
    EXPECT_TRUE(light->Sersem());
    EXPECT_EQ(healthOf(light)->currentHealth, 160 - hook->hasar);

    // Moved far out of the aim, so that the second throw can only meet the heavy enemy.
    light->object()->setPosition({30, 0, 30});
    hook->BeklemeSifirla();
    const Ref<EnemyAI> heavy = addStill({0, 0, 9}, 161);
    runFrames();
    throwAndSettle();
    // A heavy enemy is reported as stuck but not as pulled, so `pulled` stays at one from the
    // first throw.
    EXPECT_EQ(stuck.back(), heavy);
    EXPECT_EQ(pulled.size(), 1u);
    EXPECT_THAT(heavy->position(), isNear({0, 0, 9}, 0.05f));
}

TEST_F(Hook, AnEnemyPulledToWherePlayerHasWalkedIsSetDownBeforeHimNotInsideHim)
{
    const Ref<EnemyAI> light = addStill({0, 0, 9});
    runFrames();
    hook->Tetikle();
    // Half a metre of movement shows that the pull has begun; moving the player earlier would test
    // the aim instead.
    ASSERT_TRUE(runUntil([&] { return light->position().z < 8.5f; }, 1));
    // Walked up, in the pull, to the very spot where it was to land.
    player->setPosition({0, 0, 2.1f});
    ASSERT_TRUE(runUntil([&] { return !pulled.empty(); }, 2));
    EXPECT_GE(flatDistance(light->position(), player->position()), 0.95f);
    // The landing point follows the player: 2.1 m in front of his new place at 2.1 m gives 4.2 m.
    EXPECT_THAT(light->position(), isNear({0, 0, 4.2f}, 0.05f));
}

TEST_F(Hook, HeavyIsMoreThanTheThresholdEnrageABossOrATank)
{
    struct Case {
        const char* what;
        int health;
        std::function<void(Object&, EnemyAI&)> dress;
        bool heavy;
    };
    // The first two rows differ only in health. The others have 100, well under the threshold, so
    // only what `dress` adds can make them heavy.
    const Case cases[] = {
        {"160 health", 160, {}, false},
        {"161 health", 161, {}, true},
        {"enrage", 100, [](Object&, EnemyAI& brain) { brain.enableEnrage = true; }, true},
        {"a boss", 100, [](Object& root, EnemyAI&) { root.add<SmallBoss>(); }, true},
        {"a tank", 100, [](Object& root, EnemyAI&) { root.add<TankZombi>(); }, true},
        {"the judge", 100, [](Object& root, EnemyAI&) { root.add<Rumetadra>(); }, true},
    };
    for (const Case& it : cases) {
        // The enemies pile up on one spot, which does no harm because Agir is asked about each one
        // directly and no aim is taken.
        const Ref<EnemyAI> enemy = addStill({20, 0, 20}, it.health, it.dress);
        EXPECT_EQ(ZincirKanca::Agir(*enemy, 160), it.heavy) << it.what;
    }
}

TEST_F(Hook, TheAimConeNarrowsWithDistanceAndTheNearestAndFarthestAreNeverTargets)
{
    // At 5.5 m the limit is 22 degrees, halfway between 30 and 14. That is why 21 degrees is
    // inside the cone below and 23 outside it.
    EXPECT_FLOAT_EQ(ZincirKanca::NisanLimiti(5.5f, 30, 14), 22);
    EXPECT_FLOAT_EQ(ZincirKanca::NisanLimiti(1, 30, 14), 30);
    EXPECT_FLOAT_EQ(ZincirKanca::NisanLimiti(12, 30, 14), 14);

    // The enemy's middle, a metre up, is level with nothing: place it so that its centre lies
    // 5.5 m from the eye and 21 or 23 degrees off the line of sight.
    const Vec3 eyeAt = eye->position();
    const auto at = [&](float degrees, float metres) {
        const Vec3 centre = eyeAt + euler(0, degrees, 0) * axis::forward * metres;
        return centre - axis::up;
    };
    Vec3 aim{0};
    const Ref<EnemyAI> inside = addStill(at(21, 5.5f));
    runFrames();
    EXPECT_EQ(hook->HedefBul(aim), inside);
    inside->object()->setPosition(at(23, 5.5f));
    runFrames();
    EXPECT_FALSE(hook->HedefBul(aim));
    // Both places are dead ahead, so only the distance can rule them out: one is too near, the
    // other too far.
    for (const float metres : {0.5f, 17.5f}) {
        inside->object()->setPosition(at(0, metres));
        runFrames();
        EXPECT_FALSE(hook->HedefBul(aim)) << metres << " m";
    }
}

TEST_F(Hook, AnOnlyTargetIsTheOneTargetAndWithoutItInReachTheHookMisses)
{
    const Ref<EnemyAI> straightAhead = addStill({0, 0, 6});
    // About 14 degrees off the line of sight (1.5 m across at 6 m), while the other enemy stands
    // straight ahead.
    const Ref<EnemyAI> aside = addStill({1.5f, 0, 6});
    runFrames();
    hook->yalnizHedef = aside;
    Vec3 aim{0};
    EXPECT_EQ(hook->HedefBul(aim), aside);

    // Out of reach, the only target is not replaced by the enemy straight ahead: the throw still
    // counts, but nothing is stuck.
    aside->object()->setPosition({40, 0, 0});
    runFrames();
    throwAndSettle();
    EXPECT_EQ(throws, 1);
    EXPECT_TRUE(stuck.empty());
    EXPECT_THAT(straightAhead->position(), isNear({0, 0, 6}, 0.05f));
}

TEST_F(Hook, AHiddenMiddleWithAVisibleTopIsHookedJustBelowTheTop)
{
    const Ref<EnemyAI> enemy = addStill({0, 0, 8});
    // A wall up to 1.5 m, with the eye at 1.6 m: the middle at 1 m is hidden, 1.7 m is seen.
    const Ref<Object> wall = Object::create("Wall");
    // Centred at 0.75 m and 1.5 m tall, the wall stands from the ground up to 1.5 m.
    wall->setPosition({0, 0.75f, 5});
    wall->add<BoxCollider>()->setSize({4, 1.5f, 0.3f});
    runFrames();
    Vec3 aim{0};
    ASSERT_EQ(hook->HedefBul(aim), enemy);
    const Bounds bounds = enemy->get<Collider>()->bounds();
    // The aim point sits 0.3 m under the top of the collider, so a 2 m enemy is aimed at 1.7 m,
    // just above the line over the wall.
    EXPECT_NEAR(aim.y, bounds.max().y - 0.3f, 1e-4f);
}

TEST_F(Hook, TheCooldownRunsFromTheThrowAndPressesThatCannotThrowDoNothing)
{
    // The cooldown is the base time multiplied by the factor, but not less than 0.2 s: 5 * 0.2
    // gives 1, while 5 * 0.01 = 0.05 is raised to 0.2.
    EXPECT_FLOAT_EQ(ZincirKanca::BeklemeSuresi(5, 0.2f), 1);
    EXPECT_FLOAT_EQ(ZincirKanca::BeklemeSuresi(5, 0.01f), 0.2f);

    hook->beklemeCarpani = 0.2f;
    throwAndSettle();
    EXPECT_EQ(throws, 1);
    EXPECT_FALSE(hook->Hazir());
    EXPECT_GT(hook->BeklemeOrani(), 0);
    hook->Tetikle();
    EXPECT_EQ(throws, 1) << "cooling down";
    hook->BeklemeSifirla();
    EXPECT_EQ(hook->BeklemeOrani(), 0);
    EXPECT_TRUE(hook->Hazir());

    // The lock is taken off before the pause begins, so each of the two presses has one reason of
    // its own to be refused.
    hook->kilit = true;
    hook->Tetikle();
    hook->kilit = false;
    ZamanYonetici::Durdur("test", true);
    runFrames();
    hook->Tetikle();
    // The pause is released under the same key; left on, it would also stop the throw that
    // follows.
    ZamanYonetici::Durdur("test", false);
    runFrames();
    EXPECT_EQ(throws, 1) << "locked or paused";

    hook->Tetikle();
    // Pressed again at once, while the first hook is still out, so the count rises by one and not
    // by two.
    hook->Tetikle();
    EXPECT_EQ(throws, 2) << "busy";
    ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));
    // With the cooldown cleared, the player's death is what remains to refuse the press.
    hook->BeklemeSifirla();
    health->TakeDamage(10'000);
    hook->Tetikle();
    EXPECT_EQ(throws, 2) << "dead";
}

TEST_F(Hook, TheUnlockIsStoredAndALockedHookIgnoresPresses)
{
    ZincirKanca::Acik(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs::getInt(ZincirKanca::ANAHTAR, -1), 0);
    hook->Tetikle();
    EXPECT_EQ(throws, 0);
    ZincirKanca::Acik(true);
    EXPECT_EQ(prefs::getInt(ZincirKanca::ANAHTAR), 1);
    prefs::setInt(ZincirKanca::ANAHTAR, 2);
    EXPECT_FALSE(ZincirKanca::Acik()) << "only 1 unlocks";
}

TEST_F(Hook, AnEnemyOnALedgeIsLiftedOverItsEdgeAndOneBehindAPillarStopsShortOfIt)
{
    const Ref<Object> ledge = Object::create("Ledge");
    // The block is 2 m high and reaches from z 7 to z 11, so the enemy at 10.5 stands on top and
    // must cross 3.5 m of it before the drop.
    ledge->setPosition({0, 1, 9});
    ledge->add<BoxCollider>()->setSize({6, 2, 4});
    const Ref<EnemyAI> high = addStill({0, 2, 10.5f});
    runFrames();
    hook->Tetikle();
    // Waits for the end of the pull and not for the hook to be free, because the next check reads
    // the clock at that moment.
    ASSERT_TRUE(runUntil([&] { return !pulled.empty(); }, 3));
    EXPECT_THAT(high->position(), isNear({0, 0, 2.1f}, 0.05f));
    EXPECT_NEAR(clocks::now() - stuckAt, 0.07f + 0.48f, 0.04f) << "the bite, then 1.5 pulls";
    ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));

    high->object()->setPosition({40, 0, 40});
    destroyNow(ledge);
    hook->BeklemeSifirla();
    const Ref<Object> pillar = Object::create("Pillar");
    // Low enough that the enemy's top shows over it, high enough to stand in the pull's way.
    pillar->setPosition({0, 0.95f, 5});
    pillar->add<BoxCollider>()->setSize({0.6f, 0.9f, 0.6f});
    const Ref<EnemyAI> low = addStill({0, 0, 9});
    runFrames();
    throwAndSettle();
    // A pull that stops short is still reported as a pull.
    ASSERT_EQ(pulled.size(), 2u);
    // The pillar's far face is at 5 + 0.6 / 2 = 5.3, and the enemy halts on that side of it, at
    // about 5.85.
    EXPECT_NEAR(low->position().z, 5.3f + 0.3f + 0.25f, 0.1f);
}

TEST_F(Hook, ItsChainIsDrawnFromTheHandToTheHookOnlyWhileAThrowRuns)
{
    const Ref<ZincirCizici> chain = findFirst<ZincirCizici>();
    ASSERT_TRUE(chain && chain->Hazir());
    // Far too much health to be pulled, so the enemy stays at 10 m and the chain keeps its length
    // to span.
    addStill({0, 0, 10}, 500);
    runFrames();
    EXPECT_TRUE(chain->Halkalar().empty());
    hook->Tetikle();
    runFrames(3);
    EXPECT_FALSE(chain->Halkalar().empty());
    ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));
    runFrames();
    EXPECT_TRUE(chain->Halkalar().empty());
    // This search passes over inactive objects, so a hook end that is kept but switched off passes
    // as well.
    EXPECT_FALSE(findObject("ZincirKanca_Uc"));
}

TEST_F(Hook, AHookLostInFlightFreesTheAbilityAndTheNextPressMakesAnother)
{
    const Ref<EnemyAI> enemy = addStill({0, 0, 14});
    runFrames();
    hook->Tetikle();
    runFrames(2);
    ASSERT_TRUE(hook->Mesgul());
    // Destroyed from outside during the flight, so the hook must notice the loss by itself and
    // stop being busy.
    destroyNow(findObject("ZincirKanca_Uc", Search::IncludeInactive));
    runFrames(2);
    EXPECT_FALSE(hook->Mesgul());

    hook->BeklemeSifirla();
    throwAndSettle();
    EXPECT_EQ(throws, 2);
    // One entry from two throws: the lost hook never bit, and the second one did.
    ASSERT_EQ(stuck.size(), 1u);
    EXPECT_EQ(stuck.front(), enemy);
}

TEST_F(Hook, ItsButtonSweepsTheCooldownAndDimsWhileItCannotThrow)
{
    const Ref<UiRect> button = hook->ButonRect();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->object()->name, "ZincirButonu");
    const auto image = [&](std::string_view name) {
        return button->object()->findChild(name)->get<Image>();
    };
    // `glyph` and `rim` are opacities; `sweep` is the filled share of the cooldown, 1 right after
    // a throw and 0 when ready.
    const auto shows = [&](float glyph, float sweep, float rim) {
        EXPECT_FLOAT_EQ(image("Ikon")->color.a, glyph);
        EXPECT_NEAR(image("Dolgu")->fillAmount, sweep, 0.02f);
        EXPECT_FLOAT_EQ(image("Halka")->color.a, rim);
    };
    EXPECT_TRUE(button->object()->isActive());
    shows(1, 0, 0.9f);

    const float thrown = clocks::now();
    hook->Tetikle();
    runFrames();
    shows(0.55f, 1, 0.35f);
    ASSERT_TRUE(runUntil([&] { return !hook->Mesgul(); }, 3));
    // Waits only for what is left of 2.5 s since the throw, as the flight has used some of it.
    // Half the sweep then remains, which makes the full cooldown 5 s.
    runSeconds(2.5f - (clocks::now() - thrown));
    shows(0.55f, 0.5f, 0.35f);
    hook->BeklemeSifirla();
    runFrames();
    shows(1, 0, 0.9f);
    hook->kilit = true;
    runFrames();
    // Locked without a cooldown, the glyph is dimmer than when cooling down, 0.3 against 0.55, and
    // there is no sweep.
    shows(0.3f, 0, 0.35f);
    hook->kilit = false;

    hook->UIGoster(false);
    EXPECT_FALSE(button->object()->isActive());
    hook->UIGoster(true);
    EXPECT_TRUE(button->object()->isActive());
    const Ref<HealthSystem> life = player->get<HealthSystem>();
    life->TakeDamage(life->currentHealth + 50);
    runFrames();
    EXPECT_FALSE(button->object()->isActive()) << "hidden under the death screen";
    life->Dirilt(50);
    runFrames();
    EXPECT_TRUE(button->object()->isActive());
    ZincirKanca::Acik(false);
    runFrames();
    EXPECT_FALSE(button->object()->isActive()) << "locked away until it is unlocked";
}

TEST_F(Hook, ItsButtonPulsesWhileIntroducedAndKeepsItsRimInsideAWideFrame)
{
    const Ref<UiRect> button = hook->ButonRect();
    ASSERT_TRUE(button);
    hook->Tanit(0.5f);
    float largest = 1;
    // The scale rises and falls, so the largest value over many frames is kept instead of trusting
    // a single one.
    for (int frame = 0; frame < 20; ++frame) {
        runFrames();
        largest = std::max(largest, button->object()->localScale().x);
    }
    EXPECT_GT(largest, 1.1f);
    EXPECT_LE(largest, 1.14f + 1e-4f);
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(button->object()->localScale().x, 1);

    // As the HUD's style makes it: a framed bar with a label.
    button->setSize({150, 80});
    runFrames();
    const Ref<UiRect> rim = button->object()->findChild("Halka")->get<UiRect>();
    // In a frame 80 high the rim takes 64, leaving 8 above and below. Centred at -35 its left edge
    // is at -67, again 8 inside the frame's edge at -75.
    EXPECT_FLOAT_EQ(rim->size().x, 64);
    EXPECT_FLOAT_EQ(rim->anchoredPosition.x, -35);
    button->setSize({92, 92});
    runFrames();
    // A square frame is filled completely, with the rim back in the middle.
    EXPECT_FLOAT_EQ(rim->size().x, 92);
    EXPECT_FLOAT_EQ(rim->anchoredPosition.x, 0);
}

}  // namespace
