/// Audio clips: named sound in memory, which never changes once it is made.
#pragma once

#include "platform/core/utility.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

class AudioClip {
public:
    /// Full scale is ±1. With two channels the samples alternate left and right, and the clip
    /// fades with distance but is never panned. Throws on any other count, or on a rate below 1.
    static Shared<AudioClip> create(std::string name, std::vector<float> samples, int sampleRate,
                                    int channels = 1);
    /// The same, kept at 16 bits a sample in half the memory: for long clips, such as music. Each
    /// sample moves by at most half a step of 1/32767 of full scale, far below hearing.
    static Shared<AudioClip> createCompact(std::string name, std::span<const float> samples,
                                           int sampleRate, int channels = 1);
    /// A compact clip of `frames` samples in each channel whose samples `make` makes only when
    /// they are first read, or on another thread from `makeAside` on: for music that a scene holds
    /// from its load but plays minutes later, if ever. `make` must be pure and give that many.
    static Shared<AudioClip> createCompactLater(std::string name, std::size_t frames,
                                                int sampleRate, int channels,
                                                std::function<std::vector<float>()> make);
    /// Starts making the samples of a clip from `createCompactLater` on another thread, so that
    /// reading them later waits only for what is left. Any other clip ignores it.
    void makeAside() const;

    const std::string& name() const { return name_; }
    bool isCompact() const { return !compact_.empty() || later_; }
    /// Whether the samples are there to be read without making them first.
    bool isMade() const { return !later_; }
    /// The samples of a clip that is not compact. Throws `std::logic_error` for a compact one.
    std::span<const float> samples() const;
    /// The samples of a compact clip, full scale at ±32767; empty for any other.
    std::span<const std::int16_t> compactSamples() const
    {
        settle();
        return compact_;
    }
    /// One sample of either kind, full scale at ±1.
    float sample(std::size_t index) const
    {
        settle();
        return isCompact() ? float(compact_[index]) / compactScale : samples_[index];
    }
    /// Every sample of either kind, full scale at ±1.
    std::vector<float> decoded() const;
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    /// Samples in each channel.
    int sampleCount() const
    {
        const std::size_t count = later_        ? later_->count
                                  : isCompact() ? compact_.size()
                                                : samples_.size();
        return int(count / std::size_t(channels_));
    }
    /// In seconds, at pitch 1.
    float length() const { return float(sampleCount()) / float(sampleRate_); }

    /// The largest magnitude of any sample.
    float peak() const;
    /// The root mean square of the samples: a measure of loudness.
    float rms() const;

    /// Writes a 16-bit WAV file. False when it cannot be written.
    [[nodiscard]] bool saveWav(const std::filesystem::path& file) const;

private:
    static constexpr float compactScale = 32767;

    /// What a clip from `createCompactLater` has still to make.
    struct Later {
        std::size_t count;
        std::function<std::vector<float>()> make;
        std::future<std::vector<float>> aside;
    };

    AudioClip() = default;
    static Shared<AudioClip> made(Shared<AudioClip> clip);
    /// Makes what is still to be made, on the calling thread or by waiting for `makeAside`'s.
    void settle() const
    {
        if (later_)
            makeNow();
    }
    void makeNow() const;

    std::string name_;
    std::vector<float> samples_;
    // Filled in, once, by the first read of a clip made later. Reads come from the game's thread.
    mutable std::vector<std::int16_t> compact_;
    mutable std::unique_ptr<Later> later_;
    int sampleRate_ = 0;
    int channels_ = 0;
};
