/*
 * Grants the automatic weapons to a player on a bare stage and checks what they do to enemies:
 * damage, time between volleys, number struck at once and reach, each driven by a table with
 * levels 1 and 5. Those suites share one course: enemies are placed, a callback on OnDamaged
 * records hits, levels are granted, and frames run until enough was recorded. Single tests cover
 * target searches, shield charges, freezing, rings on sloping ground and looping sounds. The
 * spawner's list of enemies is shared state that the fixtures have to fill, since the spawner
 * itself is disabled.
 */
#include "content/creatures/creatures.h"
#include "content/sounds/sounds.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/autoweapons/ates_alani.h"
#include "endless/autoweapons/buz_donma_etkisi.h"
#include "endless/autoweapons/hortum.h"
#include "endless/autoweapons/oto_aura.h"
#include "endless/autoweapons/oto_zar.h"
#include "endless/autoweapons/sonsuz_oto_silah.h"
#include "endless/autoweapons/zehir_bulutu.h"
#include "endless/core/sonsuz_istatistik.h"
#include "endless/core/sonsuz_oto_ates.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "enemies/enemy_ai.h"
#include "feedback/sound/ses_karisimi.h"
#include "feedback/sound/sonsuz_ses.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "player/civi_etkisi.h"
#include "shell/dil.h"
#include "shell/zaman_yonetici.h"
#include "support/bare_run.h"

#include <set>

namespace {

class AutoWeapons : public BareRun {
protected:
    // Far above the largest hit in the tables, 134, so that an enemy outlives its test and its
    // losses can add up.
    static constexpr int hitPoints = 10'000;

    void SetUp() override
    {
        BareRun::SetUp();
        // The hand gun would get the first hit in.
        player->get<SonsuzOtoAtes>()->setEnabled(false);
        // Damage is compared for equality, so no random critical may raise a hit.
        SonsuzIstatistik::KritikKapali = true;
        spawner = Object::create("Spawner")->add<SonsuzSpawner>(
            [](SonsuzSpawner& it) { it.setEnabled(false); });
    }

    /// An enemy that stands still.
    Ref<HealthSystem> addEnemy(Vec3 feet)
    {
        const Ref<HealthSystem> enemy = addDummy(feet, hitPoints);
        // The brain is present although it is switched off, because searches such as EnYakinDusman
        // return an EnemyAI; disabled, it does not move the enemy.
        enemy->object()->add<EnemyAI>([](EnemyAI& brain) { brain.setEnabled(false); });
        spawner->canlilar.push_back(enemy->object());
        return enemy;
    }

    // Each call of SeviyeVer raises the level by one, and grants add up: after a grant of 1,
    // another grant of 1 leads to level 2.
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

// The figures after the id are the damage at level 1 and at level 5. Enemies placed at z = 30 wait
// far from the player until the named hazard exists, and are then moved onto it.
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
    const int earlierErrors = loggedErrorCount();
    const auto [row, levels] = GetParam();
    const Weapon& weapon = weapons[row];
    const std::string_view id = weapon.id;
    const Ref<HealthSystem> enemy = addEnemy(weapon.enemy);
    int firstHit = 0;
    // Keeps the first hit alone: once firstHit is not 0 it is assigned to itself, while
    // lost(enemy) goes on growing with later hits.
    enemy->OnDamaged.subscribe(enemy, [&] { firstHit = firstHit ? firstHit : lost(enemy); });

    grant(id, levels);
    runFrames(2);
    if (id == "firewalker")
        player->move(axis::right);
    // Here the blow that harms the enemy is set off by a hit on the player, whose 10 points must
    // be swallowed: his own loss is checked to be 0 below.
    if (id == "kalkan")
        health->TakeDamage(10);
    for (int frame = 0; frame < 400 && firstHit == 0; ++frame) {
        if (const Ref<Object> hazard = weapon.hazard ? findObject(weapon.hazard) : nullptr)
            enemy->object()->setPosition(hazard->position());
        runFrames(1);
    }

    const int unit = levels == 1 ? weapon.firstDamage : weapon.lastDamage;
    // A die hits for the unit times its pips. With a unit of 15, a hit of 45 gives 3 pips and
    // passes; 50 also gives 3 and fails against 45; 105 would give 7, is clamped to 6 and fails
    // against 90.
    const int pips = id == "zar" ? clamp(firstHit / unit, 1, 6) : 1;
    EXPECT_EQ(firstHit, unit * pips);
    EXPECT_EQ(lost(health), 0);
    enemy->OnDamaged.clear();
    // Leaves time for further volleys and for effects to run out, so that an error logged late is
    // counted too.
    runSeconds(8);
    EXPECT_EQ(loggedErrorCount(), earlierErrors);
}

INSTANTIATE_TEST_SUITE_P(AutoWeapons, EachAutoWeapon,
                         testing::Combine(testing::Range(0, countOf(weapons)),
                                          testing::Values(1, 5)),
                         [](const auto& test) {
                             return fmt::format("{}{}", weapons[std::get<0>(test.param)].id,
                                                std::get<1>(test.param));
                         });

/// The seconds between two volleys at levels 1 and 5, for the weapons whose volley strikes a lone
/// enemy at once, or within its few swings, arrows or bones.
struct Period {
    const char* id;
    float first;
    float last;
};

// Quotients keep the base period visible: 1.1 / 1.72 is about 0.64 s, the shortest here and still
// more than twice the 0.3 s within which hits count as one volley.
constexpr Period periods[] = {
    {"taret", 1.1f, 1.1f / 1.72f},
    {"yildirim", 2.7f, 2.7f / 1.4f},
    {"bomba", 3.6f, 3.6f / 1.32f},
    {"ok", 1.55f, 1.55f / 1.64f},
    {"buz", 5, 3.4f},
    {"kilic", 2.18f, 1.3f},
    {"zar", 2.32f, 1.2f},
    {"kanbuyusu", 1.96f, 1},
    {"kemik", 1.76f, 0.9f},
};

class EachPeriodicAutoWeapon : public AutoWeapons,
                               public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EachPeriodicAutoWeapon, StrikesAgainAfterThePeriodOfItsLevel)
{
    // Hits this close after a volley's first belong to it.
    constexpr float volleyLength = 0.3f;
    const auto [row, levels] = GetParam();
    const Period& weapon = periods[row];
    const Ref<HealthSystem> enemy = addEnemy({0, 0, 2});
    std::vector<float> volleys;
    enemy->OnDamaged.subscribe(enemy, [&] {
        // Measured from the volley's first hit, as its later hits are not stored. Measured from
        // the latest hit, a long row of hits could merge two volleys into one.
        if (volleys.empty() || clocks::now() - volleys.back() > volleyLength)
            volleys.push_back(clocks::now());
    });

    grant(weapon.id, levels);
    for (int frame = 0; frame < 1200 && countOf(volleys) < 3; ++frame)
        runFrames(1);

    // Three volleys give two gaps, and the second one is compared, so the delay between the grant
    // and the first volley has no influence.
    ASSERT_EQ(countOf(volleys), 3);
    const float period = levels == 1 ? weapon.first : weapon.last;
    // A volley leaves on the first frame at or after its time.
    EXPECT_NEAR(volleys[2] - volleys[1], period, 1.0f / 60 + 1e-3f);
    enemy->OnDamaged.clear();
}

INSTANTIATE_TEST_SUITE_P(AutoWeapons, EachPeriodicAutoWeapon,
                         testing::Combine(testing::Range(0, countOf(periods)),
                                          testing::Values(1, 5)),
                         [](const auto& test) {
                             return fmt::format("{}{}", periods[std::get<0>(test.param)].id,
                                                std::get<1>(test.param));
                         });

/// How many enemies the first volley strikes at levels 1 and 5, of six that stand too far apart
/// for one blow, or a bounce, to reach two. The bones all fly at the nearest, so they count hits.
struct Volley {
    const char* id;
    int first;
    int last;
    bool countsHits = false;
};

constexpr Volley firstVolleys[] = {
    {.id = "yildirim", .first = 1, .last = 3},
    {.id = "atestopu", .first = 1, .last = 3},
    {.id = "zehir", .first = 1, .last = 2},
    {.id = "zar", .first = 1, .last = 3},
    {.id = "kanbuyusu", .first = 1, .last = 3},
    {.id = "kemik", .first = 1, .last = 2, .countsHits = true},
};

class EachVolleyingAutoWeapon : public AutoWeapons,
                                public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EachVolleyingAutoWeapon, StrikesAsManyAtOnceAsItsLevelThrows)
{
    constexpr float volleyLength = 0.3f;
    const auto [row, levels] = GetParam();
    const Volley& weapon = firstVolleys[row];
    std::set<Ref<HealthSystem>> struck;
    int hits = 0;
    // Infinity stands for no hit yet: until one comes, the loop below is bound by its frame limit
    // alone, and the first hit replaces it through std::min.
    float volleyStart = infinity;
    for (int i = 0; i < 6; ++i) {
        // Six points on a circle of 10 m radius lie 10 m from their neighbours.
        const Ref<HealthSystem> enemy = addEnemy(onCircle(tau * i / 6, 10));
        // The enemy is captured by value, as the loop variable is gone by the time a hit comes;
        // the counters are shared by reference.
        enemy->OnDamaged.subscribe(enemy, [&, enemy] {
            volleyStart = std::min(volleyStart, clocks::now());
            if (clocks::now() - volleyStart <= volleyLength) {
                struck.insert(enemy);
                ++hits;
            }
        });
    }

    grant(weapon.id, levels);
    // Runs on for 1 s after the first hit, past the 0.3 s window, so that an extra strike of the
    // same volley is not missed.
    for (int frame = 0; frame < 300 && clocks::now() < volleyStart + 1; ++frame)
        runFrames(1);

    const int expected = levels == 1 ? weapon.first : weapon.last;
    EXPECT_EQ(weapon.countsHits ? hits : countOf(struck), expected);
}

INSTANTIATE_TEST_SUITE_P(AutoWeapons, EachVolleyingAutoWeapon,
                         testing::Combine(testing::Range(0, countOf(firstVolleys)),
                                          testing::Values(1, 5)),
                         [](const auto& test) {
                             return fmt::format("{}{}", firstVolleys[std::get<0>(test.param)].id,
                                                std::get<1>(test.param));
                         });

/// Zombies of the first map, made by the spawner as a run makes them, that stay where they are
/// put.
class AutoWeaponsInAnArena : public AutoWeapons {
protected:
    static void SetUpTestSuite()
    {
        registerSounds();
        registerCreatures();
    }

    void SetUp() override
    {
        AutoWeapons::SetUp();
        zombie = resources::loadTemplate("Creatures/Zombie");
        spawner->dusmanlar = {{.sablonObje = zombie}};
        spawner->miknatisSans = spawner->kalkanSans = spawner->medkitSans = 0;
    }

    Ref<HealthSystem> addZombie(float z)
    {
        const Ref<Object> enemy = spawner->KopyaUret(zombie, {0, 0, z}, 1);
        EXPECT_TRUE(enemy) << z;
        const Ref<EnemyAI> brain = enemy->get<EnemyAI>();
        // Unlike addEnemy, this leaves the brain enabled, so it has to be locked in place and its
        // damage set to 0, or the zombie could walk out of its spot and hurt the player.
        brain->hareketKilidi = true;
        brain->attackDamage = brain->touchDamage = 0;
        // Hides the fixture's health, which belongs to the player.
        const Ref<HealthSystem> health = enemy->get<HealthSystem>();
        health->maxHealth = health->currentHealth = hitPoints;
        return health;
    }

    Ref<Object> zombie;
};

/// Where an enemy is still found, and where no longer: the base reach times the range factor
/// of the run's first minutes (1.8) for the searches, the radius for the areas round the player.
struct Reach {
    const char* id;
    int level;
    int damage;  ///< For the die, a pip's worth.
    float near;  ///< On the z axis, which the camera looks along.
    float far;
    const char* hazard = nullptr;
};

// Search ranges are written already multiplied: 17.28 is 9.6 m times 1.8. The near zombie stands
// half a metre inside; the far one stands behind the player, half a metre outside and away from
// the line to the near one. Areas round the player have both ahead, the far one 1.5 m clear of the
// outermost reach. Hazard rows start the two 70 m apart, as the near one is moved onto the hazard.
constexpr Reach reaches[] = {
    {"taret", 1, 34 + 35, 17.28f - 0.5f, -17.28f - 0.5f},
    {"taret", 5, 90 + 35, 21.6f - 0.5f, -21.6f - 0.5f},
    {"cark", 1, 10, 2.56f, 2.56f + 0.85f + 1.5f},
    {"cark", 5, 22, 3.6f, 3.6f + 0.85f + 1.5f},
    {"yildirim", 1, 28, 16.2f - 0.5f, -16.2f - 0.5f},
    {"yildirim", 5, 60, 16.2f - 0.5f, -16.2f - 0.5f},
    {"bomba", 1, 25, 18 - 0.5f, -18 - 0.5f},
    {"bomba", 5, 53, 18 - 0.5f, -18 - 0.5f},
    {"atestopu", 1, 20, 18 - 0.5f, -18 - 0.5f},
    {"atestopu", 5, 44, 18 - 0.5f, -18 - 0.5f},
    {"firewalker", 1, 5, 30, -40, "AlevIzi"},
    {"firewalker", 5, 11, 30, -40, "AlevIzi"},
    {"kalkan", 1, 34, 3.1f - 0.5f, 3.1f + 1.5f},
    {"kalkan", 5, 90, 5.1f - 0.5f, 5.1f + 1.5f},
    {"ok", 1, 16, 19.8f - 0.5f, -19.8f - 0.5f},
    {"ok", 5, 36, 19.8f - 0.5f, -19.8f - 0.5f},
    {"aura", 1, 10, 2.7f - 0.5f, 2.7f + 1.5f},
    {"aura", 5, 26, 4.7f - 0.5f, 4.7f + 1.5f},
    {"buz", 1, 22, 2.2f - 0.5f, 2.2f + 1.5f},
    {"buz", 5, 54, 3.8f - 0.5f, 3.8f + 1.5f},
    {"balta", 1, 23, 1.5f, 7.5f + 1.121f + 1.5f},
    {"balta", 5, 51, 1.5f, 7.5f + 1.615f + 1.5f},
    {"kilic", 1, 29, 4.05f - 0.5f, 4.05f + 1.5f},
    {"kilic", 5, 65, 5.85f - 0.5f, 5.85f + 1.5f},
    {"zehir", 1, 9, 12.6f - 0.5f, -12.6f - 0.5f},
    {"zehir", 5, 21, 12.6f - 0.5f, -12.6f - 0.5f},
    {"mayin", 1, 54, 30, -40, "Mayin"},
    {"mayin", 5, 134, 30, -40, "Mayin"},
    {"hortum", 1, 10, 30, -40, "Hortum"},
    {"hortum", 5, 22, 30, -40, "Hortum"},
    {"zar", 1, 15, 18 - 0.5f, -18 - 0.5f},
    {"zar", 5, 39, 18 - 0.5f, -18 - 0.5f},
    {"kanbuyusu", 1, 23, 16.2f - 0.5f, -16.2f - 0.5f},
    {"kanbuyusu", 5, 59, 16.2f - 0.5f, -16.2f - 0.5f},
    {"kemik", 1, 25, 18 - 0.5f, -18 - 0.5f},
    {"kemik", 5, 61, 18 - 0.5f, -18 - 0.5f},
    // The hole opens 6 m ahead; its collapse reaches a quarter beyond its radius.
    {"karadelik", 1, 4, 6 + 3.75f - 0.7f, 6 + 1.25f * 3.75f + 1.5f},
    {"karadelik", 5, 10, 6 + 5.95f - 0.7f, 6 + 1.25f * 5.95f + 1.5f},
};

class EachAutoWeaponInAnArena : public AutoWeaponsInAnArena,
                                public testing::WithParamInterface<Reach> {};

TEST_P(EachAutoWeaponInAnArena, HitsTheZombieWithinItsReachAndNotTheOneBeyond)
{
    const int earlierErrors = loggedErrorCount();
    const Reach& weapon = GetParam();
    const std::string_view id = weapon.id;
    const Ref<HealthSystem> inside = addZombie(weapon.near);
    const Ref<HealthSystem> outside = addZombie(weapon.far);
    int firstHit = 0;
    inside->OnDamaged.subscribe(inside, [&] { firstHit = firstHit ? firstHit : lost(inside); });

    grant(id, weapon.level);
    runFrames(2);
    if (id == "firewalker")
        player->move(axis::right);
    if (id == "kalkan")
        health->TakeDamage(10);
    for (int frame = 0; frame < 900 && firstHit == 0; ++frame) {
        if (const Ref<Object> hazard = weapon.hazard ? findObject(weapon.hazard) : nullptr)
            inside->object()->setPosition(hazard->position());
        runFrames(1);
    }

    ASSERT_GT(firstHit, 0) << "found nobody";
    // Not clamped here, since the range is checked on its own: 30 at a unit of 15 gives 2 pips,
    // and a hit that is no whole multiple fails the equality.
    const int pips = id == "zar" ? firstHit / weapon.damage : 1;
    EXPECT_GE(pips, 1);
    EXPECT_LE(pips, 6);
    EXPECT_EQ(firstHit, weapon.damage * pips);
    // The far zombie is watched for 6 s more, as later volleys or spreading effects could still
    // reach it after the first hit on the near one.
    runSeconds(6);
    EXPECT_EQ(lost(outside), 0) << "reached " << weapon.far;
    EXPECT_EQ(loggedErrorCount(), earlierErrors);
}

INSTANTIATE_TEST_SUITE_P(AutoWeapons, EachAutoWeaponInAnArena, testing::ValuesIn(reaches),
                         [](const auto& test) {
                             return fmt::format("{}{}", test.param.id, test.param.level);
                         });

TEST_F(AutoWeapons, SearchesReachTheirRangeTimesTheRunsFactorAndOnlyTheNearestSearchStopsShort)
{
    // Early in a run a range of 10 m reaches 18.
    const Ref<HealthSystem> atTheEdge = addEnemy({0, 0, 18});
    std::vector<Ref<Object>> picked;

    // The enemy stands exactly on the limit, 10 × 1.8 = 18 m. The nearest search wants a distance
    // below it and finds nobody; the other searches include it. At 10.01 the limit is 18.018, and
    // the nearest search finds it too.
    EXPECT_FALSE(SonsuzOtoSilah::EnYakinDusman({}, 10));
    EXPECT_EQ(SonsuzOtoSilah::EnKalinDusman({}, 10), atTheEdge->get<EnemyAI>());
    EXPECT_EQ(SonsuzOtoSilah::EnYogunNokta({}, 10), Vec3(0, 0, 18));
    SonsuzOtoSilah::RastgeleDusmanlar({}, 10, 3, picked);
    EXPECT_EQ(picked, std::vector{atTheEdge->object()});
    EXPECT_EQ(SonsuzOtoSilah::EnYakinDusman({}, 10.01f), atTheEdge->get<EnemyAI>());

    // After 22 minutes the factor is smaller, so the same range of 10 no longer reaches 18 m.
    run->Sure = 22 * 60;
    EXPECT_FALSE(SonsuzOtoSilah::EnKalinDusman({}, 10));
    EXPECT_FALSE(SonsuzOtoSilah::EnYogunNokta({}, 10));
    SonsuzOtoSilah::RastgeleDusmanlar({}, 10, 3, picked);
    // The vector still held an enemy from the search before; one that finds nobody has to empty
    // it.
    EXPECT_TRUE(picked.empty());
}

TEST_F(AutoWeapons, TheDensestPointIsTheFirstEnemyWithTheMostNeighbours)
{
    // One gap of 4 m lies within the 4.5 m, two gaps do not. An enemy counts itself, so the four
    // score 2, 3, 3 and 2.
    addEnemy({0, 0, 2});
    addEnemy({4, 0, 2});
    addEnemy({8, 0, 2});
    addEnemy({12, 0, 2});
    // The second and third each count three within 4.5 m; the second comes first.
    EXPECT_EQ(SonsuzOtoSilah::EnYogunNokta({}, 10), Vec3(4, 0, 2));
}

TEST_F(AutoWeapons, ARandomPickIsDrawnFromTheFirstThreeCandidatesForEachOneWanted)
{
    std::vector<Ref<Object>> queue;
    for (int i = 0; i < 10; ++i)
        queue.push_back(addEnemy({float(i), 0, 3})->object());
    const std::vector<Ref<Object>> firstSix(queue.begin(), queue.begin() + 6);

    std::vector<Ref<Object>> picked;
    // The pick is random, so one draw proves little: taken from all ten, two would fall among the
    // first six in a third of the draws, but hardly 40 times in a row.
    for (int draw = 0; draw < 40; ++draw) {
        SonsuzOtoSilah::RastgeleDusmanlar({}, 20, 2, picked);
        ASSERT_EQ(countOf(picked), 2);
        EXPECT_NE(picked[0], picked[1]);
        for (const Ref<Object>& enemy : picked)
            EXPECT_NE(std::ranges::find(firstSix, enemy), firstSix.end());
    }
}

TEST_F(AutoWeapons, TrimmingKeepsTheNearestInTheirOrderAndLeavesWhatFitsAlone)
{
    const auto colliderAt = [&](float z) {
        return Ref<Collider>(addEnemy({0, 0, z})->get<Collider>());
    };
    // The two at z = 2 are equally far, so they show whether ties keep their order.
    const std::vector<Ref<Collider>> found{colliderAt(5), colliderAt(2), colliderAt(9),
                                           colliderAt(2), colliderAt(1)};
    const auto zOf = [](std::span<Ref<Collider>> kept) {
        std::vector<float> z;
        for (const Ref<Collider>& collider : kept)
            z.push_back(collider->position().z);
        return z;
    };

    std::vector<Ref<Collider>> buffer = found;
    // Five fit under a cap of 8, so nothing is moved, not even sorted.
    EXPECT_EQ(zOf(SonsuzOtoSilah::HedefKirp({}, buffer, 8)), (std::vector<float>{5, 2, 9, 2, 1}));
    // Works in the buffer itself: the nearest three move to its front, and the result is a view of
    // them.
    EXPECT_EQ(zOf(SonsuzOtoSilah::HedefKirp({}, buffer, 3)), (std::vector<float>{1, 2, 2}));
    EXPECT_EQ(buffer[1], found[1]);
    EXPECT_EQ(buffer[2], found[3]);

    // Without a cap all stay, sorted, and one that is gone sinks to the end.
    buffer = found;
    destroyNow(found[4]->object());
    EXPECT_EQ(countOf(SonsuzOtoSilah::HedefKirp({}, buffer, 0)), 5);
    EXPECT_FALSE(buffer[4]);
    // Removed because zOf reads a position from each entry, which a destroyed collider no longer
    // has.
    buffer.pop_back();
    EXPECT_EQ(zOf(buffer), (std::vector<float>{2, 2, 5, 9}));
}

TEST_F(AutoWeapons, AShieldChargeSwallowsOneWholeHitAndReturnsAfterItsRecharge)
{
    grant("kalkan", 1);
    runFrames(2);
    // Level 1 has one charge: the first hit costs nothing, the second lands in full.
    health->TakeDamage(10);
    EXPECT_EQ(lost(health), 0);
    health->TakeDamage(10);
    EXPECT_EQ(lost(health), 10);

    runSeconds(7.5f);
    health->TakeDamage(10);
    EXPECT_EQ(lost(health), 20);
    // The recharge ends between 7.5 and 8.1 s after the charge was spent. The hit that landed at
    // 7.5 s must not start the wait over, or 0.6 s more would not be enough.
    runSeconds(0.6f);
    health->TakeDamage(10);
    EXPECT_EQ(lost(health), 20);

    // With no charge left, a level brings one of its two.
    grant("kalkan", 1);
    health->TakeDamage(10);
    health->TakeDamage(10);
    EXPECT_EQ(lost(health), 30);
}

TEST_F(AutoWeapons, NoMoreThanSixFireAreasBurnAtOnce)
{
    for (int i = 0; i < 7; ++i)
        AtesAlani::Yak({3.0f * i, 0, 10}, 1, 1, 1);
    EXPECT_EQ(countOf(findAll<AtesAlani>()), 6);

    runSeconds(1.1f);
    EXPECT_TRUE(findAll<AtesAlani>().empty());
    // Areas that have burnt out must free their places; a count that only rose would refuse this
    // one.
    AtesAlani::Yak({0, 0, 10}, 1, 1, 1);
    EXPECT_EQ(countOf(findAll<AtesAlani>()), 1);
}

TEST_F(AutoWeapons, SixesStopRaisingTheCriticalChanceAtTheCapOfTheLevel)
{
    grant("zar", 1);
    const Ref<OtoZar> dice = player->get<OtoZar>();
    const float before = SonsuzStat::Al(SonsuzStat::Kanal::KritikSans);
    for (int i = 0; i < 40; ++i)
        dice->AltiGeldi();
    EXPECT_EQ(OtoZar::AtilanAlti, 40);
    EXPECT_NEAR(OtoZar::BirikenKritik, 0.4f, 1e-5f);
    EXPECT_NEAR(SonsuzStat::Al(SonsuzStat::Kanal::KritikSans) - before, 0.4f, 1e-5f);

    grant("zar", 1);
    dice->AltiGeldi();
    // One six at level 2 goes 0.018 beyond the 0.4 reached at level 1, which a cap fixed at 0.4
    // would not allow.
    EXPECT_NEAR(OtoZar::BirikenKritik, 0.418f, 1e-5f);

    SonsuzOtoSilah::Sifirla();
    EXPECT_EQ(OtoZar::AtilanAlti, 0);
    EXPECT_EQ(OtoZar::BirikenKritik, 0);
    EXPECT_EQ(SonsuzOtoSilah::Seviye("zar"), 0);
}

TEST_F(AutoWeapons, ABoneBouncesOnToEnemiesNotYetHitLosingAFifthEachTime)
{
    const std::vector<Ref<HealthSystem>> line{addEnemy({0, 0, 3}), addEnemy({0, 0, 6}),
                                              addEnemy({0, 0, 9})};
    grant("kemik", 1);
    // Shorter than the weapon's 1.76 s period, so the damage comes from a single volley.
    runSeconds(1.5f);
    // One bounce at the first level: two enemies, the second for rhe(0.8 × 25).
    EXPECT_EQ(lost(line[0]), 25);
    EXPECT_EQ(lost(line[1]), 20);
    EXPECT_EQ(lost(line[2]), 0);
}

TEST_F(AutoWeapons, EnemiesOutsideTheSwordsArcTakeNoPlaceOfThoseWithin)
{
    std::vector<Ref<HealthSystem>> behind;
    // All nine are at most 2.5 m away, nearer than the one ahead at 3.5 m. Were a limit on targets
    // applied before the arc is checked, they could use it up.
    for (int i = 0; i < 9; ++i)
        behind.push_back(addEnemy({-2 + 0.5f * i, 0, -1.5f}));
    const Ref<HealthSystem> ahead = addEnemy({0, 0, 3.5f});
    grant("kilic", 1);
    runSeconds(0.5f);
    EXPECT_EQ(lost(ahead), 29);
    for (const Ref<HealthSystem>& enemy : behind)
        EXPECT_EQ(lost(enemy), 0);
}

TEST_F(AutoWeapons, CardsPromiseWhatTheSwordAndTheBoneDo)
{
    // Both sides go through Dil::T, so the check is on the numbers filled in, whatever language is
    // set: 2 swings here, then 3 bounces at 40 m/s.
    EXPECT_EQ(SonsuzOtoSilah::Bul("kilic")->aciklama(5),
              Dil::T("BAKTIĞIN YÖNE HİLAL SAVURUR - {0} SAVURUŞ, GENİŞ YAY", 2));
    EXPECT_EQ(SonsuzOtoSilah::Bul("kemik")->aciklama(5),
              Dil::T("DÜŞMANDAN DÜŞMANA SEKER - {0} SEKME\nMERMİ HIZI {1} M/SN", 3, 40));
}

TEST_F(AutoWeapons, AThawedEnemyHasItsOwnColourAndSpeedAndIsBrieflyImmune)
{
    const Ref<Object> enemy = addEnemy({0, 0, 5})->object();
    const Ref<Renderer> skin = createShape(Shape::Cube, "Skin", enemy)->get<Renderer>();
    // Slows for the first 0.5 s and freezes after it; the speed factor drops to 0.42 at once.
    BuzDonmaEtkisi::Uygula(enemy, 0.5f, 1);
    EXPECT_FLOAT_EQ(enemy->get<EnemyAI>()->hizCarpani, 0.42f);
    runSeconds(0.7f);
    EXPECT_TRUE(BuzDonmaEtkisi::Donmus(enemy));
    EXPECT_TRUE(skin->overrides.has(Property::baseColor));

    runSeconds(0.5f);
    // By now, 1.2 s after the first call, the ice has gone. This second call falls into the immune
    // time and must change nothing, neither colour nor speed.
    BuzDonmaEtkisi::Uygula(enemy, 0.5f, 1);
    EXPECT_FALSE(skin->overrides.has(Property::baseColor));
    EXPECT_FALSE(enemy->get<EnemyAI>()->Tutulu());
    EXPECT_FLOAT_EQ(enemy->get<EnemyAI>()->hizCarpani, 1);
}

TEST_F(AutoWeapons, NeitherAPinNorTheIceLetsGoOfAnEnemyThatTheOtherStillHolds)
{
    // Bosses shake nails off.
    const auto small = [this](Vec3 feet) {
        const Ref<HealthSystem> enemy = addEnemy(feet);
        // At the usual 10,000 hit points the enemy would count as a boss.
        enemy->maxHealth = enemy->currentHealth = 200;
        return enemy->object();
    };

    // A nail that comes out of a frozen enemy leaves it in the ice.
    const Ref<Object> frozen = small({0, 0, 5});
    BuzDonmaEtkisi::Uygula(frozen, 0, 6);
    runFrames(2);
    ASSERT_TRUE(BuzDonmaEtkisi::Donmus(frozen));
    // The ice lasts 6 s and the nail between 1 and 3 s, so at the 3 s mark the ice alone holds the
    // enemy.
    frozen->add<CiviEtkisi>()->Tazele(axis::up);
    runSeconds(1);
    ASSERT_TRUE(frozen->get<CiviEtkisi>());
    runSeconds(2);
    ASSERT_FALSE(frozen->get<CiviEtkisi>());
    EXPECT_TRUE(BuzDonmaEtkisi::Donmus(frozen));
    EXPECT_TRUE(frozen->get<EnemyAI>()->Tutulu());

    // The ice that thaws off a pinned enemy leaves the nail in.
    const Ref<Object> pinned = small({2, 0, 5});
    pinned->add<CiviEtkisi>()->Tazele(axis::up);
    BuzDonmaEtkisi::Uygula(pinned, 0, 1);
    runSeconds(1.3f);
    ASSERT_FALSE(pinned->get<BuzDonmaEtkisi>());
    ASSERT_TRUE(pinned->get<CiviEtkisi>());
    EXPECT_TRUE(pinned->get<EnemyAI>()->Tutulu());

    // By 2.8 s the nail is out as well, and with neither left the enemy must be free.
    runSeconds(1.5f);
    EXPECT_FALSE(pinned->get<EnemyAI>()->Tutulu());
}

TEST_F(AutoWeapons, AnEnemyThatIsPutAwayFrozenComesBackThawed)
{
    const Ref<Object> enemy = addEnemy({0, 0, 5})->object();
    BuzDonmaEtkisi::Uygula(enemy, 0, 5);
    runFrames(2);
    // Only a few frames of the 5 s have passed, so the thaw must come from the deactivation and
    // not from the ice running out.
    enemy->setActive(false);
    runFrames(1);
    enemy->setActive(true);
    EXPECT_FALSE(BuzDonmaEtkisi::Donmus(enemy));
    EXPECT_FALSE(enemy->findChild("BuzKabugu"));
    EXPECT_FLOAT_EQ(enemy->get<EnemyAI>()->hizCarpani, 1);
}

TEST_F(AutoWeapons, TheBlackHolesDiscSwirlsInItsOwnPlaneStandingAcrossThePlayersView)
{
    player->setRotation(euler(0, 90, 0));
    grant("karadelik", 1);
    Ref<Object> disc;
    for (int frame = 0; frame < 10 && !disc; ++frame) {
        runFrames(1);
        disc = findObject("YutmaDiski");
    }
    ASSERT_TRUE(disc);
    // The ring lies in its local x-z plane: up is the way its face looks, right is one of its
    // spokes.
    const Vec3 axisBefore = disc->up();
    const Vec3 spokeBefore = disc->right();
    runSeconds(0.3f);
    // The ring's face stays put while its spokes go round: a tumbling ring would turn its face.
    EXPECT_LT(angleBetween(disc->up(), axisBefore), 0.5f);
    EXPECT_NEAR(angleBetween(disc->right(), spokeBefore), 190 * 0.3f, 2);
    // Standing across the view of the player, who looks along +x, 18 degrees short of upright,
    // so that he sees its face and not its edge.
    EXPECT_NEAR(angleBetween(disc->up(), axis::up), 72, 0.5f);
    // At 72 degrees from upright, a face turned fully along the x axis gives sin 72, about 0.95.
    EXPECT_GT(std::abs(disc->up().x), 0.9f);
}

TEST_F(AutoWeapons, TheAuraAndIceRingsLieOverTheSlopesAndLeaveTheSharedRingFlat)
{
    const auto before = EnemyAI::SonsuzZemin;
    // Puts the ground function back even when an ASSERT leaves the test early.
    const ScopeGuard restore([before] { EnemyAI::SonsuzZemin = before; });
    EnemyAI::SonsuzZemin = [](float x, float z) { return 0.3f * x - 0.2f * z + 1; };
    // The ground here is 0.6 + 0.2 + 1 = 1.8 while the player is at 0.5, so rings laid at his
    // height would fail.
    player->setPosition({2, 0.5f, -1});
    grant("aura", 3);
    grant("buz", 3);
    runFrames(3);

    const std::pair<const char*, float> rings[] = {
        {"AuraHalka", 0.12f}, {"AuraIcHalka", 0.11f}, {"BuzHalka", 0.12f}, {"BuzDolum", 0.11f}};
    for (const auto& [name, lift] : rings) {
        SCOPED_TRACE(name);
        const Ref<Object> ring = findObject(name);
        ASSERT_TRUE(ring);
        const Mesh& mesh = *ring->get<MeshRenderer>()->mesh;
        float most = 0;
        for (const Vec3& vertex : mesh.positions) {
            const Vec3 world = ring->toWorldPoint(vertex);
            most =
                std::max(most, std::abs(world.y - EnemyAI::SonsuzZemin(world.x, world.z) - lift));
        }
        EXPECT_LT(most, 1e-3f);
    }
    // The rings above were bent to the slope, but the shared mesh that Halka hands out has to stay
    // flat, so the bending must be done on copies.
    for (const Vec3& vertex : OtoMesh::Halka(0.86f, 0.055f)->positions)
        ASSERT_EQ(vertex.y, 0);
}

/// A poison puddle that breaks over a crease in the ground, a ridge here, lies on both of its
/// slopes, face up, and not on the plane through its middle, which the far slope would cut through.
TEST_F(AutoWeapons, APoisonPuddleBendsOverACreaseInTheGround)
{
    const auto before = EnemyAI::SonsuzZemin;
    const ScopeGuard restore([before] { EnemyAI::SonsuzZemin = before; });
    EnemyAI::SonsuzZemin = [](float x, float) { return 2 - 0.6f * std::abs(x - 0.7f); };
    // This point is 1.58 high and 0.7 m short of the ridge, so a puddle of 2.5 m radius reaches
    // 1.8 m past it.
    const Vec3 broken{0, EnemyAI::SonsuzZemin(0, 3), 3};
    const Ref<Object> cloud = Object::create("ZehirBulutu");
    cloud->setPosition(broken);
    cloud->add<ZehirBulutu>()->Kur(1, 2.5f, 5, Material::lit());
    runFrames(2);

    const Ref<Object> puddle = cloud->child(0);
    const Mesh& mesh = *puddle->get<MeshRenderer>()->mesh;
    float most = 0;
    float widest = 0;
    int beyond = 0;
    for (int i = 0; i < mesh.vertexCount(); ++i) {
        const Vec3 world = puddle->toWorldPoint(mesh.positions[i]);
        most = std::max(most, std::abs(world.y - EnemyAI::SonsuzZemin(world.x, world.z) - 0.07f));
        widest = std::max(widest, flatDistance(world, broken));
        beyond += world.x > 0.9f;
        // A slope of 0.6 has a normal with y of about 0.86; a face turned down would give a
        // negative one.
        EXPECT_GT(mesh.normals[i].y, 0.5f);
    }
    EXPECT_LT(most, 1e-3f);
    EXPECT_NEAR(widest, 2.5f, 1e-3f);
    EXPECT_GT(beyond, 10) << "the puddle reaches over the ridge";
}

TEST_F(AutoWeapons, ATornadosWindIsHeardAsItStandsAndFadesAsItGoes)
{
    SesKarisimi::Kur();
    SesKarisimi::SetSfxVol(0.5f);
    const Ref<Hortum> tornado = Object::create("Tornado")->add<Hortum>();
    tornado->Kur(1, 4, 1);
    const Ref<AudioSource> wind = tornado->get<AudioSource>();
    runSeconds(1);
    EXPECT_FLOAT_EQ(wind->volume, 0.55f * 0.5f);
    runSeconds(2.7f);
    // After 3.7 s the wind must be below half of its full 0.275 but not yet silent.
    EXPECT_LT(wind->volume, 0.5f * 0.55f * 0.5f);
    EXPECT_GT(wind->volume, 0);
}

TEST_F(AutoWeapons, TheirLoopingSoundsHoldWhileACardScreenHoldsTheGame)
{
    registerSounds();
    SesKarisimi::Kur();
    grant("aura", 1);
    const Ref<Hortum> tornado = Object::create("Tornado")->add<Hortum>();
    tornado->Kur(1, 4, 1);
    runSeconds(0.5f);
    const std::vector<Ref<OtoAura>> auras = findAll<OtoAura>();
    ASSERT_EQ(auras.size(), 1u);
    // The aura hums on the player's own object, beside his other sounds.
    const std::vector<Ref<AudioSource>> own = auras[0]->object()->getAll<AudioSource>();
    const auto hum = std::ranges::find(own, SonsuzSes::AuraDonguKlibi(), &AudioSource::clip);
    ASSERT_NE(hum, own.end());
    const std::pair<std::string_view, Ref<AudioSource>> loops[] = {
        {"aura", *hum}, {"tornado", tornado->get<AudioSource>()}};
    for (const auto& [name, loop] : loops) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(loop);
        EXPECT_TRUE(loop->isPlaying());
    }

    // The hold is set and released under the same key. While it lasts the loops must stop, and
    // after it the same sources must play on.
    ZamanYonetici::Durdur("kart", true);
    runSeconds(0.5f);
    for (const auto& [name, loop] : loops) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(loop->isPlaying());
    }
    ZamanYonetici::Durdur("kart", false);
    runFrames(2);
    for (const auto& [name, loop] : loops) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(loop->isPlaying());
    }
}

}  // namespace
