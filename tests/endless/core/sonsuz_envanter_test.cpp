/*
 * Checks the items one by one: stat gains, caps, triggered strikes, timed boosts, chances, poison,
 * rescues, purse effects, gun hits and elite timing. A typical test drops everything, grants
 * levels, fires the event the item listens to and compares damage, health or a stat with an exact
 * figure. Tables of cases cover items that share a pattern, and each row has to start from a clean
 * inventory. The inventory, purse and poison table are shared static state that also works on
 * elapsed time, so many checks depend on the frames or seconds run between trigger and comparison.
 * Two derived fixtures add a hand gun fired by the test and a director that brings elites.
 */
#include "endless/core/sonsuz_envanter.h"

#include "endless/autoweapons/buz_donma_etkisi.h"
#include "endless/core/item_effects.h"
#include "endless/enemies/sonsuz_elit.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/loot/sonsuz_kese.h"
#include "endless/loot/sonsuz_nadirlik_veri.h"
#include "player/silah_hasari.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "support/harmless_walker.h"
#include "support/item_run.h"

using Items = ItemRun;
using SonsuzStat::Kanal;

namespace {

void repeat(int times, auto action)
{
    for (int i = 0; i < times; ++i)
        action();
}

// Estimates a probability from 4000 trials. At a true chance of 0.375 the standard error is about
// 0.008, so the callers' tolerances are around five standard errors or wider and chance failures
// are rare.
float shareOf(auto trial)
{
    constexpr int trials = 4000;
    int successes = 0;
    repeat(trials, [&] { successes += trial() ? 1 : 0; });
    return static_cast<float>(successes) / trials;
}

}  // namespace

TEST_F(Items, EachLevelAddsToItsStat)
{
    constexpr struct {
        const char* id;
        Kanal channel;
        float perLevel;
    } cases[] = {
        {"kesin_uc", Kanal::Hasar, 0.11f},
        {"hizli_tetik", Kanal::AtisHizi, 0.095f},
        {"yagli_yatak", Kanal::DoldurmaHizi, 0.14f},
        {"genis_sarjor", Kanal::SarjorEk, 2},
        {"keskin_goz", Kanal::KritikSans, 0.12f},
        {"agir_kalibre", Kanal::KritikHasar, 0.35f},
        {"sicak_kan", Kanal::Rejen, 2},
        {"kacamak", Kanal::Kacinma, 0.06f},
        {"hafif_bot", Kanal::HareketHizi, 0.075f},
        {"genis_pence", Kanal::Miknatis, 0.18f},
        {"demir_yumruk", Kanal::Itme, 5},
        {"ugur_tilsimi", Kanal::Sans, 0.15f},
        {"kara_leke", Kanal::Alan, 0.2f},
        {"kukurt_iksiri", Kanal::Hasar, 0.2f},
    };
    for (const auto& [id, channel, perLevel] : cases) {
        dropEverything();
        // Read after the inventory is emptied, so the difference holds this item's share alone,
        // whatever the stat's base value is.
        const float before = SonsuzStat::Al(channel);
        give(id, 2);
        EXPECT_NEAR(SonsuzStat::Al(channel) - before, 2 * perLevel, 1e-4) << id;
    }
}

TEST_F(Items, HealthItemsMoveTheMaximumAndStopAtTheirCap)
{
    health->maxHealth = health->currentHealth = 100;
    give("kukurt_iksiri");
    EXPECT_EQ(health->currentHealth, 95);
    health->currentHealth = 40;
    // Nine levels are asked for and five count, at 22 health each. The gains raise current health
    // along with the maximum: 40 + 110 + 50 = 200 of 255.
    give("et_yigini", 9);
    give("kan_kristali");
    EXPECT_EQ(health->maxHealth, 95 + 5 * 22 + 50);
    EXPECT_EQ(health->currentHealth, 40 + 5 * 22 + 50);
    EXPECT_FALSE(SonsuzEnvanter::Uygun(SonsuzEsyaVeri::Bul("et_yigini")));

    give("iblis_kani");
    // The maximum rises by 100 over these 210 kills and stops there.
    kill(210);
    EXPECT_EQ(health->maxHealth, 255 + 100);
}

TEST_F(Items, BonusesApplyOnlyToTheirKindOfTarget)
{
    give("dev_avcisi", 2);
    give("pirinc_musta");
    const Ref<HealthSystem> elite = addEnemy({0, 0, 20});
    SonsuzEnvanter::GucluKaydet(elite);
    EXPECT_EQ(hit(elite), 130);
    // The knuckles' reach ends between 5.9 and 6.1 m. The two enemies stand on opposite sides of
    // the player, and the elite at 20 m gets nothing from this item.
    EXPECT_EQ(hit(addEnemy({5.9f, 0, 0})), 125);
    EXPECT_EQ(hit(addEnemy({-6.1f, 0, 0})), 100);

    give("celik_cekirdek", 2);
    // The core's bonus depends on the target's remaining health. The first hit meets a full 240
    // and deals 120; the second finds 120 left, exactly half, and falls back to 100.
    const Ref<HealthSystem> fading = addEnemy({20, 0, 0}, 240);
    EXPECT_EQ(hit(fading), 120);
    EXPECT_EQ(hit(fading), 100);
}

TEST_F(Items, StrikesHitWithinTheirRadiusAndNoFurther)
{
    // Each row names the event that fires the strike. The last row has no event to call: it fires
    // by itself as frames pass. The short circuit gets two hits, and the chain strike a headshot
    // kill.
    constexpr struct {
        const char* id;
        int levels;
        void (*trigger)();
        float radius;
        int damage;
    } cases[] = {
        {"sok_dalgasi", 2, SonsuzTetik::DoldurmaBitti, 6.5f, 74},
        {"diken_yuzugu", 2, [] { hurtPlayer(1); }, 4.5f, 160},
        {"kisa_devre", 1, [] { repeat(2, [] { hurtPlayer(1); }); }, 11, 70},
        {"zincir_vurus", 2, [] { kill(1, {0, 0, 0}, true); }, 11, 45},
        {"zaman_yirtigi", 1, [] { runFrames(30); }, 9, 120},
    };
    for (const auto& [id, levels, trigger, radius, damage] : cases) {
        dropEverything();
        // One enemy stands half a metre inside the radius and the other a metre beyond it, on
        // opposite sides of the player. Both exist before the item is given, so that an item
        // working on time finds them there.
        const Ref<HealthSystem> inside = addEnemy({radius - 0.5f, 0, 0});
        const Ref<HealthSystem> outside = addEnemy({-radius - 1, 0, 0});
        runFrames();
        give(id, levels);
        trigger();
        EXPECT_EQ(lost(inside), damage) << id;
        EXPECT_EQ(lost(outside), 0) << id;
        // Removed at once, so that the next row's strike meets just its own two enemies.
        destroyNow(inside->object());
        destroyNow(outside->object());
    }
}

TEST_F(Items, ShrapnelBurstsOnEveryEighthShot)
{
    give("sarapnel");
    const Ref<HealthSystem> target = addEnemy({0, 0, 10});
    repeat(7, SonsuzTetik::MermiAtildi);
    EXPECT_EQ(lost(target), 0);
    // Seven shots plus nine make sixteen, so the bursts come on the eighth and the sixteenth, 34
    // each. The count therefore runs on between bursts.
    repeat(9, SonsuzTetik::MermiAtildi);
    EXPECT_EQ(lost(target), 2 * 34);
}

TEST_F(Items, AnExplosionInsideAStrikeDoesNotDisturbItsTargets)
{
    give("sok_dalgasi");
    give("kor_patlama", 4);
    const Ref<HealthSystem> behind = addEnemy({0, 0, -6});
    const Ref<HealthSystem> beyond = addEnemy({0, 0, 8});
    constexpr int waves = 30;
    repeat(waves, [&] {
        // Both are put back before each wave, so that a push cannot carry them across the edge of
        // a radius.
        behind->object()->setPosition({0, 0, -6});
        beyond->object()->setPosition({0, 0, 8});
        // This enemy has one health and dies to the wave itself, so its explosion starts while the
        // wave is still going through its targets.
        addEnemy({0, 0, 5}, 1);
        SonsuzTetik::DoldurmaBitti();
        runFrames();
    });
    // The enemy behind is reached by the wave alone and must take exactly 52 each time. The one 8
    // m ahead is beyond the wave and within 3 m of the dying enemy, so its loss comes from
    // explosions.
    EXPECT_EQ(lost(behind), waves * 52);
    EXPECT_GT(lost(beyond), 0);
    const std::vector<SonsuzIstatistik::Kaynak>& sources = SonsuzIstatistik::Kaynaklar();
    const auto embers = std::ranges::find(sources, "kor_patlama", &SonsuzIstatistik::Kaynak::id);
    ASSERT_TRUE(embers != sources.end()) << "the explosions' damage is counted under their item";
    EXPECT_EQ(embers->toplamHasar, lost(beyond));
}

TEST_F(Items, TimedBoostsStartOnTheirEventAndRunOut)
{
    static constexpr auto headshot = [] { SonsuzTetik::Kafa({0, 0, 0}, {}); };
    constexpr struct {
        const char* id;
        void (*trigger)();
        int needed;
        Kanal channel;
        float factor;
        float duration;
    } cases[] = {
        {"deri_zirh", [] { hurtPlayer(1); }, 1, Kanal::HareketHizi, 1.08f, 2},
        {"ruzgar_ayak", [] { kill(); }, 1, Kanal::HareketHizi, 1.12f, 2},
        {"berserk", [] { kill(); }, 15, Kanal::AtisHizi, 1.5f, 5},
        {"infaz_emri", headshot, 3, Kanal::Hasar, 2, 4},
        {"hayalet_pelerini", SonsuzEnvanter::Kacinildi, 1, Kanal::AtisHizi, 1.25f, 3},
        {"zaman_bukucu", [] { hurtPlayer(30); }, 2, Kanal::Hasar, 2, 3.5f},
    };
    for (const auto& [id, trigger, needed, channel, factor, duration] : cases) {
        dropEverything();
        // Earlier rows hurt the player, and the time bend depends on remaining health: a first hit
        // of 30 leaves 70 and does nothing, a second leaves 40 and starts it.
        health->maxHealth = health->currentHealth = 100;
        give(id);
        const float base = SonsuzStat::Al(channel);
        // One trigger short of the number needed must change nothing: fourteen kills for berserk,
        // two headshots for the execution order.
        repeat(needed - 1, trigger);
        EXPECT_EQ(SonsuzStat::Al(channel), base) << id;
        trigger();
        runSeconds(duration - 0.1f);
        EXPECT_FLOAT_EQ(SonsuzStat::Al(channel), base * factor) << id;
        // This ends 0.7 seconds after the boost should run out, which leaves room for the
        // inventory's periodic look at its timers.
        runSeconds(0.8f);
        EXPECT_EQ(SonsuzStat::Al(channel), base) << id;
        // Checked in every row, as an item other than the time bend must leave the clock alone,
        // and the bend must give normal speed back.
        EXPECT_EQ(clocks::scale(), 1) << id;
    }
}

TEST_F(Items, TheWatchdogLetsTheTimeBendRunItsFullTime)
{
    Object::create("GameManager")->add<GameManager>();
    health->maxHealth = health->currentHealth = 100;
    give("zaman_bukucu", 2);
    hurtPlayer(60);
    // At two levels the bend lasts longer than the 3.5 seconds of one level, so 4.8 seconds still
    // falls within it. A watchdog that put the scale back early would fail the next check.
    runSeconds(4.8f);
    EXPECT_EQ(clocks::scale(), item_effects::ZAMAN_OLCEK);
    // The inventory's clock, at half speed, looks every half second of real time.
    runSeconds(0.8f);
    EXPECT_EQ(clocks::scale(), 1);
}

TEST_F(Items, OnlyTheHandGunSpendsTheCloaksBonus)
{
    give("hayalet_pelerini", 2);
    SonsuzEnvanter::Kacinildi();
    const Ref<HealthSystem> enemy = addEnemy({0, 0, 20});
    // The automatic hit neither gains from the bonus nor uses it up. The first hand-gun hit then
    // deals triple damage and spends it, so the second is back at 100.
    EXPECT_EQ(hit(enemy, 100, "bomba"), 100);
    EXPECT_EQ(hit(enemy), 300);
    EXPECT_EQ(hit(enemy), 100);
}

TEST_F(Items, ChancesFollowTheirLevelsAndTheLamp)
{
    give("anahtar", 6);
    give("yanki_parcasi", 2);
    give("kiyamet_tokmagi", 2);
    EXPECT_FLOAT_EQ(SonsuzEnvanter::Zar(0.3f), 0.3f);
    give("seytan_lambasi", 2);
    // Each lamp level adds another try, so two levels make three. A chance of 0.3 then fails with
    // 0.7³ = 0.343 and succeeds with 0.657. Chances outside 0 to 1 are clamped.
    EXPECT_NEAR(SonsuzEnvanter::Zar(0.3f), 1 - 0.7f * 0.7f * 0.7f, 1e-6);
    EXPECT_EQ(SonsuzEnvanter::Zar(1.2f), 1);
    EXPECT_EQ(SonsuzEnvanter::Zar(-0.1f), 0);
    const Ref<HealthSystem> enemy = addEnemy({0, 0, 20});
    EXPECT_NEAR(shareOf(SonsuzEnvanter::BedavaAcilirMi), 0.375f, 0.04f);
    EXPECT_NEAR(shareOf(SonsuzEnvanter::EkElmas), 0.24f, 0.04f);
    // A hit of 1 that takes 20 shows the hammer at work. With the lamp's three tries, 0.115
    // matches a chance of 0.04 a try, 1 − 0.96³, and the automatic hit's 0.059 matches half of
    // that, 1 − 0.98³.
    EXPECT_NEAR(shareOf([&] { return hit(enemy, 1) == 20; }), 0.115f, 0.025f);
    EXPECT_NEAR(shareOf([&] { return hit(enemy, 1, "bomba") == 20; }), 0.059f, 0.02f);
}

TEST_F(Items, PoisonDealsTheHitAgainOverFourSecondsAndNeverRenewsItself)
{
    give("zehirli_dis", 3);
    const Ref<HealthSystem> enemy = addEnemy({0, 0, 20});
    repeat(40, [&] { hit(enemy, 80); });
    runSeconds(10);
    // The direct damage is taken off first. What remains is about one hit's worth, 80, though
    // forty hits landed: further hits renew the poison without stacking it, and its own ticks do
    // not feed it.
    EXPECT_NEAR(lost(enemy) - 40 * 80, 80, 10);
}

TEST_F(Items, PoisonKeepsItsRemainderAndRenewsAtTheStrongerRate)
{
    using namespace item_effects;
    const Ref<HealthSystem> enemy = addEnemy({0, 0, 20});
    ZehirUygula(enemy, 2.5f, 4);
    std::vector<int> lostByTick;
    repeat(4, [&] {
        const int before = enemy->currentHealth;
        // A rate of 2.5 a second makes 1.25 a tick. Whole points are dealt and the rest is
        // carried: 0.25, 0.5 and 0.75 remain after the first three ticks, and the fourth reaches
        // 2. The weaker renewals at rate 1 must not slow this down or clear the remainder.
        ZehirTik(0.5f);
        lostByTick.push_back(before - enemy->currentHealth);
        ZehirUygula(enemy, 1, 4);
    });
    EXPECT_EQ(lostByTick, (std::vector{1, 1, 1, 2}));
    EXPECT_EQ(state.zSayi, 1);

    // The last renewal gave it four more seconds.
    const int before = enemy->currentHealth;
    // At the stronger rate 3.8 seconds bring about 9 points, at the weaker one fewer than 4, so a
    // loss of at least 7 proves that the rate was kept.
    runSeconds(3.8f);
    EXPECT_EQ(state.zSayi, 1);
    EXPECT_GE(before - enemy->currentHealth, 7);
    runSeconds(0.8f);
    EXPECT_EQ(state.zSayi, 0);
}

TEST_F(Items, APoisonBeyondTheTableReplacesTheOneThatEndsFirst)
{
    using namespace item_effects;
    std::vector<Ref<HealthSystem>> poisoned;
    repeat(ZEHIR_MAKS, [&] {
        poisoned.push_back(addEnemy({0, 0, 20}));
        // The size is read after the push, so the fortieth enemy, at index 39, gets the short
        // poison. That makes its slot the one the latecomer must take.
        ZehirUygula(poisoned.back(), 1, poisoned.size() == 40 ? 2.0f : 4.0f);
    });
    const Ref<HealthSystem> latecomer = addEnemy({0, 0, 20});
    ZehirUygula(latecomer, 1, 4);
    EXPECT_EQ(state.zSayi, ZEHIR_MAKS);
    EXPECT_EQ(state.zHedef[39], latecomer);

    // Killing an enemy in the middle of a full table checks removal: the next tick must drop the
    // dead one without losing or doubling the last entry. The counts go over the whole table,
    // beyond the entries in use too.
    hit(poisoned[10], 100'000);
    ZehirTik(0.5f);
    EXPECT_EQ(state.zSayi, ZEHIR_MAKS - 1);
    EXPECT_EQ(std::ranges::count(state.zHedef, poisoned[10]), 0);
    EXPECT_EQ(std::ranges::count(state.zHedef, poisoned.back()), 1);
}

TEST_F(Items, IceDoublesDamageButSparesTheStrong)
{
    give("buz_kiymigi", 3);
    const Ref<HealthSystem> elite = addEnemy({5, 0, 20});
    const Ref<HealthSystem> enemy = addEnemy({0, 0, 20});
    SonsuzEnvanter::GucluKaydet(elite);
    for (const Ref<HealthSystem>& target : {elite, enemy})
        repeat(150, [&] { hit(target, 1); });
    runSeconds(0.2f);
    EXPECT_FALSE(elite->get<BuzDonmaEtkisi>());
    EXPECT_EQ(hit(enemy), 200);
}

TEST_F(Items, ThePowderKegSpreadsAShareOfTheHitWithoutItsCritical)
{
    give("barut_kesesi", 2);
    const Ref<HealthSystem> enemy = addEnemy({0, 0, 20});
    const Ref<HealthSystem> neighbour = addEnemy({3, 0, 20});
    // Without the critical flag, thirty hits pass nothing on to a neighbour 3 m away.
    repeat(30, [&] { hit(enemy, 38); });
    EXPECT_EQ(lost(neighbour), 0);
    repeat(30, [&] {
        // Set again before each hit, so that the flag holds for every one of them even if a hit
        // clears it. The neighbour still loses 15 in total, so the hits do not each spread a
        // share.
        SonsuzTetik::SonVurusKritik = true;
        hit(enemy, 38);
    });
    EXPECT_EQ(lost(neighbour), 15);
}

TEST_F(Items, EachRescueWorksOnceAndThenRests)
{
    health->maxHealth = health->currentHealth = 100;
    give("son_nefes");
    give("olumsuz_ferman", 2);
    // This hit leaves 25, and the first rescue heals 40, giving 65. The next one brings health to
    // 20 with no second heal, as that rescue is now resting.
    hurtPlayer(75);
    EXPECT_EQ(health->currentHealth, 65);
    hurtPlayer(45);
    EXPECT_EQ(health->currentHealth, 20);
    // Two deadly blows in a row leave 1 health. Three seconds later the same blow kills, since by
    // then neither rescue steps in.
    repeat(2, [] { hurtPlayer(500); });
    EXPECT_EQ(health->currentHealth, 1);
    runSeconds(3);
    hurtPlayer(500);
    EXPECT_TRUE(health->IsDead());
}

TEST_F(Items, TheShellGivesArmourOncePerQuietSpell)
{
    give("kabuk");
    hurtPlayer(1);
    // Five quiet seconds are too few and fifteen are enough. The armour comes to a single gift of
    // 20.
    runSeconds(5);
    EXPECT_EQ(health->currentArmor, 0);
    runSeconds(10);
    EXPECT_EQ(health->currentArmor, 20);
}

TEST_F(Items, GreedFollowsThePurseAndTheChipStopsAtItsCap)
{
    SonsuzKese::Ekle(450);
    give("acgozluluk");
    EXPECT_FLOAT_EQ(SonsuzStat::Hasar(), 1.05f);
    SonsuzKese::Harca(SonsuzKese::Gumus());
    // Some time must pass after the spending, as the bonus follows the purse when the inventory
    // next looks at it.
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(SonsuzStat::Hasar(), 1);

    give("kumarbaz_fisi");
    repeat(20, SonsuzEnvanter::KasaAcildi);
    EXPECT_NEAR(SonsuzStat::Hasar(), 1.3f, 1e-4);
}

TEST_F(Items, TheBootsPayForWalkingButNotForTeleports)
{
    give("gezgin_cizmesi", 3);
    // Moves the player back and forth across the middle, one jump every 0.3 seconds. Jumps of 30 m
    // count as teleports and pay nothing; jumps of 10 m count as walking.
    const auto shuttle = [&](float stride) {
        repeat(20, [&] {
            player->setPosition({player->position().x > 0 ? -stride / 2 : stride / 2, 0, 0});
            runSeconds(0.3f);
        });
    };
    shuttle(30);
    EXPECT_EQ(SonsuzKese::Gumus(), 0);
    shuttle(10);
    EXPECT_GT(SonsuzKese::Gumus(), 0);
}

TEST_F(Items, DescriptionsRoundHalfToEvenAndFollowTheLanguage)
{
    Dil::SetKod(Dil::Turkce);
    // Three levels of 9.5% make 28.5, which rounds to 28, and three of 7.5% make 22.5, which
    // rounds to 22. Rounding halves up would give 29 and 23.
    EXPECT_EQ(SonsuzEsyaVeri::Bul("hizli_tetik")->aciklama(3), "ATIŞ HIZI +%28");
    EXPECT_EQ(SonsuzEsyaVeri::Bul("hafif_bot")->aciklama(3), "HAREKET HIZI +%22");

    const auto expectTranslated = [](const auto& row) {
        // Two levels are compared, so that a text which differs between the first level and the
        // later ones is checked in both forms.
        for (const int itemLevel : {1, 2}) {
            Dil::SetKod(Dil::Turkce);
            const std::string turkish = row.aciklama(itemLevel);
            for (const int language : {Dil::Ingilizce, Dil::Ispanyolca}) {
                Dil::SetKod(language);
                EXPECT_NE(row.aciklama(itemLevel), turkish) << row.id;
            }
        }
    };
    std::ranges::for_each(SonsuzEsyaVeri::Tumu(), expectTranslated);
    std::ranges::for_each(SonsuzYuzuk::Tumu(), expectTranslated);
}

namespace {

/// The hand gun, fired once straight ahead, with no aim help.
class GunItems : public ItemRun {
protected:
    void fire(int damage = 100)
    {
        // Aim help is turned off so that the target's position alone decides what the bullet hits.
        // The trigger is released almost at once to let one round go, and the half second
        // afterwards readies the gun for another shot.
        gun->aimAssist = false;
        gun->isabetAffi = false;
        gun->playSounds = false;
        gun->CurrentWeapon()->damage = damage;
        gun->StartFiring();
        runFrames();
        gun->StopFiring();
        runSeconds(0.5f);
    }

    /// The eye is 1.6 m up: a target this far below the floor is hit in the head.
    static constexpr float headLow = -0.2f;
    // Raised by this much, the target is met 1.3 m above its feet, below the head's share, which
    // starts at 1.6 m. With headLow the bullet meets it at 1.8 m.
    static constexpr float bodyHigh = 0.3f;
};

}  // namespace

TEST_F(GunItems, CounterItemsShapeTheHandGunsHits)
{
    // The row without an item shows that a headshot alone adds nothing. For the last-round item
    // the magazine decides: with two rounds the shot stays at 100, with one it deals 300 at level
    // 2.
    constexpr struct {
        const char* id;
        int levels;
        float feet;  ///< Decides between a head and a body hit.
        int magazine;
        int damage;
    } cases[] = {
        {nullptr, 0, headLow, 12, 100},    {"nisanci", 2, headLow, 12, 220},
        {"nisanci", 2, bodyHigh, 12, 100}, {"sonmermi", 1, bodyHigh, 2, 100},
        {"sonmermi", 2, bodyHigh, 1, 300},
    };
    for (const auto& [id, levels, feet, magazine, damage] : cases) {
        dropEverything();
        if (id)
            give(id, levels);
        const Ref<HealthSystem> target = addEnemy({0, feet, 8});
        runFrames();
        gun->CurrentWeapon()->sarjorda = magazine;
        fire();
        EXPECT_EQ(lost(target), damage) << (id ? id : "none") << " " << feet;
        destroyNow(target->object());
    }
}

TEST_F(GunItems, TheSharpnessRingMakesEveryHandGunHitCriticalFromItsFifthLevel)
{
    give("keskinlik", 5);
    const Ref<HealthSystem> target = addEnemy({0, bodyHigh, 8});
    runFrames();
    // Six shots in a row must each deal at least 190 from a base of 100, so a critical that came
    // merely often would be likely to fail here.
    for (int shot = 0; shot < 6; ++shot) {
        const int before = lost(target);
        fire();
        EXPECT_GE(lost(target) - before, 190) << shot;
    }
}

TEST_F(GunItems, ThePiercerCarriesTheBulletIntoOneMoreEnemyALevel)
{
    for (const int levels : {0, 1, 2}) {
        dropEverything();
        give("delici", levels);
        std::vector<Ref<HealthSystem>> queue;
        for (const float z : {6.0f, 9.0f, 12.0f, 15.0f})
            queue.push_back(addEnemy({0, bodyHigh, z}));
        runFrames();
        fire();
        for (int i = 0; i < countOf(queue); ++i) {
            // The first enemy takes the full 100, and each level lets the bullet through to one
            // more at the damage the game's own piercing formula gives. At level 2 the fourth
            // enemy is untouched.
            const int expected = i == 0 ? 100 : i <= levels ? SilahHasari::Delme(100, i) : 0;
            EXPECT_EQ(lost(queue[i]), expected) << levels << " levels, enemy " << i;
            destroyNow(queue[i]->object());
        }
    }
}

TEST_F(Items, CounterItemsShapeAutomaticHitsAndTheHitsTaken)
{
    health->maxHealth = 100;
    give("sogukkanli", 2);
    const Ref<HealthSystem> enemy = addEnemy({0, 0, 20});
    health->currentHealth = 30;
    EXPECT_EQ(hit(enemy, 100, "kalkan"), 100);
    // Low health starts strictly below 30 of 100, so one point makes the difference between 100
    // and 140.
    health->currentHealth = 29;
    EXPECT_EQ(hit(enemy, 100, "kalkan"), 140);

    dropEverything();
    give("zincir");
    // Six kills count as four at one level, 5% each, hence 120. The chain is gone after 3.1
    // seconds without a kill.
    kill(6);
    EXPECT_EQ(hit(enemy, 100, "kalkan"), 120) << "four stacks a level";
    runSeconds(3.1f);
    EXPECT_EQ(hit(enemy, 100, "kalkan"), 100);

    dropEverything();
    health->currentHealth = 100;
    give("tasderi", 2);
    hurtPlayer(50);
    EXPECT_EQ(health->currentHealth, 60);
    // Two levels took a fifth off the hit, 50 down to 40. Nine more are asked for but the item
    // stops at four, so the factor is 0.6 and the hit costs 30.
    give("tasderi", 9);
    hurtPlayer(50);
    EXPECT_EQ(health->currentHealth, 30) << "four levels at most, and never below 0.6";
}

TEST_F(Items, OnlyTheAxeLetsAWoundedEnemyStaggerInARun)
{
    for (const int levels : {0, 1}) {
        dropEverything();
        give("balta", levels);
        const Ref<HealthSystem> enemy = addEnemy({0, 0, 30}, 1000);
        const Ref<EnemyAI> brain = enemy->get<EnemyAI>();
        // The brain has to run here for a stagger to show, so its movement is locked and its
        // damage set to zero to keep it from disturbing the test.
        brain->hareketKilidi = true;
        brain->attackDamage = brain->touchDamage = 0;
        brain->setEnabled(true);
        // Leaves 200 of 1000 health. The stagger appears in the following frames, once the brain
        // has had its turn.
        hit(enemy, 800);
        runFrames(3);
        EXPECT_EQ(brain->IsStaggered(), levels > 0) << levels;
        destroyNow(enemy->object());
    }
}

TEST_F(Items, LifeStealFeedsOnHandAndAutomaticHitsAlike)
{
    constexpr struct {
        const char* id;
        int levels;
    } cases[] = {{"kanvergisi", 1}, {"kan_yuzugu", 2}};
    for (const auto& [id, levels] : cases) {
        const auto healedBy = [&](std::string_view source) {
            dropEverything();
            give(id, levels);
            health->maxHealth = 100;
            health->currentHealth = 20;
            const Ref<HealthSystem> enemy = addEnemy({0, 0, 20});
            repeat(5, [&] {
                hit(enemy, 50, source);
                // Healing is limited per second, so the hits are spaced out to give each its own
                // budget. Otherwise both sources could reach the same limit and the comparison
                // below would tell nothing.
                runSeconds(1.1f);
            });
            return health->currentHealth - 20;
        };
        const int byHand = healedBy(SonsuzIstatistik::ElSilahi);
        const int automatic = healedBy("kalkan");
        EXPECT_GT(automatic, 0) << id;
        EXPECT_GT(byHand, automatic) << id;
    }
    dropEverything();
    health->currentHealth = 20;
    hit(addEnemy({0, 0, 20}), 200);
    EXPECT_EQ(health->currentHealth, 20) << "no steal without an item";
}

TEST_F(Items, KillsFeedTheLeechesAndHeadshotKillsPayTheMarksman)
{
    health->maxHealth = 100;
    health->currentHealth = 50;
    give("sulukler", 2);
    repeat(3, [] {
        kill();
        runSeconds(1.1f);
    });
    EXPECT_EQ(health->currentHealth, 56) << "two a kill, as the heal limit allows";

    const auto silverOf = [](bool headshot) {
        const int before = SonsuzKese::Gumus();
        // Forty kills of one kind, so the difference between two calls is the headshot bounty
        // alone, whatever silver an ordinary kill brings.
        kill(40, {0, 0, 3}, headshot);
        return SonsuzKese::Gumus() - before;
    };
    EXPECT_NEAR(silverOf(true), silverOf(false), 1) << "no bounty without the item";
    give("nisan_egitimi", 2);
    // The bounty grows with the square root of the run's health multiplier, and the floor of 1
    // keeps it from falling below 2 a kill at this level.
    const float bounty = 2 * std::sqrt(std::max(1.0f, run->HpCarpan()));
    EXPECT_NEAR(silverOf(true) - silverOf(false), 40 * bounty, 2);
}

TEST_F(Items, TheUsurersCardRaisesPricesByLevelButLuckByChest)
{
    const int price = SonsuzKese::KasaFiyati(Nadirlik::Nadir);
    give("tefeci_karti", 3);
    // Three levels add 15% each to the price.
    EXPECT_EQ(SonsuzKese::KasaFiyati(Nadirlik::Nadir), roundToInt(float(price) * 1.45f));
    // Read after the card is given, so that just the chests count: 0.03 for each of two, although
    // the card has three levels.
    const float luck = SonsuzStat::Sans();
    repeat(2, SonsuzEnvanter::KasaAcildi);
    EXPECT_NEAR(SonsuzStat::Sans(), luck + 0.06f, 1e-4);
}

namespace {

/// An elite director over a spawner of one harmless walker.
class EliteItems : public ItemRun {
protected:
    void SetUp() override
    {
        // The walker must exist before the spawner that uses it, and the director comes last, over
        // a spawner that is paused and so adds no ordinary enemies to the counts.
        ItemRun::SetUp();
        walker = harmlessWalker("Walker", false);
        pausedSpawner(walker);
        Object::create("Elites")->add<SonsuzElit>();
        runFrames();
    }

    /// Kills every elite, and says how many there were.
    static int cullElites()
    {
        int elites = 0;
        for (const Ref<EnemyAI>& enemy : findAll<EnemyAI>()) {
            const Ref<HealthSystem> health = enemy->get<HealthSystem>();
            // Elites are told apart by their registration as strong enemies. The damage is far
            // above any health they might have at these minutes.
            if (SonsuzEnvanter::GucluMu(health)) {
                ++elites;
                health->TakeDamage(10'000'000);
            }
        }
        return elites;
    }

    int elitesAt(float minute)
    {
        // The run's clock is set directly, with no time played between. The frames let the
        // director act on it, and the cull leaves no elite behind for the next count.
        run->Sure = minute * 60;
        runFrames();
        return cullElites();
    }

    Ref<Object> walker;
};

}  // namespace

TEST_F(EliteItems, TheVictimsMaskBringsTheNextEliteSooner)
{
    // Each elite sets the next one's minute: 5 − 0.15 a minute later, 1.45 times sooner with the
    // mask.
    ASSERT_EQ(elitesAt(5), 1);
    // The elite of minute 5 sets the next for 5 + (5 − 0.15 × 5) = 9.25, so none is due at 9.2.
    // The mask given after that does not move a time already set.
    EXPECT_EQ(elitesAt(9.2f), 0);
    give("kurban_maskesi", 3);
    EXPECT_EQ(elitesAt(9.3f), 1) << "due at 9.25, as the mask came later";

    // The interval uses the minute at which the last elite came, 9.3, but counts from when it was
    // due, 9.25: 3.605 / 1.45 is about 2.49, so the next comes near 11.74. The checks stand 0.05
    // to either side.
    const float next = 9.25f + (5 - 0.15f * 9.3f) / 1.45f;
    EXPECT_EQ(elitesAt(next - 0.05f), 0);
    EXPECT_EQ(elitesAt(next + 0.05f), 1);
}
