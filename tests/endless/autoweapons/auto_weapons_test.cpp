#include "endless/autoweapons/buz_donma_etkisi.h"
#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_oto_ates.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/enemy_ai.h"
#include "platform/render/shapes.h"
#include "shell/dil.h"
#include "support/bare_run.h"

namespace {

class AutoWeapons : public BareRun {
protected:
    static constexpr int hitPoints = 10'000;

    void SetUp() override
    {
        BareRun::SetUp();
        // The hand gun would get the first hit in.
        player->get<SonsuzOtoAtes>()->setEnabled(false);
        SonsuzIstatistik::KritikKapali = true;
        spawner = Object::create("Spawner")->add<SonsuzSpawner>(
            [](SonsuzSpawner& it) { it.setEnabled(false); });
    }

    /// An enemy that stands still.
    Ref<HealthSystem> addEnemy(Vec3 feet)
    {
        const Ref<HealthSystem> enemy = addDummy(feet, hitPoints);
        enemy->object()->add<EnemyAI>([](EnemyAI& brain) { brain.setEnabled(false); });
        spawner->canlilar.push_back(enemy->object());
        return enemy;
    }

    static void grant(std::string_view id, int levels)
    {
        for (int i = 0; i < levels; ++i)
            SonsuzOtoSilah::SeviyeVer(SonsuzOtoSilah::Bul(id));
    }

    Ref<SonsuzSpawner> spawner;
};

struct Weapon {
    const char* id;
    int firstDamage;
    int lastDamage;
    Vec3 enemy{0, 0, 2};
    /// If set, the enemy steps onto the first object of this name.
    const char* hazard = nullptr;
};

constexpr Weapon weapons[] = {
    {"taret", 34 + 35, 90 + 35},
    {"cark", 10, 22, {0, 0, 3}},
    {"yildirim", 28, 60},
    {"bomba", 25, 53},
    {"atestopu", 20, 44},
    {"firewalker", 5, 11, {0, 0, 30}, "AlevIzi"},
    {"kalkan", 34, 90},
    {"ok", 16, 36},
    {"aura", 10, 26},
    {"buz", 22, 54},
    {"balta", 23, 51},
    {"kilic", 29, 65},
    {"zehir", 9, 21},
    {"mayin", 54, 134, {0, 0, 30}, "Mayin"},
    {"hortum", 10, 22, {0, 0, 30}, "Hortum"},
    {"zar", 15, 39},
    {"kanbuyusu", 23, 59},
    {"kemik", 25, 61},
    {"karadelik", 4, 10, {0, 0, 6}},
};

class EachAutoWeapon : public AutoWeapons,
                       public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EachAutoWeapon, HitsForTheDamageOfItsLevel)
{
    const auto [row, levels] = GetParam();
    const Weapon& weapon = weapons[row];
    const std::string_view id = weapon.id;
    const Ref<HealthSystem> enemy = addEnemy(weapon.enemy);
    int firstHit = 0;
    enemy->OnDamaged.subscribe(enemy, [&] { firstHit = firstHit ? firstHit : lost(enemy); });

    grant(id, levels);
    runFrames(2);
    if (id == "firewalker")
        player->move(axis::right);
    if (id == "kalkan")
        health->TakeDamage(10);
    for (int frame = 0; frame < 400 && firstHit == 0; ++frame) {
        if (const Ref<Object> hazard = weapon.hazard ? findObject(weapon.hazard) : nullptr)
            enemy->object()->setPosition(hazard->position());
        runFrames(1);
    }

    const int unit = levels == 1 ? weapon.firstDamage : weapon.lastDamage;
    const int pips = id == "zar" ? clamp(firstHit / unit, 1, 6) : 1;
    EXPECT_EQ(firstHit, unit * pips);
    EXPECT_EQ(lost(health), 0);
    enemy->OnDamaged.clear();
    runSeconds(8);
    EXPECT_EQ(loggedErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(AutoWeapons, EachAutoWeapon,
                         testing::Combine(testing::Range(0, countOf(weapons)),
                                          testing::Values(1, 5)),
                         [](const auto& test) {
                             return fmt::format("{}{}", weapons[std::get<0>(test.param)].id,
                                                std::get<1>(test.param));
                         });

TEST_F(AutoWeapons, CardsPromiseWhatTheSwordAndTheBoneDo)
{
    EXPECT_EQ(SonsuzOtoSilah::Bul("kilic")->aciklama(5),
              Dil::T("BAKTIĞIN YÖNE HİLAL SAVURUR - {0} SAVURUŞ, GENİŞ YAY", 2));
    EXPECT_EQ(SonsuzOtoSilah::Bul("kemik")->aciklama(5),
              Dil::T("DÜŞMANDAN DÜŞMANA SEKER - {0} SEKME\nMERMİ HIZI {1} M/SN", 3, 40));
}

TEST_F(AutoWeapons, AThawedEnemyHasItsOwnColourAndSpeedAndIsBrieflyImmune)
{
    const Ref<Object> enemy = addEnemy({0, 0, 5})->object();
    const Ref<Renderer> skin = createShape(Shape::Cube, "Skin", enemy)->get<Renderer>();
    BuzDonmaEtkisi::Uygula(enemy, 0.5f, 1);
    EXPECT_FLOAT_EQ(enemy->get<EnemyAI>()->hizCarpani, 0.42f);
    runSeconds(0.7f);
    EXPECT_TRUE(BuzDonmaEtkisi::Donmus(enemy));
    EXPECT_TRUE(skin->overrides.has(Property::baseColor));

    runSeconds(0.5f);
    BuzDonmaEtkisi::Uygula(enemy, 0.5f, 1);
    EXPECT_FALSE(skin->overrides.has(Property::baseColor));
    EXPECT_FALSE(enemy->get<EnemyAI>()->hareketKilidi);
    EXPECT_FLOAT_EQ(enemy->get<EnemyAI>()->hizCarpani, 1);
}

TEST_F(AutoWeapons, AnEnemyThatIsPutAwayFrozenComesBackThawed)
{
    const Ref<Object> enemy = addEnemy({0, 0, 5})->object();
    BuzDonmaEtkisi::Uygula(enemy, 0, 5);
    runFrames(2);
    enemy->setActive(false);
    runFrames(1);
    enemy->setActive(true);
    EXPECT_FALSE(BuzDonmaEtkisi::Donmus(enemy));
    EXPECT_FALSE(enemy->findChild("BuzKabugu"));
    EXPECT_FLOAT_EQ(enemy->get<EnemyAI>()->hizCarpani, 1);
}

}  // namespace
