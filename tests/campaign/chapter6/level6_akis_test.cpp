#include "campaign/chapter6/level6_akis.h"
#include "campaign/story/zincir_cizici.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "platform/ui/label.h"
#include "player/zincir_kanca.h"
#include "shell/dil.h"
#include "shell/kontrol_noktasi.h"
#include "shell/zaman_yonetici.h"
#include "support/arena.h"

namespace {

// The rules as pure functions.

TEST(Level6Script, TheChainIsSlackNearTheHolderAndTautAtItsFullLength)
{
    struct Case {
        float distance;
        float sag;
    };
    for (const Case c : {Case{0, 0.6f}, {2.8f, 0.6f}, {4.9f, 0.31f}, {7, 0.02f}, {12, 0.02f}})
        EXPECT_NEAR(Level6Akis::ZincirSarkmasi(c.distance, 7), c.sag, 0.001f) << c.distance;
    EXPECT_NEAR(Level6Akis::ZincirSarkmasi(3, 0), 0.6f, 0.001f);
}

TEST(Level6Script, TheHintAsksToPressWithinThirteenDegreesWhereThePressWouldCatch)
{
    EXPECT_EQ(Level6Akis::TutorialIpucu(12, true), "ZİNCİR'E BAS");
    EXPECT_EQ(Level6Akis::TutorialIpucu(14, true), "BEKÇİYE NİŞAN AL");
    EXPECT_EQ(Level6Akis::TutorialIpucu(12, false), "BEKÇİYE NİŞAN AL");
}

TEST(Level6Script, TheKeepersVoiceLastsExactlyOnePointSevenSecondsAndIsMadeOnce)
{
    const Shared<AudioClip> voice = Level6Akis::BekciSesi();
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->sampleCount(), 37'485);
    EXPECT_EQ(voice->sampleRate(), 22'050);
    EXPECT_EQ(voice->name(), "BekciSesi");
    EXPECT_EQ(Level6Akis::BekciSesi(), voice);
    // It fades in and out, and never clips.
    EXPECT_EQ(voice->sample(0), 0);
    EXPECT_NEAR(voice->sample(37'484), 0, 0.01f);
    EXPECT_LE(voice->peak(), 1);
    EXPECT_GT(voice->rms(), 0.05f);
}

/// The diner in miniature: the cinematic's props and places, three keepers of the opening and
/// one of the tutorial, two waves and the court's wreck, round a bare player.
class Diner : public Arena {
protected:
    void addControls() override
    {
        body = player->add<PlayerController>();
        look = player->add<MobileLookController>();
        KontrolNoktasi::Temizle();
        ZincirKanca::Acik(false);
    }

    void TearDown() override { KontrolNoktasi::Temizle(); }

    Ref<Object> named(std::string name, Vec3 at, Ref<Object> parent)
    {
        const Ref<Object> it = Object::create(std::move(name), parent);
        it->setPosition(at);
        return it;
    }

    /// Builds the scene and starts the script. `checkpoint` is saved first, when given.
    void begin(std::optional<Vec3> checkpoint = {})
    {
        if (checkpoint)
            KontrolNoktasi::Kaydet(scenes::currentName(), *checkpoint);
        const Ref<Object> root = Object::create("L6_Sinema");
        seat = named("OturmaNoktasi", {0, 0, 0}, root);
        const Ref<Object> tray = named("Tepsi", {0, 0.78f, 1}, root);
        burger = named("Burger", {-0.1f, 0.8f, 1}, root);
        fries = named("Patates", {0.1f, 0.8f, 1}, root);
        drink = named("Icecek", {0.1f, 0.8f, 0.9f}, root);
        named("PencereBakis", {1, 0.8f, 2}, root);
        ufo = named("Ufo", {0, 30, 60}, root);
        hatch = named("UFO_Kapak", {0, 0, 2}, ufo);
        named("UfoIsigi", {0, 0, 1.5f}, ufo);
        named("UfoBas", {-30, 30, 60}, root);
        crash = named("UfoSon", {0, 0.7f, 12}, root);
        crater = named("KraterGrup", {0, 0, 12}, root);
        panes = named("KirikCamlar", {0, 1.5f, 2.5f}, root);
        named("CamKirikNokta", {0, 1, 2.5f}, root);
        named("BekciCikis", {0, 0, 9}, root);
        for (int i = 0; i < 3; ++i)
            named(fmt::format("BekciGiris_{}", i + 1), {float(i) * 3 - 3, 0, 6 - float(i % 2)},
                  root);
        named("DevamNoktasi", {3, 0, 7}, root);
        car = named("DevrilenAraba", {4, 0, 10}, root);
        (void)tray;

        court = Object::create("L6_MahkemeCokus");
        named("MahkemeGemisi", {20, 0.5f, 10}, court);
        court->setActive(false);
        blocker = addBlock({15, 2, 5}, {1, 4, 10})->object();
        // They chase and crowd the player, but hurt nobody: what hurts here is the chain.
        const auto harmless = [](Object&, EnemyAI& brain) { brain.attackDamage = 0; };
        for (int i = 0; i < 3; ++i)
            keepers.push_back(addEnemy({float(i) - 1, 0, 9}, harmless));
        tutorialKeeper = addEnemy({6, 0, 8});
        for (int w = 0; w < 2; ++w) {
            waves.push_back(Object::create(fmt::format("Dalga{}", w)));
            waveEnemies.push_back(addEnemy({8, 0, 12.0f + float(w)}));
            waveEnemies.back()->object()->setParent(waves.back());
        }
        // The HUD, which the script hides while it holds the player, and the chain's button on it.
        ui::overlay("Canvas", 0, {1280, 720});
        script = Object::create("L6_Akis")->add<Level6Akis>([&](Level6Akis& it) {
            it.introBekciler = keepers;
            it.tutorialBekci = tutorialKeeper;
            it.cikisEngeli = blocker;
            // An empty entry first, which the waves pass over.
            it.sonrakiDalgalar = {Ref<Object>(), waves[0], waves[1]};
        });
        runFrames(2);
    }

    /// Skips the cinematic once a skip is taken, and waits for the fight to begin.
    void skipToTheFight()
    {
        runSeconds(Level6Akis::atlamaGecikmesi + 0.05f);
        script->AtlamaIstegi();
        ASSERT_TRUE(runUntil([&] { return script->SinemaBitti(); }, 2));
    }

    static void kill(Ref<EnemyAI> enemy)
    {
        if (const Ref<HealthSystem> it = enemy ? healthOf(enemy) : nullptr)
            it->TakeDamage(100'000);
    }

    float fromLeader() const
    {
        const Vec3 d = player->position() - keepers[0]->position();
        return length(Vec2(d.x, d.z));
    }

    Ref<Object> seat, burger, fries, drink, ufo, hatch, crash, crater, panes, car, court, blocker;
    std::vector<Ref<EnemyAI>> keepers;
    Ref<EnemyAI> tutorialKeeper;
    std::vector<Ref<Object>> waves;
    std::vector<Ref<EnemyAI>> waveEnemies;
    Ref<Level6Akis> script;
};

// A tap in the first second is ignored, one after it is taken, and a second is ignored again.
// The skip leaves the opening's lasting marks in place, as a whole cinematic would, and the fight
// begins without the hook's damage.
TEST_F(Diner, ASkipFromTheFirstSecondOnPutsTheOpeningsEndInPlace)
{
    begin();
    EXPECT_FALSE(body->isEnabled());
    EXPECT_FALSE(crater->isActiveSelf());
    runSeconds(0.5f);
    script->AtlamaIstegi();
    EXPECT_FALSE(script->Atlandi());
    skipToTheFight();
    EXPECT_TRUE(script->Atlandi());
    EXPECT_THAT(ufo->position(), isNear(crash->position()));
    EXPECT_TRUE(crater->isActiveSelf());
    EXPECT_FALSE(panes->isActiveSelf());
    EXPECT_NEAR(hatch->localEuler().x, 72, 0.1f);
    EXPECT_TRUE(script->ZincirTakili());
    EXPECT_TRUE(script->IntroZincir() && script->IntroZincir()->gorunur);
    EXPECT_TRUE(script->DovusBasladi());
    EXPECT_EQ(health->currentHealth, 100);
    EXPECT_TRUE(body->isEnabled());
    EXPECT_TRUE(look->isEnabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(distance(keepers[i]->position(),
                           findObject(fmt::format("L6_Sinema/BekciGiris_{}", i + 1))->position()),
                  0.3f);
    EXPECT_TRUE(keepers[0]->hareketKilidi);
    EXPECT_EQ(keepers[0]->touchDamage, 0);
    script->AtlamaIstegi();
    EXPECT_TRUE(script->SinemaBitti());
    // The glass broke without its shards, and the car, whose flip had not begun, stands.
    EXPECT_FALSE(findObject("CamParca"));
    EXPECT_THAT(car->position(), isNear(Vec3{4, 0, 10}));
}

// Played through, the crash bursts the glass toward the seat and throws the car over.
TEST_F(Diner, TheCrashBurstsTheGlassAndThrowsTheCar)
{
    begin();
    ASSERT_TRUE(runUntil([&] { return bool(findObject("CamParca")); }, 25));
    runSeconds(1.5f);
    EXPECT_NEAR(car->position().x, 4 + 2.5f, 0.01f);
    EXPECT_NEAR(car->position().y, 0.9f, 0.01f);
    EXPECT_GT(std::abs(car->localEuler().z), 170);
}

// Skipped in the middle of the meal, the food is back exactly where the scene laid it.
TEST_F(Diner, SkippingDuringTheMealPutsTheFoodBackOnTheTray)
{
    begin();
    const Vec3 laid = drink->localPosition();
    ASSERT_TRUE(runUntil([&] { return distance(drink->localPosition(), laid) > 0.05f; }, 8));
    script->AtlamaIstegi();
    runFrames();
    EXPECT_EQ(drink->localPosition(), laid);
    runSeconds(1);
    EXPECT_EQ(drink->localPosition(), laid);
}

// Played to its end without a skip, the hook strikes for its 15 damage and the fight begins.
TEST_F(Diner, TheWholeCinematicEndsWithTheHookInTheChest)
{
    begin();
    ASSERT_TRUE(runUntil([&] { return script->SinemaBitti(); }, 60));
    EXPECT_FALSE(script->Atlandi());
    EXPECT_EQ(health->currentHealth, 85);
    EXPECT_TRUE(script->ZincirTakili());
    EXPECT_FALSE(panes->isActiveSelf());
    EXPECT_TRUE(body->isEnabled());
}

// Without recorded voices each of the hero's lines holds for its own time: "Sonunda." 1.3 s before
// the next, the diner's new name 2.4 s before the look back at the tray (0.8 s), "Yol al." 1 s
// and, after the fight, the hook's line 1.8 + 0.4 s before they fade.
TEST_F(Diner, TheHerosLinesHoldForTheirFallbackTimesWithoutVoices)
{
    begin();
    const Ref<Label> line = findObject("L6Canvas/AltYazi")->get<Label>();
    const auto shown = [&](std::string_view text) {
        return [&line, text = Dil::T(text)] { return line->text == text && line->color.a > 0; };
    };
    // Faded in by then, a line begins to go when its alpha drops.
    const auto fading = [&line] { return line->color.a < 1; };
    const auto timeOf = [](auto&& condition, float limit) {
        const float from = clocks::now();
        EXPECT_TRUE(runUntil(condition, limit));
        return clocks::now() - from;
    };
    ASSERT_TRUE(runUntil(shown("Sonunda."), 5));
    EXPECT_NEAR(timeOf(shown("Kirazlı kola."), 3), 1.3f, 0.05f);
    ASSERT_TRUE(runUntil(shown("DcMonalds'ın adı QEVDonalds olmuş."), 15));
    EXPECT_NEAR(timeOf(shown("...Neyse. Kola aynı."), 5), 2.4f + 0.8f, 0.05f);
    ASSERT_TRUE(runUntil(shown("Yol al."), 40));
    runSeconds(0.3f);
    EXPECT_NEAR(timeOf(fading, 3), 1 - 0.3f, 0.05f);

    ASSERT_TRUE(runUntil([&] { return script->SinemaBitti(); }, 5));
    for (const Ref<EnemyAI>& keeper : keepers)
        kill(keeper);
    ASSERT_TRUE(runUntil(shown("Bu işime yarayabilir."), 10));
    runSeconds(0.3f);
    EXPECT_NEAR(timeOf(fading, 4), 1.8f + 0.4f - 0.3f, 0.05f);
}

// A player who runs off is pulled back at most 0.35 m a frame, until the chain's 7 m remain.
TEST_F(Diner, TheChainPullsARunawayBackToItsLength)
{
    begin();
    skipToTheFight();
    const Vec3 leader = keepers[0]->position();
    player->setPosition(leader + Vec3(0, 0, -10));
    runFrames();
    EXPECT_NEAR(fromLeader(), 9.65f, 0.05f);
    runFrames(20);
    EXPECT_NEAR(fromLeader(), 7, 0.05f);
    EXPECT_NEAR(script->IntroZincir()->sarkma, 0.02f, 0.01f);
}

// A tug every 3 to 4 s hurts for 4, but moves no one within 3.5 m. Once the leader is dead the
// chain falls and no tug comes; the others fight on.
TEST_F(Diner, TugsHurtUntilTheLeaderFallsAndThenTheChainDrops)
{
    begin();
    skipToTheFight();
    const Vec3 leader = keepers[0]->position();
    player->setPosition(leader + Vec3(0, 0, -3));
    runSeconds(3.3f);
    EXPECT_EQ(health->currentHealth, 100);
    runSeconds(0.6f);
    EXPECT_EQ(health->currentHealth, 96);
    EXPECT_NEAR(fromLeader(), 3, 0.05f);
    kill(keepers[0]);
    runSeconds(0.6f);
    ASSERT_TRUE(script->IntroZincir());
    EXPECT_FALSE(script->IntroZincir()->basT);
    EXPECT_NEAR(script->IntroZincir()->bas.y, player->position().y + 0.05f, 0.01f);
    const int before = health->currentHealth;
    runSeconds(5);
    EXPECT_EQ(health->currentHealth, before);
    EXPECT_TRUE(script->DovusBasladi());
}

// The fight's sequences outlive what they wait on: a leader destroyed in the middle of a tug, a
// pause that holds a tug where it is, and a dead player, whom tugs neither move nor hurt, and
// who is revived into the same fight.
TEST_F(Diner, TheFightSurvivesAPauseTheLeadersDestructionAndThePlayersDeath)
{
    begin();
    skipToTheFight();
    const Vec3 leader = keepers[0]->position();
    player->setPosition(leader + Vec3(0, 0, -6));
    ASSERT_TRUE(runUntil([&] { return health->currentHealth < 100; }, 5));
    const int hurt = health->currentHealth;

    ZamanYonetici::Durdur("test", true);
    const Vec3 held = player->position();
    runSeconds(8);
    EXPECT_THAT(player->position(), isNear(held));
    EXPECT_EQ(health->currentHealth, hurt);
    ZamanYonetici::Durdur("test", false);

    health->SenaryoOlumu();
    player->setPosition(leader + Vec3(0, 0, -10));
    runSeconds(8);
    EXPECT_TRUE(health->IsDead());
    EXPECT_NEAR(fromLeader(), 10, 0.01f);
    health->Dirilt(50);
    ASSERT_TRUE(runUntil([&] { return health->currentHealth < 50; }, 5));

    // The leader goes in the middle of a tug.
    ASSERT_TRUE(runUntil([&] { return script->IntroZincir()->dalga > 0.05f; }, 5));
    destroy(keepers[0]->object());
    runSeconds(1);
    EXPECT_FALSE(script->IntroZincir()->basT);
    for (const Ref<EnemyAI>& keeper : keepers)
        kill(keeper);
    ASSERT_TRUE(runUntil([&] { return script->Bitti(); }, 10));
    EXPECT_TRUE(ZincirKanca::Acik());
}

// With every keeper of the opening dead the hook is torn out, the chain hook unlocked for good,
// and the tutorial's keeper shown standing still and unhurt by hits until it is pulled. Walking
// up to it counts as a pull; then it can be killed, and its death saves the checkpoint and
// brings the court, opens the way and lets the first waves go.
TEST_F(Diner, TheTutorialAfterTheUnlockEndsInTheCourtsArrivalAndTheWaves)
{
    begin();
    skipToTheFight();
    for (const Ref<EnemyAI>& keeper : keepers)
        kill(keeper);
    ASSERT_TRUE(runUntil([&] { return script->Bitti(); }, 10));
    EXPECT_TRUE(ZincirKanca::Acik());
    ASSERT_TRUE(runUntil([&] { return body->isEnabled(); }, 15));
    ASSERT_TRUE(tutorialKeeper->object()->isActive());
    EXPECT_TRUE(tutorialKeeper->hareketKilidi);
    EXPECT_TRUE(healthOf(tutorialKeeper)->invulnerable);
    EXPECT_TRUE(tutorialKeeper->object()->findChild("TutorialIsaret"));
    ASSERT_TRUE(player->get<ZincirKanca>());
    EXPECT_EQ(player->get<ZincirKanca>()->yalnizHedef, tutorialKeeper);
    EXPECT_FLOAT_EQ(player->get<ZincirKanca>()->beklemeCarpani, 0.2f);

    player->setPosition(tutorialKeeper->position() + Vec3(0, 0, -3));
    runSeconds(0.3f);
    EXPECT_FALSE(healthOf(tutorialKeeper)->invulnerable);
    EXPECT_FALSE(tutorialKeeper->hareketKilidi);
    EXPECT_FALSE(player->get<ZincirKanca>()->yalnizHedef);
    EXPECT_FLOAT_EQ(player->get<ZincirKanca>()->beklemeCarpani, 1);
    EXPECT_FALSE(KontrolNoktasi::Al(scenes::currentName()));
    kill(tutorialKeeper);
    runSeconds(0.7f);
    const std::optional<Vec3> saved = KontrolNoktasi::Al(scenes::currentName());
    ASSERT_TRUE(saved);
    EXPECT_THAT(*saved, isNear(Vec3{3, 0, 7}));

    // The wreck lands and breaks the barrier, while the player is held for the hero's lines.
    ASSERT_TRUE(runUntil([&] { return court->isActiveSelf(); }, 8));
    EXPECT_FALSE(blocker->isActiveSelf());
    EXPECT_FALSE(body->isEnabled());
    ASSERT_TRUE(runUntil([&] { return body->isEnabled(); }, 10));
    EXPECT_TRUE(waves[0]->isActiveSelf());
    EXPECT_FALSE(waves[1]->isActiveSelf());
    kill(waveEnemies[0]);
    runSeconds(0.5f);
    EXPECT_FALSE(waves[1]->isActiveSelf());
    runSeconds(1.1f);
    EXPECT_TRUE(waves[1]->isActiveSelf());
}

// The chain's button, hidden with the HUD while the hook is torn out and its card shown, pulses
// for its 8 s once it is seen, and then stands still.
TEST_F(Diner, TheChainsButtonPulsesForEightSecondsFromWhenItIsShown)
{
    begin();
    skipToTheFight();
    for (const Ref<EnemyAI>& keeper : keepers)
        kill(keeper);
    ASSERT_TRUE(runUntil([&] { return script->Bitti(); }, 10));
    const Ref<ZincirKanca> hook = player->get<ZincirKanca>();
    ASSERT_TRUE(hook && hook->ButonRect());
    const Ref<Object> button = hook->ButonRect()->object();
    ASSERT_TRUE(runUntil([&] { return body->isEnabled(); }, 15));
    EXPECT_TRUE(button->isActive());
    const auto largest = [&](float seconds) {
        float most = 0;
        for (const float end = clocks::realNow() + seconds; clocks::realNow() < end;) {
            runFrames();
            most = std::max(most, button->localScale().x);
        }
        return most;
    };
    EXPECT_GT(largest(0.5f), 1.1f);
    runSeconds(6.8f);
    EXPECT_GT(largest(0.5f), 1.1f) << "still pulsing at the end of its 8 s";
    runSeconds(0.3f);
    EXPECT_FLOAT_EQ(largest(1), 1);
}

// A tutorial keeper destroyed before it is pulled ends the tutorial all the same.
TEST_F(Diner, ATutorialKeeperThatVanishesStillEndsTheTutorial)
{
    begin();
    skipToTheFight();
    for (const Ref<EnemyAI>& keeper : keepers)
        kill(keeper);
    ASSERT_TRUE(runUntil([&] { return body->isEnabled() && script->Bitti(); }, 15));
    destroy(tutorialKeeper->object());
    runSeconds(1);
    EXPECT_TRUE(KontrolNoktasi::Al(scenes::currentName()));
}

// A checkpoint of the scene plays none of the opening: the marks of the crash stand, the keepers
// are gone, the way is open, the court lies in the street and the hook is ready. West of x 26 the
// first waves come again; at 26 they do not.
TEST_F(Diner, AResumeWestOfTwentySixPlaysTheFirstWavesAgain)
{
    begin(Vec3{25.9f, 0, 7});
    runFrames(2);
    EXPECT_TRUE(script->SinemaBitti());
    EXPECT_TRUE(script->Bitti());
    EXPECT_TRUE(crater->isActiveSelf());
    EXPECT_FALSE(panes->isActiveSelf());
    EXPECT_NEAR(hatch->localEuler().x, 72, 0.1f);
    EXPECT_TRUE(court->isActiveSelf());
    EXPECT_FALSE(blocker->isActiveSelf());
    for (const Ref<EnemyAI>& keeper : keepers)
        EXPECT_FALSE(keeper);
    EXPECT_FALSE(tutorialKeeper);
    EXPECT_TRUE(ZincirKanca::Acik());
    EXPECT_FALSE(player->get<ZincirKanca>()->kilit);
    EXPECT_TRUE(body->isEnabled());
    EXPECT_TRUE(script->IlkDalgalarBasladi());
    EXPECT_TRUE(waves[0]->isActiveSelf());
}

TEST_F(Diner, AResumeAtTwentySixLeavesTheFirstWavesAlone)
{
    begin(Vec3{26, 0, 7});
    runSeconds(2);
    EXPECT_FALSE(script->IlkDalgalarBasladi());
    EXPECT_FALSE(waves[0]->isActiveSelf());
    EXPECT_TRUE(ZincirKanca::Acik());
}

}  // namespace
