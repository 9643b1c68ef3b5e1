#include "feedback/sound/cila_runner.h"
#include "feedback/sound/cila_ses.h"
#include "feedback/sound/etki_ses.h"
#include "feedback/sound/procedural_sfx.h"
#include "feedback/sound/sonsuz_ses.h"
#include "feedback/sound/zombi_ses.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "support/listening.h"

#include <gmock/gmock.h>

namespace {

std::vector<float> poolPitches()
{
    std::vector<float> pitches;
    for (const Ref<AudioSource> voice : findObject("SonsuzSesler")->getAll<AudioSource>())
        pitches.push_back(voice->pitch);
    return pitches;
}

TEST(Synthesis, AClipIsClampedAndCountedInSinglePrecision)
{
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
    EXPECT_EQ(made, 1);
    EXPECT_NE(early(), late());
    EXPECT_EQ(made, 2);
}

TEST(SoundBanks, EveryClipIsAudibleAndOfItsLength)
{
    const std::pair<Shared<AudioClip>, int> clips[] = {{ProceduralSfx::Click(), 3087},
                                                       {ProceduralSfx::Pickup(), 9702},
                                                       {ProceduralSfx::Door(), 26460},
                                                       {ProceduralSfx::Denied(), 13230},
                                                       {ProceduralSfx::Hurt(), 7938},
                                                       {ProceduralSfx::EnemyDie(), 17640},
                                                       {EtkiSes::ReloadBosalt(), 3528},
                                                       {EtkiSes::ReloadDoldur(), 4410},
                                                       {ZombiSes::Hirilti(), 26461},
                                                       {ZombiSes::Ciglik(), 30870},
                                                       {ZombiSes::Olum(), 35280},
                                                       {CilaSes::Tabanca(), 6174},
                                                       {CilaSes::Pompali(), 13231},
                                                       {CilaSes::Patlayici(), 24255},
                                                       {CilaSes::Tik(), 2205},
                                                       {CilaSes::KillTik(), 4410},
                                                       {CilaSes::Kalp(), 9702},
                                                       {CilaSes::KovanTin(), 1544},
                                                       {CilaSes::Elektrik(), 9702},
                                                       {CilaSes::Rayli(), 26461},
                                                       {CilaSes::Alev(), 5292},
                                                       {CilaSes::Kriyo(), 8820},
                                                       {CilaSes::Vampir(), 10584},
                                                       {CilaSes::Adim(0), 3970},
                                                       {SonsuzSes::RuzgarDonguKlibi(), 70560}};
    for (const auto& [clip, count] : clips) {
        EXPECT_EQ(clip->sampleCount(), count) << clip->name();
        EXPECT_GT(clip->rms(), 0.02f) << clip->name();
    }
}

TEST(SoundBanks, ShotsAndStepsAreChosenByTheirRules)
{
    EXPECT_EQ(CilaSes::SilahSesi(1, 0), CilaSes::Tabanca());
    EXPECT_EQ(CilaSes::SilahSesi(8, 0.01f), CilaSes::Patlayici());
    EXPECT_EQ(CilaSes::SilahSesi(2, 0, OzelEfekt::Civileme), CilaSes::Pompali());
    EXPECT_EQ(CilaSes::SilahSesi(8, 3, OzelEfekt::Buz), CilaSes::Kriyo());
    EXPECT_EQ(CilaSes::Adim(-5)->name(), "adim1");
    EXPECT_EQ(CilaSes::Adim(7)->name(), "adim3");
}

TEST(SonsuzSes, GemsClimbInPitchRoundThePoolUntilTheChainBreaks)
{
    for (const float gap : {1.0f, 1.0f, 1.3f, 0.0f, 0.0f}) {
        SonsuzSes::Elmas();
        runSeconds(gap);
    }
    EXPECT_THAT(poolPitches(),
                testing::Pointwise(testing::FloatEq(), {1.0f, 1.055f, 1.11f, 1.0f, 1.055f}));
    for (int i = 0; i < 20; ++i)
        SonsuzSes::Elmas();
    EXPECT_THAT(poolPitches(), testing::Each(1.9f));
}

TEST(SonsuzSes, AResourceReplacesTheFallbackOrTheSilence)
{
    SonsuzSes::ZincirKill(20);
    EXPECT_FALSE(findObject("SonsuzSesler"));
    resources::add<AudioClip>("SonsuzSes/zincir_kill", [] { return testTone(0.1f); });
    resources::add<AudioClip>("SonsuzSes/ruzgar_dongu", [] { return testTone(0.1f); });
    SonsuzSes::ZincirKill(20);
    EXPECT_EQ(poolPitches().front(), 1.75f);
    EXPECT_EQ(SonsuzSes::RuzgarDonguKlibi()->name(), "Tone");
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
    EXPECT_EQ(listen()->peak(), 0);
    SonsuzSes::Patlama();
    EXPECT_GT(listen()->peak(), 0.1f);
}

}  // namespace
