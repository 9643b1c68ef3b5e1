/*
 * Checks synthesised boss voices twice: as raw sample vectors made straight by their functions,
 * and as clips loaded by path once they are registered. A table drives the checks on
 * repeatability, length and peak, while two further tests pin the opening sample of one voice and
 * both ends of another. The raw checks need no registration, so they show whether a fault lies in
 * the synthesis or in the clip.
 */
#include "content/sounds/mutant_boss.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct Voice {
    const char* name;
    std::vector<float> (*make)();
    std::size_t samples;
    float limit;  ///< No sample goes beyond it.
};

const Voice voices[] = {
    {"Slam", mutantSesleri::SentezSlam, 13'230, 1},
    {"Ciglik", mutantSesleri::SentezCiglik, 35'280, 0.95f},
    {"Ceset", mutantSesleri::SentezCeset, 11'025, 0.8f},
    {"Kusmuk", mutantSesleri::SentezKusmuk, 17'640, 1},
};

float peak(const std::vector<float>& d)
{
    // An empty vector peaks at 0, which the 0.2 check for loudness then rejects.
    float most = 0;
    for (const float s : d)
        most = std::max(most, std::abs(s));
    return most;
}

}  // namespace

TEST(MutantVoices, AreTheSameOnEveryRunLastTheirLengthAndStayWithinTheirLimits)
{
    for (const Voice& voice : voices) {
        const std::vector<float> d = voice.make();
        // A second call catches a voice that carries generator state over from the first.
        EXPECT_EQ(d, voice.make()) << voice.name;
        EXPECT_EQ(d.size(), voice.samples) << voice.name;
        EXPECT_LE(peak(d), voice.limit) << voice.name;
        // Heard, not silence: each is loud somewhere.
        EXPECT_GT(peak(d), 0.2f) << voice.name;
    }
}

TEST(MutantVoices, TheFirstSampleComesFromTheFirstStepAfterTheStartState)
{
    std::uint32_t state = 12345;
    const float g = mutantSesleri::Rnd(state);
    // At 0 s only the crack sounds: both thumps start from a sine at 0.
    EXPECT_FLOAT_EQ(mutantSesleri::SentezSlam()[0], 0.5f * g);
    // Rnd moves the state it is given, so repeating the draw takes a fresh copy of the seed.
    std::uint32_t again = 12345;
    EXPECT_EQ(mutantSesleri::Rnd(again), g);
    EXPECT_NE(state, 12345u);
}

TEST(MutantVoices, TheCorpseBeginsAndEndsNearSilence)
{
    const std::vector<float> d = mutantSesleri::SentezCeset();
    EXPECT_LT(std::abs(d.front()), 0.01f);
    EXPECT_LT(std::abs(d.back()), 0.01f);
}

TEST(MutantVoices, TheBossHearsThemAsClipsThatEndWithoutAClick)
{
    // Registration comes first, because the loads below find the clips by path.
    mutantSesleri::Kaydet();
    for (const char* name : {"Slam", "Ciglik", "Ceset", "Kusmuk"}) {
        const Shared<AudioClip> clip =
            resources::load<AudioClip>(std::string("Ses/Boss/Mutant/") + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->sampleRate(), mutantSesleri::ornekHizi) << name;
        EXPECT_NEAR(clip->samples().back(), 0, 0.01f) << name;
        EXPECT_GT(clip->rms(), 0.015f) << name;
    }
}
