/// The components of sound: sources, the listener and the low-pass filter.
///
/// Sound runs on real time, whatever the time scale, and behaves alike with and without a device.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace detail {
class Playback;
}

/// How a sound in the world fades beyond its `minDistance`.
enum class Rolloff {
    Inverse,  ///< Halves as the distance doubles, and fades no further beyond `maxDistance`.
    Linear,   ///< Falls evenly to silence at `maxDistance`.
};

/// Plays its `clip`, and any number of overlapping one-shots beside it. Every field but `clip` may
/// be changed while it sounds. It stops when it is disabled, and cannot start while it is.
class AudioSource : public BuiltinComponent {
public:
    Shared<AudioClip> clip;
    float volume = 1;  ///< Heard as at most 1.
    float pitch = 1;   ///< A speed, heard as at most 3.
    bool loop = false;
    bool mute = false;  ///< Silent, but still playing.
    bool playOnEnable = false;
    bool ignoreListenerPause = false;
    /// From 0, the most important, to 256. With too many sounds at once the least important go
    /// unheard, though they keep their place.
    int priority = defaultPriority;
    static constexpr int defaultPriority = 128;

    float spatialBlend = 0;  ///< 0 is heard the same everywhere; 1 comes from the object's place.
    Rolloff rolloff = Rolloff::Inverse;
    float minDistance = 1;
    float maxDistance = 500;

    /// Puts it in the world with a linear roll-off: full within `nearest`, silent at `farthest`.
    void makeSpatial(float nearest, float farthest, float blend = 1);

    /// Starts `clip` afresh, cutting off the last `play` but no one-shot.
    void play();
    /// Sets `clip` and plays it.
    void play(Shared<AudioClip> newClip);
    /// Follows the source's live volume, pitch and place. The scale may exceed 1; null is ignored.
    void playOneShot(Shared<AudioClip> shot, float volumeScale = 1);
    /// These three also take the one-shots.
    void stop();
    void pause();
    void resume();
    /// One-shots count; what `pause` holds does not.
    bool isPlaying() const;

    /// Seconds into `clip`. Set while stopped, it is where the next `play` begins.
    float time() const;
    void setTime(float seconds);

private:
    friend class detail::Playback;

    /// One clip in the course of being played.
    struct Voice {
        std::uint64_t id = 0;
        Shared<AudioClip> clip;
        double seconds = 0;
        float volumeScale = 1;
        bool isOneShot = false;
        bool paused = false;
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void begin(Voice voice);

    Transient<std::vector<Voice>> voices_;
    float startTime_ = 0;
};

/// The ears. The first one running hears the world; with none, sounds are heard from the origin.
class AudioListener : public BuiltinComponent {
    void onEnable() override;
    void onDisable() override;
};

/// Muffles every source on its object.
class AudioLowPass : public BuiltinComponent {
public:
    float cutoff = 5000;  ///< In hertz; at 22,000 it lets everything through.
};
