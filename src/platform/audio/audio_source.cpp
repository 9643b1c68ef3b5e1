/*
 * Starts, stops and seeks sounds by editing the source's list of voices, without calling the
 * output. A start appends a voice with a fresh id and has `playback()` follow the source. Playback
 * then moves the voices on, drops the finished ones and reads the list once a frame.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/detail/playback.h"
#include "platform/scene/census.h"

using detail::playback;

void AudioSource::makeSpatial(float nearest, float farthest, float blend)
{
    spatialBlend = blend;
    rolloff = Rolloff::Linear;
    minDistance = nearest;
    maxDistance = farthest;
}

void AudioSource::play()
{
    // This leaves at most one voice that is not a one-shot, so `time` and `setTime` can take the
    // first they find.
    std::erase_if(*voices_, [](const Voice& voice) { return !voice.isOneShot; });
    // The start time is spent here: after `setTime(3)` one play begins at 3, the next at 0.
    begin({.clip = clip, .seconds = std::exchange(startTime_, 0)});
}

void AudioSource::play(Shared<AudioClip> newClip)
{
    clip = std::move(newClip);
    play();
}

void AudioSource::playOneShot(Shared<AudioClip> shot, float volumeScale)
{
    begin({.clip = std::move(shot), .volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::stop()
{
    voices_->clear();
}

void AudioSource::pause()
{
    for (Voice& voice : *voices_)
        voice.paused = true;
}

void AudioSource::resume()
{
    for (Voice& voice : *voices_)
        voice.paused = false;
}

bool AudioSource::isPlaying() const
{
    // With no voices `all_of` is true, so an empty source is not playing.
    return !std::ranges::all_of(*voices_, &Voice::paused);
}

float AudioSource::time() const
{
    const auto voice = std::ranges::find(*voices_, false, &Voice::isOneShot);
    return voice == voices_->end() ? startTime_ : float(voice->seconds);
}

void AudioSource::setTime(float seconds)
{
    seconds = std::max(0.0f, seconds);
    const auto voice = std::ranges::find(*voices_, false, &Voice::isOneShot);
    if (voice == voices_->end()) {
        startTime_ = seconds;
        return;
    }
    voice->seconds = seconds;
    // To the output a jump is a new sound.
    voice->id = playback().newVoiceId();
}

void AudioSource::onCreate()
{
    Census<AudioSource>::add(*this);
}

void AudioSource::onEnable()
{
    if (playOnEnable)
        play();
}

void AudioSource::onDisable()
{
    stop();
}

void AudioSource::begin(Voice voice)
{
    // A clip of length 0 would make `std::fmod` in `Playback::advance` give NaN for a looping
    // voice, which would then never end.
    if (!isRunning() || !voice.clip || voice.clip->sampleCount() == 0)
        return;
    voice.id = playback().newVoiceId();
    voices_->push_back(std::move(voice));
    playback().track(*this);
}

void AudioListener::onEnable()
{
    playback().listeners.push_back(this);
}

void AudioListener::onDisable()
{
    std::erase(playback().listeners, Ref(this));
}
