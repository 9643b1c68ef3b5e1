/// Audio clips: named sound in memory, which never changes once it is made.
#pragma once

#include "platform/core/utility.h"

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

    const std::string& name() const { return name_; }
    std::span<const float> samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    /// Samples in each channel.
    int sampleCount() const { return countOf(samples_) / channels_; }
    /// In seconds, at pitch 1.
    float length() const { return float(sampleCount()) / float(sampleRate_); }

    /// The largest magnitude of any sample.
    float peak() const;
    /// The root mean square of the samples: a measure of loudness.
    float rms() const;

    /// Writes a 16-bit WAV file. False when it cannot be written.
    [[nodiscard]] bool saveWav(const std::filesystem::path& file) const;

private:
    AudioClip() = default;

    std::string name_;
    std::vector<float> samples_;
    int sampleRate_ = 0;
    int channels_ = 0;
};
