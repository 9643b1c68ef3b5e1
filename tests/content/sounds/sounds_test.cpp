#include "content/sounds/sounds.h"

#include "feedback/sound/audio_manager.h"
#include "platform/scene/resources.h"
#include "support/listening.h"

#include <gmock/gmock.h>

namespace {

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
    const std::span<const float> samples = clip.samples();
    const size_t stride = clip.channels();
    float steepest = 0;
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
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Shared<AudioClip> clip = resources::load<AudioClip>(path);
        EXPECT_GT(clip->rms(), 0.015f);
        EXPECT_LT(clip->peak(), 0.95f);
        const float last = clip->samples().last(clip->channels()).front();
        if (loops(path))
            EXPECT_LE(std::abs(clip->samples().front() - last), steepestNearSeam(*clip));
        else
            EXPECT_NEAR(last, 0, 0.01f);
    }
}

TEST(Sounds, AFightOverMusicIsLoudButDoesNotClip)
{
    registerSounds();
    const Ref<AudioManager> manager = addAudioManager();
    const Ref<AudioSource> music = Object::create("Music")->add<AudioSource>();
    music->volume = 0.34f;
    music->play(resources::load<AudioClip>("Muzik/Boss"));

    audio::startRecording();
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
