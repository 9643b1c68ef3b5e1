#include "feedback/sound/adim_sesi.h"
#include "feedback/sound/ambiyans.h"
#include "feedback/sound/ambiyans_kaynagi.h"
#include "feedback/sound/ayak_sesi.h"
#include "feedback/sound/cila_ses.h"
#include "support/arena.h"

class Ambience : public Arena {
protected:
    /// Whether the player made a sound on the way.
    bool walkIsHeard(float metres)
    {
        constexpr float pace = 0.05f;
        const Ref<AudioSource> feet = player->get<AudioSource>();
        feet->stop();
        bool heard = false;
        for (float walked = 0; walked < metres; walked += pace) {
            player->get<CharacterController>()->move({0, -0.1f, pace});
            runFrames();
            heard |= feet->isPlaying();
        }
        return heard;
    }
};

TEST_F(Ambience, AFootFallsOnceAStrideIsWalked)
{
    player->add<AyakSesi>();
    runFrames();
    EXPECT_FALSE(walkIsHeard(1.8f));
    EXPECT_TRUE(walkIsHeard(0.6f));
}

TEST_F(Ambience, TheVeryNextStepSoundsOfTheNewGround)
{
    player->add<AdimSesi>()->hali = {CilaSes::Adim(0)};
    EXPECT_FALSE(walkIsHeard(2));
    floor->name = "Rock_Kilim";
    EXPECT_TRUE(walkIsHeard(1.3f));
}

TEST_F(Ambience, EveryNoiseIsAudibleAndLoopsThroughSilence)
{
    using Tip = AmbiyansKaynagi::Tip;
    for (int kind = 0; kind <= static_cast<int>(Tip::DerinUgultu); ++kind) {
        const Ref<Object> place = Object::create("Noise");
        place->add<AmbiyansKaynagi>([&](AmbiyansKaynagi& it) { it.tip = Tip(kind); });
        const Ref<AudioSource> source = place->get<AudioSource>();
        SCOPED_TRACE(source->clip->name());
        EXPECT_TRUE(source->isPlaying());
        EXPECT_GT(source->clip->rms(), 0.01f);
        EXPECT_NEAR(source->clip->samples().front(), source->clip->samples().back(), 0.001f);
    }
}

TEST_F(Ambience, TheDroneIsJoinedByAnEventWithinElevenSeconds)
{
    const Ref<Ambiyans> ambience = Object::create("Ambiyans")->add<Ambiyans>();
    runFrames();
    const auto sources = ambience->object()->getAll<AudioSource>();
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_TRUE(runUntil([&] { return sources[1]->isPlaying(); }, 11.1f));
}
