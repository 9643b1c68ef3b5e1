/*
 * Tests the shared base of the cinematics through a minimal scene that does nothing but wait. Each
 * test adds that scene to an object and runs frames so that its overlay and sequence exist, then
 * calls the kit's parts directly. They cover the overlay's layout, the reuse of effect voices,
 * fades in real time and the single ending after a skip.
 */
#include "campaign/story/sinematik_kit.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/builder.h"
#include "support/frames.h"
#include "support/fresh_process.h"

#include <gmock/gmock.h>

namespace {

/// A scene on the kit that only waits, so that a test can use the kit's parts.
class Bekleyen : public SinematikKit {
public:
    using SinematikKit::FxCal;
    using SinematikKit::karartma;
    using SinematikKit::Solgunluk;

    int bitisler = 0;

private:
    Sequence Akis() override
    {
        AtlamaAc();
        // Far longer than any test here runs, so an ending that gets counted comes from a skip and
        // not from the sequence running out.
        co_await Bekle(100);
        BitirBirKez();
    }

    void Bitir() override { ++bitisler; }
};

Shared<AudioClip> longClip()
{
    // Three seconds of sound, so earlier voices are still busy when the next effect asks for one.
    return AudioClip::create("uzun", std::vector<float>(44100 * 3, 0.1f), 44100);
}

}  // namespace

TEST(CinematicKit, ItsOverlayHasTheCoverTheHintAndATopmostSkipButtonFromTheFirstFrame)
{
    const Ref<Bekleyen> kit = Object::create("Sahne")->add<Bekleyen>();
    runFrames();
    const Ref<Object> canvas = kit->UiKok();
    EXPECT_EQ(canvas->name, "PrologCanvas");
    EXPECT_EQ(canvas->get<Canvas>()->sortOrder, 800);
    EXPECT_EQ(canvas->child(canvas->childCount() - 1)->name, "Atla");
    EXPECT_EQ(findObject("PrologCanvas/AtlaYazi")->get<Label>()->text, "tap: skip");
    EXPECT_EQ(kit->karartma->color.a, 1);
}

TEST(CinematicKit, AFurtherEffectCutsOffTheOldestVoice)
{
    const Ref<Bekleyen> kit = Object::create("Sahne")->add<Bekleyen>();
    runFrames();
    const Shared<AudioClip> clip = longClip();
    const Ref<AudioSource> first = kit->FxCal(clip, 1, 1);
    // Read before the voice is reused, since the fourth effect overwrites it; the later level is
    // judged as half of this.
    const float fullLevel = first->volume;
    const Ref<AudioSource> second = kit->FxCal(clip, 1, 1);
    kit->FxCal(clip, 1, 1);
    EXPECT_NE(first, second);
    // The same sound in a separate object, so the clip check can tell the new effect from the old.
    const Shared<AudioClip> late = longClip();
    EXPECT_EQ(kit->FxCal(late, 0.5f, 1.2f), first);
    EXPECT_EQ(first->clip, late);
    EXPECT_FLOAT_EQ(first->volume, 0.5f * fullLevel);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_FALSE(kit->FxCal({}, 1, 1));
}

TEST(CinematicKit, AFadeStartsFromItsOwnStartWhateverTheAlphaWas)
{
    const Ref<Bekleyen> kit = Object::create("Sahne")->add<Bekleyen>();
    runFrames();
    // A fade that began from the current alpha would start at 0.1 instead of 1.
    kit->karartma->color.a = 0.1f;
    kit->start(kit->Solgunluk(kit->karartma, 1, 0, 1));
    // No frame has run yet: starting the fade already applies its first value.
    EXPECT_NEAR(kit->karartma->color.a, 1, 0.02f);
    clocks::setScale(0);
    runSeconds(0.5f);
    EXPECT_NEAR(kit->karartma->color.a, 0.5f, 0.03f);
    runSeconds(0.6f);
    EXPECT_EQ(kit->karartma->color.a, 0);
}

TEST(CinematicKit, ASkipStopsEverySequenceAndEndsOnce)
{
    // The skip opens 0.9 s after the start by the real clock, which this meets to the frame: it is
    // judged where that clock starts, as in a new launch.
    inAFreshProcess([&] {
        const Ref<Bekleyen> kit = Object::create("Sahne")->add<Bekleyen>();
        runFrames();
        kit->AtlamaIstegi();
        EXPECT_FALSE(kit->Atlandi());
        runSeconds(0.9f);
        kit->AtlamaIstegi();
        kit->AtlamaIstegi();
        EXPECT_TRUE(kit->Atlandi());
        // Leaves time for a second ending to show up, were the waiting sequence or the repeated
        // request to cause one.
        runSeconds(1);
        EXPECT_EQ(kit->bitisler, 1);
    });
}
