/*
 * Checks what the chain resource hands out after registration, sound clips and hook objects
 * included, and what happens when it is asked for too early. The first test registers before it
 * loads, while the second needs a fresh process, because the outcome of a first load outlives the
 * test that made it.
 */
#include "campaign/story/zincir_kaynak.h"
#include "content/props/chain_resource.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "support/frames.h"
#include "support/fresh_process.h"

#include <gtest/gtest.h>

TEST(ChainResource, HandsOutItsAssetsAndHooksThatAreInactiveAndHarmless)
{
    registerChainResource();
    const Ref<ZincirKaynak> source = ZincirKaynak::Yukle();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->halka && source->halkaMat);
    for (const Shared<AudioClip>& clip :
         {source->firlatSes, source->saplanmaSes, source->cekmeSes, source->sangirSes})
        EXPECT_TRUE(clip && clip->sampleCount() > 0);

    const Ref<Object> hook = ZincirKaynak::KancaUret("InfazKanca");
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook->name, "InfazKanca");
    EXPECT_FALSE(hook->isActiveSelf());
    // The search includes inactive parts since the hook itself is inactive.
    EXPECT_TRUE(hook->getAllInChildren<Collider>(Search::IncludeInactive).empty());
    const std::vector<Ref<Renderer>> shown =
        hook->getAllInChildren<Renderer>(Search::IncludeInactive);
    ASSERT_FALSE(shown.empty());
    for (const Ref<Renderer>& part : shown)
        EXPECT_FALSE(part->castsShadows);
    EXPECT_NE(ZincirKaynak::KancaUret("L6_IntroKanca"), hook);
}

TEST(ChainResource, WithoutItNothingIsHandedOutAndTheLoadIsTriedOnce)
{
    inAFreshProcess([&] {
        EXPECT_FALSE(ZincirKaynak::Yukle());
        registerChainResource();
        // Registering now comes too late: the failed first load is not tried again.
        EXPECT_FALSE(ZincirKaynak::Yukle());
        EXPECT_FALSE(ZincirKaynak::KancaUret("ZincirKanca_Uc"));
    });
}
