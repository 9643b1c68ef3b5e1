#pragma once

#include "content/kit/sound.h"

#include <string_view>

namespace sfx {

/// Who speaks: the pitch and grain of a voice.
struct Speaker {
    float hz = 100;
    float breath = 0.12f;   ///< 0..1: how much air is heard in the vowels.
    float tremble = 0.01f;  ///< Slow wander of the pitch, as a fraction of it.
    float size = 1;         ///< Of the mouth: above 1 is deeper.
};

/// A few words said by a simple model of a throat and a mouth.
///
///     speak("@0.1 z 'u:1.8 f . m ih r v 'a n e", {.hz = 96})
///
/// The script is a row of sounds separated by spaces. Vowels: a ae e i ih o u uh ax er. Voiced:
/// m n r l w y z v dh. Voiceless: f s th h. Stops: p t k b d g. A leading ' stresses a sound
/// (higher and longer), ":1.5" stretches it. "." is a short break, "@1.35" waits until that many
/// seconds into the line. The pitch falls through each run of sounds between breaks.
Sound speak(std::string_view script, const Speaker& speaker = {});

}  // namespace sfx
