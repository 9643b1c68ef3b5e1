/*
 * Checks the endless horde as a whole: how the spawner chooses, caps, pools and tends its enemies,
 * how elites, variants and formations behave, and what a kill leaves behind. The Horde fixture
 * holds a spawner that stays still until told, so a test makes enemies by hand, sets the run's
 * clock, lets frames or seconds pass and then reads the live list, the gems or the player's
 * health. Tests of the upkeep switch the spawner on, with rows that open at minute 99 so that it
 * adds nobody. Gems, flashes, pressure and level of detail keep static state, which some tests put
 * back themselves.
 */
#include "endless/autoweapons/buz_donma_etkisi.h"
#include "endless/enemies/dalici_varyant.h"
#include "endless/enemies/elit_can_bari.h"
#include "endless/enemies/havuzlu_dusman.h"
#include "endless/enemies/mutant_varyant.h"
#include "endless/enemies/nisanci_varyant.h"
#include "endless/enemies/sonsuz_baski_denetci.h"
#include "endless/enemies/sonsuz_elit.h"
#include "endless/enemies/sonsuz_elmas.h"
#include "endless/enemies/sonsuz_flas.h"
#include "endless/enemies/sonsuz_formasyon.h"
#include "endless/enemies/sonsuz_itme.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/enemies/sonsuz_varyant.h"
#include "endless/enemies/topcu_varyant.h"
#include "enemies/enemy_ai.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/ribbon.h"
#include "platform/render/shapes.h"
#include "platform/ui/world_text.h"
#include "shell/dil.h"
#include "support/bare_run.h"
#include "support/harmless_walker.h"
#include "support/test_scene.h"

#include <cstring>

namespace {

/// A spawner that makes nothing unasked, with one harmless kind of enemy.
class Horde : public BareRun {
protected:
    // The base comes first, as it makes the player and the gun used here. The gun is off so that
    // no shot changes an enemy's health, and the three drop chances are zero so that a kill leaves
    // no chance pickups beside its gem.
    void SetUp() override
    {
        BareRun::SetUp();
        player->add<PlayerController>();
        gun->setEnabled(false);
        walker = harmlessWalker("Walker", true);
        spawner = pausedSpawner(walker);
        spawner->miknatisSans = spawner->kalkanSans = spawner->medkitSans = 0;
    }

    Ref<Object> spawn() { return spawner->KopyaUret(walker, {0, 0, 10}, 1); }
    // Kills by damage and not by destroying the object, so that gems, splitting, pooling and the
    // kill count follow as they do in play.
    static void kill(Ref<Object> enemy) { enemy->get<HealthSystem>()->TakeDamage(100'000); }

    Ref<Object> walker;
    Ref<SonsuzSpawner> spawner;
};

TEST_F(Horde, GrowsDenserAndFasterWithTheClock)
{
    const struct {
        float minute;
        int cap;
        float interval;
    } cases[] = {{0, 15, 1.32f},  {5, 58, 0.62f},  {10, 63, 0.3f},
                 {12, 66, 0.18f}, {20, 78, 0.09f}, {70, 145, 0.09f}};
    for (const auto& [minute, cap, interval] : cases) {
        // The minute is also passed to the calls below, but the run's clock is set to match, so
        // that anything reading the run's own time agrees with it.
        run->Sure = minute * 60;
        runFrames(1);
        EXPECT_EQ(spawner->Tavan(minute), cap) << minute;
        EXPECT_NEAR(spawner->Aralik(minute), interval, 0.002f) << minute;
    }
}

TEST_F(Horde, RowsUnlockOnTheirMinuteThenGrowAndTheEarlyOnesFade)
{
    const Ref<Object> shooter = Object::createTemplate("Shooter");
    shooter->add<HealthSystem>();
    // The range of 12 is what sets this template's row apart as a ranged one.
    shooter->add<EnemyAI>([](EnemyAI& it) { it.attackRange = 12; });
    const SonsuzSpawner::Kayit early{.sablonObje = walker};
    const SonsuzSpawner::Kayit late{.sablonObje = walker, .minDakika = 5};
    const SonsuzSpawner::Kayit ranged{.sablonObje = shooter};
    // The row open from the start is down to 10 x 0.22 x 1.6 = 3.52 by minute 30, while the one
    // that opened at minute 5 has risen to 14 by minute 10. The ranged row gains a further 2.4 by
    // minute 32, so the same fading leaves it about 8.66.
    const struct {
        const SonsuzSpawner::Kayit* row;
        float minute;
        float weight;
    } cases[] = {{&late, 10, 14},
                 {&early, 30, 10 * 0.22f * 1.6f},
                 {&ranged, 8, 10 * 1.16f},
                 {&ranged, 32, 10 * 2.4f * 0.22f * 1.64f}};
    for (const auto& [row, minute, weight] : cases)
        EXPECT_NEAR(spawner->EtkinAgirlik(*row, minute), weight, 0.01f) << minute;

    // With a single row the random choice has one possible outcome. The opening minute itself
    // counts as open.
    spawner->dusmanlar = {late};
    EXPECT_EQ(spawner->Sec(4.9f), nullptr);
    EXPECT_EQ(spawner->Sec(5), &spawner->dusmanlar[0]);
}

TEST_F(Horde, AKillLeavesAGemByItsBaseHealthRedAndRicherForAHeavy)
{
    const struct {
        int baseHealth;
        int value;
        bool red;
    } cases[] = {{100, 3, false}, {150, 6, true}};
    for (const auto& [baseHealth, value, red] : cases) {
        // Set on the template before the copy is made, since the gem goes by the base health and
        // not by what the copy has left.
        walker->get<HealthSystem>()->maxHealth = baseHealth;
        kill(spawn());
        // The list of live gems grows at its end, so the last is the one this kill left.
        const SonsuzElmas& gem = *SonsuzElmas::Aktifler().back();
        EXPECT_EQ(gem.deger, value) << baseHealth;
        EXPECT_EQ(gem.kirmiziMi, red) << baseHealth;
    }
}

TEST_F(Horde, AnEliteIsBigUnpooledUnmovedAndPaysSixRedGems)
{
    walker->get<HealthSystem>()->maxHealth = 200;
    const Ref<Object> elite = spawner->ElitUret(16, 1.6f, 1.7f, 0.85f, "SON BEKÇİ");
    ASSERT_TRUE(elite);
    EXPECT_EQ(elite->name, "ELIT_SON BEKÇİ");
    EXPECT_EQ(elite->localScale(), Vec3(1.7f));
    EXPECT_FALSE(elite->get<HavuzluDusman>());
    EXPECT_TRUE(elite->get<ElitCanBari>());
    EXPECT_FALSE(elite->get<EnemyAI>()->canBeStaggered);

    const Vec3 before = elite->position();
    // A push of 10 is twice what moves a common enemy in a later test, and the elite must not
    // shift by even a centimetre.
    SonsuzItme::Uygula(elite, axis::right, 10);
    runSeconds(0.5f);
    EXPECT_NEAR(distance(elite->position(), before), 0, 0.01f);

    kill(elite);
    // Six red gems of 9 make 54 experience for one elite.
    ASSERT_EQ(countOf(SonsuzElmas::Aktifler()), 6);
    for (const Ref<SonsuzElmas>& gem : SonsuzElmas::Aktifler()) {
        EXPECT_EQ(gem->deger, 9);
        EXPECT_TRUE(gem->kirmiziMi);
    }
}

// One elite at a time before minute 20, and one held back by the cap follows the moment the live
// one falls; from minute 20 two live together.
TEST_F(Horde, ElitesComeOnTheirScheduleAndOneHeldBackByTheCapFollowsItsFall)
{
    spawner->object()->add<SonsuzElit>();
    // A fallen elite may still lie in the scene, so the dead are left out of the count.
    const auto elites = [] {
        return int(std::ranges::count_if(rootObjects(), [](const Ref<Object>& root) {
            return root->name.starts_with("ELIT_") && !root->get<HealthSystem>()->IsDead();
        }));
    };
    run->Sure = 4.99f * 60;
    runFrames(2);
    EXPECT_EQ(elites(), 0);
    run->Sure = 5 * 60;
    runFrames(2);
    ASSERT_EQ(elites(), 1);

    run->Sure = 9.3f * 60;  // the next is due at 5 + 5 - 0.15 x 5 = 9.25
    runFrames(2);
    EXPECT_EQ(elites(), 1) << "held back by the cap";
    for (const Ref<Object>& root : rootObjects()) {
        if (root->name.starts_with("ELIT_"))
            kill(root);
    }
    // The clock has not moved since minute 9.3, so the new elite can only be the one that was
    // waiting.
    runFrames(2);
    EXPECT_EQ(elites(), 1) << "the one held back";
    run->Sure = 20 * 60;  // two may live from here, and the schedule is long overdue
    runFrames(2);
    EXPECT_EQ(elites(), 2);
}

TEST_F(Horde, AnEnemyPushedTwiceSlidesAsFarAsOneStrongerPushTakesIt)
{
    const Ref<Object> enemy = spawn();
    const Vec3 start = enemy->position();
    SonsuzItme::Uygula(enemy, axis::right, 5);
    // The upward part of this push must not count: the two together slide the enemy about 2.3 m
    // along the ground.
    SonsuzItme::Uygula(enemy->get<HealthSystem>()->object(), axis::right + axis::up, 5);
    runSeconds(1.2f);
    EXPECT_NEAR(flatDistance(enemy->position(), start), 2.3f, 0.15f);
    // A spent push switches itself off and is not removed; the next call uses the enemy again.
    EXPECT_FALSE(enemy->get<SonsuzItme>()->isEnabled());

    // Too weak to move anyone, so the distance from the start stays what the first two made it.
    SonsuzItme::Uygula(enemy, axis::right, 0.3f);
    runFrames(2);
    EXPECT_NEAR(flatDistance(enemy->position(), start), 2.3f, 0.15f);
}

TEST_F(Horde, TheUpkeepDropsTheDeadAndBringsBackAFarEnemyOnlyOnceItIsUnseen)
{
    const Ref<Object> seen = Object::createTemplate("Seen");
    seen->add<HealthSystem>();
    // Locked in place, the enemy can change position only when the upkeep moves it. The mesh gives
    // it something to be seen by.
    seen->add<EnemyAI>([](EnemyAI& it) { it.hareketKilidi = true; });
    seen->add<MeshRenderer>()->mesh = shapeMesh(Shape::Cube);
    // Both rows open at minute 99, so the spawner can be switched on for its upkeep without adding
    // enemies that would spoil the counts.
    spawner->dusmanlar.push_back({.sablonObje = seen, .minDakika = 99});
    spawner->dusmanlar[0].minDakika = 99;
    spawner->setEnabled(true);
    // Both stand 85 m off, too far to be left alone, but this one is in view and must not jump
    // before the player's eyes.
    const Ref<Object> ahead = spawner->KopyaUret(seen, {0, 0, 85}, 1);
    const Ref<Object> behind = spawner->KopyaUret(seen, {0, 0, -85}, 1);
    const Ref<Object> dying = spawn();
    kill(dying);
    runFrames(4);

    EXPECT_EQ(spawner->CanliSayisi(), 2);
    EXPECT_NEAR(ahead->position().z, 85, 0.5f);
    // Brought back, but still behind the player and between 20 and 30 m away, with a little slack
    // for rounding.
    EXPECT_LT(behind->position().z, 0);
    EXPECT_GE(flatDistance(behind->position(), player->position()), 19.9f);
    EXPECT_LE(flatDistance(behind->position(), player->position()), 30.1f);

    // What the upkeep found of each entry it holds to the next: one added since is looked at, a
    // death since is seen, and the entries after one that went keep their own parts.
    const Ref<Object> late = spawn();
    runFrames(4);
    ASSERT_EQ(spawner->CanliSayisi(), 3);
    // One entry goes by being destroyed and one by dying, in the same upkeep. Only the one in the
    // middle may remain.
    destroy(ahead);
    kill(late);
    runFrames(4);
    EXPECT_EQ(spawner->canlilar, std::vector<Ref<Object>>{behind});
}

TEST_F(Horde, AFigureTakesCoarserMeshesFarOffAndKeepsEachAcrossItsMargin)
{
    // The level now shown, the distance, and the level to show next. The answer depends on the
    // first: at 5 m a full figure stays full and a reduced one stays reduced, so an enemy hovering
    // near a limit does not flicker between meshes. A large move may skip a level, as from 0 to 2
    // at 30 m.
    struct Case {
        int shown;
        float metres;
        int level;
    };
    // Full up to 6 m, reduced beyond, far beyond 20 m; each held back to 4 and 17 m.
    for (const Case& it : std::initializer_list<Case>{{0, 5.9f, 0},
                                                      {0, 6.1f, 1},
                                                      {1, 4.1f, 1},
                                                      {1, 3.9f, 0},
                                                      {1, 19.9f, 1},
                                                      {1, 20.1f, 2},
                                                      {0, 30, 2},
                                                      {2, 17.1f, 2},
                                                      {2, 16.9f, 1},
                                                      {2, 3.9f, 0}}) {
        SCOPED_TRACE(fmt::format("level {} at {} m", it.shown, it.metres));
        EXPECT_EQ(spawner->LodDuzeyi(it.shown, it.metres), it.level);
    }
    SonsuzSpawner::LodAcik = false;
    EXPECT_EQ(spawner->LodDuzeyi(2, 50), 0);
    // The switch is static and would otherwise stay off for the tests that follow.
    SonsuzSpawner::LodAcik = true;
}

TEST_F(Horde, TheUpkeepShowsAFarFigureItsFarMeshOrElseItsReducedOne)
{
    const Ref<Object> figure = Object::createTemplate("Figure");
    figure->add<HealthSystem>();
    figure->add<EnemyAI>([](EnemyAI& it) { it.hareketKilidi = true; });
    figure->add<SkinnedRenderer>()->mesh = shapeMesh(Shape::Cube);
    spawner->dusmanlar = {{.sablonObje = figure, .minDakika = 99}};
    spawner->setEnabled(true);
    const Ref<Object> enemy = spawner->KopyaUret(figure, {0, 0, 3}, 1);
    // The coarser meshes are set on this one copy's skin. The three shapes differ, so the mesh
    // found on the renderer tells which level was chosen.
    HavuzluDusman::Skin& skin = enemy->get<HavuzluDusman>()->skinler.at(0);
    skin.lod1 = shapeMesh(Shape::Sphere);
    skin.lod2 = shapeMesh(Shape::Capsule);
    // Moves the same enemy, so each answer also depends on the level left by the call before. Four
    // frames give the upkeep time to reach it.
    const auto shownAt = [&](float z) {
        enemy->setPosition({0, 0, z});
        runFrames(4);
        return enemy->get<SkinnedRenderer>()->mesh;
    };

    EXPECT_EQ(shownAt(3), shapeMesh(Shape::Cube));
    EXPECT_EQ(shownAt(12), shapeMesh(Shape::Sphere));
    EXPECT_EQ(shownAt(35), shapeMesh(Shape::Capsule));
    // Coming back from 35 m, 12 m lies under the 17 m limit, so the far mesh is given up.
    EXPECT_EQ(shownAt(12), shapeMesh(Shape::Sphere));
    // Without a far mesh the reduced one serves at 35 m, and the figure does not vanish.
    skin.lod2 = nullptr;
    EXPECT_EQ(shownAt(35), shapeMesh(Shape::Sphere));
    EXPECT_EQ(shownAt(3), shapeMesh(Shape::Cube));
}

// A figure whose every skin stands at its envelope is left unread by the upkeep until its next
// life, which may have lost them; one with a skin that follows its pose in view and is frozen out
// of it is looked after at every upkeep, its enveloped skin beside it too.
TEST_F(Horde, TheUpkeepHoldsEachSkinAtItsEnvelopeOrItsPoseAcrossMovesAndLives)
{
    const Bounds envelope = Bounds::ofSize({0, 1, 0}, {1.5f, 2.5f, 1.5f});
    // Makes a template with the given number of skins: the first on the figure itself, the others
    // on child parts. Its row opens at minute 99, so copies come only from make.
    const auto figureWith = [&](const char* name, int skins) {
        const Ref<Object> figure = Object::createTemplate(name);
        figure->add<HealthSystem>();
        figure->add<EnemyAI>([](EnemyAI& it) { it.hareketKilidi = true; });
        for (int i = 0; i < skins; ++i) {
            const Ref<Object> part = i == 0 ? figure : Object::create("Part", figure);
            part->add<SkinnedRenderer>()->mesh = shapeMesh(Shape::Cube);
        }
        spawner->dusmanlar.push_back({.sablonObje = figure, .minDakika = 99});
        return figure;
    };
    const Ref<Object> whole = figureWith("Whole", 2);
    const Ref<Object> mixed = figureWith("Mixed", 2);
    spawner->setEnabled(true);
    // Gives an envelope to the first skins only. With 2 both skins of a figure have one; with 1
    // the second is left to follow its pose.
    const auto make = [&](const Ref<Object>& figure, int enveloped) {
        const Ref<Object> enemy = spawner->KopyaUret(figure, {0, 0, 3}, 1);
        for (int i = 0; i < enveloped; ++i)
            enemy->get<HavuzluDusman>()->skinler.at(i).zarf = envelope;
        return enemy;
    };
    // Out of view and 40 m from the camera, where a skin without an envelope has its bounds
    // frozen.
    const Vec3 behind = Camera::main()->position() - Camera::main()->forward() * 40.0f;
    // Returns a reference to the renderer's own bounds, so that the test can clear them as well as
    // read them.
    const auto bounds = [](const Ref<Object>& enemy, int skin) -> std::optional<Bounds>& {
        return enemy->get<HavuzluDusman>()->skinler.at(skin).cizici->fixedBounds;
    };
    const auto atEnvelope = [&](const Ref<Object>& enemy, int skin) {
        const std::optional<Bounds> held = bounds(enemy, skin);
        // Compared byte for byte: the envelope is to be copied as it stands, not computed again to
        // something close.
        return held && std::memcmp(&*held, &envelope, sizeof(Bounds)) == 0;
    };

    Ref<Object> first = make(whole, 2);
    const Ref<Object> other = make(mixed, 1);
    runFrames(4);
    EXPECT_TRUE(atEnvelope(first, 0) && atEnvelope(first, 1));
    EXPECT_TRUE(atEnvelope(other, 0));
    EXPECT_FALSE(bounds(other, 1)) << "near the player, its bounds follow its pose";

    other->setPosition(behind);
    runFrames(4);
    EXPECT_TRUE(atEnvelope(other, 0));
    EXPECT_TRUE(bounds(other, 1)) << "unseen and far, its bounds are frozen";
    other->setPosition({0, 0, 3});
    runFrames(4);
    EXPECT_FALSE(bounds(other, 1));

    // Its last life's bounds let go, a new life is set at its envelope again.
    kill(first);
    bounds(first, 0).reset();
    bounds(first, 1).reset();
    // Longer than a pooled body's rest, so the next copy must be the same object. It is made with
    // no envelope set anew, which shows that the one from its first life still serves.
    runSeconds(3.2f);
    ASSERT_EQ(make(whole, 0), first);
    runFrames(4);
    EXPECT_TRUE(atEnvelope(first, 0) && atEnvelope(first, 1));
}

TEST_F(Horde, PressureFollowsTheClockOrElseHowLittleThePlayerIsHurt)
{
    const struct {
        float minute;
        float rate;
        int extra;
    } cases[] = {{9, 1, 0}, {13, 2, 8}, {14.5f, 2.5f, 19}, {18, 3, 45}, {40, 3, 45}};
    for (const auto& [minute, rate, extra] : cases) {
        // Up to minute 9 the clock adds nothing. From there both figures climb, and they stand
        // still from minute 18 on, as the equal rows for 18 and 40 show.
        run->Sure = minute * 60;
        runFrames(1);
        EXPECT_NEAR(SonsuzBaskiDenetci::SpawnHizEk(), rate, 0.01f) << minute;
        EXPECT_EQ(SonsuzBaskiDenetci::TavanEk(), extra) << minute;
    }

    // Unhurt for a whole window, the spawn rate takes the larger of the two steps.
    SonsuzBaskiDenetci::SabitEgri = false;
    SonsuzBaskiDenetci::Sifirla();
    run->Sure = 9 * 60;
    runSeconds(30.1f);
    SonsuzBaskiDenetci::SabitEgri = true;
    // No frame has run since the curve was turned on again, so this still reads the measured
    // value: 1.15 x 1.3 = 1.495, where the clock alone would give 1 at minute 9. The damage is not
    // raised by this step.
    EXPECT_NEAR(SonsuzBaskiDenetci::SpawnHizEk(), 1.15f * 1.3f, 0.001f);
    EXPECT_EQ(SonsuzBaskiDenetci::HasarEk(), 1);
}

TEST_F(Horde, OnlyThreeFlashesShineAtOnce)
{
    const auto lit = [] {
        int count = 0;
        for (const Ref<Light>& light : findObject("SonsuzFlaslar")->getAllInChildren<Light>())
            count += light->isEnabled();
        return count;
    };
    // Four bursts and one bolt ask for five lights, and three shine. Once those have gone out a
    // new burst finds a free one.
    for (int i = 0; i < 4; ++i)
        SonsuzFlas::Patlama({float(i), 1, 5});
    SonsuzFlas::Yildirim({0, 0, 8});
    EXPECT_EQ(lit(), 3);
    runSeconds(0.25f);
    EXPECT_EQ(lit(), 0);
    SonsuzFlas::Patlama({0, 1, 5});
    EXPECT_EQ(lit(), 1);
}

TEST_F(Horde, AGemWaitsOutsideTheMagnetUntilEveryGemIsPulled)
{
    // At 40 m the gem lies beyond the player's magnet, so a second passes without its moving into
    // the count.
    SonsuzElmas::Olustur({0, 0, 40}, 5);
    runSeconds(1);
    ASSERT_EQ(countOf(SonsuzElmas::Aktifler()), 1);
    SonsuzElmas::HepsiniCek();
    runSeconds(3.5f);
    EXPECT_TRUE(SonsuzElmas::Aktifler().empty());
    EXPECT_EQ(level->xp, 5);
}

TEST_F(Horde, AnEliteBarKeepsWhatWasLostPaleForAMomentAndHidesBehindTheCamera)
{
    Dil::SetKod(Dil::Turkce);
    const Ref<Object> elite = spawner->ElitUret(1, 1, 1, 1, "ÇÜRÜK DEV");
    elite->setPosition({0, 0, 10});
    runFrames(2);
    const Ref<Object> bar = findObject("ElitCanBari_ELIT_ÇÜRÜK DEV");
    ASSERT_TRUE(bar);
    const Ref<HealthSystem> life = elite->get<HealthSystem>();
    // Round numbers make the shares easy to read: after a loss of 60 the front layer is 0.4 of the
    // back one.
    life->maxHealth = life->currentHealth = 100;
    life->TakeDamage(60);
    runSeconds(0.25f);
    const auto width = [&](const char* layer) { return bar->findChild(layer)->localScale().x; };
    const Ref<WorldText> percent = bar->findChild("Yuzde")->get<WorldText>();
    EXPECT_EQ(percent->text, "%40");
    EXPECT_NEAR(width("On"), 0.4f * width("Arka"), 0.05f);
    // A quarter of a second after the hit the pale layer is still at full width, marking what was
    // lost; 1.5 seconds later it has shrunk to the front layer.
    EXPECT_NEAR(width("Hayalet"), width("Arka"), 0.05f);
    runSeconds(1.5f);
    EXPECT_NEAR(width("Hayalet"), width("On"), 0.05f);
    Dil::SetKod(Dil::Ingilizce);
    life->currentHealth = 30;
    runFrames(2);
    // Turkish puts the percent sign before the number and English after it, and the bar has to
    // follow a language changed while it is shown.
    EXPECT_THAT(percent->text, testing::MatchesRegex("3[0-9]%"));

    elite->setPosition({0, 0, -10});
    runFrames(2);
    // The bar hides itself and is not destroyed, so the reference to it still holds here.
    EXPECT_FALSE(bar->isActiveSelf());
}

TEST_F(Horde, AForcedSpawnWithNoRowFailsAndLeavesNoPlaceBehind)
{
    spawner->dusmanlar[0].minDakika = 5;
    EXPECT_FALSE(spawner->UretKonumda({1, 0, 1}));
    spawner->dusmanlar[0].minDakika = 0;
    // The clock stands at the start, so the row is open again. The refused place was about 1.4 m
    // from the centre, and a body more than 19 m out shows that it was not kept for this spawn.
    spawner->ZorlaSpawn();
    ASSERT_EQ(spawner->CanliSayisi(), 1);
    EXPECT_GT(length(spawner->canlilar[0]->position()), 19);
}

TEST_F(Horde, APooledEnemyComesBackAsNewAfterItsRest)
{
    // Made with 0.5, then given a variant, a threefold speed and frost, so that the next life has
    // something of each kind to shed.
    const Ref<Object> first = spawner->KopyaUret(walker, {0, 0, 10}, 0.5f);
    const int fullHealth = first->get<HealthSystem>()->maxHealth;
    first->add<NisanciVaryant>()->Kur(first->get<HealthSystem>(), 1);
    first->get<EnemyAI>()->hizCarpani = 3;
    BuzDonmaEtkisi::Uygula(first, 0, 5);
    runFrames(2);
    ASSERT_TRUE(BuzDonmaEtkisi::Donmus(first));
    kill(first);
    runSeconds(1);
    // After one second the body is still resting, so another copy has to be made. At 3.1 seconds
    // it is ready again.
    EXPECT_NE(spawn(), first);
    runSeconds(2.1f);

    ASSERT_EQ(spawn(), first);
    EXPECT_NEAR(first->get<HealthSystem>()->currentHealth, fullHealth, 4);
    EXPECT_EQ(first->localScale(), Vec3(1));
    EXPECT_FALSE(first->findChild("NisanLazeri"));
    // The count of marksmen is shared by the whole horde; a variant that did not take itself off
    // would use up a place for good.
    EXPECT_EQ(SonsuzVaryant::NisanciSayi, 0);
    EXPECT_FALSE(first->get<BuzDonmaEtkisi>());
    EXPECT_EQ(first->get<EnemyAI>()->hizCarpani, 1);
    kill(first);
    // Both deaths of the one body count, and each counts once.
    EXPECT_EQ(run->KillSayisi, 2);
}

TEST_F(Horde, EachAttackingVariantHurtsAPlayerWhoStandsStill)
{
    using Arm = void (*)(Object&, Ref<HealthSystem>);
    // Lambdas that capture nothing turn into plain function pointers, so the three ways of arming
    // an enemy fit in one table beside the damage of one hit.
    const std::pair<Arm, int> cases[] = {
        {[](Object& it, Ref<HealthSystem> hs) { it.add<NisanciVaryant>()->Kur(hs, 1); }, 22},
        {[](Object& it, Ref<HealthSystem> hs) { it.add<TopcuVaryant>()->Kur(hs, 1); }, 16},
        {[](Object& it, Ref<HealthSystem> hs) {
             it.add<DaliciVaryant>()->Kur(it.get<EnemyAI>(), hs, 1);
         },
         14}};
    for (const auto& [arm, damage] : cases) {
        health->currentHealth = health->maxHealth;
        const Ref<Object> enemy = spawn();
        arm(*enemy, enemy->get<HealthSystem>());
        // Long enough for a variant to take aim and strike once; a second hit in this time would
        // break the exact comparison.
        runSeconds(7.5f);
        EXPECT_EQ(lost(health), damage);
        // Gone at once, so that no late shot from this enemy is counted in the next case.
        destroyNow(enemy);
    }
}

// A marksman's beam, as it takes aim and as it fires, points at the player but stops a stride
// short of the eye, where its own width would otherwise cover much of the view.
TEST_F(Horde, AMarksmansBeamStopsShortOfTheEye)
{
    const Ref<Object> enemy = spawn();
    enemy->add<NisanciVaryant>()->Kur(enemy->get<HealthSystem>(), 1);
    const Ref<Object> beamObject = enemy->findChild("NisanLazeri");
    ASSERT_TRUE(beamObject);
    const Ref<Line> beam = beamObject->get<Line>();
    int drawn = 0;
    float nearest = std::numeric_limits<float>::infinity();
    // Watches frame by frame until the first hit, for at most 480 frames, so that both the aiming
    // beam and the shot are seen.
    for (int frame = 0; frame < 8 * 60 && !lost(health); ++frame) {
        runFrames(1);
        // Skips frames with no beam to measure, and those where it starts within 2 m of the
        // camera, too near to stop a stride short of it.
        if (!beam->isEnabled() || beam->points.size() < 2 ||
            distance(beam->points.front(), camera->position()) < 2)
            continue;
        ++drawn;
        nearest = std::min(nearest, distance(beam->points.back(), camera->position()));
    }
    EXPECT_GT(lost(health), 0);
    EXPECT_GT(drawn, 10);
    EXPECT_GE(nearest, 0.99f);
    EXPECT_LT(nearest, 1.5f);
}

TEST_F(Horde, ASplittingMutantLeavesTwoWeakerCopies)
{
    const Ref<Object> parent = spawn();
    const Ref<HealthSystem> life = parent->get<HealthSystem>();
    life->maxHealth = 50;
    parent->add<MutantVaryant>()->Kur(MutantVaryant::Tur::Bolunen, parent->get<EnemyAI>(), life,
                                      walker, 1);
    kill(parent);
    // Counted before another frame runs, so the dead parent is still listed beside its two copies.
    // Each copy is weaker: 20 health from the parent's 50.
    ASSERT_EQ(spawner->CanliSayisi(), 3);
    EXPECT_EQ(spawner->canlilar.back()->get<HealthSystem>()->maxHealth, 20);
}

TEST_F(Horde, AnExplodingMutantWarnsThenHurtsThePlayerAndEachNeighbourOnce)
{
    const Ref<HealthSystem> neighbour = addDummy({2.5f, 0, 0});
    neighbour->object()->add<SphereCollider>()->setCenter(axis::up * 0.5f);
    const Ref<Object> mutant = spawner->KopyaUret(walker, {1, 0, 1}, 1);
    mutant->add<MutantVaryant>()->Kur(MutantVaryant::Tur::Patlayan, mutant->get<EnemyAI>(),
                                      mutant->get<HealthSystem>(), walker, 1);
    kill(mutant);
    // Halfway through the warning the ring is shown and nobody is hurt; by 0.9 seconds it has gone
    // off and vanished.
    runSeconds(0.5f);
    EXPECT_TRUE(findObject("UyariHalkasi"));
    EXPECT_EQ(lost(health), 0);
    runSeconds(0.4f);
    EXPECT_EQ(lost(health), 18);
    EXPECT_EQ(lost(neighbour), 200);
    EXPECT_FALSE(findObject("UyariHalkasi"));

    // One who steps out of the ring while it blinks is spared.
    const Ref<Object> second = spawner->KopyaUret(walker, {1, 0, 1}, 1);
    second->add<MutantVaryant>()->Kur(MutantVaryant::Tur::Patlayan, second->get<EnemyAI>(),
                                      second->get<HealthSystem>(), walker, 1);
    kill(second);
    runSeconds(0.3f);
    player->setPosition({1, 0, 5});
    runSeconds(0.6f);
    // Still the 18 of the first blast: the player left after 0.3 seconds, and the harm goes by
    // where they stand when it bursts, not when the ring appears.
    EXPECT_EQ(lost(health), 18);
}

TEST_F(Horde, AFormationFillsOnlyTheRoomUnderTheCap)
{
    const Ref<SonsuzFormasyon> waves = run->object()->add<SonsuzFormasyon>();
    // Lowers the cap so far that the formation cannot fit. It fills the seven places exactly, and
    // still counts as one formation.
    spawner->GEC_TAVAN = 7;
    waves->start(waves->Calistir(SonsuzFormasyon::Desen::Pense));
    runSeconds(1.3f);
    EXPECT_EQ(spawner->CanliSayisi(), 7);
    EXPECT_EQ(SonsuzFormasyon::BuKosuda, 1);
}

TEST_F(Horde, MergingGemsLosesNoExperience)
{
    // The gems made past the limit are merged into others, so the number stops at MAX_AKTIF while
    // the sum stays 350 x 2 = 700.
    for (int i = 0; i < 350; ++i)
        SonsuzElmas::Olustur({float(i), 0, 50}, 2);
    int total = 0;
    for (const Ref<SonsuzElmas>& gem : SonsuzElmas::Aktifler())
        total += gem->deger;
    EXPECT_EQ(countOf(SonsuzElmas::Aktifler()), SonsuzElmas::MAX_AKTIF);
    EXPECT_EQ(total, 700);
}

// Whatever starts the next scene, none of the last one's gems or lights is counted in it.
TEST_F(Horde, GemsAndFlashesGoWithTheirScene)
{
    // One gem is picked up and waits as a spare; two lie about; every light is lit.
    SonsuzElmas::Olustur({0, 0, 1}, 5);
    runSeconds(1);
    SonsuzElmas::Olustur({0, 0, 40}, 5);
    SonsuzElmas::Olustur({0, 0, 45}, 5);
    for (int i = 0; i < SonsuzFlas::MAX_ISIK; ++i)
        SonsuzFlas::Patlama({float(i), 1, 5});
    ASSERT_EQ(level->xp, 5);
    ASSERT_EQ(countOf(SonsuzElmas::Aktifler()), 2);

    // An empty scene, so gems or lights found after the load can only come from the old one or
    // from the lines below.
    addTestScene("Elsewhere", [] {});
    scenes::load("Elsewhere");
    runFrames(1);
    EXPECT_TRUE(SonsuzElmas::Aktifler().empty());

    // The spares went too: the new gems and flashes are the new scene's own.
    SonsuzElmas::Olustur({0, 0, 40}, 5);
    for (int i = 0; i < SonsuzFlas::MAX_ISIK; ++i)
        SonsuzFlas::Patlama({float(i), 1, 5});
    ASSERT_EQ(countOf(SonsuzElmas::Aktifler()), 1);
    // A spare kept from the old scene would point at an object that went with it; the new gem must
    // have a live one of its own.
    EXPECT_TRUE(SonsuzElmas::Aktifler()[0]->object()->isActive());
    int lit = 0;
    for (const Ref<Light>& light : findObject("SonsuzFlaslar")->getAllInChildren<Light>())
        lit += light->isEnabled();
    // A full set of lights shows that none of the places is still held by a light from the last
    // scene.
    EXPECT_EQ(lit, SonsuzFlas::MAX_ISIK);
}

}  // namespace
