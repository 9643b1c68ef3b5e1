/*
 * Fires single projectiles at dummies, walls and the player and compares the health each has lost.
 * A shot from addShot does nothing until Init gives it damage, a direction and a side: true for
 * the player's, false for an enemy's. Projectile::Aktifler lists enemy shots in flight, and a shot
 * leaves it by hitting or by being parried over to the player's side. Fields such as speed and
 * explosionRadius are set before Init.
 */
#include "player/stil_sayaci.h"
#include "player/weapon_system.h"
#include "support/bare_player.h"

namespace {

using Projectiles = BarePlayer;

TEST_F(Projectiles, APiercingShotWeakensAndHitsEachEnemyOnce)
{
    std::vector<Ref<HealthSystem>> row;
    for (const float z : {4.0f, 6.0f, 8.0f, 10.0f})
        row.push_back(addDummy({0, 0, z}));
    const Ref<Projectile> shot = addShot({0, 1, -2});
    shot->sonsuzDelme = 2;
    shot->Init(100, axis::forward, true);
    runSeconds(1);
    // Damage is multiplied by 0.82 from body to body: 100, 82, then 67.24 dealt as 67. A
    // sonsuzDelme of 2 allows two bodies beyond the first, so the fourth loses nothing.
    EXPECT_THAT((std::array{lost(row[0]), lost(row[1]), lost(row[2]), lost(row[3])}),
                testing::ElementsAre(100, 82, 67, 0));
    EXPECT_EQ(lost(health), 0);
    EXPECT_FALSE(shot);
}

TEST_F(Projectiles, ABlastFallsOffToAFloorAndSparesItsOwnSide)
{
    const Ref<HealthSystem> near = addDummy({2, 0, 3});
    const Ref<HealthSystem> far = addDummy({-3.5f, 0, 3});
    const Ref<Projectile> shot = addShot({0, 2, 3});
    shot->explosionRadius = 4;
    shot->Init(39, axis::down, true);
    runSeconds(0.5f);
    EXPECT_EQ(lost(near), 20);
    // A straight fall-off would leave 39 * (1 - 3.5 / 4), about 5, at this distance; 12 is the
    // floor, near 0.3 of the full damage. The player stands 3 from the blast, inside its radius,
    // and still loses nothing.
    EXPECT_EQ(lost(far), 12);
    EXPECT_EQ(lost(health), 0);
}

TEST_F(Projectiles, AnEnemyShotPassesEnemiesAndHitsThePlayer)
{
    const Ref<HealthSystem> inTheWay = addDummy({0, 0, 4});
    addShot({0, 1, 8})->Init(15, axis::back, false);
    EXPECT_EQ(Projectile::Aktifler.size(), 1);
    runSeconds(1);
    EXPECT_EQ(lost(inTheWay), 0);
    EXPECT_EQ(lost(health), 15);
    EXPECT_TRUE(Projectile::Aktifler.empty());
}

TEST_F(Projectiles, AWallRightBehindAPassedBodyStillStopsTheShot)
{
    addDummy({0, 0, 4});
    addBlock({0, 1, 3.4f}, {4, 4, 0.1f});
    const Ref<Projectile> shot = addShot({0, 1, 5});
    // At 60 frames a second this covers 2 units a frame, so the body at 4 and the wall at 3.4 fall
    // within one step. Passing the body must not skip the rest of that step.
    shot->speed = 120;
    shot->Init(15, axis::back, false);
    runSeconds(0.5f);
    EXPECT_EQ(lost(health), 0);
}

TEST_F(Projectiles, AParriedShotFliesBackForThreeTimesItsDamageAndPaysAsAParry)
{
    player->add<WeaponSystem>([](WeaponSystem& guns) { guns.weapons.resize(2); });
    StilSayaci::Sifirla();
    StilSayaci::Hazirla();
    runSeconds(1.5f);
    const Ref<HealthSystem> shooter = addDummy({0, 0, 10}, 30);
    const Ref<Projectile> shot = addShot({0, 1, 2});
    shot->Init(10, axis::back, false);
    // Three times 10 is just the shooter's 30 health, so one returned hit has to kill.
    shot->Savustur(axis::forward, 3, 1.8f);
    EXPECT_TRUE(Projectile::Aktifler.empty());
    EXPECT_FALSE(shot->DusmanMermisi());

    const float points = StilSayaci::Puan();
    ASSERT_TRUE(runUntil([&] { return shooter->IsDead(); }, 0.5f));
    // 32.5 for the kill of 30 health, and 30 more for a parry's.
    EXPECT_NEAR(StilSayaci::Puan() - points, 62.5f, 0.5f);
    EXPECT_EQ(lost(health), 0);
}

TEST_F(Projectiles, AShotThatIsNotArmedNeverHits)
{
    const Ref<Projectile> shot = addShot({0, 1, 0});
    shot->object()->add<SphereCollider>()->setTrigger(true);
    runSeconds(0.5f);
    EXPECT_EQ(lost(health), 0);
    EXPECT_TRUE(shot);

    shot->object()->setPosition({0, 1, 3});
    shot->Init(15, axis::back, false);
    runSeconds(0.5f);
    EXPECT_EQ(lost(health), 15);
}

}  // namespace
