/*
 * Builds two scenes with the same 0.8 ambient intensity and checks, through the shared
 * environment, that loading Level4 raises it by 1.4 while Level3 keeps it.
 */
#include "shell/probe_parlaklik.h"

#include "platform/render/environment.h"
#include "platform/scene/scenes.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

void darkPlace()
{
    environment().ambient.intensity = 0.8f;
}

}  // namespace

TEST(ProbeBrightness, OnlyTheNecropolisIsLitUpAndOnlyOnceALoad)
{
    scenes::add("Level3", darkPlace);
    scenes::add("Level4", darkPlace);
    ProbeParlaklik::Kur();
    scenes::load("Level4");
    runFrames(2);
    EXPECT_FLOAT_EQ(environment().ambient.intensity, 0.8f * 1.4f);
    scenes::load("Level3");
    runFrames(2);
    EXPECT_FLOAT_EQ(environment().ambient.intensity, 0.8f);
    // The scene sets 0.8 again, so one brightening gives 1.12; two would give 1.568.
    scenes::load("Level4");
    runFrames(2);
    EXPECT_FLOAT_EQ(environment().ambient.intensity, 0.8f * 1.4f) << "not brightened twice";
}
