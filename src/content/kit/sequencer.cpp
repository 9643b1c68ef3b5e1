/*
 * Turns text into patterns, lays them along a song's timeline and renders the result as a stereo
 * loop. `beat` and `notes` parse, and the operators join patterns end to end. `Song::section`
 * copies their notes into cues, and `render` synthesises each distinct note once, mixes the cues
 * and levels the whole. Time is counted in whole steps, a quarter of a beat each, until `frameOf`
 * converts it. Notation that cannot be read throws `std::invalid_argument`.
 */
#include "content/kit/sequencer.h"

#include "platform/core/threads.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace music {
namespace {

// The pitch that "C4" parses to. As drum hits share it, one synthesised sound can serve many of
// them.
constexpr int drumPitch = 60;
constexpr float softHit = 0.5f;
// Three quarters of a beat.
constexpr int echoSteps = 3;
/// The threads that synthesise a song's notes, the calling one among them.
constexpr int synthesisThreads = 4;
/// The mix is brought to this RMS level, and its peaks are then rounded off below the ceiling.
constexpr float loudness = 0.22f;
constexpr float ceiling = 0.9f;

[[noreturn]] void reject(std::string_view word)
{
    throw std::invalid_argument("Bad notation: " + std::string(word));
}

/// Removes and returns what precedes the first `separator`.
std::string_view takeUntil(std::string_view& text, char separator)
{
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and the `min` stops the removal at its end.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

int parseNumber(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops quietly at the first character that is no digit, so "4x" is caught only
    // by comparing `end`.
    if (error != std::errc() || end != text.data() + text.size())
        reject(text);
    return number;
}

int parsePitch(std::string_view name)
{
    // A letter's place in this string is its distance from C in semitones: E is 4, F is 5. A space
    // would match too, so names must come without one, as they do from `notes`.
    constexpr std::string_view keyboard = "C D EF G A B";
    if (name.size() < 2 || keyboard.find(name[0]) == std::string_view::npos)
        reject(name);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const int octave = parseNumber(name.substr(accidental == 0 ? 1 : 2));
    // "A4" gives 12 * 5 + 9 = 69, and "Bb3" gives 12 * 4 + 11 - 1 = 58.
    return 12 * (octave + 1) + int(keyboard.find(name[0])) + accidental;
}

void appendWord(Pattern& pattern, std::string_view word)
{
    // "A2+E3:4" splits into the chord "A2+E3" and the length 4. Both notes start on the same step,
    // and the pattern then moves on by 4. A "." adds no note but still takes up its length.
    std::string_view chord = takeUntil(word, ':');
    const int length = word.empty() ? 1 : parseNumber(word);
    while (!chord.empty() && chord != ".")
        pattern.notes.push_back({pattern.steps, length, parsePitch(takeUntil(chord, '+'))});
    pattern.steps += length;
}

/// Mixes a mono sound into a stereo ring, wrapping at its end.
void mixInto(std::span<float> stereo, std::span<const float> sound, size_t frame, float gain,
             float pan)
{
    // Equal-power panning: the squares of the two gains add up to `gain` squared, so a sound is as
    // strong in the middle, at 0.707 each, as at either side.
    const float angle = pi / 4 * (pan + 1);
    const float left = gain * std::cos(angle);
    const float right = gain * std::sin(angle);
    const size_t frames = stereo.size() / 2;
    // Only the first pass starts at `frame`; what is left over continues from 0. In a ring of 10
    // frames, a sound of 5 at frame 8 fills 8 and 9, then 0 to 2. Tails thus ring on into the
    // loop's start. The ring must hold at least one frame.
    for (frame %= frames; !sound.empty(); frame = 0) {
        const size_t count = std::min(sound.size(), frames - frame);
        float* out = &stereo[2 * frame];
        for (size_t i = 0; i < count; ++i) {
            out[2 * i] += sound[i] * left;
            out[2 * i + 1] += sound[i] * right;
        }
        sound = sound.subspan(count);
    }
}

void master(std::span<float> stereo)
{
    // Odd, so that the level is sampled from both channels.
    constexpr size_t stride = 7;
    double energy = 0;
    for (size_t i = 0; i < stereo.size(); i += stride)
        energy += stereo[i] * stereo[i];
    // Silence has no level to scale from, and the division below would be by zero.
    if (energy == 0)
        return;
    // Only one sample in `stride` was summed, so the sum is scaled up before taking the mean.
    const auto level = float(std::sqrt(energy * stride / double(stereo.size())));
    const float gain = loudness / level / ceiling;
    for (float& sample : stereo)
        sample = ceiling * synth::saturate(sample * gain);
}

}  // namespace

Pattern Pattern::transposed(int semitones) const
{
    Pattern moved = *this;
    for (Note& note : moved.notes)
        note.pitch += semitones;
    return moved;
}

Pattern Pattern::over(std::initializer_list<int> roots) const
{
    Pattern whole;
    // Each root is a shift in semitones and adds one full copy, so two roots double the length.
    for (const int root : roots)
        whole = std::move(whole) + transposed(root);
    return whole;
}

Pattern operator+(Pattern first, const Pattern& second)
{
    // Runs before `first.steps` grows, since that is the offset at which the second pattern
    // begins.
    for (Note note : second.notes) {
        note.step += first.steps;
        first.notes.push_back(note);
    }
    first.steps += second.steps;
    return first;
}

Pattern operator*(const Pattern& pattern, int times)
{
    Pattern whole;
    // Zero or fewer times gives an empty pattern, which `section` skips.
    for (int i = 0; i < times; ++i)
        whole = std::move(whole) + pattern;
    return whole;
}

Pattern beat(std::string_view text)
{
    Pattern pattern;
    for (const char mark : text) {
        if (mark == ' ')
            continue;
        // "x.o." puts a full hit on step 0 and a soft one on step 2, and is 4 steps long. Spaces
        // take no time.
        if (mark == 'x' || mark == 'o')
            pattern.notes.push_back({pattern.steps, 1, drumPitch, mark == 'x' ? 1 : softHit});
        else if (mark != '.')
            reject(text);
        ++pattern.steps;
    }
    return pattern;
}

Pattern notes(std::string_view text)
{
    Pattern pattern;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view word = takeUntil(rest, ' ');
        // A bar line takes no time. It only checks that the steps so far fill whole bars, so a
        // miscounted bar throws here instead of shifting all that follows.
        if (word == "|" && pattern.steps % stepsPerBar != 0)
            reject(text);
        if (word != "|" && !word.empty())
            appendWord(pattern, word);
    }
    return pattern;
}

Song::Song(float beatsPerMinute) : stepSeconds_(60 / beatsPerMinute / 4) {}

Song& Song::section(int bars, std::initializer_list<Part> parts)
{
    const int end = steps_ + bars * stepsPerBar;
    for (const auto& [track, pattern] : parts) {
        // Repeats each pattern until the section is full. In 40 steps a pattern of 16 starts at 0,
        // 16 and 32, and the last copy keeps only its notes before step 8. A note that starts in
        // time keeps its full length, even past the end. An empty pattern would never advance,
        // hence the test of its steps.
        for (int start = steps_; start < end && pattern.steps > 0; start += pattern.steps) {
            for (Note note : pattern.notes) {
                note.step += start;
                if (note.step < end)
                    cues_.push_back({track, note});
            }
        }
    }
    steps_ = end;
    return *this;
}

size_t Song::frameOf(int step) const
{
    // Converts from the song's start instead of adding up rounded steps, so rounding errors do not
    // pile up.
    return size_t(std::llround(double(step) * stepSeconds_ * sfx::sampleRate));
}

std::vector<float> Song::render() const
{
    // Each distinct note is synthesised on its own, on a few threads, and the mix then goes
    // through the cues in their order: the result does not depend on which thread took which.
    std::map<std::tuple<uintptr_t, int, int>, std::size_t> slotOf;
    std::vector<const Cue*> firstOf;
    std::vector<std::size_t> slots;
    slots.reserve(cues_.size());
    for (const Cue& cue : cues_) {
        // Velocity, gain and pan are left out, because they are applied while mixing. Cues that
        // differ only in those share one sound.
        const auto key = std::tuple(reinterpret_cast<uintptr_t>(cue.track.instrument),
                                    cue.note.pitch, cue.note.length);
        // `emplace` keeps the slot of a key it already has. Cues A, A, B, A give two sounds and
        // the slots 0, 0, 1, 0.
        const auto [found, added] = slotOf.emplace(key, firstOf.size());
        if (added)
            firstOf.push_back(&cue);
        slots.push_back(found->second);
    }

    std::vector<sfx::Sound> sounds(firstOf.size());
    // `sounds` has its full size beforehand, and each call writes only its own element, so no lock
    // is needed. Instruments run side by side here and must not change shared state.
    onThreads(sounds.size(), synthesisThreads, [&](std::size_t i) {
        const Cue& cue = *firstOf[i];
        sounds[i] = cue.track.instrument(synth::noteHz(float(cue.note.pitch)),
                                         float(cue.note.length) * stepSeconds_);
    });

    std::vector<float> stereo(2 * frameOf(steps_));
    // One thread adds everything up, as the rounding of float sums depends on their order.
    for (std::size_t i = 0; i < cues_.size(); ++i) {
        const auto& [track, note] = cues_[i];
        const sfx::Sound& sound = sounds[slots[i]];
        const auto play = [&](int stepsLater, float gain, float pan) {
            const size_t frame =
                frameOf(note.step + stepsLater) + size_t(track.late * sfx::sampleRate);
            mixInto(stereo, sound.samples, frame, track.gain * note.velocity * gain, pan);
        };
        play(0, 1, track.pan);
        // With an echo of 0.4, the note returns after 3 steps at 0.4 on the left and after 6 at
        // 0.2 on the right. Echoes past the end wrap round as well.
        if (track.echo > 0) {
            play(echoSteps, track.echo, -0.8f);
            play(2 * echoSteps, track.echo / 2, 0.8f);
        }
    }
    // Comes last, because the gain depends on the level of the finished mix.
    master(stereo);
    return stereo;
}

}  // namespace music
