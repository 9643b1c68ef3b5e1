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
    /// The clip keeps `make`, so that it can let its samples go while the sound library holds a
    /// copy of them (`letSamplesGo`) and make them again if they are read after that.
    static Shared<AudioClip> createCompactLater(std::string name, std::size_t frames,
                                                int sampleRate, int channels,
                                                std::function<std::vector<float>()> make);
    /// Starts making the samples of a clip from `createCompactLater` on another thread, so that
    /// reading them later waits only for what is left. They wait there at 16 bits, as they are
    /// kept. Any other clip ignores it.
    void makeAside() const;
    /// Whether the thread that `makeAside` started is still at work.
    bool isBeingMadeAside() const;
    /// Makes the samples of a clip from `createCompactLater` now, if they are not there yet.
    void makeNow() const { settle(); }
    /// Lets the samples of a clip from `createCompactLater` go, for the sound library that holds
    /// them now; they are made again when next read. Any other clip keeps its samples.
    void letSamplesGo() const;

    const std::string& name() const { return name_; }
    bool isCompact() const { return !compact_.empty() || recipe_; }
    /// Whether the samples have been made: those let go for the sound library's copy count.
    bool isMade() const { return !recipe_ || recipe_->made; }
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
        const std::size_t count = recipe_       ? recipe_->count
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

    /// How a clip from `createCompactLater` makes its samples.
    struct Recipe {
        std::size_t count;
        std::function<std::vector<float>()> make;
        std::future<std::vector<std::int16_t>> aside;
        bool made = false;
    };

    AudioClip() = default;
    static Shared<AudioClip> made(Shared<AudioClip> clip);
    /// Makes what is still to be made, on the calling thread or by waiting for `makeAside`'s.
    void settle() const
    {
        if (recipe_ && compact_.empty())
            make();
    }
    void make() const;

    std::string name_;
    std::vector<float> samples_;
    // For a clip made later, filled in by the first read after it was made or let go. Reads come
    // from the game's thread.
    mutable std::vector<std::int16_t> compact_;
    std::unique_ptr<Recipe> recipe_;
    int sampleRate_ = 0;
    int channels_ = 0;
};
