/*
 * Checks the banks of synthesised sounds: how clips are made and kept, how long and loud they are,
 * and which one a call picks. Clips come from recipes that run once, ahead of time or when first
 * asked for. Since hosts, gem chains and random picks could carry over from one scene to the next,
 * several tests load a scene midway and compare what comes after with a fresh start.
 */
#include "feedback/sound/cila_runner.h"
#include "feedback/sound/cila_ses.h"
#include "feedback/sound/etki_ses.h"
#include "feedback/sound/procedural_sfx.h"
#include "feedback/sound/sonsuz_ses.h"
#include "feedback/sound/zombi_ses.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "support/fresh_process.h"
#include "support/listening.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <set>
#include <thread>

namespace {

// Gives the pitches in the order of the pool's voices. The pool must exist, which takes a sound
// that has been played: its host is looked up by name and used unchecked.
std::vector<float> poolPitches()
{
    std::vector<float> pitches;
    for (const Ref<AudioSource> voice : findObject("SonsuzSesler")->getAll<AudioSource>())
        pitches.push_back(voice->pitch);
    return pitches;
}

TEST(Synthesis, AClipIsClampedAndCountedInSinglePrecision)
{
    // 0.3f is slightly more than 0.3, so at 44100 samples a second it comes to just over 13230 and
    // rounds up to 13231. The recipe's 1.7 and -3 test both clamps.
    const auto clip = synth::clip("Step", 0.3f, [](float t) { return t == 0 ? 1.7f : -3.0f; });
    EXPECT_EQ(clip->sampleCount(), 13231);
    EXPECT_EQ(clip->samples()[0], 1);
    EXPECT_EQ(clip->samples()[1], -1);
}

TEST(Synthesis, WarmingUpMakesEachListedClipOnce)
{
    int made = 0;
    const auto recipe = [&] { return testTone(0.01f * float(++made)); };
    synth::LazyClip early(recipe);
    synth::LazyClip late(recipe, synth::Warm::OnRequest);
    synth::warmUp();
    // `early` was made by the warm-up and `late` left alone; the calls below then make only
    // `late`.
    EXPECT_EQ(made, 1);
    EXPECT_NE(early(), late());
    EXPECT_EQ(made, 2);
}

TEST(LazyClips, SamplesMadeAsideAreMadeOnceOffTheCallingThreadAndTakenWhenAskedFor)
{
    // Atomic because the recipe runs on another thread. `maker` is not, so it may be read only
    // after the call that hands over the clip.
    std::atomic<int> made = 0;
    std::thread::id maker;
    const auto samples = [&] {
        ++made;
        maker = std::this_thread::get_id();
        return std::vector<float>{0.25f, -0.5f, 0.125f};
    };
    synth::LazyClip aside("aside", 8000, samples, synth::Warm::OnRequest);
    aside.makeAside();
    aside.makeAside();
    const Shared<AudioClip> clip = aside();
    EXPECT_EQ(made, 1);
    EXPECT_NE(maker, std::this_thread::get_id());
    EXPECT_EQ(clip->name(), "aside");
    EXPECT_EQ(clip->sampleRate(), 8000);
    EXPECT_THAT(clip->samples(), testing::ElementsAre(0.25f, -0.5f, 0.125f));
    aside.makeAside();
    EXPECT_EQ(aside(), clip);
    EXPECT_EQ(made, 1);

    // Never set aside, it is made where it is asked for.
    synth::LazyClip asked("asked", 8000, samples, synth::Warm::OnRequest);
    EXPECT_EQ(asked()->sampleCount(), 3);
    EXPECT_EQ(maker, std::this_thread::get_id());
}

/// Every variant that `pick` can give, asking until all three have come up.
std::vector<Shared<AudioClip>> zombieClips()
{
    std::vector<Shared<AudioClip>> clips;
    // A variant that never came up in 100 asks would be missing from the list, and its name would
    // stay in `lengths` in the test that uses it.
    for (auto pick : {ZombiSes::Hirilti, ZombiSes::Ciglik, ZombiSes::Olum}) {
        std::set<std::string> seen;
        for (int ask = 0; ask < 100 && seen.size() < 3; ++ask) {
            const Shared<AudioClip> clip = pick();
            if (seen.insert(clip->name()).second)
                clips.push_back(clip);
        }
    }
    return clips;
}

TEST(SoundBanks, EveryClipIsFiniteAudibleAndOfItsLength)
{
    // The sample counts of the recipes, by clip name.
    std::map<std::string, int> lengths = {
        {"sfx_click", 3087},   {"sfx_pickup", 9702}, {"sfx_door", 26460},
        {"sfx_denied", 13230}, {"sfx_hurt", 7938},   {"sfx_enemydie", 17640},
        {"rb", 3528},          {"rd", 4410},         {"hir0", 26461},
        {"hir1", 26461},       {"hir2", 26461},      {"cig0", 30870},
        {"cig1", 30870},       {"cig2", 30870},      {"olu0", 35280},
        {"olu1", 35280},       {"olu2", 35280},      {"tabanca", 6174},
        {"pompali", 13231},    {"patlayici", 24255}, {"tik", 2205},
        {"killtik", 4410},     {"kalp", 9702},       {"kovantin", 1544},
        {"elektrik", 9702},    {"rayli", 26461},     {"alev", 5292},
        {"kriyo", 8820},       {"vampir", 10584},    {"adim0", 3970},
        {"adim1", 3970},       {"adim2", 3970},      {"adim3", 3970},
        {"pling", 7056},       {"sweep", 12348},     {"onay", 7056},
        {"arpej", 22050},      {"boru", 39690},      {"vinlama", 14112},
        {"metal", 10584},      {"catirti", 13231},   {"bom", 17640},
        {"zap", 3087},         {"ruzgar", 70560},    {"cam", 13231},
        {"tak", 4410}};
    // The endless bank's flame has the name of the polish bank's: both are checked by their own.
    const std::pair<const char*, int> endlessFlame = {"alev", 19845};

    std::vector<Shared<AudioClip>> clips = synth::everyClip();
    std::ranges::move(zombieClips(), std::back_inserter(clips));
    int flames = 0;
    for (const Shared<AudioClip>& clip : clips) {
        SCOPED_TRACE(clip->name());
        EXPECT_TRUE(std::ranges::all_of(clip->samples(), [](float s) { return std::isfinite(s); }));
        // Short clicks are quiet over their whole length: their start must be loud.
        EXPECT_GT(clip->rms(), 0.005f);
        EXPECT_GT(clip->peak(), 0.2f);
        EXPECT_LE(clip->peak(), 1);
        // Taken out before the lookup, which goes by name alone and would hold these 19845 samples
        // against the 5292 of the other `alev`.
        if (clip->name() == endlessFlame.first && clip->sampleCount() == endlessFlame.second) {
            ++flames;
            continue;
        }
        const auto stated = lengths.find(clip->name());
        if (stated == lengths.end())
            continue;  // Music and the gauntlet's sounds: their lengths are their composers'.
        EXPECT_EQ(clip->sampleCount(), stated->second);
        EXPECT_EQ(clip->sampleRate(), synth::standardRate);
        lengths.erase(stated);
    }
    EXPECT_EQ(flames, 1);
    EXPECT_THAT(lengths, testing::IsEmpty()) << "recipes that made no clip";
}

TEST(SoundBanks, ShotsAndStepsAreChosenByTheirRules)
{
    EXPECT_EQ(CilaSes::SilahSesi(1, 0), CilaSes::Tabanca());
    EXPECT_EQ(CilaSes::SilahSesi(8, 0.01f), CilaSes::Patlayici());
    EXPECT_EQ(CilaSes::SilahSesi(2, 0, OzelEfekt::Civileme), CilaSes::Pompali());
    EXPECT_EQ(CilaSes::SilahSesi(8, 3, OzelEfekt::Buz), CilaSes::Kriyo());
    // Negative indices count by size: 5 leaves 1 after division by 4, where wrapping downwards
    // would give 3.
    EXPECT_EQ(CilaSes::Adim(-5)->name(), "adim1");
    EXPECT_EQ(CilaSes::Adim(7)->name(), "adim3");
}

TEST(SoundBanks, ZombiesSoundInASceneAsTheyDidWhateverTheScenesBeforeItPlayed)
{
    addTestScene("Crypt", [] {});
    const auto cries = [] {
        scenes::load("Crypt");
        runFrames();
        std::vector<std::string> names;
        for (auto pick : {ZombiSes::Hirilti, ZombiSes::Ciglik, ZombiSes::Olum})
            for (int i = 0; i < 8; ++i)
                names.push_back(pick()->name());
        return names;
    };
    const std::vector<std::string> first = cries();
    // Two extra cries move on any random sequence that outlives the scene, and the second reading
    // would then differ.
    ZombiSes::Hirilti();
    ZombiSes::Olum();
    EXPECT_EQ(cries(), first);
}

TEST(SonsuzSes, GemsClimbInPitchRoundThePoolUntilTheChainBreaks)
{
    // Each gap follows its gem. One second keeps the chain and the pitch climbs by 0.055; 1.3 s
    // breaks it, so the fourth gem is back at 1.
    for (const float gap : {1.0f, 1.0f, 1.3f, 0.0f, 0.0f}) {
        SonsuzSes::Elmas();
        runSeconds(gap);
    }
    EXPECT_THAT(poolPitches(),
                testing::Pointwise(testing::FloatEq(), {1.0f, 1.055f, 1.11f, 1.0f, 1.055f}));
    // The chain goes on from its second gem, so the last five of these are its 18th to 22nd. From
    // 1 + 17 × 0.055 = 1.935 upwards, all are held at 1.9.
    for (int i = 0; i < 20; ++i)
        SonsuzSes::Elmas();
    EXPECT_THAT(poolPitches(), testing::Each(1.9f));
}

TEST(SonsuzSes, TheFirstGemOfASceneStartsAChainOfItsOwn)
{
    addTestScene("GemRoom", [] {});
    SonsuzSes::Elmas();
    SonsuzSes::Elmas();
    scenes::load("GemRoom");
    runFrames();
    // Carried over from the two before the load, the chain would give this gem 1.11.
    SonsuzSes::Elmas();
    EXPECT_FLOAT_EQ(poolPitches().front(), 1);
}

TEST(SonsuzSes, AResourceReplacesTheFallbackOrTheSilence)
{
    // A game started earlier in the same process has registered its own sounds by these names.
    inAFreshProcess([&] {
        // Without a resource this sound has no fallback, so not even the pool is made. The
        // resources are added after this call, so a failed lookup must not be remembered.
        SonsuzSes::ZincirKill(20);
        EXPECT_FALSE(findObject("SonsuzSesler"));
        resources::add<AudioClip>("SonsuzSes/zincir_kill", [] { return testTone(0.1f); });
        resources::add<AudioClip>("SonsuzSes/ruzgar_dongu", [] { return testTone(0.1f); });
        SonsuzSes::ZincirKill(20);
        EXPECT_EQ(poolPitches().front(), 1.75f);
        EXPECT_EQ(SonsuzSes::RuzgarDonguKlibi()->name(), "Tone");
    });
}

TEST(SoundBanks, SceneBoundHostsAreMadeAgainAfterALoad)
{
    const Ref<CilaRunner> first = CilaRunner::I();
    SonsuzSes::Elit();
    scenes::add("Next", [] {});
    scenes::load("Next");
    runFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(CilaRunner::I());
    // `Elit` was cut off with its host by the load, so the peak further down can only be that of
    // `Patlama`.
    EXPECT_EQ(listen()->peak(), 0);
    SonsuzSes::Patlama();
    EXPECT_GT(listen()->peak(), 0.1f);
}

}  // namespace
