/*
 * Checks how text notation becomes timed notes and how a rendered song wraps its tail round to its
 * start.
 */
#include "content/kit/sequencer.h"

#include <gmock/gmock.h>

namespace {

using namespace music;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(Sequencer, NotationGivesStepsLengthsAndPitches)
{
    // One step, a two-step rest and a 13-step chord fill the 16-step bar; over repeats it two
    // semitones up, so 60 returns as 62 at step 16.
    const Pattern pattern = notes("C4 .:2 F#3+Bb3:13 |").over({0, 2});
    EXPECT_EQ(pattern.steps, 32);
    EXPECT_THAT(pattern.notes, ElementsAre(FieldsAre(0, 1, 60, 1), FieldsAre(3, 13, 54, 1),
                                           FieldsAre(3, 13, 58, 1), FieldsAre(16, 1, 62, 1),
                                           FieldsAre(19, 13, 56, 1), FieldsAre(19, 13, 60, 1)));
    // In the last slip the bar line stands after 15 steps, not 16.
    for (const char* slip : {"H2", "C", "C4:x", "C4:15 | D4"})
        EXPECT_THROW(notes(slip), std::invalid_argument) << slip;
}

TEST(Sequencer, WhatRingsPastTheEndIsHeardOverTheStart)
{
    const Track left{
        .instrument = [](float hz, float) { return sfx::tone({.hz = hz, .seconds = 0.5f}); },
        .pan = -1};
    // At 120 beats a minute the bar lasts 2 s. A4 starts at 1.875 s and sounds for 0.5 s, so 0.375
    // s of it lands on the start, in the even (left) samples only.
    const std::vector<float> stereo = Song(120).section(1, {{left, notes(".:15 A4")}}).render();
    ASSERT_EQ(stereo.size(), 2 * 2 * sfx::sampleRate);
    EXPECT_NE(stereo[20], 0);
    EXPECT_EQ(stereo[21], 0);
    EXPECT_EQ(stereo[stereo.size() / 2], 0);
}

}  // namespace
