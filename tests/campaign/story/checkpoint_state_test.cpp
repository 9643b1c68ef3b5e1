#include "campaign/story/key_inventory.h"
#include "campaign/story/kontrol_noktasi_durumu.h"
#include "platform/scene/scenes.h"
#include "player/health_system.h"
#include "player/pickup_system.h"
#include "shell/kontrol_noktasi.h"
#include "shell/kontrol_noktasi_alani.h"
#include "shell/kontrol_noktasinda_basla.h"
#include "support/bare_player.h"
#include "support/test_scene.h"

namespace {

constexpr Vec3 checkpoint{0, 0.1f, 6};
constexpr Vec3 keyPlace{-8, 0.1f, 0};
constexpr DoorAndKeySystem::KeyType key = DoorAndKeySystem::KeyType::CobaltSeal;

/// A floor, the player at its middle, a checkpoint with a suit of armour lying in it, and aside a
/// key that no way passes.
void buildRoom()
{
    addFloor();
    const Ref<Object> player = addPlayerBody();
    player->add<HealthSystem>([](HealthSystem& it) { it.isPlayer = true; });
    player->add<KeyInventory>();
    player->add<KontrolNoktasindaBasla>();
    player->add<KontrolNoktasiDurumu>();

    addColliderAt<SphereCollider>(checkpoint + Vec3(0, 0.4f, 0))
        ->object()
        ->add<PickupSystem>([](PickupSystem& it) { it.type = PickupSystem::PickupType::Armor; });
    addColliderAt<SphereCollider>(keyPlace + Vec3(0, 0.4f, 0))
        ->object()
        ->add<PickupSystem>([](PickupSystem& it) {
            it.type = PickupSystem::PickupType::Key;
            it.keyType = key;
        });
    const Ref<BoxCollider> zone = addColliderAt<BoxCollider>(checkpoint + Vec3(0, 0.9f, 0));
    zone->setSize({4, 2, 4});
    zone->setTrigger(true);
    const Ref<Object> spawn = Object::create("Spawn");
    spawn->setPosition(checkpoint);
    zone->object()->add<KontrolNoktasiAlani>()->dogmaNoktasi = spawn;
}

/// The player takes the key, then steps at once onto the checkpoint and the armour that lies on
/// it, so that he takes both in one frame. Started again there, he has the key and the armour, and
/// neither lies there for him to take a second time.
TEST(CheckpointState, WhatWasTakenBeforeTheCheckpointIsHeldOnceAfterARestart)
{
    addTestScene("CheckpointRoom", buildRoom);
    scenes::load("CheckpointRoom");
    runFrames(3);
    findByTag("Player")->setPosition(keyPlace);
    runFrames(3);
    findByTag("Player")->setPosition(checkpoint);
    runFrames(3);
    ASSERT_TRUE(KontrolNoktasi::Al("CheckpointRoom"));
    ASSERT_TRUE(findByTag("Player")->get<KeyInventory>()->HasKey(key));
    ASSERT_EQ(findByTag("Player")->get<HealthSystem>()->currentArmor, 25);
    ASSERT_FALSE(findFirst<PickupSystem>());

    scenes::load("CheckpointRoom");
    runFrames(3);
    EXPECT_TRUE(findByTag("Player")->get<KeyInventory>()->HasKey(key));
    EXPECT_EQ(findByTag("Player")->get<HealthSystem>()->currentArmor, 25);
    EXPECT_FALSE(findFirst<PickupSystem>());
    KontrolNoktasi::Temizle();
}

/// A supply that an enemy drops where the player took the key, and that still lies there when he
/// reaches the checkpoint, is no reason to give him the key's pickup again after a restart.
TEST(CheckpointState, ADropLyingWhereATakenSupplyLayDoesNotBringItBack)
{
    addTestScene("CheckpointRoom", buildRoom);
    scenes::load("CheckpointRoom");
    runFrames(3);
    findByTag("Player")->setPosition(keyPlace);
    runFrames(3);
    findByTag("Player")->setPosition({4, 0.1f, 0});
    runFrames(1);
    addColliderAt<SphereCollider>(keyPlace + Vec3(0.2f, 0.4f, 0))
        ->object()
        ->add<PickupSystem>([](PickupSystem& it) { it.type = PickupSystem::PickupType::Health; });
    runFrames(3);
    findByTag("Player")->setPosition(checkpoint);
    runFrames(3);
    ASSERT_TRUE(KontrolNoktasi::Al("CheckpointRoom"));

    scenes::load("CheckpointRoom");
    runFrames(3);
    EXPECT_TRUE(findByTag("Player")->get<KeyInventory>()->HasKey(key));
    EXPECT_FALSE(findFirst<PickupSystem>()) << "a pickup lies there to be taken again";
    KontrolNoktasi::Temizle();
}

// Loading the same scene again keeps the checkpoint; any other scene forgets it.
TEST(CheckpointState, OnlyAnotherSceneForgetsTheCheckpoint)
{
    addTestScene("CheckpointRoom", buildRoom);
    addTestScene("Elsewhere", [] {});
    scenes::load("CheckpointRoom");
    runFrames(1);
    KontrolNoktasi::Kaydet("CheckpointRoom", checkpoint);
    scenes::load("CheckpointRoom");
    runFrames(1);
    EXPECT_EQ(KontrolNoktasi::Al("CheckpointRoom"), checkpoint);
    scenes::load("Elsewhere");
    runFrames(1);
    EXPECT_FALSE(KontrolNoktasi::Al("CheckpointRoom"));
}

}  // namespace
