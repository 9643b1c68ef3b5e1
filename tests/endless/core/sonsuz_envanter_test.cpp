#include "endless/core/sonsuz_envanter.h"

#include "endless/autoweapons/buz_donma_etkisi.h"
#include "endless/loot/sonsuz_kese.h"
#include "shell/dil.h"
#include "support/item_run.h"

using Items = ItemRun;
using SonsuzStat::Kanal;

namespace {

void repeat(int times, auto action)
{
    for (int i = 0; i < times; ++i)
        action();
}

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
    give("et_yigini", 9);
    give("kan_kristali");
    EXPECT_EQ(health->maxHealth, 95 + 5 * 22 + 50);
    EXPECT_EQ(health->currentHealth, 40 + 5 * 22 + 50);
    EXPECT_FALSE(SonsuzEnvanter::Uygun(SonsuzEsyaVeri::Bul("et_yigini")));

    give("iblis_kani");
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
    EXPECT_EQ(hit(addEnemy({5.9f, 0, 0})), 125);
    EXPECT_EQ(hit(addEnemy({-6.1f, 0, 0})), 100);

    give("celik_cekirdek", 2);
    const Ref<HealthSystem> fading = addEnemy({20, 0, 0}, 240);
    EXPECT_EQ(hit(fading), 120);
    EXPECT_EQ(hit(fading), 100);
}

TEST_F(Items, StrikesHitWithinTheirRadiusAndNoFurther)
{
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
        const Ref<HealthSystem> inside = addEnemy({radius - 0.5f, 0, 0});
        const Ref<HealthSystem> outside = addEnemy({-radius - 1, 0, 0});
        runFrames();
        give(id, levels);
        trigger();
        EXPECT_EQ(lost(inside), damage) << id;
        EXPECT_EQ(lost(outside), 0) << id;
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
        behind->object()->setPosition({0, 0, -6});
        beyond->object()->setPosition({0, 0, 8});
        addEnemy({0, 0, 5}, 1);
        SonsuzTetik::DoldurmaBitti();
        runFrames();
    });
    EXPECT_EQ(lost(behind), waves * 52);
    EXPECT_GT(lost(beyond), 0);
    for (const SonsuzIstatistik::Kaynak& source : SonsuzIstatistik::Kaynaklar())
        if (source.id == "kor_patlama")
            EXPECT_EQ(source.toplamHasar, lost(beyond));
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
        health->maxHealth = health->currentHealth = 100;
        give(id);
        const float base = SonsuzStat::Al(channel);
        repeat(needed - 1, trigger);
        EXPECT_EQ(SonsuzStat::Al(channel), base) << id;
        trigger();
        runSeconds(duration - 0.1f);
        EXPECT_FLOAT_EQ(SonsuzStat::Al(channel), base * factor) << id;
        runSeconds(0.8f);
        EXPECT_EQ(SonsuzStat::Al(channel), base) << id;
        EXPECT_EQ(clocks::scale(), 1) << id;
    }
}

TEST_F(Items, OnlyTheHandGunSpendsTheCloaksBonus)
{
    give("hayalet_pelerini", 2);
    SonsuzEnvanter::Kacinildi();
    const Ref<HealthSystem> enemy = addEnemy({0, 0, 20});
    EXPECT_EQ(hit(enemy, 100, "bomba"), 100);
    EXPECT_EQ(hit(enemy), 300);
    EXPECT_EQ(hit(enemy), 100);
}

TEST_F(Items, ChancesFollowTheirLevelsAndTheLamp)
{
    give("anahtar", 6);
    give("yanki_parcasi", 2);
    give("kiyamet_tokmagi", 2);
    give("seytan_lambasi", 2);
    const Ref<HealthSystem> enemy = addEnemy({0, 0, 20});
    EXPECT_NEAR(shareOf(SonsuzEnvanter::BedavaAcilirMi), 0.375f, 0.04f);
    EXPECT_NEAR(shareOf(SonsuzEnvanter::EkElmas), 0.24f, 0.04f);
    EXPECT_NEAR(shareOf([&] { return hit(enemy, 1) == 20; }), 0.115f, 0.025f);
    EXPECT_NEAR(shareOf([&] { return hit(enemy, 1, "bomba") == 20; }), 0.059f, 0.02f);
}

TEST_F(Items, PoisonDealsTheHitAgainOverFourSecondsAndNeverRenewsItself)
{
    give("zehirli_dis", 3);
    const Ref<HealthSystem> enemy = addEnemy({0, 0, 20});
    repeat(40, [&] { hit(enemy, 80); });
    runSeconds(10);
    EXPECT_NEAR(lost(enemy) - 40 * 80, 80, 10);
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
    repeat(30, [&] { hit(enemy, 38); });
    EXPECT_EQ(lost(neighbour), 0);
    repeat(30, [&] {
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
    hurtPlayer(75);
    EXPECT_EQ(health->currentHealth, 65);
    hurtPlayer(45);
    EXPECT_EQ(health->currentHealth, 20);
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
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(SonsuzStat::Hasar(), 1);

    give("kumarbaz_fisi");
    repeat(20, SonsuzEnvanter::KasaAcildi);
    EXPECT_NEAR(SonsuzStat::Hasar(), 1.3f, 1e-4);
}

TEST_F(Items, TheBootsPayForWalkingButNotForTeleports)
{
    give("gezgin_cizmesi", 3);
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
    EXPECT_EQ(SonsuzEsyaVeri::Bul("hizli_tetik")->aciklama(3), "ATIŞ HIZI +%28");
    EXPECT_EQ(SonsuzEsyaVeri::Bul("hafif_bot")->aciklama(3), "HAREKET HIZI +%22");

    const auto expectTranslated = [](const auto& row) {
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
