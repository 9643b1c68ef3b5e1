#include "platform/audio/audio_clip.h"

#include "platform/audio/clip_census.h"
#include "platform/core/math.h"

#include <fstream>
#include <stdexcept>

namespace {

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
    const int dataBytes = countOf(clip.samples()) * sampleBytes;

    std::string bytes = "RIFF";
    appendLittleEndian(bytes, headerBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, formatBytes, 4);
    appendLittleEndian(bytes, integerFormat, 2);
    appendLittleEndian(bytes, clip.channels(), 2);
    appendLittleEndian(bytes, clip.sampleRate(), 4);
    appendLittleEndian(bytes, clip.sampleRate() * clip.channels() * sampleBytes, 4);
    appendLittleEndian(bytes, clip.channels() * sampleBytes, 2);
    appendLittleEndian(bytes, 8 * sampleBytes, 2);
    bytes += "data";
    appendLittleEndian(bytes, dataBytes, 4);
    for (const float sample : clip.samples())
        appendLittleEndian(bytes, roundToInt(clamp(sample, -1, 1) * 32767), sampleBytes);
    return bytes;
}

}  // namespace

Shared<AudioClip> AudioClip::create(std::string name, std::vector<float> samples, int sampleRate,
                                    int channels)
{
    if (sampleRate < 1 || channels < 1 || channels > 2 || samples.size() % channels != 0)
        throw std::invalid_argument("The clip \"" + name + "\" has an impossible format");
    Shared<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->samples_ = std::move(samples);
    clip->sampleRate_ = sampleRate;
    clip->channels_ = channels;
    audio::clipMade.raise(*clip);
    return clip;
}

float AudioClip::peak() const
{
    float highest = 0;
    for (const float sample : samples_)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

float AudioClip::rms() const
{
    double energy = 0;
    for (const float sample : samples_)
        energy += square(sample);
    return samples_.empty() ? 0 : float(std::sqrt(energy / double(samples_.size())));
}

bool AudioClip::saveWav(const std::filesystem::path& file) const
{
    std::ofstream out(file, std::ios::binary);
    out << encodeWav(*this);
    out.close();
    return out.good();
}
