/*
 * Puts items, rings and gun levels through real hits and checks the exact health lost or the
 * resulting weapon figures. The tests grant levels through static calls, place enemies whose
 * brains are switched off, then strike through the shared hit function or hurt the player so that
 * the effects fire. Levels must be granted before the hits that should feel them.
 */
#include "endless/core/sonsuz_envanter.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_silah_seviye.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/core/sonsuz_yuzuk.h"
#include "endless/screens/sonsuz_lanet_ui.h"
#include "enemies/enemy_ai.h"
#include "support/bare_run.h"

namespace {

class Inventory : public BareRun {
protected:
    static void give(std::string_view id, int levels)
    {
        for (int i = 0; i < levels; ++i)
            SonsuzEnvanter::SeviyeVer(SonsuzEsyaVeri::Bul(id));
    }

    Ref<HealthSystem> addEnemy(Vec3 feet, int hitPoints)
    {
        const Ref<HealthSystem> enemy = addDummy(feet, hitPoints);
        // The brain is switched off as it is added, so the enemy stays at the distance the checks
        // rely on.
        enemy->object()->add<EnemyAI>([](EnemyAI& brain) { brain.setEnabled(false); });
        return enemy;
    }

    static void shoot(Ref<HealthSystem> enemy, int damage)
    {
        SonsuzIstatistik::Vur(SonsuzIstatistik::ElSilahi, "GUN", enemy, damage);
    }
};

}  // namespace

TEST_F(Inventory, KnucklesAndGiantSlayerRaiseOnlyTheHitsThatTheyName)
{
    give("pirinc_musta", 2);
    give("dev_avcisi", 2);
    const auto near = addEnemy({0, 0, -6}, 1000);
    const auto far = addEnemy({0, 0, -8}, 1000);
    const auto elite = addEnemy({0, 0, -20}, 1000);
    SonsuzEnvanter::GucluKaydet(elite);
    for (const auto& enemy : {near, far, elite})
        shoot(enemy, 100);
    // Two knuckle levels add 25 each within 6 m, giving 150; at 8 m the hit stays at 100. The
    // registered elite is out of that reach and gains 15 a level from the other item, giving 130.
    EXPECT_EQ(lost(near), 150);
    EXPECT_EQ(lost(far), 100);
    EXPECT_EQ(lost(elite), 130);
}

TEST_F(Inventory, AStrikeReachesAllItsTargetsThoughItsKillsExplode)
{
    give("kor_patlama", 4);
    SonsuzYuzuk::SeviyeVer(SonsuzYuzuk::Bul("diken_yuzugu"));
    std::vector<Ref<HealthSystem>> ring;
    for (int i = 0; i < 10; ++i)
        ring.push_back(addEnemy(onCircle(tau * static_cast<float>(i) / 10, 4), 90));
    const auto bystander = addEnemy({0, 0, -12}, 90);

    // One point of damage sets off the ring's strike. Deaths may explode while it is still working
    // through its targets, and the rest must be hit all the same.
    health->TakeDamage(1);
    EXPECT_TRUE(std::ranges::all_of(ring, [](const auto& enemy) { return enemy->IsDead(); }));
    EXPECT_EQ(lost(bystander), 0);
}

TEST_F(Inventory, TheDecreeCancelsOneDeathAndThenRests)
{
    give("olumsuz_ferman", 1);
    health->TakeDamage(1000);
    EXPECT_EQ(health->currentHealth, 1);
    runSeconds(3);
    EXPECT_FALSE(SonsuzEnvanter::OlumuAtlat());
}

TEST_F(Inventory, TheCursedRingReallyCostsHealthAndANarrowMindARingSlot)
{
    SonsuzLanetUI::StatSlotKisintisi = 1;
    for (const char* id : {"lanetli_yuzuk", "kiyamet", "xp_yuzugu", "dev_yuzugu"})
        SonsuzYuzuk::SeviyeVer(SonsuzYuzuk::Bul(id));
    // One slot is cut, so the fourth ring finds no room.
    EXPECT_EQ(SonsuzYuzuk::DoluSlot(), 3);
    health->TakeDamage(10);
    EXPECT_EQ(lost(health), 12);
}

TEST_F(Inventory, GunLevelsStartFromTheBaseEveryTime)
{
    WeaponData& pistol = *gun->CurrentWeapon();
    // A copy, since pistol refers to the live weapon that the levels change.
    const WeaponData base = pistol;
    give("genis_sarjor", 2);
    for (int i = 0; i < 6; ++i)
        SonsuzSilahSeviye::SeviyeVer(pistol, SonsuzSilahSeviye::Stat::Hasar);
    EXPECT_EQ(pistol.damage, 2 * base.damage) << "the sixth level is refused";
    EXPECT_EQ(pistol.sarjorKapasite, base.sarjorKapasite + 4);
}

TEST_F(Inventory, EveryDescriptionFillsItsPlaceholders)
{
    for (const auto& item : SonsuzEsyaVeri::Tumu())
        EXPECT_EQ(item.aciklama(2).find('{'), std::string::npos) << item.id;
    for (const auto& ring : SonsuzYuzuk::Tumu())
        EXPECT_EQ(ring.aciklama(2).find('{'), std::string::npos) << ring.id;
}
