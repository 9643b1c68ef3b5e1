/// The mixer proper, over OpenAL: resamples, pans, filters, sums and limits.
#pragma once

#include "platform/audio/audio_clip.h"

#include <cstdint>

namespace detail {

/// A voice as it is to be heard in this frame.
struct AudibleVoice {
    std::uint64_t id = 0;
    Shared<AudioClip> clip;
    float seconds = 0;  ///< Where to begin, if the voice was not heard in the last frame.
    bool loop = false;
    int priority = 0;
    float gain = 0;
    float pitch = 1;
    float pan = 0;  ///< From −1, left, to 1.
    float cutoff = 0;
};

class SoundOutput {
public:
    enum class Kind { Device, Memory };

    /// Null when there is no such output. Only one may be open at a time.
    static std::unique_ptr<SoundOutput> open(Kind kind);
    virtual ~SoundOutput() = default;

    /// Makes these voices, at most `audio::voiceLimit`, the ones that sound. Any other fades out.
    virtual void play(std::span<const AudibleVoice> voices, float frameSeconds) = 0;
    virtual void setSuspended(bool suspended) = 0;
    /// What has been mixed into memory; null for a device.
    virtual Shared<AudioClip> takeRecording() = 0;
};

}  // namespace detail
