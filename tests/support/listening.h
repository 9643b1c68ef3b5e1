/// Lets a test hear the game.
#pragma once

#include "feedback/sound/synthesis.h"
#include "platform/audio/audio.h"
#include "support/frames.h"

inline Shared<AudioClip> testTone(float seconds, float hz = 440, float level = 0.25f)
{
    return synth::clip("Tone", seconds, [&](float t) { return level * synth::sine(hz, t); });
}

/// Runs the game for a while, and gives the stereo mix of that time.
inline Shared<AudioClip> listen(float seconds = 0.2f)
{
    audio::startRecording();
    runSeconds(seconds);
    return audio::stopRecording();
}
