// What the player sees and hears of the guns and the gauntlet.
#include "platform/particles/particle_emitter.h"
#include "platform/render/light.h"
#include "platform/render/post_volume.h"
#include "player/alev_puskurtucu.h"
#include "player/gauntlet_ses.h"
#include "player/hell_gauntlet.h"
#include "player/kampanya_tabanca_sesi.h"
#include "player/weapon_recoil.h"
#include "support/listening.h"
#include "support/matchers.h"

namespace {

// Five kicks land in one frame, and together they may push the holder back by no more than about
// 0.19 and tip it up by about 8.5 degrees.
TEST(WeaponRecoil, KicksAreCappedAndLeaveNoTraceOnTheHolder)
{
    const Vec3 rest(0.2f, -0.1f, 0.4f);
    const Ref<Object> holder = Object::create("Holder");
    holder->setLocalPosition(rest);
    const Ref<WeaponRecoil> recoil = holder->add<WeaponRecoil>();
    for (int i = 0; i < 5; ++i)
        recoil->Kick(2, SilahKarakteri::Pompali);
    runFrames();
    EXPECT_THAT(holder->localPosition(), isNear(rest + axis::back * 0.19f, 0.01f));
    // The height of a unit forward vector is the sine of its pitch, so asin gives the angle back.
    EXPECT_NEAR(std::asin(holder->forward().y) * radToDeg, 8.5f, 0.5f);

    // Switching the component off in mid-kick has to drop the kick that is left; otherwise it
    // would go on when switched on again, or the holder would stay displaced.
    recoil->setEnabled(false);
    recoil->setEnabled(true);
    runFrames();
    EXPECT_THAT(holder->localPosition(), isNear(rest));
    EXPECT_THAT(holder->forward(), isNear(axis::forward));
}

TEST(AlevPuskurtucu, ItBurnsAndRoarsUnderTheMixAndThenDiesAway)
{
    SesKarisimi::Kur();
    const auto jet = AlevPuskurtucu::Olustur(Object::create("Muzzle"), colors::red, 12);
    jet->SesAta(testTone(1));
    runSeconds(2);
    jet->Ates(true);
    EXPECT_GT(listen(0.5f)->peak(), 0.03f);
    // The flame is measured by its particles' bounds: after half a second they must reach beyond 6
    // along z.
    EXPECT_GT(jet->getInChildren<ParticleEmitter>()->bounds().max().z, 6);

    // Letting go does not cut the jet off at once. Within a second the particles, the light and
    // the sound must all have ended, or an idle weapon would go on glowing or playing.
    jet->Ates(false);
    runSeconds(1);
    EXPECT_EQ(jet->getInChildren<ParticleEmitter>()->particleCount(), 0);
    EXPECT_EQ(jet->getInChildren<Light>()->intensity, 0);
    EXPECT_FALSE(jet->get<AudioSource>()->isPlaying());
}

TEST(KampanyaTabancaSesi, APauseSilencesTheLoopThoughTheTriggerIsHeld)
{
    const auto channel = Object::create("Channel")->add<KampanyaTabancaSesi>();
    const auto roar = testTone(1);
    channel->Dongu(roar, true);
    EXPECT_GT(listen()->peak(), 0.03f);

    clocks::setScale(0);
    // The trigger is still reported as held, as a caller would do frame after frame. Silence must
    // therefore come from the stopped clock and not from a false argument.
    channel->Dongu(roar, true);
    runSeconds(0.15f);
    EXPECT_LT(listen()->peak(), 0.001f);
}

TEST(HellGauntlet, SparksAreScaledFromTheAuthoredCountAndTheGlowFadesInRealTime)
{
    // The volume and the sparks are created before the gauntlet component is added, so they are
    // there for it to find.
    const auto volume = Object::create("FinisherPostVolume")->add<PostVolume>();
    const Ref<Object> fist = Object::create("HellGauntlet");
    const auto sparks =
        createParticles("Kivilcim", fist, nullptr,
                        {.loops = false, .playsOnEnable = false, .bursts = {{.count = 30}}});
    const Ref<HellGauntlet> gauntlet = fist->add<HellGauntlet>();
    // The share scales the authored burst of 30. A share of 0.01 gives 0.3 of a spark, which is
    // raised to one so that a weak blow still shows. The full blow then counts 30 and not 31, so
    // the earlier spark is no longer there.
    for (const auto& [share, count] : {std::pair{0.01f, 1}, {1.0f, 30}}) {
        gauntlet->Darbe(HellGauntlet::DarbeTuru::Normal, share);
        runFrames(2);
        EXPECT_EQ(sparks->particleCount(), count);
    }
    EXPECT_FLOAT_EQ(volume->weight, 0.45f);

    // With game time stopped, a fade that ran on scaled time would stay at 0.45 for good.
    clocks::setScale(0);
    gauntlet->Normale();
    runSeconds(0.3f);
    EXPECT_EQ(volume->weight, 0);
}

TEST(GauntletSes, BlowsAreLevelAndFreeOfClicks)
{
    using namespace GauntletSes;
    // Lengths are in samples at 32000 a second: 9600 are 0.3 seconds and 22400 are 0.7.
    const std::pair<Shared<AudioClip> (*)(), int> blows[] = {
        {Yumruk, 9600}, {Catirti, 7680}, {Bas, 22400}, {Savusturma, 17600}, {Sekme, 5760}};
    for (const auto& [make, samples] : blows) {
        const Shared<AudioClip> clip = make();
        SCOPED_TRACE(clip->name());
        // Comparing the pointers shows that a second call hands out the same clip and does not
        // build it again.
        EXPECT_EQ(make(), clip) << "made once";
        EXPECT_EQ(clip->sampleCount(), samples);
        EXPECT_EQ(clip->sampleRate(), 32000);
        EXPECT_EQ(clip->channels(), 1);
        // Brought to 0.89 before its ends are faded, which takes a little off the sharpest.
        EXPECT_THAT(clip->peak(), testing::AllOf(testing::Gt(0.85f), testing::Le(0.89f)));
        EXPECT_EQ(clip->samples().front(), 0);
        // The ends are faded so that playback starts and stops without a jump. The last sample may
        // keep at most one step of a 240-step fade from the peak of 0.89, about 0.0037.
        EXPECT_LE(std::abs(clip->samples().back()), 0.89f / 240 + 1e-6f);
    }
    EXPECT_EQ(Ugultu()->sampleCount(), 38400);
    EXPECT_NEAR(Ugultu()->peak(), 0.8f, 0.001f);
}

}  // namespace
