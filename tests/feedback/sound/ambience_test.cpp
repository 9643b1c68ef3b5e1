/*
 * Plays footsteps and background sounds in the arena and checks when they are heard. The footstep
 * tests move the player in small steps and watch its audio source; the ambience tests look at
 * sources directly or record what the listener hears. The last one stops the game clock and starts
 * it again, to see that looping sounds resume from where they were held.
 */
#include "feedback/sound/adim_sesi.h"
#include "feedback/sound/ambiyans.h"
#include "feedback/sound/ambiyans_kaynagi.h"
#include "feedback/sound/ayak_sesi.h"
#include "feedback/sound/cila_ses.h"
#include "feedback/sound/ses_karisimi.h"
#include "support/arena.h"
#include "support/listening.h"

class Ambience : public Arena {
protected:
    /// Whether the player made a sound on the way.
    bool walkIsHeard(float metres)
    {
        constexpr float pace = 0.05f;
        const Ref<AudioSource> feet = player->get<AudioSource>();
        // A step left over from an earlier walk would otherwise count as heard in this one.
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
    // The distance carries over between the calls: 1.8 m is short of a stride, and 0.6 m more, 2.4
    // m in all, completes it.
    EXPECT_FALSE(walkIsHeard(1.8f));
    EXPECT_TRUE(walkIsHeard(0.6f));
}

TEST_F(Ambience, TheVeryNextStepSoundsOfTheNewGround)
{
    player->add<AdimSesi>()->hali = {CilaSes::Adim(0)};
    EXPECT_FALSE(walkIsHeard(2));
    // Renaming the floor halfway shows that the ground is looked up as the player walks, not once
    // at the start.
    floor->name = "Rock_Kilim";
    EXPECT_TRUE(walkIsHeard(1.3f));
}

TEST_F(Ambience, EveryNoiseIsAudibleAndLoopsThroughSilence)
{
    using Tip = AmbiyansKaynagi::Tip;
    // `DerinUgultu` has to stay the last kind in the enum, or those after it go untested.
    for (int kind = 0; kind <= static_cast<int>(Tip::DerinUgultu); ++kind) {
        const Ref<Object> place = Object::create("Noise");
        place->add<AmbiyansKaynagi>([&](AmbiyansKaynagi& it) { it.tip = Tip(kind); });
        const Ref<AudioSource> source = place->get<AudioSource>();
        SCOPED_TRACE(source->clip->name());
        EXPECT_TRUE(source->isPlaying());
        EXPECT_GT(source->clip->rms(), 0.01f);
        // The end has to meet the start, or each turn of the loop would click.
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

TEST_F(Ambience, ThePlaceFallsStillWithTheGameAndGoesOnWhereItWas)
{
    SesKarisimi::Kur();
    const Ref<Ambiyans> ambience = Object::create("Ambiyans")->add<Ambiyans>();
    ambience->tur = Ambiyans::Tur::Cehennem;
    const Ref<Object> lava = Object::create("Lava");
    lava->add<AmbiyansKaynagi>()->tip = AmbiyansKaynagi::Tip::LavKaynamasi;
    lava->setPosition(player->position() + axis::forward * 2.0f);
    lava->get<AudioSource>()->setTime(1);  // Well short of its end, so that it does not wrap.
    runSeconds(0.5f);
    const auto own = ambience->object()->getAll<AudioSource>();
    const std::array beds{own[0], lava->get<AudioSource>()};
    EXPECT_GT(listen()->peak(), 0.01f);

    // The stop is longer than the eleven seconds within which an event would otherwise come.
    clocks::setScale(0);
    runFrames();
    std::array<float, 2> held{};
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(beds[i]->isPlaying()) << i;
        held[i] = beds[i]->time();
    }
    EXPECT_EQ(listen(1)->peak(), 0);
    // A drip or a creak waits for the game too.
    EXPECT_FALSE(runUntil([&] { return own[1]->isPlaying(); }, 12));

    clocks::setScale(1);
    runSeconds(0.25f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(beds[i]->isPlaying()) << i;
        EXPECT_NEAR(beds[i]->time(), held[i] + 0.25f, 0.05f) << i;
    }
    EXPECT_GT(listen()->peak(), 0.01f);
}
