/// Keeps the time of every playing voice, and tells the output once a frame what is to be heard.
/// Nothing is ever read back from the output, which is why play is the same with any or none.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/audio/detail/sound_output.h"

namespace detail {

class Playback {
public:
    Playback();

    float volume = 1;
    bool paused = false;
    std::vector<Ref<AudioListener>> listeners;
    std::unique_ptr<SoundOutput> output;
    void (*beginsToSound)(AudioSource& source) = nullptr;

    std::uint64_t newVoiceId() { return ++lastVoiceId_; }
    /// Follows a source for as long as it has voices.
    void track(AudioSource& source);
    const std::vector<Ref<AudioSource>>& sounding() const { return sounding_; }

private:
    void advance();
    void submit();
    void fetchAhead(std::size_t next) const;
    void gatherAudible(const AudioSource& source);
    /// Leaves out the least important voices: those past `audio::sameClipLimit` copies of one clip,
    /// then those past `audio::voiceLimit`.
    void keepTheVoicesThatMatter();
    bool isHeld(const AudioSource& source) const { return paused && !source.ignoreListenerPause; }

    std::uint64_t lastVoiceId_ = 0;
    /// Later voices have not been offered to the output yet, and wait at their start.
    std::uint64_t lastSubmittedId_ = 0;
    std::vector<Ref<AudioSource>> sounding_;
    std::vector<AudibleVoice> audible_;
};

inline Playback& playback()
{
    return immortal<Playback>();
}

}  // namespace detail
