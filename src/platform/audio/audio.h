/// Sound as a whole: the master controls, and where the mix goes. Until a device is opened or a
/// recording started it goes nowhere, at next to no cost. A limiter keeps the mix from clipping.
#pragma once

#include "platform/audio/audio_source.h"

#include <span>

namespace audio {

/// How many sounds are heard at once; `AudioSource::priority` and then loudness choose them. A
/// horde has far more voices than a phone's speaker can carry apart: past this many they only add
/// up to a wall of sound that drives the mix into its limiter.
inline constexpr int voiceLimit = 32;
/// How many copies of one clip are heard at once: a crowd that cries the same cry is heard crying
/// it once, by its loudest and then newest copy. Sources more important than the default priority
/// are never thinned: a fast gun's overlapping shots are levelled by their owner.
inline constexpr int sameClipLimit = 1;

/// Scales everything, 0..1.
float listenerVolume();
void setListenerVolume(float volume);
/// Holds every sound where it is, but for sources that `ignoreListenerPause`.
bool isListenerPaused();
void setListenerPaused(bool paused);

/// The first running listener; empty when there is none.
Ref<AudioListener> listener();

/// Every source with something to play, from the moment its sound begins; some may have gone.
std::span<const Ref<AudioSource>> soundingSources();
/// Called as a source that had nothing to play begins a sound, before the sound is first heard;
/// null for none. It may change the source's fields, but not start or stop a sound.
void onBeginsToSound(void (*hook)(AudioSource& source));

/// Plays a clip once at a point, on an object of its own that goes when the clip ends. The source
/// may be adjusted; it is empty for a null clip.
Ref<AudioSource> playAt(Shared<AudioClip> clip, Vec3 position, float volume = 1);

/// For the host: plays through the default device. With none it logs a warning and returns false.
bool openDevice();
/// For the host: silences the device while no frames run, as when the game is in the background.
void setSuspended(bool suspended);
/// Back to silence. This happens by itself at exit.
void close();

/// Mixes into memory, in place of any device, as much as each frame lasts. Sounds already playing
/// join in where they are.
void startRecording();
/// The stereo mix since `startRecording`; null when no recording could be or was started.
Shared<AudioClip> stopRecording();

}  // namespace audio
