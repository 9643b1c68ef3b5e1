/*
 * Calls the samurai's driver, brain and health directly, then reads the outcome from his
 * animator's state, the player's lost health and positions on the ground. Every test starts from
 * the one samurai that SetUp spawns, and a test that spawns another finds the shared driver and
 * animator pointing at the newcomer. The helpers that wait move the game clock on, so the order of
 * waits and calls within a test is part of what it checks. The sound test stands apart: it
 * compares clips by how their energy is spread over octaves.
 */
#include "content/creatures/creatures.h"
#include "content/creatures/lanetli_samuray.h"
#include "content/sounds/sounds.h"
#include "enemies/samurai_animator.h"
#include "enemies/samurai_klip_surucu.h"
#include "feedback/sound/dsp.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/scene/resources.h"
#include "support/arena.h"

namespace {

/// A samurai of the temple 2 m in front of the bare player, facing him, blind to him until a
/// test lets him see: what he does comes from the calls that the test makes.
class SamuraiEnemy : public Arena {
protected:
    static void SetUpTestSuite()
    {
        // Templates and clips are looked up by path, so both registrations run before the first
        // spawn, once for the whole suite.
        registerSounds();
        registerCreatures();
    }

    void SetUp() override
    {
        Arena::SetUp();
        // The mesh is baked before he is spawned, so whatever a test adds later is not part of it.
        bakeMesh();
        samurai = spawn("Creatures/Samuray", {0, 0, 2});
    }

    // Sets driver and anim to the enemy it returns. After a second call they no longer belong to
    // samurai, which keeps the first one.
    Ref<Object> spawn(std::string_view kind, Vec3 feet)
    {
        const Ref<Object> enemy = clone(resources::loadTemplate(kind), feet, euler(0, 180, 0));
        // Sight and hearing go to 0 before any frame runs, so that he has no chance to notice the
        // player 2 m away.
        enemy->get<EnemyAI>()->sightRange = 0;
        enemy->get<EnemyAI>()->hearRange = 0;
        runFrames(2);
        driver = enemy->getInChildren<SamuraiKlipSurucu>();
        anim = driver->get<Animator>();
        return enemy;
    }

    // While a transition runs, the state being entered counts, so a test can read a new reaction
    // two frames after the call that caused it.
    std::string_view state() const
    {
        return anim->nextStateName().empty() ? anim->stateName() : anim->nextStateName();
    }

    /// Seconds from now until the player is hurt, or a negative number if he is not within 2 s.
    float timeToHurt()
    {
        // Measures against the health lost so far, since earlier cuts in the same test may have
        // taken some already. A miss costs the full 2 s of game time.
        const int before = lost(health);
        const float start = clocks::now();
        return runUntil([&] { return lost(health) > before; }, 2) ? clocks::now() - start : -1;
    }

    Ref<Object> samurai;
    Ref<SamuraiKlipSurucu> driver;
    Ref<Animator> anim;
};

/// How a clip's energy is shared among seven octaves from 125 Hz to 8 kHz, summing to 1.
std::array<float, 7> octaveShares(const AudioClip& clip)
{
    std::array<float, 7> shares{};
    for (size_t band = 0; band < shares.size(); ++band) {
        // Each band gets a fresh filter, so no ringing carries over from the band before. The
        // centres double from 125: band 3 lies at 1000 Hz, band 6 at 8000 Hz.
        synth::Filter pass(synth::Pass::Band, clip.sampleRate(), 125.0f * float(1 << band), 1.4f);
        // Stepping by the channel count reads the first channel alone.
        for (size_t i = 0; i < clip.samples().size(); i += clip.channels()) {
            const float out = pass(clip.samples()[i]);
            shares[band] += out * out;
        }
    }
    // Dividing by the total takes loudness out: the same sound at half the volume has the same
    // shares.
    const float total = std::accumulate(shares.begin(), shares.end(), 0.0f);
    for (float& share : shares)
        share /= total;
    return shares;
}

/// Half the summed differences of two octave profiles: 0 alike, 1 wholly apart.
float apart(const AudioClip& a, const AudioClip& b)
{
    const std::array<float, 7> x = octaveShares(a);
    const std::array<float, 7> y = octaveShares(b);
    float sum = 0;
    for (size_t i = 0; i < x.size(); ++i)
        sum += std::abs(x[i] - y[i]);
    // Each profile sums to 1, so two with nothing in common differ by 2 in all, and halving brings
    // that to 1. Shares of 0.6 and 0.4 against 0.3 and 0.7 differ by 0.3 twice and give 0.3.
    return sum / 2;
}

}  // namespace

/// The temple's samurai cut and spring aside with sounds of their own, apart from the katana's
/// in the duel: spread over other octaves, so that a village's fight and the duel sound unlike.
TEST_F(SamuraiEnemy, CutsAndSidestepsSoundUnlikeTheDuelsKatana)
{
    ASSERT_TRUE(driver->sesSaldiriKlip && driver->sesDodgeKlip);
    const auto duel = [](std::string_view path) { return resources::load<AudioClip>(path); };
    const Shared<AudioClip> cut = driver->sesSaldiriKlip;
    const Shared<AudioClip> step = driver->sesDodgeKlip;
    for (const Shared<AudioClip>& katana :
         {duel("Ses/Duello/agirSavurma"), duel("Ses/Duello/savurma"), duel("Ses/Duello/kacis")}) {
        SCOPED_TRACE(katana->name());
        // Being another clip is not enough, as a copy would be that too; the octave spread has to
        // differ as well.
        EXPECT_NE(cut, katana);
        EXPECT_NE(step, katana);
        EXPECT_GT(apart(*cut, *katana), 0.25f) << apart(*cut, *katana);
        EXPECT_GT(apart(*step, *katana), 0.25f) << apart(*step, *katana);
    }
    EXPECT_GT(apart(*cut, *step), 0.25f);
    for (const Shared<AudioClip>& own : {cut, step}) {
        EXPECT_LT(own->peak(), 0.95f);
        EXPECT_LT(own->length(), 0.6f);
    }
}

TEST_F(SamuraiEnemy, CutsAlternateAndEachLandsOnItsOwnDelay)
{
    ASSERT_TRUE(driver->sesSaldiriKlip && driver->sesDodgeKlip) << "a swing and a dodge are heard";
    // With −1 the first cut may be of either type; from the second on, 1 − previous demands the
    // other one.
    int previous = -1;
    for (int cut = 0; cut < 4; ++cut) {
        SCOPED_TRACE(cut);
        driver->Saldir();
        const int type = roundToInt(anim->parameter("SaldiriTipi"));
        if (previous >= 0)
            EXPECT_EQ(type, 1 - previous);
        previous = type;
        EXPECT_NEAR(timeToHurt(), type == 0 ? 0.55f : 0.7f, 0.03f);
        // Read only after the blow has landed, so the cut's state must still be playing at that
        // moment.
        EXPECT_EQ(state(), type == 0 ? "Saldiri" : "Saldiri2");
        // With the 0.55 or 0.7 s already spent, this puts at least 1.75 s between one call and the
        // next.
        runSeconds(1.2f);
    }
}

TEST_F(SamuraiEnemy, ACutLandsOnNoOneWhenHeDiesOrThePlayerStepsAway)
{
    driver->Saldir();
    runSeconds(0.3f);
    // He leaves 0.3 s into the cut, before even the quicker delay of 0.55 s is up, and stands 6 m
    // off. Reach therefore has to be judged when the blow lands, not when the cut starts.
    player->setPosition({0, 0, -4});
    EXPECT_LT(timeToHurt(), 0);

    player->setPosition({0, 0, 0});
    runSeconds(1.5f);
    driver->Saldir();
    runSeconds(0.3f);
    // Again 0.3 s in, but now with the player back within reach, so that only the death can stop
    // the blow.
    samurai->get<HealthSystem>()->TakeDamage(9999);
    EXPECT_LT(timeToHurt(), 0);
}

TEST_F(SamuraiEnemy, AHitRocksHimAwayFromTheSideThatItCameFrom)
{
    // He faces −z, towards the player at the origin: his left lies at +x.
    const std::pair<Vec3, std::string_view> sides[] = {{{0, 0, 0}, "DarbeOn"},
                                                       {{0, 0, 5}, "DarbeArka"},
                                                       {{3, 0, 2}, "DarbeSol"},
                                                       {{-3, 0, 2}, "DarbeSag"}};
    for (const auto& [from, reaction] : sides) {
        SCOPED_TRACE(reaction);
        // Vuruldu is given no direction, so the player's place decides the side. At (3, 0, 2) he
        // stands 3 m along +x from the samurai, and DarbeSol has to play.
        player->setPosition(from);
        // Outlasts the least time between two reactions; with a shorter wait the next side's hit
        // would be ignored.
        runSeconds(2);
        driver->Vuruldu();
        runFrames(2);
        EXPECT_EQ(state(), reaction);
    }
}

TEST_F(SamuraiEnemy, ReactsOnceToTwoQuickHitsAndNotAtAllWhileRunningOrCutting)
{
    driver->Vuruldu();
    runFrames(2);
    ASSERT_EQ(state(), "DarbeOn");
    runSeconds(1);
    // The first reaction is over by now, so what refuses the next hit is the time since then and
    // not a state still playing.
    EXPECT_EQ(state(), "Hareket");
    driver->Vuruldu();
    runFrames(2);
    EXPECT_EQ(state(), "Hareket") << "within the least time between two reactions";

    // More than 2 s after the first reaction the pause no longer explains a refusal, which leaves
    // the cut as the reason.
    runSeconds(1);
    driver->Saldir();
    runSeconds(0.2f);
    driver->Vuruldu();
    runFrames(2);
    // Either of the two cuts may be running, and both state names begin this way.
    EXPECT_TRUE(state().starts_with("Saldiri")) << "his own cut goes on, not " << state();

    runSeconds(2);
    const Ref<NavAgent> agent = samurai->get<NavAgent>();
    agent->speed = 1;
    agent->setDestination({0, 0, 20});
    // Waits for the real velocity, as the agent needs time to reach its speed. The goal lies 18 m
    // off, so at 1 m/s he is still walking when the hit comes.
    runUntil([&] { return length(flat(agent->velocity())) > 0.95f; }, 3);
    runSeconds(0.5f);
    driver->Vuruldu();
    runFrames(2);
    EXPECT_EQ(state(), "Hareket") << "at 1 m/s a hit only shakes him";
}

TEST_F(SamuraiEnemy, OnlyAShotAimedWithinAboutThirtyDegreesAndFromTwoToEighteenMetresMakesHimDodge)
{
    // With these values every fitting shot is answered, even though the cases follow each other in
    // under a second; only aim and distance are left to decide.
    driver->kacisSans = 1;
    driver->kacisBekleme = 0;
    struct Case {
        Vec3 playerAt;
        float offAim;
        bool dodges;
    };
    // He stands at z = 2, so along the ground the distances are 2 m, 2 m, 1.5 m (too near), 20 m
    // (too far) and 14 m.
    const Case cases[] = {
        {{0, 0, 0}, 30, true},   {{0, 0, 0}, 32, false}, {{0, 0, 0.5f}, 0, false},
        {{0, 0, -18}, 0, false}, {{0, 0, -12}, 0, true},
    };
    for (const Case& it : cases) {
        SCOPED_TRACE(testing::Message() << it.playerAt.z << " m, " << it.offAim << "°");
        // A dodge moves him, so each case puts him back on the same spot, facing the same way.
        samurai->get<NavAgent>()->warp({0, 0, 2});
        samurai->setRotation(euler(0, 180, 0));
        player->setPosition(it.playerAt);
        runFrames(2);
        const Vec3 eyeAt = it.playerAt + axis::up * 1.6f;
        const Vec3 toHim = normalized(samurai->position() - eyeAt);
        // This axis is level and square to the line from eye to target, so turning about it tilts
        // the shot by exactly offAim degrees.
        const Vec3 aside = normalized(cross(toHim, axis::up));
        SamuraiKlipSurucu::AteseTepki(eyeAt, aroundAxis(it.offAim, aside) * toHim);
        EXPECT_EQ(driver->KacisAktif(), it.dodges);
        // Lets a sidestep end before the next case; otherwise KacisAktif would still be true from
        // the last one where false is expected.
        runSeconds(0.6f);
    }
}

TEST_F(SamuraiEnemy, AWallBesideHimShortensTheSidestepOrCallsItOff)
{
    // The wall stands off the mesh, which was laid before it: only the sweep meets it.
    struct Case {
        float wall;
        std::optional<float> step;
    };
    const Vec3 start = samurai->position();
    for (const Case it : {Case{1.5f, 0.7f}, Case{1.3f, std::nullopt}, Case{4, 1.3f}}) {
        SCOPED_TRACE(it.wall);
        const Ref<Object> wall = Object::create("Wall");
        // Half the wall's 0.2 m thickness is added, so its near face stands exactly it.wall metres
        // away. At 1.5 a step of 0.7 leaves a gap of 0.8; at 1.3 the same gap would leave 0.5, and
        // there is no step; at 4 the full 1.3 is free.
        wall->setPosition(start + Vec3(it.wall + 0.1f, 1, 0));
        wall->add<BoxCollider>()->setSize({0.2f, 2, 4});
        const std::optional<Vec3> end = driver->KacisHedefi(start, axis::right);
        ASSERT_EQ(end.has_value(), it.step.has_value());
        if (end)
            EXPECT_NEAR(flatDistance(*end, start), *it.step, 0.02f);
        // Gone at once, or the wall at 1.3 m would still block the case with 4 m.
        destroyNow(wall);
    }
}

TEST_F(SamuraiEnemy, KilledInMidSidestepHeStaysWhereHeFellWithNoAgent)
{
    driver->kacisSans = 1;
    const Vec3 start = samurai->position();
    driver->MermiKacinDene();
    ASSERT_TRUE(driver->KacisAktif());
    // Death has to strike while the sidestep is under way, and far enough into it for the movement
    // to show.
    runSeconds(0.1f);
    samurai->get<HealthSystem>()->TakeDamage(9999);
    EXPECT_GT(flatDistance(samurai->position(), start), 0.05f);
    runFrames(2);
    EXPECT_FALSE(driver->KacisAktif());
    runSeconds(0.5f);
    EXPECT_FALSE(samurai->get<NavAgent>()->isEnabled()) << "a corpse walks nowhere";
}

TEST_F(SamuraiEnemy, TheCursedOneIsDarkenedAndLitByPulsingRedEyes)
{
    const Ref<Object> cursed = spawn("Creatures/LanetliSamuray", {3, 0, 6});
    const Ref<LanetliSamuray> curse = cursed->get<LanetliSamuray>();
    ASSERT_TRUE(curse && curse->gozIsik && curse->govdeIsik);
    EXPECT_TRUE(cursed->findInTree("LanetGoz_0") && cursed->findInTree("LanetGoz_1"));
    EXPECT_TRUE(cursed->findInTree("LanetAura"));
    const Color skin = cursed->getInChildren<SkinnedRenderer>()->material()->color();
    EXPECT_LT(skin.r, 0.6f);
    // The expected blue is worked out from white, the colour that the plain samurai keeps.
    EXPECT_NEAR(skin.b, LanetliSamuray::Lanetle(colors::white, 0.55f, 0.45f).b, 1e-4f);
    EXPECT_EQ(samurai->getInChildren<SkinnedRenderer>()->material()->color(), colors::white)
        << "the plain samurai's material is left alone";
    float least = infinity, most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        runFrames();
        least = std::min(least, curse->gozIsik->intensity);
        most = std::max(most, curse->gozIsik->intensity);
    }
    // The light swings a quarter either way of 2.2, from 1.65 to 2.75. Sampling once a frame can
    // miss the very turning points, hence the tolerance.
    EXPECT_NEAR(least, 0.75f * 2.2f, 0.1f);
    EXPECT_NEAR(most, 1.25f * 2.2f, 0.1f);
}

TEST_F(SamuraiEnemy, TheHandMadeAnimatorRaisesTheArmCutsThroughAndLandsTheBlow)
{
    const Ref<Object> model = samurai->findChild("Model");
    // The driver goes first, so that the new component alone answers the attack event.
    destroyNow(driver);
    const Ref<SamuraiAnimator> hands = model->add<SamuraiAnimator>();
    runFrames();
    samurai->get<EnemyAI>()->OnSaldiriAni.raise();
    runSeconds(0.39f);
    // The weight tells where the arm is: near 1 when raised, below 0 as the blow lands, and
    // exactly 0 once the cut is over.
    EXPECT_GT(hands->SaldiriAgirlik(), 0.95f);
    EXPECT_EQ(lost(health), 0);
    EXPECT_GT(timeToHurt(), 0);
    EXPECT_LT(hands->SaldiriAgirlik(), -0.5f);
    runSeconds(0.5f);
    EXPECT_EQ(hands->SaldiriAgirlik(), 0);

    // Killed as he raises his arm, he lands nothing.
    samurai->get<EnemyAI>()->OnSaldiriAni.raise();
    runSeconds(0.2f);
    samurai->get<HealthSystem>()->TakeDamage(9999);
    EXPECT_TRUE(hands->OlduMu());
    EXPECT_LT(timeToHurt(), 0);
}
