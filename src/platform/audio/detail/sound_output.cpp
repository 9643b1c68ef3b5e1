#include "platform/audio/detail/sound_output.h"

#include "platform/audio/audio.h"
#include "platform/core/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <optional>

namespace detail {
namespace {

constexpr int recordingRate = 44100;
/// Twice the voices, so that those fading out keep their channel meanwhile.
constexpr int channelCount = 2 * audio::voiceLimit;
/// How long a channel is left to fade or ring out: several of the device's mixing periods.
constexpr float releaseSeconds = 0.15f;
constexpr float highestGain = 4;
/// Stereo speakers stand this far to either side.
constexpr float speakerAngle = 30 * degToRad;
/// The limiter holds the mix to full scale; a recording leaves a margin for its overshoot.
constexpr float recordingLevel = 0.9f;

/// OpenAL's low-pass is a shelf over the treble. This sinks it as far as a two-pole filter would
/// sink the middle of that range.
float trebleGain(float cutoff)
{
    constexpr float middleOfTreble = 7000;
    constexpr float fullyOpen = 20000;
    if (cutoff >= fullyOpen)
        return 1;
    return 1 / std::sqrt(1 + square(square(middleOfTreble / std::max(1.0f, cutoff))));
}

/// The default is linear interpolation, which gives low-rate clips a metallic edge.
ALint cubicResampler()
{
    for (ALint i = 0; i < alGetInteger(AL_NUM_RESAMPLERS_SOFT); ++i) {
        if (std::string_view(alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, i)).starts_with("Cubic"))
            return i;
    }
    return alGetInteger(AL_DEFAULT_RESAMPLER_SOFT);
}

/// A clip played once that ends short of silence clicks as it stops. Played as a loop it runs on
/// into its own beginning, as its maker meant.
bool endsAbruptly(const AudioClip& clip)
{
    const auto count = size_t(clip.sampleCount()) * size_t(clip.channels());
    for (size_t i = count - std::min<size_t>(count, clip.channels()); i < count; ++i) {
        if (std::abs(clip.sample(i)) >= 0.01f)
            return true;
    }
    return false;
}

/// The clip's samples with their end faded out over a few milliseconds.
std::vector<float> withEndFaded(const AudioClip& clip)
{
    constexpr float fadeSeconds = 0.004f;
    std::vector<float> samples = clip.decoded();
    const size_t stride = clip.channels();
    const size_t frames = std::min<size_t>(samples.size() / stride,
                                           size_t(fadeSeconds * float(clip.sampleRate())) + 1);
    for (size_t frame = 0; frame < frames; ++frame) {
        const float gain = float(frame) / float(frames);
        for (size_t channel = 0; channel < stride; ++channel)
            samples[samples.size() - (frame + 1) * stride + channel] *= gain;
    }
    return samples;
}

/// A clip's samples in the library: as made, and with an abrupt end faded for playing it once.
struct Buffers {
    ALuint asMade = 0;
    ALuint fadedEnd = 0;
    /// Whether the clip ends short of silence, found while its samples were there.
    std::optional<bool> endsAbruptly;

    void free() const
    {
        for (const ALuint buffer : {asMade, fadedEnd}) {
            if (buffer != 0)
                alDeleteBuffers(1, &buffer);
        }
    }
};

struct Channel {
    ALuint source = 0;
    Shared<AudioClip> clip;   ///< Keeps the attached buffer from being freed.
    std::uint64_t voice = 0;  ///< 0 once released.
    bool endsByItself = false;
    float idleSeconds = 0;
};

class OpenAlOutput final : public SoundOutput {
public:
    OpenAlOutput(Kind kind, ALCdevice* device, ALCcontext* context)
        : kind_(kind), device_(device), context_(context)
    {
        alcMakeContextCurrent(context_);
        alDistanceModel(AL_NONE);
        alGenFilters(1, &lowPass_);
        alFilteri(lowPass_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        const ALint resampler = cubicResampler();
        for (Channel& channel : channels_) {
            alGenSources(1, &channel.source);
            alSourcef(channel.source, AL_MAX_GAIN, highestGain);
            alSourcei(channel.source, AL_SOURCE_RESAMPLER_SOFT, resampler);
        }
    }

    ~OpenAlOutput() override
    {
        for (const Channel& channel : channels_)
            alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffers] : buffers_)
            buffers.free();
        alDeleteFilters(1, &lowPass_);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void play(std::span<const AudibleVoice> voices, float frameSeconds) override
    {
        for (Channel& channel : channels_) {
            if (std::ranges::find(voices, channel.voice, &AudibleVoice::id) == voices.end())
                release(channel, frameSeconds);
        }
        for (const AudibleVoice& voice : voices) {
            const auto channel = std::ranges::find(channels_, voice.id, &Channel::voice);
            if (channel == channels_.end())
                start(voice);
            else
                steer(*channel, voice);
        }
        freeOrphanedBuffers();
        if (kind_ == Kind::Memory)
            record(frameSeconds);
    }

    void setSuspended(bool suspended) override
    {
        if (kind_ == Kind::Device)
            (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_);
    }

    Shared<AudioClip> takeRecording() override
    {
        if (kind_ != Kind::Memory)
            return nullptr;
        for (float& sample : recorded_)
            sample *= recordingLevel;
        return AudioClip::create("Recording", std::exchange(recorded_, {}), recordingRate, 2);
    }

private:
    void start(const AudibleVoice& voice)
    {
        if (voice.seconds >= voice.clip->length())
            return;
        Channel& channel = *std::ranges::max_element(channels_, {}, [](const Channel& it) {
            return std::tuple(it.voice == 0, !it.clip, it.idleSeconds);
        });
        alSourceRewind(channel.source);
        alSourcei(channel.source, AL_BUFFER, ALint(bufferOf(voice.clip, voice.loop)));
        alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, voice.clip->channels() == 2);
        alSourcef(channel.source, AL_SEC_OFFSET, voice.seconds);
        channel = {.source = channel.source, .clip = voice.clip, .voice = voice.id};
        steer(channel, voice);
        alSourcePlay(channel.source);
    }

    void steer(Channel& channel, const AudibleVoice& voice)
    {
        const float angle = voice.pan * speakerAngle;
        alSource3f(channel.source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        alSourcef(channel.source, AL_GAIN, std::min(voice.gain, highestGain));
        alSourcef(channel.source, AL_PITCH, voice.pitch);
        alSourcei(channel.source, AL_LOOPING, voice.loop);
        alFilterf(lowPass_, AL_LOWPASS_GAINHF, trebleGain(voice.cutoff));
        alSourcei(channel.source, AL_DIRECT_FILTER, ALint(lowPass_));
        const float secondsLeft = (voice.clip->length() - voice.seconds) / voice.pitch;
        channel.endsByItself = !voice.loop && secondsLeft < releaseSeconds / 2;
    }

    /// Stopping dead would click, whereas OpenAL ramps a change of gain. And a device lags the
    /// game's clock, so a voice that has just ended there is left to finish here.
    void release(Channel& channel, float frameSeconds)
    {
        if (std::exchange(channel.voice, 0) != 0) {
            if (!channel.endsByItself)
                alSourcef(channel.source, AL_GAIN, 0);
            return;
        }
        channel.idleSeconds += frameSeconds;
        if (channel.clip && channel.idleSeconds > releaseSeconds) {
            alSourceRewind(channel.source);
            alSourcei(channel.source, AL_BUFFER, 0);
            channel.clip.reset();
        }
    }

    ALuint bufferOf(const Shared<AudioClip>& clip, bool loop)
    {
        Buffers& buffers = buffers_[clip];
        if (!buffers.endsAbruptly)
            buffers.endsAbruptly = endsAbruptly(*clip);
        const bool fade = !loop && *buffers.endsAbruptly;
        ALuint& buffer = fade ? buffers.fadedEnd : buffers.asMade;
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            const bool stereo = clip->channels() == 2;
            if (clip->isCompact() && !fade) {
                // Handed over as kept: the library holds it at 16 bits too.
                const std::span<const std::int16_t> samples = clip->compactSamples();
                alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                             ALsizei(samples.size_bytes()), clip->sampleRate());
            } else {
                const std::vector<float> faded = fade ? withEndFaded(*clip) : std::vector<float>();
                const std::span<const float> samples = fade ? faded : clip->samples();
                alBufferData(buffer, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                             samples.data(), ALsizei(samples.size_bytes()), clip->sampleRate());
            }
            // The library's copy is what plays: a clip that can make its samples again need not
            // hold them twice. A song takes megabytes.
            clip->letSamplesGo();
        }
        return buffer;
    }

    void freeOrphanedBuffers()
    {
        std::erase_if(buffers_, [](const auto& entry) {
            if (entry.first.expired())
                entry.second.free();
            return entry.first.expired();
        });
    }

    void record(float seconds)
    {
        recordedSeconds_ += seconds;
        const size_t done = recorded_.size();
        recorded_.resize(2 * size_t(std::llround(recordedSeconds_ * recordingRate)));
        if (recorded_.size() > done)
            alcRenderSamplesSOFT(device_, &recorded_[done], ALsizei((recorded_.size() - done) / 2));
    }

    Kind kind_;
    ALCdevice* device_;
    ALCcontext* context_;
    ALuint lowPass_ = 0;
    std::array<Channel, channelCount> channels_;
    std::map<std::weak_ptr<AudioClip>, Buffers, std::owner_less<>> buffers_;
    std::vector<float> recorded_;
    double recordedSeconds_ = 0;
};

std::vector<ALCint> contextAttributes(SoundOutput::Kind kind)
{
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (kind == SoundOutput::Kind::Memory)
        attributes.insert(attributes.end(),
                          {ALC_FREQUENCY, recordingRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                           ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    attributes.push_back(0);
    return attributes;
}

/// The system's sound library prints its complaints, such as that there is no sound card, straight
/// to standard error. Its messages become info lines of our log instead.
void relaySystemSoundMessage(const char* /*file*/, int /*line*/, const char* function,
                             int /*error*/, const char* format, ...)
{
    std::array<char, 512> message{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    logInfo("Sound system: {} ({})", message.data(), function);
}

/// Leaves the player one clear warning when there is no device, rather than a page of the sound
/// libraries' own. OpenAL speaks up again when `ALSOFT_LOGLEVEL` asks it to.
void quietenSoundLibraries()
{
    static const bool done = [] {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // OpenAL loads the system's library by itself; loaded here first, it is the same one.
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        if (void* library = dlopen("libasound.so.2", RTLD_LAZY)) {
            const auto setHandler =
                reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"));
            if (setHandler)
                setHandler(relaySystemSoundMessage);
        }
        return true;
    }();
    (void)done;
}

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::open(Kind kind)
{
    quietenSoundLibraries();
    ALCdevice* device =
        kind == Kind::Device ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, contextAttributes(kind).data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlOutput>(kind, device, context);
}

}  // namespace detail
