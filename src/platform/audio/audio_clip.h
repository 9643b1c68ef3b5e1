/// Audio clips: named sound in memory, which never changes once it is made.
#pragma once

#include "platform/core/utility.h"

#include <cstdint>
#include <filesystem>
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

    const std::string& name() const { return name_; }
    bool isCompact() const { return !compact_.empty(); }
    /// The samples of a clip that is not compact. Throws `std::logic_error` for a compact one.
    std::span<const float> samples() const;
    /// The samples of a compact clip, full scale at ±32767; empty for any other.
    std::span<const std::int16_t> compactSamples() const { return compact_; }
    /// One sample of either kind, full scale at ±1.
    float sample(std::size_t index) const
    {
        return isCompact() ? float(compact_[index]) / compactScale : samples_[index];
    }
    /// Every sample of either kind, full scale at ±1.
    std::vector<float> decoded() const;
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    /// Samples in each channel.
    int sampleCount() const
    {
        return int((isCompact() ? compact_.size() : samples_.size()) / std::size_t(channels_));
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

    AudioClip() = default;
    static Shared<AudioClip> made(Shared<AudioClip> clip);

    std::string name_;
    std::vector<float> samples_;
    std::vector<std::int16_t> compact_;
    int sampleRate_ = 0;
    int channels_ = 0;
};
