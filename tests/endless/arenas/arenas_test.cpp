#include "endless/arenas/sonsuz_atmosfer.h"
#include "endless/arenas/sonsuz_col_harita.h"
#include "endless/arenas/sonsuz_harita.h"
#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/arenas/sonsuz_volkan_harita.h"
#include "endless/arenas/volkan_evrim.h"
#include "endless/core/sonsuz_stat.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/loot/sonsuz_sandik.h"
#include "endless/loot/sonsuz_sunak.h"
#include "enemies/enemy_ai.h"
#include "hud/ui_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/storage/prefs.h"
#include "platform/ui/builder.h"
#include "platform/ui/sprite.h"
#include "shell/dil.h"
#include "shell/harita_paleti.h"
#include "support/bare_run.h"
#include "support/harmless_walker.h"
#include "support/test_scene.h"

namespace {

/// Earns the map by the chain of unlocks, and builds it. The first needs no unlock, but is chosen
/// too, for a profile may have chosen another.
Ref<Object> buildArena(int map)
{
    for (int i = 1; i <= map; ++i) {
        SonsuzHaritaVeri::SonrakiniAc();
        SonsuzHaritaVeri::SetSeciliIndex(i);
    }
    SonsuzHaritaVeri::SetSeciliIndex(map);
    return Object::create("Arena")->add<SonsuzHarita>()->object();
}

/// A free place between two distances from the centre, in any direction.
std::optional<Vec3> safePoint(const Object& arena, float minR, float maxR)
{
    if (const Ref<SonsuzColHarita> col = arena.get<SonsuzColHarita>())
        return col->GuvenliNokta(minR, maxR, 0);
    if (const Ref<SonsuzVolkanHarita> volkan = arena.get<SonsuzVolkanHarita>())
        return volkan->GuvenliNokta(minR, maxR, 0);
    return arena.get<SonsuzHarita>()->GuvenliNokta(minR, maxR, 0);
}

TEST(MapTable, ALockedMapCannotBeChosenAndTheChainEndsAtTheVolcano)
{
    // A stored choice of a locked map reads as the first, and is left as it was.
    prefs::setInt("ZIVO_HARITA", 2);
    EXPECT_EQ(SonsuzHaritaVeri::SeciliIndex(), 0);
    EXPECT_EQ(prefs::getInt("ZIVO_HARITA"), 2);
    SonsuzHaritaVeri::SetSeciliIndex(1);
    EXPECT_EQ(SonsuzHaritaVeri::Secili().id, "cehennem");
    for (const int next : {1, 2}) {
        EXPECT_EQ(SonsuzHaritaVeri::SonrakiniAc(), &SonsuzHaritaVeri::Liste()[next]);
        EXPECT_EQ(SonsuzHaritaVeri::SonrakiniAc(), nullptr);
        SonsuzHaritaVeri::SetSeciliIndex(next);
    }
    EXPECT_EQ(SonsuzHaritaVeri::SonrakiniAc(), nullptr);
    prefs::setInt("ZIVO_HARITA", 7);
    EXPECT_EQ(SonsuzHaritaVeri::SeciliIndex(), 0);
}

TEST(MapTable, TextsFollowALanguageChange)
{
    Dil::SetKod(Dil::Turkce);
    EXPECT_EQ(SonsuzHaritaVeri::Liste()[2].ad, "KOR VADİSİ");
    Dil::SetKod(Dil::Ingilizce);
    EXPECT_EQ(SonsuzHaritaVeri::Liste()[2].ad, "EMBER VALLEY");
}

TEST(MapTable, PreviewsKeepTheirColoursAlphaAndTheLockedOneIsADimmedBlurOfIt)
{
    const SonsuzHaritaVeri::Harita& hell = SonsuzHaritaVeri::Liste()[0];
    const Shared<Texture> sharp = SonsuzHaritaVeri::Onizleme(hell)->texture;
    EXPECT_EQ(SonsuzHaritaVeri::Onizleme(hell)->texture, sharp);
    EXPECT_NEAR(sharp->pixel(0, 0).a, 0.5f, 0.01f);
    EXPECT_NEAR(sharp->pixel(5, 31).a, 0.22f, 0.01f);  // The first building.
    EXPECT_NEAR(sharp->pixel(20, 33).a, 0.5f, 0.01f);  // The horizon.

    const Shared<Texture> locked = SonsuzHaritaVeri::BulanikOnizleme(hell)->texture;
    // Blurred: the horizon's line and the buildings melt into the sky around them.
    EXPECT_GT(locked->pixel(5, 31).a, 0.3f);
    EXPECT_LT(locked->pixel(30, 50).r, sharp->pixel(30, 50).r);
}

class EveryArena : public testing::TestWithParam<int> {};

TEST_P(EveryArena, HasGroundWallsAndLandmarksThatStaySolidOnceMerged)
{
    const Ref<Object> arena = buildArena(GetParam());
    ASSERT_TRUE(EnemyAI::SonsuzZemin);
    EXPECT_EQ(EnemyAI::SonsuzZemin(0, 0), 0);
    EXPECT_FALSE(safePoint(*arena, 10, 20)) << "the open centre";
    const std::optional<Vec3> free = safePoint(*arena, 60, 160);
    ASSERT_TRUE(free);
    EXPECT_FLOAT_EQ(free->y, EnemyAI::SonsuzZemin(free->x, free->z));
    for (int bearing = 0; bearing < 360; bearing += 5) {
        const Vec3 out = arazi::Yon(float(bearing));
        const Vec3 edge = out * 186.0f;
        const Vec3 above = withY(edge, EnemyAI::SonsuzZemin(edge.x, edge.z) + 12);
        const auto ground = physics::raycast(above, axis::down);
        const auto wall = physics::raycast(above, out, 8);
        ASSERT_TRUE(ground && wall) << bearing;
        EXPECT_NEAR(ground->distance, 12, 0.5f);
        EXPECT_EQ(wall->object()->name, "SonsuzSinir");
    }

    const std::array landmarks{"SE_KuleKat", "SC_KolosGovde", "SV_ObeliskGovde"};
    const Ref<Object> landmark = arena->findInTree(landmarks.at(GetParam()));
    ASSERT_TRUE(landmark);
    EXPECT_TRUE(physics::checkSphere(landmark->position(), 0.1f));
    EXPECT_LT(countOf(arena->findChild("SonsuzProps")->getAllInChildren<MeshRenderer>()), 20);

    destroyNow(arena);
    EXPECT_FALSE(EnemyAI::SonsuzZemin);
}

// The height of the drawn ground is remembered by point for the enemies, and a new layout keeps the
// same function.
TEST_P(EveryArena, ARebuiltArenaForgetsTheHeightsRememberedOfTheOldOne)
{
    const std::array points{Vec2(40, 30), Vec2(-70, 55), Vec2(120, -90)};
    Ref<Object> arena = buildArena(GetParam());
    std::vector<float> before;
    for (const Vec2 p : points) {
        before.push_back(EnemyAI::ZeminYuksekligi(p.x, p.y));
        EXPECT_EQ(before.back(), ArenaUretici::GorunenYukseklik(p.x, p.y));
    }
    destroyNow(arena);

    arena = buildArena(GetParam());
    bool moved = false;
    for (int i = 0; i < countOf(points); ++i) {
        const float now = ArenaUretici::GorunenYukseklik(points[i].x, points[i].y);
        EXPECT_EQ(EnemyAI::ZeminYuksekligi(points[i].x, points[i].y), now) << i;
        moved = moved || now != before[i];
    }
    EXPECT_TRUE(moved) << "the second layout came out as the first";
    destroyNow(arena);
}

// The enemies read the drawn ground's corners where it lies under them, and the heights remembered
// beyond it: each the height that the player sees there, to the bit, however often it is asked.
TEST_P(EveryArena, TheEnemiesGroundIsTheGroundThatIsSeenToTheBitOnAndOffTheDrawnGround)
{
    const Ref<Object> arena = buildArena(GetParam());
    const std::optional<ArenaUretici::Izgara> grid = ArenaUretici::CizilenIzgara();
    ASSERT_TRUE(grid);
    const float reach = 1.3f * std::abs(grid->ilk);
    Random random(GetParam() + 5);
    std::vector<Vec2> points;
    for (int i = 0; i < 4000; ++i)
        points.emplace_back(random.range(-reach, reach), random.range(-reach, reach));
    // Corners and lines of the cells, where the two triangles of a cell meet.
    for (int i = 0; i < 200; ++i) {
        const auto line = [&] { return grid->ilk + grid->hucre * float(random.rangeInt(0, 40)); };
        points.emplace_back(line(), line());
        points.emplace_back(line(), random.range(-reach, reach));
    }
    std::array<int, 2> onAndOff{};
    for (int round = 0; round < 2; ++round) {
        for (const Vec2 p : points) {
            const float seen = ArenaUretici::GorunenYukseklik(p.x, p.y);
            const float enemies = EnemyAI::ZeminYuksekligi(p.x, p.y);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(enemies), std::bit_cast<std::uint32_t>(seen))
                << p.x << " " << p.y;
            ++onAndOff[ArenaUretici::CizilenYukseklik(p.x, p.y) ? 0 : 1];
        }
    }
    EXPECT_GT(onAndOff[0], 2000);
    EXPECT_GT(onAndOff[1], 2000);
    destroyNow(arena);
}

INSTANTIATE_TEST_SUITE_P(Arenas, EveryArena, testing::Range(0, 3));

// A ground and a forbidden area published with no arena to withdraw them, as tests and tools do,
// go with their scene; the next scene's arena publishes its own.
TEST(PublishedGround, GoesWithItsSceneWhoeverPublishedIt)
{
    EnemyAI::SonsuzZemin = [](float, float) { return 7.0f; };
    SonsuzSunak::NoktaYasak = [](Vec3) { return true; };
    addTestScene("QuietRoom", [] {});
    scenes::load("QuietRoom");
    runFrames(1);
    EXPECT_FALSE(EnemyAI::SonsuzZemin);
    EXPECT_FALSE(SonsuzSunak::NoktaYasak);

    EnemyAI::SonsuzZemin = [](float, float) { return 7.0f; };
    addTestScene("ArenaRoom", [] { buildArena(0); });
    scenes::load("ArenaRoom");
    runFrames(1);
    ASSERT_TRUE(EnemyAI::SonsuzZemin);
    EXPECT_EQ(EnemyAI::SonsuzZemin(0, 0), 0);
    ASSERT_TRUE(SonsuzSunak::NoktaYasak);
    EXPECT_FALSE(SonsuzSunak::NoktaYasak({}));
}

// The cracks by the gate and the tower are of the beam's and the bands' time material.
TEST(HellPlain, EverythingInTheTimeColourGlowsAlikeInOneDraw)
{
    const Ref<Object> arena = buildArena(0);
    const Color timeColour{0.06f, 0.28f, 0.16f};
    const Color timeGlow = Color{0.22f, 0.95f, 0.52f} * 0.35f;
    std::vector<Color> glows;
    for (const Ref<MeshRenderer>& renderer :
         arena->findChild("SonsuzProps")->getAllInChildren<MeshRenderer>()) {
        if (renderer->material() && renderer->material()->color() == timeColour)
            glows.push_back(renderer->material()->emission());
    }
    EXPECT_EQ(glows, std::vector{timeGlow});
    destroyNow(arena);
}

using ArenaRun = BareRun;

TEST_F(ArenaRun, LavaBurnsTwiceASecond)
{
    buildArena(2);
    // The pool is wide enough to cover this point whichever way the river runs.
    const Vec3 pool{52, 0, 0};
    ASSERT_GT(SonsuzVolkanHarita::LavEtkisi(pool), 0.5f);
    player->setPosition(withY(pool, 6));
    runSeconds(0.8f);
    EXPECT_EQ(lost(health), 2 * roundToInt(0.07f * float(health->maxHealth)));
}

TEST_F(ArenaRun, TheForgeShowsItsRingFromAboveAndRaisesDamageForTwentySeconds)
{
    const Ref<Object> arena = buildArena(2);
    // The flat ring faces down: opaque, it shows only when drawn from both sides.
    for (const char* zone : {"OdulHalka_Ocak", "OdulHalka_Sunak", "OdulHalka_Hazine"})
        EXPECT_EQ(arena->findInTree(zone)->get<MeshRenderer>()->material()->cull, Cull::None);
    const Ref<Object> ring = arena->findInTree("OdulHalka_Ocak");
    const float before = SonsuzStat::Al(SonsuzStat::Kanal::Hasar);
    player->setPosition(ring->position());
    runSeconds(19);
    EXPECT_FLOAT_EQ(SonsuzStat::Al(SonsuzStat::Kanal::Hasar), before * 1.3f);
    runSeconds(2);
    EXPECT_FLOAT_EQ(SonsuzStat::Al(SonsuzStat::Kanal::Hasar), before);
}

/// The volcano with a spawner of harmless walkers, so that its zones can summon.
class VolcanoRewards : public ArenaRun {
protected:
    void SetUp() override
    {
        ArenaRun::SetUp();
        spawner = pausedSpawner(harmlessWalker("Z_Yuruyen", true));
        health->maxHealth = health->currentHealth = 100'000'000;
        arena = buildArena(2);
        runFrames(1);
    }

    /// Stands the player in the middle of a zone's ring.
    void enter(const char* ring) { player->setPosition(arena->findInTree(ring)->position()); }
    void leave() { player->setPosition({0, 0, 0}); }
    int living() const
    {
        return int(std::ranges::count_if(spawner->canlilar, [](const Ref<Object>& enemy) {
            return enemy && !enemy->get<HealthSystem>()->IsDead();
        }));
    }
    static std::vector<Vec3> chests()
    {
        std::vector<Vec3> points;
        for (const Ref<SonsuzSandik>& chest : findAll<SonsuzSandik>())
            points.push_back(chest->object()->position());
        return points;
    }

    Ref<SonsuzSpawner> spawner;
    Ref<Object> arena;
};

TEST_F(VolcanoRewards, ThePitPaysAChestForSixSecondsInsideOverTwoVisits)
{
    enter("OdulHalka_Hazine");
    runSeconds(2.5f);
    EXPECT_EQ(living(), 10);
    leave();
    runSeconds(5);
    EXPECT_TRUE(chests().empty());
    enter("OdulHalka_Hazine");
    runSeconds(3.3f);
    EXPECT_TRUE(chests().empty());
    runSeconds(0.4f);
    ASSERT_EQ(countOf(chests()), 1);
    EXPECT_LT(flatDistance(chests()[0], player->position()), 0.5f);
    EXPECT_NEAR(arena->findInTree("OdulHalka_Hazine")->localScale().x, 10.2f, 0.01f);
}

TEST_F(VolcanoRewards, TheAltarsGuardianDropsTwoChestsWhereItFalls)
{
    enter("OdulHalka_Sunak");
    runFrames(2);
    ASSERT_FALSE(spawner->canlilar.empty());
    const Ref<Object> guardian = spawner->canlilar.back();
    EXPECT_EQ(guardian->name, "ELIT_" + Dil::T("KRATER MUHAFIZI"));
    runSeconds(60);
    EXPECT_EQ(living(), 1) << "a living guardian keeps the altar busy";

    const Vec3 fell = guardian->position();
    guardian->get<HealthSystem>()->TakeDamage(10'000'000);
    runFrames(2);
    const std::vector<Vec3> drops = chests();
    ASSERT_EQ(countOf(drops), 2);
    EXPECT_LT(distance(drops[0], fell), 0.01f);
    // The second stands 3 m beside it, on the ground there, which on the crater's slope lies
    // higher or lower than where the guardian fell.
    const Vec3 beside = fell + Vec3(3, 0, 0);
    EXPECT_LT(flatDistance(drops[1], beside), 0.01f);
    EXPECT_NEAR(drops[1].y, ArenaUretici::GorunenYukseklik(beside.x, beside.z), 1e-3f);

    runSeconds(239);
    EXPECT_EQ(living(), 0);
    runSeconds(2);
    EXPECT_EQ(living(), 1) << "ready again 240 s after the guardian's death";
}

using VolcanoLava = VolcanoRewards;

// A share of full health, to the nearest whole point and at least one: a half goes to the even
// neighbour. Enemies burn in the same ticks as the player, and nobody once the run is over.
TEST_F(VolcanoLava, BurnsEveryoneInItByAShareOfFullHealthRoundedToEven)
{
    const Vec3 pool{52, 0, 0};
    ASSERT_GT(SonsuzVolkanHarita::LavEtkisi(pool), 0.5f);
    player->setPosition(withY(pool, 6));
    const auto whole = [](const Ref<Object>& body, int full) {
        const Ref<HealthSystem> can = body->get<HealthSystem>();
        can->maxHealth = can->currentHealth = full;
        return can;
    };
    struct Burn {
        int full;
        int perTick;
    };
    std::vector<std::pair<Ref<HealthSystem>, Burn>> enemies;
    for (const Burn burn : {Burn{30, 2}, {50, 2}, {80, 4}}) {
        spawner->ZorlaSpawn();
        const Ref<Object> enemy = spawner->canlilar.back();
        enemy->setPosition(withY(pool + Vec3(0, 0, 2), 6));
        enemies.emplace_back(whole(enemy, burn.full), burn);
    }
    for (const Burn burn : {Burn{50, 4}, {10, 1}}) {
        whole(player, burn.full);
        ASSERT_TRUE(runUntil([&] { return health->currentHealth < burn.full; }));
        EXPECT_EQ(burn.full - health->currentHealth, burn.perTick) << burn.full;
    }
    for (const auto& [can, burn] : enemies)
        EXPECT_EQ(can->currentHealth, burn.full - 2 * burn.perTick) << burn.full;

    run->Bitti = true;
    const int left = health->currentHealth;
    runSeconds(1.5f);
    EXPECT_EQ(health->currentHealth, left);
}

TEST_F(ArenaRun, TheVolcanoDarkensToAPhaseOverEighteenSecondsAndErupts)
{
    const Ref<Light> sun = Object::create("Sun")->add<Light>();
    sun->type = LightType::Directional;
    buildArena(2);
    // As in the game, the other maps' fog phases come after the arena; the volcano's own rule.
    const Ref<SonsuzAtmosfer> generic = Object::create("Atmosfer")->add<SonsuzAtmosfer>();
    runFrames(1);
    EXPECT_FALSE(generic->isEnabled());
    run->Sure = 20 * 60;
    runSeconds(9);
    const float halfway = environment().fog.density;
    EXPECT_GT(halfway, 0.0033f);
    EXPECT_LT(halfway, 0.0063f);
    runSeconds(9.1f);
    EXPECT_NEAR(environment().fog.density, 0.0064f, 1e-6f);
    EXPECT_NEAR(environment().fog.color.r, 0.44f, 1e-4f);
    EXPECT_NEAR(environment().ambient.sky.g, 0.33f, 1e-4f);
    EXPECT_NEAR(sun->color.b, 0.55f, 1e-4f);
    // The last phase erupts every 9 to 14 seconds, each pulsing the crater's glow.
    const float glow = 1 * 4.2f * 3;
    int eruptions = 0;
    bool pulsing = false;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        runFrames(1);
        const bool now = VolkanEvrim::agizMat->emission().r > 1.5f * glow;
        eruptions += now && !pulsing;
        pulsing = now;
    }
    EXPECT_GE(eruptions, 2);
    EXPECT_LE(eruptions, 4);
}

// The first two phases come on quietly; the player hears of the volcano from its third.
TEST_F(ArenaRun, TheVolcanoRumblesFromItsThirdPhaseAndWakesInItsLast)
{
    Dil::SetKod(Dil::Turkce);
    const Ref<Object> canvas = ui::overlay("Canvas", 0);
    const Ref<Label> line = ui::label(canvas, "Mesaj");
    const Ref<UIManager> hud =
        canvas->add<UIManager>([&](UIManager& manager) { manager.messageText = line; });
    buildArena(2);
    runFrames(2);
    EXPECT_EQ(line->text, "");
    const struct {
        float minute;
        const char* message;
    } phases[] = {{5, ""},
                  {9.99f, ""},
                  {10, "VOLKAN HOMURDANIYOR..."},
                  {15, "VOLKAN HOMURDANIYOR..."},
                  {20, "VOLKAN UYANDI"}};
    for (const auto& phase : phases) {
        hud->ClearMessage();
        run->Sure = phase.minute * 60;
        runFrames(1);
        EXPECT_EQ(line->text, phase.message) << phase.minute;
    }
}

TEST_F(ArenaRun, TheDesertsFogThickensAsTheRunGoesOn)
{
    buildArena(1);
    Object::create("Atmosfer")->add<SonsuzAtmosfer>();
    run->Sure = 11 * 60;
    runSeconds(21);
    EXPECT_NEAR(environment().fog.density, 0.01168f, 1e-6f);
}

/// The largest difference between two colours' channels.
float colourGap(Color a, Color b)
{
    return std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

TEST(FogPhases, TurnTowardsTheDoomColourAndThickenUpToACapThatNeverThinsAFog)
{
    const Color fog{0.5f, 0.4f, 0.3f};
    const Color doom{0.1f, 0.0f, 0.2f};
    const Color light{0.6f, 0.5f, 0.4f};
    struct Case {
        float density;
        std::array<float, 4> densities;
    };
    for (const Case& test : {Case{0.0062f, {0.0062f, 0.00944f, 0.01168f, 0.01392f}},
                             Case{0.02f, {0.02f, 0.02f, 0.02f, 0.021f}}}) {
        const auto phases = SonsuzAtmosfer::FazTablosu({fog, test.density, light}, doom);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(phases[i].hava.yogunluk, test.densities[i], 1e-6f) << test.density << i;
    }
    const auto phases = SonsuzAtmosfer::FazTablosu({fog, 0.005f, light}, doom);
    const std::array turned{0.0f, 0.45f, 0.75f, 0.95f};
    const std::array dimmed{1.0f, 0.88f, 0.78f, 0.68f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(phases[i].dakika, 5.0f * float(i));
        EXPECT_LT(colourGap(phases[i].hava.sis, fog + (doom - fog) * turned[i]), 1e-4f) << i;
        EXPECT_LT(colourGap(phases[i].hava.ambient, light * dimmed[i]), 1e-4f) << i;
    }
    // The minute a phase begins belongs to it.
    for (const auto [minute, phase] :
         {std::pair(0.0f, 0), {4.99f, 0}, {5.0f, 1}, {11.0f, 2}, {15.0f, 3}, {40.0f, 3}})
        EXPECT_EQ(SonsuzAtmosfer::FazBul(phases, minute), phase) << minute;
}

// The map's palette, and with it its doom colour, is shown a few frames after the run begins.
TEST_F(ArenaRun, FogPhasesTurnToTheDoomOfThePaletteShownAfterTheStartAndPutTheAirBack)
{
    Environment& air = environment();
    air.fog = {.enabled = false, .color = {0.5f, 0.4f, 0.3f}, .density = 0.004f};
    air.ambient.sky = {0.6f, 0.5f, 0.4f};
    HaritaPaleti::Uygula("MainMenu");
    Object::create("Atmosfer")->add<SonsuzAtmosfer>();
    runFrames(3);
    HaritaPaleti::Uygula("col");
    runSeconds(1);
    EXPECT_FALSE(air.fog.enabled) << "a fog that was off stays off until the first change";
    EXPECT_EQ(air.fog.density, 0.004f);

    run->Sure = 5 * 60;
    runFrames(1);
    EXPECT_TRUE(air.fog.enabled);
    // A change in the middle of a blend goes on from where the air has got to.
    runSeconds(10);
    const float halfway = air.fog.density;
    EXPECT_GT(halfway, 0.004f);
    EXPECT_LT(halfway, 0.0068f);
    run->Sure = 10 * 60;
    runSeconds(SonsuzAtmosfer::GECIS_SURE + 0.1f);
    const Color fog{0.5f, 0.4f, 0.3f};
    const Color desertDoom = HaritaPaleti::KiyametRengi("col");
    ASSERT_NE(desertDoom, HaritaPaleti::KiyametRengi("MainMenu"));
    EXPECT_LT(colourGap(air.fog.color, fog + (desertDoom - fog) * 0.75f), 1e-4f);
    EXPECT_NEAR(air.fog.density, 0.0086f, 1e-6f);
    EXPECT_LT(colourGap(air.ambient.sky, Color(0.6f, 0.5f, 0.4f) * 0.78f), 1e-4f);

    destroyNow(findFirst<SonsuzAtmosfer>()->object());
    EXPECT_FALSE(air.fog.enabled);
    EXPECT_LT(colourGap(air.fog.color, fog), 1e-4f);
    EXPECT_EQ(air.fog.density, 0.004f);
}

}  // namespace
