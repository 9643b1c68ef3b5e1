#pragma once

#include "content/kit/sound.h"

#include <string_view>

/// A small tracker. Time is counted in steps: sixteen to the bar, four to the beat.
///
///     Song song(140);
///     const Track kick{.instrument = kickDrum}, bass{.instrument = pickedBass, .gain = 0.5f};
///     song.section(4, {{kick, beat("x...")}, {bass, notes("E2:2 E2 G2").over({0, 0, 3, -2})}});
namespace music {

inline constexpr int stepsPerBar = 16;

struct Note {
    int step;
    int length;  ///< In steps.
    int pitch;   ///< MIDI number: C4 is 60.
    float velocity = 1;
};

struct Pattern {
    std::vector<Note> notes;
    int steps = 0;

    Pattern transposed(int semitones) const;
    /// One copy after another, each moved by its number of semitones: a riff over a progression.
    Pattern over(std::initializer_list<int> roots) const;
};

/// One after the other.
Pattern operator+(Pattern first, const Pattern& second);
Pattern operator*(const Pattern& pattern, int times);

/// A drum line, one character a step: 'x' a hit, 'o' a soft hit, '.' a rest. Blanks are ignored.
Pattern beat(std::string_view text);

/// A melody, as words: "E2" lasts a step, "F#3:4" four, ".:2" rests for two and "D3+F3+A3:16" is a
/// chord. A "|" is ignored, but must fall on a bar line. Throws `std::invalid_argument` on a slip.
Pattern notes(std::string_view text);

/// Renders one note. It may ring on past `seconds`.
using Instrument = sfx::Sound (*)(float hz, float seconds);

/// An instrument's seat in the mix.
struct Track {
    Instrument instrument;
    float gain = 1;
    float pan = 0;   ///< -1 is left, 1 right.
    float echo = 0;  ///< Level of the repeats that bounce from side to side, three steps apart.
    float late = 0;  ///< Seconds behind the beat. A late double on the other side sounds wide.
};

struct Part {
    Track track;
    Pattern pattern;  ///< Repeats until its section ends.
};

/// A piece that loops: what rings on past its end is heard over its start.
class Song {
public:
    explicit Song(float beatsPerMinute);

    /// Appends `bars` in which these parts play together.
    Song& section(int bars, std::initializer_list<Part> parts);

    /// Interleaved stereo at `sfx::sampleRate`. Every song comes out equally loud, and none clips.
    /// Each distinct note is synthesised once and then copied.
    std::vector<float> render() const;
    /// How many frames `render` gives.
    std::size_t frames() const { return frameOf(steps_); }

private:
    struct Cue {
        Track track;
        Note note;
    };

    size_t frameOf(int step) const;

    float stepSeconds_;
    int steps_ = 0;
    std::vector<Cue> cues_;
};

}  // namespace music
