/*
 * Makes sound clips, reads them back and writes them as WAV. A clip keeps its samples as floats,
 * or compactly as 16-bit steps, and a compact one may hold only a recipe that makes the steps
 * later. Such steps come from the reading thread or from a helper thread started ahead of time,
 * and can be let go and made again. Every way of creating a clip checks the format first and
 * announces the finished clip once through `made`.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/clip_census.h"
#include "platform/core/heap.h"
#include "platform/core/math.h"

#include <chrono>
#include <fstream>
#include <span>
#include <stdexcept>

namespace {

// Lowest byte first, the cast keeping 8 bits: 44100 in two bytes gives 0x44, then 0xAC. A negative
// step wraps to its two's complement, so -2 gives 0xFE, 0xFF.
void appendLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> 8 * i));
}

std::string encodeWav(const AudioClip& clip)
{
    constexpr int sampleBytes = 2;
    constexpr int headerBytesAfterSize = 36;
    constexpr int formatBytes = 16;
    constexpr int integerFormat = 1;
    // Counts the samples of all channels, since the sizes in the header come before the data and
    // must match it.
    const std::size_t count = std::size_t(clip.sampleCount()) * std::size_t(clip.channels());
    const int dataBytes = int(count) * sampleBytes;

    std::string bytes = "RIFF";
    appendLittleEndian(bytes, headerBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, formatBytes, 4);
    appendLittleEndian(bytes, integerFormat, 2);
    appendLittleEndian(bytes, clip.channels(), 2);
    appendLittleEndian(bytes, clip.sampleRate(), 4);
    // Bytes a second, then bytes a frame, then bits a sample: stereo at 48000 gives 192000, 4 and
    // 16.
    appendLittleEndian(bytes, clip.sampleRate() * clip.channels() * sampleBytes, 4);
    appendLittleEndian(bytes, clip.channels() * sampleBytes, 2);
    appendLittleEndian(bytes, 8 * sampleBytes, 2);
    bytes += "data";
    appendLittleEndian(bytes, dataBytes, 4);
    // Clamped first, as a louder sample would wrap round to the other sign in 16 bits. Full scale
    // is 32767 either way.
    for (std::size_t i = 0; i < count; ++i)
        appendLittleEndian(bytes, roundToInt(clamp(clip.sample(i), -1, 1) * 32767), sampleBytes);
    return bytes;
}

}  // namespace

namespace {

// `count` covers all channels, so 5 samples in stereo are refused. None at all is allowed.
void checkFormat(const std::string& name, std::size_t count, int sampleRate, int channels)
{
    if (sampleRate < 1 || channels < 1 || channels > 2 || count % std::size_t(channels) != 0)
        throw std::invalid_argument("The clip \"" + name + "\" has an impossible format");
}

/// `roundToInt(clamp(sample, -1, 1) * scale)`, a NaN giving 0, to the same step, in a form that a
/// compiler runs several samples at a time: a long song has millions.
void toSteps(std::span<const float> samples, float scale, std::span<std::int16_t> steps)
{
    // Adding 1.5 × 2^23 leaves no bits for a fraction, so the float's own rounding, half to even,
    // rounds; taking it away again is exact. It holds for every magnitude below 2^22.
    constexpr float wholes = 12582912.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float sample = samples[i];
        const float scaled = clamp(sample, -1, 1) * scale;
        // The order of the two operations is the rounding: a compiler allowed to regroup them
        // would cancel it. 2.5 becomes 2, and 3.5 becomes 4.
        const float rounded = (scaled + wholes) - wholes;
        // Only a NaN differs from itself, and turning one into an integer is undefined.
        steps[i] = std::int16_t(sample == sample ? int(rounded) : 0);
    }
}

/// The samples at 16 bits, as a compact clip keeps them.
std::vector<std::int16_t> stepsOf(std::span<const float> samples, float scale)
{
    std::vector<std::int16_t> steps(samples.size());
    toSteps(samples, scale, steps);
    return steps;
}

}  // namespace

// Called once the fields are set, as the listeners are given the clip itself. A clip made later is
// announced before it has any samples.
Shared<AudioClip> AudioClip::made(Shared<AudioClip> clip)
{
    audio::clipMade.raise(*clip);
    return clip;
}

Shared<AudioClip> AudioClip::create(std::string name, std::vector<float> samples, int sampleRate,
                                    int channels)
{
    checkFormat(name, samples.size(), sampleRate, channels);
    Shared<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->samples_ = std::move(samples);
    clip->sampleRate_ = sampleRate;
    clip->channels_ = channels;
    return made(std::move(clip));
}

Shared<AudioClip> AudioClip::createCompact(std::string name, std::span<const float> samples,
                                           int sampleRate, int channels)
{
    checkFormat(name, samples.size(), sampleRate, channels);
    // Returns what `create` has already announced, so an empty clip is not announced twice.
    if (samples.empty())
        return create(std::move(name), {}, sampleRate, channels);
    Shared<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->compact_ = stepsOf(samples, compactScale);
    clip->sampleRate_ = sampleRate;
    clip->channels_ = channels;
    return made(std::move(clip));
}

Shared<AudioClip> AudioClip::createCompactLater(std::string name, std::size_t frames,
                                                int sampleRate, int channels,
                                                std::function<std::vector<float>()> make)
{
    // A negative channel count would turn into a huge size; taken as 0 here, it is left for
    // `checkFormat` to refuse.
    const std::size_t count = frames * std::size_t(std::max(channels, 0));
    checkFormat(name, count, sampleRate, channels);
    // An empty `compact_` stands for samples not made yet, so a clip of no length could never
    // count as made. It runs its maker at once instead.
    if (count == 0)
        return createCompact(std::move(name), make(), sampleRate, channels);
    Shared<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->recipe_.reset(
        new Recipe{.count = count, .make = std::move(make), .aside = {}, .made = false});
    clip->sampleRate_ = sampleRate;
    clip->channels_ = channels;
    return made(std::move(clip));
}

// Does nothing without a recipe, with the samples at hand, or with a making already begun. The
// thread works on its own copy of the maker and never touches the clip: `make` takes up the
// result.
void AudioClip::makeAside() const
{
    if (recipe_ && compact_.empty() && !recipe_->aside.valid())
        recipe_->aside = std::async(std::launch::async, [make = recipe_->make] {
            std::vector<std::int16_t> steps = stepsOf(make(), compactScale);
            // The making dropped several times what the song keeps. Left to the game's own
            // hand-backs, those pages would count as the game's or not by whether the thread
            // ended before or after the last of them, which the machine's load decides.
            heap::handBack();
            return steps;
        });
}

bool AudioClip::isBeingMadeAside() const
{
    // Waiting for no time only asks. Once `make` has taken the result the future is no longer
    // valid, and this is false.
    return recipe_ && recipe_->aside.valid() &&
           recipe_->aside.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

// Only a clip with a recipe lets go, as no other could get its samples back. The swap frees the
// memory, which `clear` would keep.
void AudioClip::letSamplesGo() const
{
    // Samples on their way from another thread are taken up by the next read.
    if (recipe_)
        std::vector<std::int16_t>().swap(compact_);
}

// Needs a recipe. Waits for the helper thread if one was started, and an exception from the maker
// comes out here. The recipe stays, so after `letSamplesGo` the maker may run again and must give
// the same length.
void AudioClip::make() const
{
    std::vector<std::int16_t> steps =
        recipe_->aside.valid() ? recipe_->aside.get() : stepsOf(recipe_->make(), compactScale);
    // Checked before anything is stored, so a wrong length leaves `compact_` as it was.
    if (steps.size() != recipe_->count)
        throw std::logic_error("The clip \"" + name_ + "\" was made to another length");
    compact_ = std::move(steps);
    recipe_->made = true;
}

std::span<const float> AudioClip::samples() const
{
    if (isCompact())
        throw std::logic_error("The clip \"" + name_ + "\" is compact: read it by its samples");
    return samples_;
}

std::vector<float> AudioClip::decoded() const
{
    // Comes first because the size of `compact_` is read directly below.
    settle();
    if (!isCompact())
        return samples_;
    std::vector<float> all(compact_.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = sample(i);
    return all;
}

float AudioClip::peak() const
{
    float highest = 0;
    const std::size_t count = std::size_t(sampleCount()) * std::size_t(channels_);
    for (std::size_t i = 0; i < count; ++i)
        highest = std::max(highest, std::abs(sample(i)));
    return highest;
}

// Summed as a double, so that small squares still count beside a large total. Samples 1, -1, 0 and
// 0 give the root of 2 / 4, about 0.71.
float AudioClip::rms() const
{
    double energy = 0;
    const std::size_t count = std::size_t(sampleCount()) * std::size_t(channels_);
    for (std::size_t i = 0; i < count; ++i)
        energy += square(sample(i));
    return count == 0 ? 0 : float(std::sqrt(energy / double(count)));
}

bool AudioClip::saveWav(const std::filesystem::path& file) const
{
    std::ofstream out(file, std::ios::binary);
    out << encodeWav(*this);
    // Closed before the check, as the last bytes may be written only then and can still fail. A
    // file that never opened also gives false.
    out.close();
    return out.good();
}
