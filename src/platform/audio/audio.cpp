/*
 * Keeps the sound controls and the one output that the mix goes to, all in the state that
 * `playback()` returns. A device and a recording share that output, so opening either closes what
 * was there. Without an output the controls still keep their values. Sounds played at a point look
 * after themselves, each with a coroutine that removes its object.
 */
#include "platform/audio/audio.h"

#include "platform/audio/detail/playback.h"

#include <cstdlib>

namespace audio {

using detail::playback;
using detail::SoundOutput;

namespace {

bool open(SoundOutput::Kind kind)
{
    close();
    playback().output = SoundOutput::open(kind);
    // Registered after the library has set itself up, so it runs before the library's tear-down.
    [[maybe_unused]] static const int closesAtExit = std::atexit(close);
    return playback().output != nullptr;
}

Sequence removeWhenSilent(Ref<AudioSource> source)
{
    // Holds the source until it stops, then destroys the object that the source sits on.
    co_await until([source] { return !source->isPlaying(); });
    destroy(source->object());
}

}  // namespace

float listenerVolume()
{
    return playback().volume;
}

void setListenerVolume(float volume)
{
    playback().volume = clamp01(volume);
}

bool isListenerPaused()
{
    return playback().paused;
}

void setListenerPaused(bool paused)
{
    playback().paused = paused;
}

Ref<AudioListener> listener()
{
    return playback().listeners.empty() ? nullptr : playback().listeners.front();
}

Ref<AudioSource> playAt(Shared<AudioClip> clip, Vec3 position, float volume)
{
    if (!clip)
        return {};
    const Ref<Object> object = Object::create("Sound at a point");
    object->setPosition(position);
    const Ref<AudioSource> source = object->add<AudioSource>();
    source->spatialBlend = 1;
    source->volume = volume;
    // Playing comes before the wait is started, which would otherwise find a silent source and
    // remove it.
    source->play(std::move(clip));
    source->start(removeWhenSilent(source));
    return source;
}

std::span<const Ref<AudioSource>> soundingSources()
{
    return playback().sounding();
}

void onBeginsToSound(void (*hook)(AudioSource& source))
{
    playback().beginsToSound = hook;
}

bool openDevice()
{
    const bool opened = open(SoundOutput::Kind::Device);
    if (!opened)
        logWarning("No sound device could be opened: the game plays silent");
    return opened;
}

void setSuspended(bool suspended)
{
    if (playback().output)
        playback().output->setSuspended(suspended);
}

void close()
{
    playback().output.reset();
}

void startRecording()
{
    if (!open(SoundOutput::Kind::Memory))
        logError("Sound cannot be mixed into memory");
}

Shared<AudioClip> stopRecording()
{
    // Taken before `close`, which destroys the output that holds it. When there is no recording,
    // the output is left open.
    const Shared<AudioClip> recording =
        playback().output ? playback().output->takeRecording() : nullptr;
    if (recording)
        close();
    return recording;
}

}  // namespace audio
