/*
 * Plays short synthetic sounds and measures what comes out: peaks, rms levels, the two channels
 * and the play position. `addSource` starts a sound, `runFrames` moves time on, and `listen`
 * returns a stretch of the mix. Levels are often compared as ratios to an earlier measurement, so
 * the copies being compared must not be left playing together. The later tests hold compact
 * sixteen-bit clips, and clips whose samples are made on demand, against plain ones.
 */
#include "platform/core/math.h"
#include "support/fresh_process.h"
#include "support/listening.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <fstream>

namespace {

// Starts the clip at once, on an object of its own. With a null clip nothing plays, which leaves a
// source ready for one-shots.
Ref<AudioSource> addSource(Shared<AudioClip> clip = testTone(5), Vec3 position = {})
{
    const Ref<AudioSource> source = Object::create("Source")->add<AudioSource>();
    source->object()->setPosition(position);
    source->play(std::move(clip));
    return source;
}

float peakOfChannel(const AudioClip& mix, size_t channel)
{
    // The mix is interleaved stereo: even samples are the left channel, 0, and odd ones the right,
    // 1.
    float peak = 0;
    for (size_t i = channel; i < mix.samples().size(); i += 2)
        peak = std::max(peak, std::abs(mix.samples()[i]));
    return peak;
}

TEST(Audio, PlaybackFollowsRealTimeAndPitchWithOrWithoutAnOutput)
{
    // The game's clock stands still, so progress here can come only from real time.
    clocks::setScale(0);
    for (const bool recording : {false, true}) {
        if (recording)
            audio::startRecording();
        const Ref<AudioSource> source = addSource(testTone(1));
        source->pitch = 2;
        runFrames(16);
        // At pitch 2 the one-second clip lasts half a second. It is at 0.5 after 16 frames, still
        // plays after 30 and has ended after 32.
        EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
        runFrames(14);
        EXPECT_TRUE(source->isPlaying());
        runFrames(2);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST(Audio, ALoopWrapsPausesAndSeeks)
{
    const Ref<AudioSource> source = addSource(testTone(0.5f));
    source->loop = true;
    // About 0.75 s into a clip of 0.5 s, the loop has gone round once and stands at 0.25. The time
    // read after `listen` shows that the pause holds it there.
    runFrames(46);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(listen()->peak(), 0);
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    source->resume();
    // One second is two whole rounds, so the position comes back to 0.45. A sine's rms is 0.707 of
    // its peak; silence at the seam would pull the ratio below 0.65.
    source->setTime(0.45f);
    const Shared<AudioClip> mix = listen(1);
    EXPECT_GT(mix->rms(), 0.65f * mix->peak()) << "A gap in the loop";
    EXPECT_NEAR(source->time(), 0.45f, 0.02f);
}

TEST(Audio, OneShotsOverlapFollowTheSourceAndStopWithIt)
{
    const Ref<AudioSource> source = addSource(nullptr);
    EXPECT_FALSE(source->isPlaying());
    source->playOneShot(testTone(5));
    source->playOneShot(testTone(5), 1.6f);
    // The two copies add in phase to 1 + 1.6 = 2.6 times one tone, the ratio checked at the end.
    const float both = listen()->rms();
    source->volume = 0.5f;
    EXPECT_NEAR(listen()->rms() / both, 0.5f, 0.02f);
    EXPECT_FALSE(clone(source->object())->get<AudioSource>()->isPlaying());

    // Switching the object off stops its one-shots, and one asked for while it is off does not
    // start. Were any still heard, the last ratio would fall below 2.6.
    source->object()->setActive(false);
    source->playOneShot(testTone(5));
    EXPECT_FALSE(source->isPlaying());
    addSource();
    EXPECT_NEAR(both / listen()->rms(), 2.6f, 0.05f);
}

TEST(Audio, DistanceFadesByRolloffAndBlend)
{
    const Ref<AudioSource> source = addSource(testTone(5), {0, 0, 12});
    // A sound joined in its course fades in, so all four are measured that way.
    runFrames(2);
    const float flatLevel = listen()->rms();
    source->spatialBlend = 1;
    source->minDistance = 3;
    // At distance 12 with a minimum of 3, the level is 3 / 12 = 0.25.
    EXPECT_NEAR(listen()->rms() / flatLevel, 0.25f, 0.01f);
    source->makeSpatial(2, 22);
    // Here the fade is linear between the two distances: (22 - 12) / (22 - 2) = 0.5.
    EXPECT_NEAR(listen()->rms() / flatLevel, 0.5f, 0.01f);
    source->makeSpatial(2, 10, 0.25f);
    // Twelve lies beyond the far distance of 10, so the spatial quarter is silent and the flat
    // three quarters remain.
    EXPECT_NEAR(listen()->rms() / flatLevel, 0.75f, 0.01f);
}

TEST(Audio, ASoundIsHeardOnTheSideWhereTheListenerHasIt)
{
    const Ref<Object> ears = Object::create("Ears");
    ears->add<AudioListener>();
    addSource(testTone(5), {3, 0, 0})->makeSpatial(5, 10);
    Shared<AudioClip> mix = listen();
    EXPECT_GT(peakOfChannel(*mix, 1), 2 * peakOfChannel(*mix, 0));
    // Half a turn about the vertical axis puts the source on the listener's left without moving
    // it.
    ears->setRotation(euler(0, 180, 0));
    mix = listen();
    EXPECT_GT(peakOfChannel(*mix, 0), 2 * peakOfChannel(*mix, 1));
}

TEST(Audio, TheListenerHoldsAllButThoseThatIgnoreIt)
{
    const Ref<AudioSource> held = addSource();
    audio::setListenerPaused(true);
    EXPECT_EQ(listen()->peak(), 0);
    EXPECT_EQ(held->time(), 0);
    addSource()->ignoreListenerPause = true;
    EXPECT_GT(listen()->peak(), 0.1f);
    // The listener's volume reaches even the source that ignores its pause.
    audio::setListenerVolume(0);
    EXPECT_EQ(listen()->peak(), 0);
}

TEST(Audio, ALowPassTakesTheTrebleAndLeavesTheBass)
{
    for (const auto [hz, least, most] : {std::tuple(100.0f, 0.9f, 1.1f), {8000.0f, 0.0f, 0.1f}}) {
        const Ref<AudioSource> source = addSource(testTone(5, hz));
        const float open = listen()->rms();
        source->object()->add<AudioLowPass>()->cutoff = 1200;
        EXPECT_THAT(listen()->rms() / open, testing::AllOf(testing::Gt(least), testing::Lt(most)));
        // Stopped here, or it would sound on into the next tone's measurement.
        source->stop();
    }
}

TEST(Audio, TheLeastImportantVoiceYieldsAndComesBack)
{
    const Ref<AudioSource> lowly = addSource();
    // A larger number means less important. The silent tones take up all the voices, so the mix is
    // empty while this source still counts as playing. They end after 0.5 s, and it is heard
    // again.
    lowly->priority = 200;
    for (int i = 0; i < audio::voiceLimit; ++i)
        addSource(testTone(0.5f, 440, 0));
    EXPECT_EQ(listen(0.3f)->peak(), 0);
    EXPECT_TRUE(lowly->isPlaying());
    EXPECT_GT(listen(0.5f)->peak(), 0.1f);
}

TEST(Audio, ACrowdCryingOneCryIsHeardCryingItOnceAndOtherSoundsStillJoinIt)
{
    // Kept quiet so that even twelve copies in phase add up to only 0.24, far from full scale.
    const Shared<AudioClip> cry = testTone(5, 220, 0.02f);
    const Ref<AudioSource> alone = addSource(cry);
    const float one = listen()->rms();
    destroy(alone->object());
    for (int i = 0; i < 12; ++i)
        addSource(cry);
    // Started together, the copies are in phase, so the heard ones add up exactly.
    EXPECT_NEAR(listen()->rms() / one, float(audio::sameClipLimit), 0.05f);
    // Three times as loud as one cry, it is heard beside what is heard of the crowd.
    const Ref<AudioSource> other = addSource(testTone(5, 330, 0.06f));
    // Tones of different pitch add by their squares. With a limit of 2 the level is about sqrt(4 +
    // 9) = 3.6, just above the 3.5 asked for; with 3 it would be 4.2 against 4.5, so raising the
    // limit means working out this margin anew.
    EXPECT_GT(listen()->rms() / one, float(audio::sameClipLimit) + 1.5f);

    destroy(other->object());
    // One step below the default is more important, which exempts the copies from thinning: all
    // twelve are heard.
    for (const Ref<AudioSource> source : findAll<AudioSource>())
        source->priority = AudioSource::defaultPriority - 1;
    EXPECT_GT(listen()->rms() / one, 10) << "An important sound is thinned";
}

/// The largest jump between neighbouring samples of the left channel.
float steepestStep(const AudioClip& mix)
{
    // Samples two apart are neighbours in the same channel.
    float steepest = 0;
    for (size_t i = 2; i < mix.samples().size(); i += 2)
        steepest = std::max(steepest, std::abs(mix.samples()[i] - mix.samples()[i - 2]));
    return steepest;
}

TEST(Audio, ASoundCutOffAtItsLoudestFadesOutButALoopRunsOnUnbroken)
{
    // The ramp reaches 0.5 at its end, so stopping dead would show as a step of about that size.
    const Ref<AudioSource> rise =
        addSource(synth::clip("Rise", 0.05f, [](float t) { return 10 * t; }));
    EXPECT_LT(steepestStep(*listen()), 0.02f) << "it ends in a click";
    EXPECT_FALSE(rise->isPlaying());

    const Ref<AudioSource> hum = addSource(synth::clip("Hum", 0.05f, [](float) { return 0.3f; }));
    hum->loop = true;
    runFrames();
    const Shared<AudioClip> looped = listen(0.3f);
    // Leaves out 2000 frames at each end, where the sound may be fading in. What remains is a
    // constant, so a dip at the loop's seam shows directly.
    const auto middle = looped->samples().subspan(4000, looped->samples().size() - 8000);
    EXPECT_GT(std::ranges::min(middle), 0.95f * std::ranges::max(middle)) << "it dips at its seam";
}

TEST(Audio, APileOfLoudSoundsDoesNotClip)
{
    audio::startRecording();
    for (int i = 0; i < 150; ++i) {
        addSource(testTone(1, 100 + 37 * float(i), 1));
        // Waits three frames after every tenth sound only, so the sounds start in bursts. All last
        // longer than the 0.75 s this takes and pile up.
        runFrames(i % 10 == 0 ? 3 : 0);
    }
    EXPECT_THAT(audio::stopRecording()->peak(), testing::AllOf(testing::Gt(0.5f), testing::Lt(1)));
}

TEST(Audio, ASoundAtAPointTidiesItselfAway)
{
    const Ref<AudioSource> source = audio::playAt(testTone(0.2f), {});
    EXPECT_GT(listen(0.1f)->peak(), 0.1f);
    runSeconds(0.2f);
    // The reference turns false once its object is gone; the count shows that nothing else was
    // left behind.
    EXPECT_FALSE(source);
    EXPECT_EQ(objectCount(), 0);
}

TEST(Audio, WithoutADeviceTheGamePlaysSilent)
{
    setenv("ALSOFT_DRIVERS", "none", 1);
    EXPECT_FALSE(audio::openDevice());
    EXPECT_TRUE(addSource()->isPlaying());
    runFrames(2);
}

TEST(Audio, AMissingDeviceIsOneWarningAndTheSystemsOwnWordsGoToTheLog)
{
    inAFreshProcess([&] {
        // No system has a device of this name, so its sound library complains on any machine.
        const std::string config = testing::TempDir() + fmt::format("alsoft{}.conf", getpid());
        std::ofstream(config) << "[alsa]\ndevice = mirvane-no-such-device\n";
        setenv("ALSOFT_CONF", config.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        std::vector<std::string> infos;
        // Has to be in place before the device is opened, since the library's complaint arrives
        // during that call.
        const LogListener listener([&](LogLevel level, std::string_view message) {
            if (level == LogLevel::Info)
                infos.emplace_back(message);
        });

        testing::internal::CaptureStderr();
        EXPECT_FALSE(audio::openDevice());
        const std::string printed = testing::internal::GetCapturedStderr();
        std::filesystem::remove(config);
        EXPECT_EQ(printed, "warning: No sound device could be opened: the game plays silent\n");
        EXPECT_THAT(infos, testing::Contains(testing::HasSubstr("mirvane-no-such-device")));
    });
}

TEST(Audio, ADeviceLeftOpenIsClosedAtExit)
{
    inAFreshProcess([&] {
        // The null driver opens without any sound hardware, so the exit can be tested on any
        // machine.
        setenv("ALSOFT_DRIVERS", "null", 1);
        ASSERT_TRUE(audio::openDevice());
        addSource();
        runFrames(2);
        // The process ends with a source still playing and the output suspended. No recording was
        // started, so stopping one gives null.
        audio::setSuspended(true);
        EXPECT_EQ(audio::stopRecording(), nullptr);
    });
}

TEST(Audio, ACompactClipHoldsItsSamplesToHalfASixteenBitStepAndPlaysAsTheFullOne)
{
    std::vector<float> samples;
    for (int i = 0; i < 32000; ++i) {
        const float t = float(i) / 16000;
        samples.push_back(0.6f * synth::sine(330, t));
        samples.push_back(0.6f * synth::sine(495, t) * (1 - t / 2));
    }
    const Shared<AudioClip> full = AudioClip::create("Full", samples, 16000, 2);
    const Shared<AudioClip> compact = AudioClip::createCompact("Compact", samples, 16000, 2);
    ASSERT_TRUE(compact->isCompact());
    EXPECT_EQ(compact->compactSamples().size(), samples.size());
    EXPECT_EQ(compact->sampleCount(), full->sampleCount());
    // A compact clip has no float samples to hand out as a span; `sample` and `decoded` convert
    // instead.
    EXPECT_THROW((void)compact->samples(), std::logic_error);
    float furthest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        furthest = std::max(furthest, std::abs(compact->sample(i) - samples[i]));
    // Rounding to the nearest step is off by at most half a step; the 1e-7 allows for float
    // arithmetic.
    EXPECT_LE(furthest, 0.5f / 32767 + 1e-7f);
    EXPECT_NEAR(compact->peak(), full->peak(), 1e-4f);
    EXPECT_NEAR(compact->rms(), full->rms(), 1e-4f);

    const auto heard = [](Shared<AudioClip> clip) {
        const Ref<AudioSource> source = addSource(std::move(clip));
        source->loop = true;
        const std::vector<float> mix = listen(0.5f)->decoded();
        // Destroyed at once, so that the first clip is not heard in the second one's mix.
        destroyNow(source->object());
        return mix;
    };
    const std::vector<float> fromFull = heard(full);
    const std::vector<float> fromCompact = heard(compact);
    ASSERT_EQ(fromFull.size(), fromCompact.size());
    float apart = 0;
    for (std::size_t i = 0; i < fromFull.size(); ++i)
        apart = std::max(apart, std::abs(fromFull[i] - fromCompact[i]));
    EXPECT_GT(*std::ranges::max_element(fromFull), 0.2f) << "nothing heard";
    EXPECT_LT(apart, 1e-4f) << "an audible difference";
}

TEST(Audio, ACompactClipRoundsEverySampleHalfToEvenAndClampsWhatLiesBeyondFullScale)
{
    // Halves of a step both ways, the ends of the scale and past them, zeros and a NaN, then a
    // sweep over every step: each as `roundToInt` of the clamped and scaled sample.
    std::vector<float> samples = {
        0.5f / 32767, 1.5f / 32767, 2.5f / 32767,  -0.5f / 32767, -1.5f / 32767, 1, -1, 1.0001f, -7,
        0.0f,         -0.0f,        std::nanf(""), INFINITY,      -INFINITY};
    // Neighbouring values are 32767 / 37003 = 0.89 of a step apart, so no step is skipped, and the
    // ends reach 1.08, past full scale.
    for (int i = -40000; i <= 40000; ++i)
        samples.push_back(float(i) / 37003);
    const Shared<AudioClip> compact = AudioClip::createCompact("Steps", samples, 8000);
    const std::span<const std::int16_t> steps = compact->compactSamples();
    ASSERT_EQ(steps.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        ASSERT_EQ(steps[i], roundToInt(clamp(samples[i], -1, 1) * 32767))
            << "sample " << i << ", " << samples[i];
    }
    EXPECT_EQ(steps[0], 0);
    // 1.5 and 2.5 both round to the even 2, and 0.5 to 0. Rounding halves away from zero would
    // give 2, 3 and 1.
    EXPECT_EQ(steps[1], 2);
    EXPECT_EQ(steps[2], 2);
    EXPECT_EQ(steps[7], 32767);
    // The scale is symmetric: -32768 is not used.
    EXPECT_EQ(steps[8], -32767);
}

TEST(Audio, AClipMadeLaterIsMadeOnlyWhenItsSamplesAreReadAndThenAsTheCompactOne)
{
    std::vector<float> samples;
    for (int i = 0; i < 8000; ++i)
        samples.push_back(0.5f * synth::sine(220, float(i) / 8000) * (i % 2 ? 1 : -1));
    const Shared<AudioClip> now = AudioClip::createCompact("Now", samples, 8000, 2);
    // Atomic because `make` may run on another thread. It refers to `samples` and this counter, so
    // both are declared before the clips that call it.
    std::atomic<int> makes = 0;
    const auto make = [&] {
        ++makes;
        return samples;
    };

    const Shared<AudioClip> read = AudioClip::createCompactLater("Read", 4000, 8000, 2, make);
    EXPECT_TRUE(read->isCompact());
    EXPECT_FALSE(read->isMade());
    EXPECT_EQ(read->sampleCount(), 4000);
    EXPECT_FLOAT_EQ(read->length(), 0.5f);
    EXPECT_EQ(makes, 0) << "made before it was read";
    EXPECT_TRUE(std::ranges::equal(read->compactSamples(), now->compactSamples()));
    EXPECT_TRUE(read->isMade());
    EXPECT_FLOAT_EQ(read->peak(), now->peak());
    EXPECT_EQ(makes, 1);

    // Aside, on another thread; reading takes what it made, and making it aside again does nothing.
    const Shared<AudioClip> aside = AudioClip::createCompactLater("Aside", 4000, 8000, 2, make);
    aside->makeAside();
    aside->makeAside();
    EXPECT_TRUE(std::ranges::equal(aside->compactSamples(), now->compactSamples()));
    aside->makeAside();
    // One make for `read` and one for `aside`, however often each was asked.
    EXPECT_EQ(makes, 2);

    // Whichever read comes first.
    const Shared<AudioClip> decoded = AudioClip::createCompactLater("Decoded", 4000, 8000, 2, make);
    EXPECT_EQ(decoded->decoded(), now->decoded());

    // 8000 samples in two channels are 4000 frames. A wrong count is found only when the samples
    // are made, so creating the clip succeeds and the read throws.
    const Shared<AudioClip> wrong = AudioClip::createCompactLater("Wrong", 3999, 8000, 2, make);
    EXPECT_THROW((void)wrong->compactSamples(), std::logic_error);
}

TEST(Audio, AClipMadeLaterLetsItsSamplesGoOnceTheSoundLibraryHoldsThemAndMakesThemAgainIfRead)
{
    std::vector<float> samples;
    for (int i = 0; i < 16000; ++i)
        samples.push_back(0.5f * synth::sine(220, float(i / 2) / 8000));
    const Shared<AudioClip> kept = AudioClip::createCompact("Kept", samples, 8000, 2);
    std::atomic<int> makes = 0;
    const Shared<AudioClip> song = AudioClip::createCompactLater("Song", 8000, 8000, 2, [&] {
        ++makes;
        return samples;
    });
    // Made before it is played, so a second make while it is heard would show in the count.
    song->makeNow();
    ASSERT_EQ(makes, 1);

    const auto heard = [](Shared<AudioClip> clip) {
        const Ref<AudioSource> source = addSource(std::move(clip));
        source->loop = true;
        const std::vector<float> mix = listen(0.5f)->decoded();
        destroyNow(source->object());
        return mix;
    };
    const std::vector<float> fromKept = heard(kept);
    const std::vector<float> fromSong = heard(song);
    EXPECT_GT(*std::ranges::max_element(fromSong), 0.2f) << "nothing heard";
    EXPECT_EQ(fromSong, fromKept);
    EXPECT_EQ(makes, 1) << "made again to be played";
    // Still counts as made although its own samples are gone, because the sound library holds
    // them.
    EXPECT_TRUE(song->isMade());

    // Its own copy went to the library: a read makes it again, the same.
    EXPECT_TRUE(std::ranges::equal(song->compactSamples(), kept->compactSamples()));
    EXPECT_EQ(makes, 2);
    // A clip that cannot make its samples again keeps them.
    kept->letSamplesGo();
    EXPECT_EQ(kept->compactSamples().size(), samples.size());
}

TEST(Audio, AClipIsSavedAsSixteenBitWav)
{
    const std::filesystem::path file = testing::TempDir() + fmt::format("clip{}.wav", getpid());
    // The first sample lies beyond full scale and must be clamped, not wrapped round.
    const Shared<AudioClip> clip = AudioClip::create("Pair", {2, -1}, 8000, 2);
    ASSERT_TRUE(clip->saveWav(file));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(file);
    EXPECT_THAT(bytes, testing::StartsWith("RIFF"));
    // The data chunk follows 36 bytes of header: its name, its size of 4 bytes, then 32767 and
    // -32767 with the low byte first. The length of 12 is given because the text contains zero
    // bytes.
    EXPECT_EQ(bytes.substr(36), std::string("data\4\0\0\0\xff\x7f\x01\x80", 12));
    // The path lies below a file that has just been removed, so it has no directory to be written
    // in.
    EXPECT_FALSE(clip->saveWav(file / "nowhere.wav"));
}

}  // namespace
