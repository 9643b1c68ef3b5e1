/*
 * Moves voices along their clips by real time and offers the audible ones to the output, in two
 * systems run by the frame. `advance` adds the time and drops finished voices; `submit` gathers
 * gain, pan and pitch, ranks the voices, cuts them to the limits and plays the rest. The two share
 * `lastSubmittedId_`, which holds a new voice at its start until a submission has covered it.
 */
#include "platform/audio/detail/playback.h"

#include "platform/audio/audio.h"
#include "platform/scene/frame.h"

#include <unordered_map>

namespace detail {
namespace {

// Above zero, so that every voice moves forward and the output can divide by the pitch.
constexpr float lowestPitch = 0.01f;
constexpr float highestPitch = 3;
constexpr float faintestGain = 1e-4f;
/// Within this distance a sound drifts to the centre, so that it does not flip from ear to ear.
constexpr float headRadius = 0.5f;

float speedOf(const AudioSource& source)
{
    return std::min(std::max(lowestPitch, source.pitch), highestPitch);
}

float attenuation(const AudioSource& source, float distance)
{
    if (distance <= source.minDistance)
        return 1;
    // From 10 to 50, a distance of 20 gives 0.75. The two ends differ here, since the distance
    // lies between them.
    if (source.rolloff == Rolloff::Linear)
        return source.maxDistance > distance
                   ? inverseLerp(source.maxDistance, source.minDistance, distance)
                   : 0;
    // From 1 to 500, a distance of 4 gives 0.25, and anything past 500 stays at 0.002.
    return clamp01(source.minDistance / std::min(distance, source.maxDistance));
}

/// Where the source lies in the listener's own space.
Vec3 offsetFromEars(const AudioSource& source)
{
    const Ref<AudioListener> ears = audio::listener();
    return ears ? ears->object()->toLocalDirection(source.position() - ears->position())
                : source.position();
}

float cutoffOf(const AudioSource& source)
{
    const Ref<AudioLowPass> filter = source.get<AudioLowPass>();
    return filter && filter->isEnabled() ? filter->cutoff : infinity;
}

/// Of two equals the newer wins.
bool mattersMore(const AudibleVoice& a, const AudibleVoice& b)
{
    // Gain and id are swapped between the sides, so a lower priority number sorts first, then the
    // louder voice, then the higher id.
    return std::tie(a.priority, b.gain, b.id) < std::tie(b.priority, a.gain, a.id);
}

}  // namespace

Playback::Playback()
{
    frame::addSystem(Stage::Input, [] { playback().advance(); });
    // Not `Stage::Audio`: levels are still being set in `frame::beforeRender`.
    frame::addSystem(Stage::Visibility, [] { playback().submit(); });
}

void Playback::track(AudioSource& source)
{
    // A source that stops and plays again before the next `advance` is still listed, so
    // `beginsToSound` is not called again.
    if (std::ranges::find(sounding_, Ref(&source)) != sounding_.end())
        return;
    sounding_.emplace_back(source);
    if (beginsToSound)
        beginsToSound(source);
}

void Playback::advance()
{
    // After this every reference in the list is live, so the loop can follow them unchecked.
    std::erase_if(sounding_, [](Ref<AudioSource> it) { return !it || it->voices_->empty(); });
    for (std::size_t i = 0; i < sounding_.size(); ++i) {
        fetchAhead(i);
        const Ref<AudioSource> source = sounding_[i];
        if (isHeld(*source))
            continue;
        for (AudioSource::Voice& voice : *source->voices_) {
            if (voice.paused || voice.id > lastSubmittedId_)
                continue;
            voice.seconds += clocks::realDelta() * speedOf(*source);
            // The overshoot is kept: in a 10-second clip, 10.02 becomes 0.02. The result is below
            // the length, so the erasure below spares looping voices.
            if (source->loop && !voice.isOneShot)
                voice.seconds = std::fmod(voice.seconds, voice.clip->length());
        }
        std::erase_if(*source->voices_, [](const AudioSource::Voice& voice) {
            return voice.seconds >= voice.clip->length();
        });
    }
}

void Playback::fetchAhead(std::size_t next) const
{
    // A crowd's voices lie apart in memory: ask for the sources some way ahead, and for the voices
    // of those nearer, whose sources have arrived by then.
    constexpr std::size_t sourceAhead = 4;
    constexpr std::size_t voicesAhead = 2;
    if (next + sourceAhead < sounding_.size())
        __builtin_prefetch(sounding_[next + sourceAhead].get());
    if (next + voicesAhead < sounding_.size()) {
        if (const AudioSource* source = sounding_[next + voicesAhead].get())
            __builtin_prefetch(source->voices_->data(), 1);
    }
}

void Playback::submit()
{
    // Set before the early return, or without an output no voice would ever move on or end.
    lastSubmittedId_ = lastVoiceId_;
    if (!output)
        return;
    for (const Ref<AudioSource> source : sounding_) {
        if (source && !source->mute && !isHeld(*source))
            gatherAudible(*source);
    }
    keepTheVoicesThatMatter();
    output->play(audible_, clocks::realDelta());
    // Also lets go of the clips, which the output frees its buffers for once nobody holds them.
    audible_.clear();
}

void Playback::keepTheVoicesThatMatter()
{
    // Both cuts below keep the front of the list, so the order must be settled first.
    std::ranges::sort(audible_, mattersMore);
    std::unordered_map<const AudioClip*, int> copies;
    std::erase_if(audible_, [&copies](const AudibleVoice& voice) {
        // Voices more important than the default are neither counted nor dropped here. The counts
        // are captured by reference, so they hold even if the predicate is copied.
        return voice.priority >= AudioSource::defaultPriority &&
               ++copies[voice.clip.get()] > audio::sameClipLimit;
    });
    if (countOf(audible_) > audio::voiceLimit)
        audible_.resize(audio::voiceLimit);
}

void Playback::gatherAudible(const AudioSource& source)
{
    float gain = volume * clamp01(source.volume);
    float pan = 0;
    if (source.spatialBlend > 0) {
        const Vec3 offset = offsetFromEars(source);
        gain *= lerp(1, attenuation(source, length(offset)), source.spatialBlend);
        // A sound 3 to the right and 4 ahead pans 0.6 at full blend; one 0.1 to the right pans
        // 0.2, not 1.
        pan = clamp01(source.spatialBlend) * offset.x / std::max(length(offset), headRadius);
    }
    for (const AudioSource::Voice& voice : *source.voices_) {
        // Tested with the voice's own scale, so that inaudible voices take no place from others
        // under the limits.
        if (!voice.paused && gain * voice.volumeScale > faintestGain)
            audible_.push_back({.id = voice.id,
                                .clip = voice.clip,
                                .seconds = float(voice.seconds),
                                .loop = source.loop && !voice.isOneShot,
                                .priority = source.priority,
                                .gain = gain * voice.volumeScale,
                                .pitch = speedOf(source),
                                .pan = pan,
                                .cutoff = cutoffOf(source)});
    }
}

}  // namespace detail
