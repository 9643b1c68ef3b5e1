/*
 * Lets a player meet pickups, shop weapons and close kills, and checks what he gains and what
 * stays on the ground. The fixture gives him four weapons, of which the third and fourth can be
 * bought and the fourth alone fires Rift rounds. Purchases are recorded through Altin and matched
 * to weapons by name. Positions are chosen just inside or outside the distances at which something
 * is granted.
 */
#include "enemies/enemy_ai.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/resources.h"
#include "player/magaza_silah_pickup.h"
#include "player/pickup_system.h"
#include "player/push_forward_ekonomi.h"
#include "player/silah_pickup_denetci.h"
#include "player/weapon_system.h"
#include "player/yakin_iyilesme.h"
#include "shell/altin.h"
#include "support/bare_player.h"
#include "support/test_scene.h"

namespace {

class Supplies : public BarePlayer {
protected:
    void SetUp() override
    {
        BarePlayer::SetUp();
        guns = player->add<WeaponSystem>([](WeaponSystem& it) {
            // The first two are the loadout, so tests that need a locked weapon use indexes 2 and
            // 3.
            it.weapons = {{}, {}, {.weaponName = "Hush"}, {.weaponName = "Nail Driver"}};
            it.weapons[3].ammoType = AmmoType::Rift;
            it.weapons[3].sarjorKapasite = 4;
        });
        runFrames();
    }

    // Starts 2 above the floor and 1.2 to the side, near enough to be taken once it is of use.
    static Ref<PickupSystem> addPickup(PickupSystem::PickupType type)
    {
        const Ref<Object> object = addColliderAt<SphereCollider>({1.2f, 2, 0})->object();
        return object->add<PickupSystem>([=](PickupSystem& it) { it.type = type; });
    }

    static Ref<Object> addShopPickup(const std::string& weapon, Vec3 position)
    {
        const Ref<Object> object = addColliderAt<SphereCollider>(position)->object();
        // The name is set while the component is being added, because the pickup decides by it
        // whether to show itself.
        object->add<MagazaSilahPickup>([&](MagazaSilahPickup& it) { it.silahAdi = weapon; });
        return object;
    }

    Ref<WeaponSystem> guns;
};

TEST_F(Supplies, HealthAndAmmunitionWaitUntilTheyAreOfUse)
{
    const Ref<PickupSystem> medicine = addPickup(PickupSystem::PickupType::Health);
    const Ref<PickupSystem> rounds = addPickup(PickupSystem::PickupType::Ammo);
    rounds->ammoType = AmmoType::Rift;
    // Health is full and no unlocked weapon fires Rift, so both stay although the player is in
    // reach. Meanwhile they sink to 0.45 above the floor.
    runSeconds(0.5f);
    ASSERT_TRUE(medicine && rounds);
    EXPECT_NEAR(medicine->position().y, 0.45f, 1e-3f);

    health->TakeDamage(40);
    guns->UnlockWeapon(3);
    runSeconds(0.2f);
    EXPECT_FALSE(medicine || rounds);
    // Of the 40 points lost, the medicine returned 25.
    EXPECT_EQ(lost(health), 15);
}

TEST_F(Supplies, AShopWeaponLiesThereOnlyOnceBoughtAndComesWithAmmunition)
{
    // Not yet bought, so the pickup switches itself off. The same weapon placed after the purchase
    // stays until the player takes it.
    EXPECT_FALSE(addShopPickup("Nail Driver", {0, 1, 5})->isActive());
    Altin::SilahSatinAl("Nail Driver");
    const Ref<Object> pickup = addShopPickup("Nail Driver", {0, 1, 1});
    runFrames(3);
    EXPECT_FALSE(pickup->isActive());
    EXPECT_TRUE(guns->weapons[3].unlocked);
    EXPECT_GE(guns->GetAmmo(AmmoType::Rift), 32);
}

TEST_F(Supplies, TheAuditorLeavesOneReachablePickupForEachBoughtWeapon)
{
    // The floor is enlarged before the navigation surface is added, so that the spots at 10, 10
    // are walkable ground.
    floor->setLocalScale({60, 1, 60});
    Object::create("Navigation")->add<NavSurface>();
    Altin::SilahSatinAl("Hush");
    Altin::SilahSatinAl("Nail Driver");
    // Both hang 15 above the floor, out of reach. One is to be kept and brought down, the other
    // closed as its copy, while Nail Driver has no pickup and needs one made.
    const Ref<Object> stranded = addShopPickup("Hush", {10, 15, 10});
    const Ref<Object> duplicate = addShopPickup("Hush", {-10, 15, 10});
    resources::addTemplate("SilahSergi/Nail Driver",
                           [](Ref<Object> root) { Object::create("Model", root); });
    std::vector<std::string> said;
    // Other systems may log too, so only the auditor's lines are kept.
    const LogListener listener([&](LogLevel, std::string_view line) {
        if (line.starts_with("[PickupDenetci]"))
            said.emplace_back(line);
    });
    Object::create("Auditor")->add<SilahPickupDenetci>();
    runFrames(6);

    EXPECT_THAT(stranded->position(), isNear({10, 1, 10}, 0.5f));
    EXPECT_FALSE(duplicate->isActive());
    const Ref<Object> made = findObject("OtoPickup_NailDriver");
    ASSERT_TRUE(made);
    // The new pickup is placed about 5 from the origin, measured along the ground.
    EXPECT_NEAR(length(flat(made->position())), 5, 0.5f);
    EXPECT_FALSE(made->findInTree("SilahKutu")) << "it shows the gun bought, not a plain box";
    EXPECT_TRUE(made->findInTree("Model"));

    using testing::StartsWith;
    // The order is part of the check: copies are closed first, so only the one that remains is
    // moved, then missing pickups are made and the totals given. A fifth line would fail it.
    EXPECT_THAT(said, testing::ElementsAre(
                          StartsWith("[PickupDenetci] KOPYA KAPATILDI: Hush ("),
                          StartsWith("[PickupDenetci] ULASILAMAZ PICKUP TASINDI: Hush -> (10.00, "),
                          StartsWith("[PickupDenetci] EKSIK PICKUP URETILDI: Nail Driver @ ("),
                          "[PickupDenetci] ozet: uretilen=1 kopyaKapatilan=1 tasinan=1"));
}

TEST_F(Supplies, OnlyCloseKillsPayAndEachPaysOnce)
{
    // The limit lies between 6.9 and 7.1, so only the first enemy pays.
    const Ref<HealthSystem> near = addDummy({0, 0, 6.9f});
    const Ref<HealthSystem> far = addDummy({7.1f, 0, 0});
    for (const Ref<HealthSystem>& enemy : {near, far})
        enemy->object()->add<EnemyAI>([](EnemyAI& brain) { brain.setEnabled(false); });
    Object::create("Economy")->add<PushForwardEkonomi>();
    runSeconds(2);

    // Low health leaves room for the reward; at full health nothing could be seen.
    health->currentHealth = 10;
    const int rounds = guns->GetAmmo(AmmoType::Slug);
    near->SenaryoOlumu();
    far->SenaryoOlumu();
    // One kill pays 2 health and 4 rounds. A second payment, or one for the far enemy, would show
    // in both.
    EXPECT_EQ(health->currentHealth, 12);
    EXPECT_EQ(guns->GetAmmo(AmmoType::Slug), rounds + 4);
    PushForwardEkonomi::FinisherOdulVer(true);
    EXPECT_EQ(health->currentHealth, 62);
}

TEST_F(Supplies, PointBlankHitsHealFromABucketThatRefillsAndIsFullInEachScene)
{
    health->currentHealth = 10;
    // At 4.6 the hit is too far away to heal.
    YakinIyilesme::Vurus(player, {0, 1.2f, 4.6f}, 40);
    EXPECT_EQ(health->currentHealth, 10);
    // A hit of 40 heals 6, but the bucket holds 18, so the fourth hit adds nothing: 10 + 18 = 28.
    // In the next 0.2 s it regains 3.
    for (int i = 0; i < 4; ++i)
        YakinIyilesme::Vurus(player, {0, 1.2f, 4}, 40);
    EXPECT_EQ(health->currentHealth, 28);
    runSeconds(0.2f);
    YakinIyilesme::Vurus(player, {0, 1.2f, 4}, 40);
    EXPECT_EQ(health->currentHealth, 31);

    // Emptied just before a load, it is full again in the next scene, as in the launch's first.
    for (int i = 0; i < 3; ++i)
        YakinIyilesme::Vurus(player, {0, 1.2f, 4}, 40);
    // The player has to outlive the scene change, as the same health is read afterwards.
    player->makePersistent();
    addTestScene("NextRoom", [] {});
    scenes::load("NextRoom");
    runFrames();
    const int before = health->currentHealth;
    // The distance is taken from where he now stands. The single frame since the load could not
    // have refilled the 6 points, so they come from the reset.
    YakinIyilesme::Vurus(player, player->position() + Vec3(0, 1.2f, 4), 40);
    EXPECT_EQ(health->currentHealth, before + 6);
}

}  // namespace
