/*
 * Checks the levels that a single gun gains during a run, and how they combine with items that
 * change its magazine. The first tests work on the weapon's data alone, writing base values and
 * reading back what the levels made of them. The last one loads the real scene, because there the
 * HUD has to follow.
 */
#include "endless/core/sonsuz_silah_seviye.h"

#include "endless/core/sonsuz_yukseltmeler.h"
#include "hud/ui_manager.h"
#include "support/driven_game.h"
#include "support/item_run.h"

using GunLevels = ItemRun;
using SonsuzSilahSeviye::SeviyeVer;
using SonsuzSilahSeviye::Stat;

TEST_F(GunLevels, GrowFromTheBaseValuesAndStopAtFive)
{
    // Clears earlier levels first, so that growth is measured from the values written below.
    SonsuzSilahSeviye::Sifirla();
    WeaponData& weapon = *gun->CurrentWeapon();
    weapon.damage = 10;
    weapon.sarjorKapasite = 6;
    weapon.sarjorda = 1;
    weapon.pellets = 8;

    // A magazine level also refills: one round of six becomes eight of eight. Two levels of the
    // item then widen it to 12.
    SeviyeVer(weapon, Stat::Sarjor);
    EXPECT_EQ(weapon.sarjorda, 8);
    give("genis_sarjor", 2);
    EXPECT_EQ(weapon.sarjorKapasite, 12);

    // Nine grants are tried but four count, because the magazine level already took one of the
    // five places. Damage grows by 2 a level, from 10 to 18.
    for (int i = 0; i < 9; ++i)
        SeviyeVer(weapon, Stat::Hasar);
    EXPECT_EQ(weapon.damage, 18);
    EXPECT_EQ(weapon.pellets, 11);
    EXPECT_EQ(weapon.sarjorKapasite, 12);
    const SonsuzSilahSeviye::Sayac& levels = SonsuzSilahSeviye::SayacAl(weapon.weaponName);
    EXPECT_EQ(levels.sarjor, 1);
    EXPECT_EQ(levels.hasar, 4);
    EXPECT_EQ(levels.Toplam(), 5);
}

TEST_F(GunLevels, AGunWithoutAMagazineIsOfferedNothingForOne)
{
    WeaponData& weapon = *gun->CurrentWeapon();
    weapon.sarjorKapasite = 0;
    // The draw is random, hence the repeats. The comparison relies on the enum's order: the stats
    // allowed here are those declared before the magazine.
    for (int i = 0; i < 50; ++i)
        EXPECT_LT(SonsuzSilahSeviye::RastgeleStat(weapon), Stat::Sarjor);
    for (const char* id : {"yagli_yatak", "genis_sarjor", "sonmermi", "sok_dalgasi"})
        EXPECT_FALSE(SonsuzEnvanter::Uygun(SonsuzEsyaVeri::Bul(id))) << id;
}

namespace {

/// The HUD counts what the magazine holds after a level refilled it, before the next shot.
class GunLevelsOnTheHud : public DrivenGame {
protected:
    void SetUp() override
    {
        driver();
        run("load SonsuzMod\ninvulnerable on\nautoplay 15");
        guns = findByTag("Player")->get<WeaponSystem>();
        ASSERT_TRUE(guns && guns->CurrentWeapon() && UIManager::Instance);
    }

    std::string shown() const { return UIManager::Instance->ammoText->plainText(); }
    std::string loaded() const { return std::to_string(guns->CurrentWeapon()->sarjorda); }

    Ref<WeaponSystem> guns;
};

TEST_F(GunLevelsOnTheHud, ALevelFromACardOrAnItemShowsTheRefilledMagazineAtOnce)
{
    const SonsuzYukseltmeler::Aday card{
        .silahIndex = guns->CurrentIndex(), .silahYukseltme = true, .silahStat = Stat::Sarjor};
    // No frame runs between this call and the comparison, so the HUD must be brought up to date by
    // the call itself. The item below takes another path and is held to the same.
    card.Uygula(guns);
    EXPECT_EQ(shown(), loaded()) << "a magazine card";

    SonsuzEnvanter::SeviyeVer(SonsuzEsyaVeri::Bul("genis_sarjor"));
    EXPECT_EQ(shown(), loaded()) << "an item that widens the magazine";
}

}  // namespace
