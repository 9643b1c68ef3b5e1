/*
 * Exercises an enemy's senses, attacks, stagger, pooling and steering by placing enemies round a
 * player at the origin, running simulated time and checking positions, damage and registries. The
 * fixture adds two presets to the arena, a rooted shooter and a leaper, set up through the
 * callback that addEnemy takes. Tests that use the navigation mesh bake it once the scenery stands
 * and before the enemy is added; the steering tests bake none. The last test needs no scene and
 * feeds clock readings straight to the fire budget.
 */
#include "enemies/fire_budget.h"
#include "platform/audio/audio_source.h"
#include "support/arena.h"

namespace {

class Brain : public Arena {
protected:
    static Ref<EnemyAI> addShooter(Vec3 feet)
    {
        return addEnemy(feet, [](Object&, EnemyAI& ai) {
            ai.attackStyle = EnemyAI::AttackStyle::Ranged;
            ai.attackRange = 14;
            // Keeps the shooter where it was put, so the line and length of its shot are known. A
            // test that wants it to walk clears the flag after adding it.
            ai.hareketKilidi = true;
            ai.projectilePrefab = Object::createTemplate("Shot");
            ai.projectilePrefab->add<Projectile>();
        });
    }

    static Ref<EnemyAI> addLeaper(Vec3 feet)
    {
        return addEnemy(feet, [](Object&, EnemyAI& ai) {
            ai.attackStyle = EnemyAI::AttackStyle::Leap;
            // The leaper tests place it at 5.5, just inside this range, so it can leap without
            // walking up first.
            ai.attackRange = 6;
        });
    }

    static bool leaps(Ref<EnemyAI> enemy)
    {
        return enemy->CurrentState() == EnemyAI::State::Leaping;
    }
};

TEST_F(Brain, HearsThroughWallsButSeesOnlyInTheOpen)
{
    // The wall covers x from -2 to 2, between the player and both close and hidden. Only distance
    // separates those two, while far has a clear line and is simply out of range.
    addBlock({0, 2, 1.5f}, {4, 4, 0.2f});
    const auto close = addEnemy({0, 0, 2.9f});
    const auto hidden = addEnemy({0, 0, 10});
    const auto open = addEnemy({0, 0, -10});
    const auto far = addEnemy({17, 0, 0});
    runFrames(2);
    EXPECT_TRUE(close->IsAggro());
    EXPECT_FALSE(hidden->IsAggro());
    EXPECT_TRUE(open->IsAggro());
    EXPECT_FALSE(far->IsAggro());
}

TEST_F(Brain, ACrowdGrowlsOneAtATime)
{
    std::vector<Ref<EnemyAI>> crowd;
    for (int i = 0; i < 20; ++i)
        crowd.push_back(addEnemy({float(i) - 10, 0, 40}));
    runFrames(1);
    std::vector<Ref<AudioSource>> throats;
    for (const Ref<EnemyAI>& enemy : crowd)
        throats.push_back(enemy->get<AudioSource>());
    // Starts all false, so a source already playing at the first sample counts as a start. After
    // that only a change from silent to playing counts.
    std::vector<bool> sounding(throats.size());
    std::vector<float> starts;
    for (float t = 0; t < 12; t += testFrameLength) {
        runFrames(1);
        for (std::size_t i = 0; i < throats.size(); ++i) {
            const bool now = throats[i]->isPlaying();
            if (now && !sounding[i])
                starts.push_back(clocks::now());
            sounding[i] = now;
        }
    }
    // With too few starts the gap check below would prove nothing. Gaps of 0.3 s leave room for
    // about 40 in 12 s.
    ASSERT_GT(starts.size(), 10u);
    std::ranges::sort(starts);
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], 0.3f - 1e-4f) << i;
}

TEST_F(Brain, ChasesRoundAWallUntilItCanAttack)
{
    addBlock({0, 2, 5}, {8, 4, 1});
    bakeMesh();
    const auto enemy =
        addEnemy({0, 0, 10}, [](Object&, EnemyAI& ai) { ai.hasarAnimasyonla = true; });
    bool attacked = false;
    float widest = 0;
    enemy->OnSaldiriAni.subscribe(enemy, [&] { attacked = true; });
    enemy->ZorlaAggro();
    EXPECT_TRUE(runUntil([&] {
        widest = std::max(widest, std::abs(enemy->position().x));
        return attacked;
    }));
    // The wall ends at x = 4, so a larger offset shows the enemy went round its end and not
    // through it.
    EXPECT_GT(widest, 4);
    EXPECT_EQ(lost(health), 0);
}

TEST_F(Brain, StrikesAndTouchesOnSeparateCooldowns)
{
    addEnemy({0, 0, 1.4f}, [](Object&, EnemyAI& ai) { ai.touchDamage = 5; });
    runSeconds(1.1f);
    // One strike of 8 and two touches of 5 make 18. The strike's cooldown of 1.2 s outlasts the
    // 1.1 s run, so a second strike cannot fall within it.
    EXPECT_EQ(lost(health), 8 + 2 * 5);
}

TEST_F(Brain, RegistrySurvivesRemovalFromTheMiddle)
{
    const std::array all{addEnemy({30, 0, 0}), addEnemy({33, 0, 0}), addEnemy({36, 0, 0})};
    all[0]->setEnabled(false);
    // The order matters here: the last entry has moved into the gap left by the first, so removal
    // does not keep the order of registration.
    EXPECT_THAT(EnemyAI::Aktifler, testing::ElementsAre(all[2], all[1]));
    destroyNow(all[2]->object());
    EXPECT_THAT(EnemyAI::Aktifler, testing::ElementsAre(all[1]));
}

TEST_F(Brain, OnlyAColliderOnALivingBrainsOwnObjectIsKnownAsItsBody)
{
    const auto enemy = addEnemy({30, 0, 0});
    const auto other = addEnemy({33, 0, 0});
    const Ref<Collider> body = enemy->get<Collider>();
    const Ref<Collider> later = enemy->object()->add<SphereCollider>();
    const Ref<Collider> wall = addBlock({0, 2, 1.5f}, {4, 4, 0.2f});
    EXPECT_TRUE(EnemyAI::BeyinGovdesi(body));
    EXPECT_TRUE(EnemyAI::BeyinGovdesi(other->get<Collider>()));
    // Not known, though a brain bears it: asked for by the walk up the tree, as before.
    EXPECT_FALSE(EnemyAI::BeyinGovdesi(later));
    EXPECT_FALSE(EnemyAI::BeyinGovdesi(wall));

    // Destroys the brain alone. Its object and collider live on, so the collider must be forgotten
    // although it still exists.
    destroyNow(enemy);
    EXPECT_FALSE(body->object()->getInParents<EnemyAI>());
    EXPECT_FALSE(EnemyAI::BeyinGovdesi(body));
    EXPECT_TRUE(EnemyAI::BeyinGovdesi(other->get<Collider>()));
}

TEST_F(Brain, WindsUpLongerOutOfViewAndSlowsItsShot)
{
    addShooter({0, 0, 12});
    addShooter({0, 0, -12});
    runSeconds(0.7f);
    ASSERT_EQ(countOf(Projectile::Aktifler), 1);
    EXPECT_GT(Projectile::Aktifler[0]->position().z, 0);
    // 22 * 0.65 is 14.3 m/s, so a shot from 12 m needs about 0.8 s to arrive. The first is
    // therefore still in flight when the second is counted at 1 s.
    EXPECT_FLOAT_EQ(Projectile::Aktifler[0]->speed, 22 * 0.65f);
    runSeconds(0.3f);
    EXPECT_EQ(countOf(Projectile::Aktifler), 2);
}

TEST_F(Brain, AStunAWallOrThePoolSpoilsAShotAndHidesItsMarker)
{
    const std::array all{addShooter({0, 0, 12}), addShooter({12, 0, 0}), addShooter({-12, 0, 0})};
    runSeconds(0.3f);
    ASSERT_TRUE(all[0]->object()->findChild("TelegrafKure")->isActive());
    // Each shooter is spoiled in its own way during the wind-up: a stun that outlasts the test, a
    // wall at x = 6 across the line of fire, and an object switched off.
    all[0]->Sersemlet(2);
    addBlock({6, 2, 0}, {1, 4, 4});
    all[2]->object()->setActive(false);
    runSeconds(0.8f);
    EXPECT_TRUE(Projectile::Aktifler.empty());
    // Asks for the marker's own switch, because the third shooter's object is off and would make
    // its marker count as inactive whatever its state.
    for (const auto& shooter : all)
        EXPECT_FALSE(shooter->object()->findChild("TelegrafKure")->isActiveSelf());
}

TEST_F(Brain, AShooterThatIsTooCloseStepsAsideAndBack)
{
    bakeMesh();
    const auto enemy = addShooter({0, 0, 5});
    enemy->hareketKilidi = false;
    enemy->menzilliTaktikHareket = true;
    enemy->menzilliKonumAraligi = 5;
    enemy->menzilliHazirlik = 9;
    runSeconds(3);
    // The sidestep may go either way, hence the absolute value. From z = 5 the enemy ends about
    // 8.5 m from the player.
    EXPECT_NEAR(std::abs(enemy->position().x), 3.5f, 0.4f);
    EXPECT_NEAR(enemy->position().z, 7.8f, 0.4f);
}

TEST_F(Brain, ALeapHitsOnce)
{
    bakeMesh();
    const auto enemy = addLeaper({0, 0, 5.5f});
    ASSERT_TRUE(runUntil([&] { return leaps(enemy); }, 0.6f));
    // At most 1.15 s have passed by the end of this run, less than the attack cooldown of 1.2 s,
    // so the 8 lost can only come from the one leap.
    runSeconds(0.55f);
    EXPECT_FALSE(leaps(enemy));
    EXPECT_EQ(lost(health), 8);
}

TEST_F(Brain, AStunEndsALeapAndIsNeverShortened)
{
    bakeMesh();
    const auto enemy = addLeaper({0, 0, 5.5f});
    ASSERT_TRUE(runUntil([&] { return leaps(enemy); }, 0.6f));
    enemy->Sersemlet(3);
    // If the shorter stun replaced the longer one, the ring would be gone after 1 s; it must still
    // be there at 2.9 s and gone at 3.1 s. A count of one also shows that the second call added no
    // second ring.
    enemy->Sersemlet(1);
    EXPECT_FALSE(leaps(enemy));
    runSeconds(2.9f);
    EXPECT_GT(enemy->position().z, 4);
    EXPECT_EQ(countNamed(enemy, "SersemHalka"), 1);
    runSeconds(0.2f);
    EXPECT_EQ(countNamed(enemy, "SersemHalka"), 0);
}

TEST_F(Brain, APulledEnemyLandsOnTheMesh)
{
    bakeMesh();
    const auto enemy = addEnemy({0, 0, 25});
    ASSERT_TRUE(enemy->CekmeBasla());
    // Leaves the enemy 2 m above the mesh, so that CekmeBitti has to bring it down to y = 0.
    enemy->object()->setPosition({20, 2, 0});
    runFrames(5);
    EXPECT_TRUE(enemy->Sersem());
    enemy->CekmeBitti();
    EXPECT_THAT(enemy->position(), isNear({20, 0, 0}, 0.3f));
}

TEST_F(Brain, StaggersOnceAtAQuarterOfItsHealth)
{
    const auto enemy = addEnemy({0, 0, 30});
    healthOf(enemy)->currentHealth = 26;
    // Health is written directly and no damage event is raised, so the enemy has to notice the
    // threshold by itself in the frames that follow.
    runFrames();
    EXPECT_FALSE(enemy->IsStaggered());
    healthOf(enemy)->currentHealth = 25;
    runFrames();
    EXPECT_TRUE(enemy->IsStaggered());
    EXPECT_TRUE(glows(enemy));
    // The glow must belong to this enemy alone; on the shared standard material it would light up
    // everything else that uses it.
    EXPECT_FALSE(Material::standard()->emissive);
    runSeconds(4.1f);
    EXPECT_FALSE(enemy->IsStaggered());
    EXPECT_FALSE(glows(enemy));
}

TEST_F(Brain, ASecondStaggerOnlyRestartsTheWindow)
{
    const auto enemy = addEnemy({0, 0, 30});
    enemy->EnterStagger();
    runSeconds(3);
    enemy->EnterStagger();
    // Six seconds after the first stagger its window of about 4 s would be over, so only a
    // restarted window keeps the enemy staggered.
    runSeconds(3);
    EXPECT_TRUE(enemy->IsStaggered());
    runSeconds(1.1f);
    for (const char* signal : {"StaggerLight", "StaggerHalka", "StaggerOk"})
        EXPECT_EQ(countNamed(enemy, signal), 0) << signal;
    EXPECT_THAT(enemy->object()->up(), isNear(axis::up));
}

TEST_F(Brain, ThePoolUndoesEnrageAndStagger)
{
    const auto enemy = addEnemy({0, 0, 30}, [](Object&, EnemyAI& ai) { ai.enableEnrage = true; });
    runFrames();
    healthOf(enemy)->currentHealth = 10;
    healthOf(enemy)->OnDamaged.raise();
    // The second event must not enrage it again: the speed is 3.5 * 1.5 = 5.25, not 7.875.
    healthOf(enemy)->OnDamaged.raise();
    EXPECT_FLOAT_EQ(enemy->HedefHiz(), 3.5f * 1.5f);
    runSeconds(4.1f);

    enemy->object()->setActive(false);
    enemy->HavuzSifirla();
    enemy->object()->setActive(true);
    EXPECT_FLOAT_EQ(enemy->HedefHiz(), 3.5f);
    EXPECT_FLOAT_EQ(enemy->attackCooldown, 1.2f);
    EXPECT_FALSE(enemy->IsAggro());
    runFrames();
    // The test leaves health at 10, so a new stagger shows that the reset also cleared the memory
    // of the first one.
    EXPECT_TRUE(enemy->IsStaggered());
}

TEST_F(Brain, AFinisherKillsThroughInvulnerability)
{
    const auto enemy = addEnemy({0, 0, 30});
    healthOf(enemy)->invulnerable = true;
    enemy->ExecuteFinisher();
    EXPECT_TRUE(healthOf(enemy)->IsDead());
}

TEST_F(Brain, SteeringGivesWayToTheSceneryOfEveryArena)
{
    for (const std::string name : {"SE_Sutun", "SC_Kaya", "SV_Kaya", "Kaya"}) {
        const Ref<Object> rock = addBlock({0.8f, 1, 8}, {1, 2, 1})->object();
        rock->name = name;
        const auto enemy = addEnemy({0, 0, 10});
        runSeconds(1);
        // The rock covers x from 0.3 to 1.3, beside the straight path at x = 0. The three prefixed
        // names must push the enemy to the left; plain "Kaya" must not.
        EXPECT_EQ(enemy->position().x < -0.3f, name != "Kaya") << name;
        destroyNow(rock);
        destroyNow(enemy->object());
    }
}

TEST_F(Brain, SteeringStopsAsShortOfAPlayerInTheAirAsOfOneOnTheGround)
{
    for (const float height : {0.0f, 2.5f}) {
        player->setPosition({0, height, 0});
        const auto enemy = addEnemy({0, 0, 10});
        runSeconds(4);
        // The stopping distance has to be measured flat. With the height counted, a player 2.5 m
        // up would never be within 1.45 and the enemy would walk on beneath him.
        EXPECT_NEAR(enemy->position().z, 1.45f, 0.1f) << height;
        destroyNow(enemy->object());
    }
}

TEST_F(Brain, SteeringFollowsTheGroundAndStopsShortOfThePlayer)
{
    // Ground that rises 0.2 per metre of z: the enemy starts on it at y = 2 and should stop at
    // about y = 0.29.
    EnemyAI::SonsuzZemin = [](float, float z) { return z * 0.2f; };
    const auto enemy =
        addEnemy({0, 2, 10}, [](Object&, EnemyAI& ai) { ai.hasarAnimasyonla = true; });
    runSeconds(4);
    EXPECT_NEAR(enemy->position().z, 1.45f, 0.1f);
    EXPECT_NEAR(enemy->position().y, enemy->position().z * 0.2f, 0.02f);
}

TEST_F(Brain, ADasherStandsStillAndThenLunges)
{
    const auto enemy = addEnemy({0, 0, 24});
    enemy->sonsuzRol = EnemyAI::SonsuzRol::Atilgan;
    enemy->ZorlaAggro();
    runSeconds(3.05f);
    const Vec3 crouch = enemy->position();
    runSeconds(0.25f);
    EXPECT_THAT(enemy->position(), isNear(crouch));
    runSeconds(0.55f);
    // A lunge of 0.45 s at 3.2 times the walking speed of 3.5 covers 5.04 m.
    EXPECT_NEAR(distance(enemy->position(), crouch), 0.45f * 3.2f * 3.5f, 0.4f);
}

TEST(FireBudget, GrantsASecondsWorthAtOnceAndGrowsLateInARun)
{
    FireBudget budget;
    int granted = 0;
    for (int i = 0; i < 10; ++i)
        granted += budget.request(3, 100) ? 1 : 0;
    EXPECT_EQ(granted, 3);
    // At 3 a second, 0.3 s earns 0.9 of a shot, which is refused. The fraction must be kept, since
    // 0.1 s more brings it to 1.2 and the next request passes.
    EXPECT_FALSE(budget.request(3, 100.3f));
    EXPECT_TRUE(budget.request(3, 100.4f));
    // A clock that starts again gives a full bucket, not a debt.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(budget.request(3, 2)) << i;
    EXPECT_FALSE(budget.request(3, 2));

    // The time is in seconds: the base rate holds at 5 minutes, has doubled by 21 and tripled by
    // 45.
    EXPECT_FLOAT_EQ(hordeFireRate(3, 5 * 60), 3);
    EXPECT_FLOAT_EQ(hordeFireRate(3, 21 * 60), 6);
    EXPECT_FLOAT_EQ(hordeFireRate(3, 45 * 60), 9);
}

}  // namespace
