/*
 * Measures registered clips by level, by the join at their ends and by how they mix in play. Tests
 * that load clips call registerSounds first, which also drops sounds already made, so each starts
 * afresh. The later tests pass samples through a high-pass filter that stands in for a phone's
 * speaker, and compare levels in decibels.
 */
#include "content/sounds/sounds.h"

#include "content/kit/speech.h"
#include "feedback/sound/audio_manager.h"
#include "feedback/sound/dsp.h"
#include "platform/scene/resources.h"
#include "support/listening.h"

#include <gmock/gmock.h>

namespace {

// Tells by path alone whether a clip is judged as a loop. The path is taken by value because it is
// lowercased in place, so "Muzik/Boss" matches "muzik/".
bool loops(std::string path)
{
    std::ranges::transform(path, path.begin(), tolower);
    return std::ranges::any_of(
        std::array{"muzik/", "thrusterfire", "dongu", "dolum", "vinlama", "ugultu"},
        [&](const char* part) { return path.find(part) != std::string::npos; });
}

/// The largest step between neighbouring samples of the first channel, near either end.
float steepestNearSeam(const AudioClip& clip)
{
    const std::vector<float> all = clip.decoded();
    const std::span<const float> samples = all;
    const size_t stride = clip.channels();
    float steepest = 0;
    // The 400 values are counted across channels, so a stereo clip gives 200 frames at each end.
    // The clip must hold at least 400 values, as first and last require.
    for (const std::span<const float> end : {samples.first(400), samples.last(400)}) {
        for (size_t i = stride; i < end.size(); i += stride)
            steepest = std::max(steepest, std::abs(end[i] - end[i - stride]));
    }
    return steepest;
}

TEST(Sounds, EveryClipIsAudibleUnclippedAndEndsWithoutAClick)
{
    registerSounds();
    const std::vector<std::string> paths = resources::paths<AudioClip>();
    // Without this, an empty registry would pass the loop below unchecked.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Shared<AudioClip> clip = resources::load<AudioClip>(path);
        EXPECT_GT(clip->rms(), 0.015f);
        EXPECT_LT(clip->peak(), 0.95f);
        const std::size_t count = std::size_t(clip->sampleCount()) * clip->channels();
        // Steps back one whole frame to reach the first channel's last sample: 1,000 stereo frames
        // make 2,000 values, and index 1,998 is read.
        const float last = clip->sample(count - clip->channels());
        // A loop may end away from zero, as long as the jump back to its start is no larger than
        // the steps around it. Other clips must end near zero.
        if (loops(path))
            EXPECT_LE(std::abs(clip->sample(0) - last), steepestNearSeam(*clip));
        else
            EXPECT_NEAR(last, 0, 0.01f);
    }
}

TEST(Sounds, SoundsMadeAheadAreTheSameAsSoundsMadeOnLoad)
{
    const auto takesOf = [](std::string_view folder) {
        // Samples are copied out, so the first takes can still be compared after the second
        // registration.
        std::vector<std::vector<float>> takes;
        for (const Shared<AudioClip>& clip : resources::loadAll<AudioClip>(folder))
            takes.emplace_back(clip->samples().begin(), clip->samples().end());
        return takes;
    };
    registerSounds();
    const std::vector<std::vector<float>> onLoad = takesOf("Ses/Yaratik/Kor/fark");
    ASSERT_EQ(onLoad.size(), 2u);

    // Registering again forgets what was made.
    registerSounds();
    // Names the parent folder, so both subfolders checked below have to be covered.
    sounds::makeAhead("Ses/Yaratik/Kor");
    EXPECT_EQ(takesOf("Ses/Yaratik/Kor/fark"), onLoad);
    EXPECT_EQ(takesOf("Ses/Yaratik/Kor/olum").size(), 2u);
}

/// The loudness, in decibels, of the stereo samples from `from` to `to` seconds.
float decibels(const AudioClip& clip, float from, float to)
{
    const std::vector<float> samples = clip.decoded();
    // Seconds become whole frames before the channel count is applied, so a stretch starts on the
    // first channel. Only the end is clamped to the clip, so `from` must lie within it.
    const auto first = size_t(from * float(clip.sampleRate())) * size_t(clip.channels());
    const size_t last =
        std::min(samples.size(), size_t(to * float(clip.sampleRate())) * clip.channels());
    double power = 0;
    for (size_t i = first; i < last; ++i)
        power += samples[i] * samples[i];
    return 10 * std::log10(float(power / double(std::max<size_t>(last - first, 1))));
}

TEST(Sounds, EachTrackOpensNearlyAsLoudAsItGoesOn)
{
    registerSounds();
    int tracks = 0;
    for (const std::string& path : resources::paths<AudioClip>()) {
        if (!path.starts_with("Muzik/"))
            continue;
        ++tracks;
        SCOPED_TRACE(path);
        const Shared<AudioClip> track = resources::load<AudioClip>(path);
        // The end of a million seconds is clamped to the clip's length, which gives the level of
        // the whole track.
        const float whole = decibels(*track, 0, 1e6f);
        // Compares seconds 0 to 5 and 5 to 10 with the whole; 4 dB less is about 40% of the power.
        for (const float from : {0.0f, 5.0f})
            EXPECT_GT(decibels(*track, from, from + 5), whole - 4) << "from " << from << " s";
    }
    EXPECT_GT(tracks, 1);
}

TEST(Sounds, AFightOverMusicIsLoudButDoesNotClip)
{
    registerSounds();
    const Ref<AudioManager> manager = addAudioManager();
    const Ref<AudioSource> music = Object::create("Music")->add<AudioSource>();
    music->volume = 0.34f;
    music->play(resources::load<AudioClip>("Muzik/Boss"));

    audio::startRecording();
    // Starts 60 sounds in about 3 seconds, three at once every 0.15 s, on top of the music.
    for (int volley = 0; volley < 20; ++volley) {
        for (const auto& clip : {manager->graveBore, manager->enemyDeath, manager->finisherHit}) {
            ASSERT_TRUE(clip);
            AudioManager::PlaySound(clip);
        }
        runSeconds(0.15f);
    }
    const Shared<AudioClip> mix = audio::stopRecording();
    EXPECT_GT(mix->rms(), 0.1f);
    EXPECT_LT(mix->peak(), 1);
}

}  // namespace

namespace {

/// The loudness, in decibels, of a stretch of samples as a phone's small speaker plays them.
/// Played `pitch` times as fast, a sound reaches the speaker's lowest note from lower down.
float onAPhone(std::span<const float> samples, float from, float to, float pitch = 1)
{
    // Slower playback lowers every pitch, so the cutoff rises in the clip's own terms: at 0.6 it
    // is about 833 Hz.
    synth::Filter speaker(sfx::Pass::High, sfx::sampleRate, 500 / pitch);
    double power = 0;
    int count = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The filter is fed from the first sample, even before `from`, because its output depends
        // on what it has already heard.
        const float heard = speaker(samples[i]);
        const float t = float(i) / sfx::sampleRate;
        if (t >= from && t < to) {
            power += heard * heard;
            ++count;
        }
    }
    return 10 * std::log10(float(power / std::max(count, 1)));
}

float everywhere(std::span<const float> samples, float from, float to)
{
    // So large a pitch puts the cutoff near 0 Hz, so almost everything passes and the level is
    // measured as if without the speaker.
    return onAPhone(samples, from, to, 1e6f);
}

TEST(OnAPhone, ASpokenRoundVowelIsAboutAsLoudAsAnOpenOne)
{
    // "u" has its strength low down, where a phone plays almost nothing, and "a" does not.
    const sfx::Sound line = sfx::speak("'u:3 . . 'a:3", {.hz = 92});
    // The two windows fall inside the vowels, clear of the pause that is measured between them.
    const float round = onAPhone(line.samples, 0.1f, 0.35f);
    const float open = onAPhone(line.samples, 0.9f, 1.15f);
    EXPECT_NEAR(round, open, 4);
    EXPECT_LT(onAPhone(line.samples, 0.62f, 0.72f), open - 30) << "the pause stays quiet";
}

TEST(OnAPhone, HellsHumIsStillHeardWhenPlayedLow)
{
    registerSounds();
    constexpr float playedAt = 0.6f;
    const Shared<AudioClip> hum = resources::load<AudioClip>("Ses/Prolog/ugultu");
    // The window is in the clip's own time, so 4 s of it would last about 6.7 s at this pitch. The
    // speaker may take away up to 12 dB, leaving about a sixteenth of the power.
    EXPECT_GT(onAPhone(hum->samples(), 0, 4, playedAt), everywhere(hum->samples(), 0, 4) - 12);
}

}  // namespace
