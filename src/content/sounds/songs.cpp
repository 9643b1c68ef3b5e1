/*
 * Builds each song as a score: patterns of notes and hits are paired with tracks, laid side by
 * side in sections, and returned as a `Song` that the registration code renders later. Lengths
 * count in steps, sixteen to a bar: `D2:6` lasts six steps, a bare `D2` one, a dot is a rest and a
 * plus sign stacks notes into a chord. A pattern shorter than its section comes round again, so
 * phrases are cut to divide the section evenly. Passages for the full band go through `play`,
 * which adds the doubled guitars, bass, crash and closing fill; the thinner ones call `section`
 * directly.
 */
#include "content/sounds/songs.h"

#include "content/kit/instruments.h"

namespace songs {

using namespace music;

namespace {

// The tracks are shared by the songs below, so a new gain or pan here shifts the balance of each
// song that uses the track. To change one passage alone, pass the track through `louder`.
constexpr Track kick{.instrument = kickDrum, .gain = 0.72f};
constexpr Track snare{.instrument = snareDrum, .gain = 0.8f};
constexpr Track hat{.instrument = closedHat, .gain = 0.3f, .pan = 0.35f};
constexpr Track ride{.instrument = openHat, .gain = 0.2f, .pan = -0.3f};
constexpr Track crash{.instrument = crashCymbal, .gain = 0.42f, .pan = 0.2f};
constexpr Track hammer{.instrument = anvil, .gain = 0.35f, .pan = -0.4f};
constexpr Track toms{.instrument = tomDrum, .gain = 0.55f, .pan = -0.15f};
constexpr Track bass{.instrument = growlBass, .gain = 0.3f};
constexpr Track guitarLeft{.instrument = powerGuitar, .gain = 0.46f, .pan = -0.85f};
// Both guitars are given the same riff. Without the small delay, two equal copies would merge into
// one guitar in the middle; with it they spread to the sides like two players.
constexpr Track guitarRight{.instrument = powerGuitar, .gain = 0.46f, .pan = 0.85f, .late = 0.014f};
constexpr Track lead{.instrument = sawLead, .gain = 0.34f, .echo = 0.35f};
constexpr Track reed{.instrument = reedLead, .gain = 0.3f, .pan = 0.1f, .echo = 0.35f};
constexpr Track pluck{.instrument = pluckedString, .gain = 0.36f, .pan = 0.25f, .echo = 0.4f};
constexpr Track bells{.instrument = bell, .gain = 0.45f, .pan = -0.2f, .echo = 0.4f};
constexpr Track choir{.instrument = choirPad, .gain = 0.16f, .echo = 0.6f};

/// The same track, `times` as loud.
constexpr Track louder(Track track, float times)
{
    // The track came in by value, so the shared constant keeps its own gain. The factor multiplies
    // that gain and nothing here caps it: `louder(pluck, 3.4f)` gives 0.36 * 3.4, about 1.22.
    track.gain *= times;
    return track;
}

// Silence with a length: no notes, just the step count, so that whatever is added after it starts
// that many bars later. `rest(4)` is 64 steps.
Pattern rest(int bars)
{
    return {.steps = bars * stepsPerBar};
}

/// One hit at the top of every `bars`.
Pattern downbeat(int bars)
{
    // The rest pads the hit out to the full length, which sets how often it returns. `downbeat(4)`
    // is 64 steps long, so in eight bars it falls on bars one and five.
    return beat("x... .... .... ....") + rest(bars - 1);
}

/// A roll down the toms that closes every `bars`.
Pattern tomFill(int bars)
{
    // Needs at least one bar, since the fill takes the last one. With 8, seven silent bars and
    // half a bar of rest come first, and the eight hits land on steps 120 to 127, leading into
    // whatever follows.
    return rest(bars - 1) + notes(".:8 E3 E3 C3 C3 A2 A2 F2 F2");
}

// Hits on the second and fourth beats, steps 4 and 12 counted from 0.
Pattern backbeat()
{
    return beat(".... x... .... x...");
}

// One hit a bar, on step 8. With the backbeat's two hits cut to one, the music seems to move at
// half speed while the tempo stays as it was.
Pattern halfTime()
{
    return beat(".... .... x... ....");
}

/// Four bars of `groove`, the last one breaking into a roll.
Pattern rolled(const Pattern& groove)
{
    // `groove` has to be one bar long for the total to be four. In an eight-bar section the roll
    // then comes in bars four and eight.
    return groove * 3 + beat(".... x..o x.ox oxxx");
}

/// A stretch of the metal band: both guitars play `riff`, with the bass an octave below.
struct Band {
    // Designated initialisers must name these fields in the order declared. A band that leaves out
    // `melody` or `backing` gets an empty pattern there, so the part stays silent. The last three
    // are whole parts, track included, so a song may put any instrument in them.
    Pattern riff;
    Pattern kicks;
    Pattern snares;
    Part cymbals;
    Part melody = {lead, {}};
    Part backing = {choir, {}};
};

// Lays one section of the full band. The caller writes the riff at guitar pitch, as the bass is
// derived from it here, and leaves out the crash and the tom fill, which are added for it: the
// crash each four bars, the fill once, in the last bar.
void play(Song& song, int bars, const Band& band)
{
    song.section(bars, {{guitarLeft, band.riff},
                        {guitarRight, band.riff},
                        {bass, band.riff.transposed(-12)},
                        {kick, band.kicks},
                        {snare, band.snares},
                        {crash, downbeat(4)},
                        {toms, tomFill(bars)},
                        band.cymbals,
                        band.melody,
                        band.backing});
}

}  // namespace

Song menu()
{
    // One chord to a bar: D minor, B flat, G minor, A. The arpeggio, pulse and chug below follow
    // the same four bars, so a change of harmony has to be made in each of them.
    const Pattern chords = notes("D3+F3+A3:16 | D3+F3+Bb3:16 | D3+G3+Bb3:16 | C#3+E3+A3:16");
    const Pattern arpeggio = notes("D3:2 A3:2 D4:2 F4:2 E4:2 D4:2 A3:2 F3:2 |"
                                   " Bb2:2 F3:2 Bb3:2 D4:2 F4:2 D4:2 Bb3:2 F3:2 |"
                                   " G2:2 D3:2 G3:2 Bb3:2 D4:2 Bb3:2 G3:2 D3:2 |"
                                   " A2:2 E3:2 A3:2 C#4:2 E4:2 C#4:2 A3:2 E3:2");
    const Pattern theme =
        notes("D5:6 A4:2 F5:4 E5:4 | D5:12 F4:4 | G4:6 Bb4:2 D5:4 C5:2 Bb4:2 | A4:16");
    const Pattern answer =
        notes("D5:6 E5:2 F5:4 A5:4 | Bb5:8 A5:4 F5:4 | G5:6 F5:2 E5:4 D5:4 | C#5:8 E5:8");
    // `over` plays the one-bar figure once for each offset, moved by that many semitones: D2, then
    // Bb1, G1 and A1, the roots of the four chords.
    const Pattern pulse = notes("D2:6 D2:2 D2:6 D2:2").over({0, -4, -7, -5});
    // Written an octave above `pulse` because `play` lowers the bass by twelve semitones; the bass
    // so carries on from D2 when the band comes in.
    const Pattern chug = notes("D3:6 D3:2 D3:8").over({0, -4, -7, -5});
    const Pattern warDrums = notes("D2:6 D2:2 A2:4 D2:2 D2:2");

    Song song(88);
    // The menu opens on these bars, so they carry nearly as well as the band that follows. The
    // song is brought to its loudness as a whole: a faint opening would stay faint.
    // A phone's small speaker loses the choir and the toms, so the plucked strings and the bells,
    // which it keeps, carry the opening.
    song.section(4, {{louder(choir, 2), chords},
                     {louder(pluck, 3.4f), arpeggio},
                     {louder(toms, 2), notes("D2:16")},
                     {louder(bells, 3), notes("D4:32 G3:16 A3:16")}});
    // The choir, pluck and bells step down from their opening levels as the toms get busier and
    // the bass joins, which leaves room for the band in the next section.
    song.section(4, {{louder(choir, 1.3f), chords},
                     {louder(pluck, 2.2f), arpeggio},
                     {toms, warDrums},
                     {bass, pulse},
                     {louder(bells, 2), theme}});
    play(song, 8,
         {.riff = chug,
          .kicks = beat("x... ..x. .... ..x."),
          .snares = halfTime(),
          .cymbals = {ride, beat("x.o.")},
          .melody = {lead, theme + answer},
          .backing = {choir, chords}});
    return song;
}

Song prologue()
{
    const Pattern dial = notes("A3 E4 A4 E4 B4 E4 C5 E4") * 2;
    const Pattern drift = notes("F3 E4 A4 E4 B4 E4 C5 E4") * 2;
    const Pattern doubt = notes("E3 E4 G#4 E4 B4 E4 F4 E4") * 2;
    // Four bars that barely move: `drift` changes just the lowest note of `dial`, from A3 to F3,
    // and `doubt` lowers it to E3 and brings in G#4 and F4. The changes fall where the chords turn
    // to F and then E.
    const Pattern machine = dial * 2 + drift + doubt;
    const Pattern chords = notes("A2+E3+C4:32 | F2+C3+A3:16 | E2+B2+G#3:16");
    const Pattern pulse = notes("A1:3 A1:3 .:10").over({0, 0, -4, -5});

    Song song(96);
    song.section(4, {{choir, chords},
                     {bass, pulse},
                     {hat, beat("x...o...")},
                     {bells, notes("E5:32 F5:16 B4:16")}});
    // The four-bar chords go round twice here. The bells wait out the first round, and their last
    // two bars are spelled from the F and E chords that sound beneath them.
    song.section(8, {{choir, chords},
                     {bass, pulse},
                     {pluck, machine},
                     {hat, beat("x.o.")},
                     {kick, beat("o..o .... .... ....")},
                     {bells, rest(4) + notes("E5:8 C5:8 | B4:8 A4:8 | C5:8 F5:8 | E5:8 G#4:8")}});
    return song;
}

Song tutorial()
{
    // The offsets give A, A, F and G, matching the chords, whose first one is held for two bars.
    // The guitar riff in the last section uses the same offsets.
    const Pattern groove = notes("A1:2 A1 A1 A2:2 A1:2 G2:2 A1:2 E2:2 G1:2").over({0, 0, -4, -2});
    const Pattern chords = notes("A3+C4+E4:32 | A3+C4+F4:16 | G3+B3+D4:16");
    const Pattern figure = notes("A3:3 E4:3 A4:2 .:8 | A3:3 E4:3 G4:2 E4:4 .:4 |"
                                 " F3:3 C4:3 A4:2 .:8 | G3:3 D4:3 B4:2 G4:4 D4:4");
    const Pattern tune =
        notes("E5:6 D5:2 C5:4 A4:4 | C5:2 D5:2 E5:12 | F5:6 E5:2 C5:4 A4:4 | B4:8 D5:8 |"
              " E5:6 G5:2 A5:8 | G5:2 E5:2 D5:4 E5:8 | C5:6 D5:2 F5:4 E5:4 | D5:8 B4:8");
    const Pattern kicks = beat("x... ..x. x... ....");

    Song song(112);
    song.section(4, {{bass, groove}, {kick, kicks}, {hat, beat("x.o.")}, {choir, chords}});
    song.section(8, {{bass, groove},
                     {kick, kicks},
                     {hat, beat("x.oo")},
                     {snare, rolled(backbeat())},
                     {pluck, figure},
                     {choir, chords}});
    // The riff starts on A2, so the bass that `play` derives from it stays on the A1 of `groove`.
    play(song, 8,
         {.riff = notes("A2:3 A2:3 A2 A2 A2:4 A2 A2 A2:2").over({0, 0, -4, -2}),
          .kicks = kicks,
          .snares = backbeat(),
          .cymbals = {ride, beat("x.o.")},
          .melody = {reed, tune}});
    return song;
}

Song chapterOne()
{
    const Pattern gallop = notes("E2 . E2 E2 E2 . E2 E2");
    // Each `gallop` is half a bar, answered by a half-bar tail, so the riff lasts two bars and
    // differs only in its tails.
    const Pattern riff = gallop + notes("G2:2 E2 E2 F2:4") + gallop + notes("Bb2:2 A2:2 G2:2 F2:2");
    // Eight offsets for eight bars: E, C, A, F, E, C, D, B. `tune` is written bar for bar against
    // these roots, down to the D#5 that closes it over B, so neither can be reordered alone.
    const Pattern chorus = notes("E2:6 E2 E2 E2:4 E2 E2 E2:2").over({0, 8, 5, 1, 0, 8, 10, 7});
    const Pattern tune = notes(
        "B4:6 E5:2 G5:4 F5:2 E5:2 | E5:8 C5:4 G4:4 | A4:6 C5:2 E5:4 D5:2 C5:2 | C5:8 A4:4 F4:4 |"
        " B4:6 E5:2 G5:4 A5:2 B5:2 | C6:8 B5:4 G5:4 | A5:6 F#5:2 D5:4 F#5:4 | B5:8 F#5:4 D#5:4");
    const Pattern toll = notes("E5:6 F5:6 B4:4 | E5:6 G5:6 F5:4");
    // The first half of the bar matches the hits of `gallop` step for step; the last two kicks
    // fall with the two strong notes of the riff's first tail.
    const Pattern kicks = beat("x.xx x.xx x... x...");

    Song song(144);
    play(song, 8,
         {.riff = riff,
          .kicks = kicks,
          .snares = rolled(backbeat()),
          .cymbals = {hat, beat("x.o.")}});
    play(song, 8,
         {.riff = chorus,
          .kicks = beat("x... ..xx x... xx.."),
          .snares = backbeat(),
          .cymbals = {ride, beat("x.o.")},
          .melody = {lead, tune}});
    // The breakdown: in the riff's first bar the kick strikes exactly with the guitars, on steps
    // 0, 3, 6, 12, 13 and 14, and both leave the gap on steps 8 to 11 to the snare.
    play(song, 8,
         {.riff = notes("E2:3 E2:3 E2:2 .:4 E2 E2 F2:2 | E2:3 E2:3 E2:2 .:4 G2:2 F2:2"),
          .kicks = beat("x..x ..x. .... xxx."),
          .snares = halfTime(),
          .cymbals = {ride, beat("x...")},
          .melody = {bells, toll},
          .backing = {choir, notes("E3+B3+E4:32")}});
    play(song, 8,
         {.riff = riff,
          .kicks = kicks,
          .snares = rolled(backbeat()),
          .cymbals = {ride, beat("x.x.")},
          .melody = {pluck, notes("E4 B4 E5 B4 G5 B4 E5 B4 E4 B4 E5 B4 F5 C5 A4 C5")}});
    return song;
}

Song hospital()
{
    // The monitor's ping over a cold, pulsing bass: B minor with the flat second's dread.
    const Pattern monitor = notes("B5:2 .:14 | .:16 | B5:2 .:6 B5:2 .:6 | .:16");
    // This figure is half a bar long, so its four offsets fill two bars rather than four: a bar on
    // B, then half a bar each on C and A.
    const Pattern pulse = notes("B1:2 B1:2 B1:2 B1:2").over({0, 0, 1, -2});
    const Pattern arpeggio = notes("B3 D4 F#4 D4 B3 D4 F#4 D4 C4 E4 G4 E4 C4 E4 G4 E4 |"
                                   " B3 D4 F#4 B4 F#4 D4 B3 D4 A3 C#4 E4 A4 E4 C#4 A3 C#4");
    const Pattern chords = notes("B2+F#3+D4:16 | C3+G3+E4:16 | B2+F#3+D4:16 | A2+E3+C#4:16");
    const Pattern riff =
        notes("B1:2 B1 B1 D2:2 B1 B1 C2:4 B1:2 A1:2 | B1:2 B1 B1 F#2:2 E2 D2 C2:6 .:2");
    const Pattern drive = notes("B1:3 B1:3 B1:2 B1:3 B1:3 C2:2").over({0, 0, -2, -4});
    const Pattern tune =
        notes("F#5:6 D5:2 B4:4 C5:4 | B4:12 .:4 | G5:6 F#5:2 E5:4 C5:4 | D5:8 C#5:8 |"
              " F#5:6 A5:2 B5:4 A5:2 G5:2 | F#5:8 D5:8 | E5:6 C5:2 G4:4 A4:4 | B4:16");
    const Pattern answer = notes("D6:4 C6:4 B5:8 | A#5:8 F#5:8");

    Song song(132);
    song.section(4, {{louder(bells, 1.6f), monitor},
                     {louder(choir, 1.8f), chords},
                     {bass, pulse},
                     {hat, beat("x...o...")}});
    song.section(8, {{bells, monitor},
                     {pluck, arpeggio},
                     {choir, chords},
                     {bass, pulse},
                     {kick, beat("x... .... x..x ....")},
                     {snare, halfTime()},
                     {hat, beat("x.o.")}});
    play(song, 8,
         {.riff = riff,
          .kicks = beat("x.x. ..x. x.x. ..xx"),
          .snares = rolled(backbeat()),
          .cymbals = {hat, beat("x.ox")},
          .backing = {choir, chords}});
    play(song, 8,
         {.riff = drive,
          .kicks = beat("x..x ..x. x..x x.x."),
          .snares = backbeat(),
          .cymbals = {ride, beat("x.o.")},
          .melody = {lead, tune},
          .backing = {bells, monitor}});
    // `answer` lasts two bars, so four bars of rest and two rounds of it make up the eight. The
    // lead thus enters halfway through, over an arpeggio that is already running.
    play(song, 8,
         {.riff = riff,
          .kicks = beat("xoxo"),
          .snares = halfTime(),
          .cymbals = {ride, beat("x...")},
          .melody = {pluck, arpeggio},
          .backing = {lead, rest(4) + answer * 2}});
    return song;
}

Song hellPlain()
{
    const Pattern run = notes("D2 D2 D3:2 D2 D2 C3:2 D2 D2 Ab2:2 D2 G2 F2:2");
    // Three bars of `run` and one that breaks its pattern, four in all, which is also the length
    // of the quiet section that lends this riff to the bass.
    const Pattern riff = run * 3 + notes("F2:3 F2:3 G2:2 Ab2:3 Ab2:3 C3:2");
    // The roots run D, D, B flat, C, D, F, B flat, A, and `tune` outlines a chord on each in turn,
    // ending on C# and A over the last.
    const Pattern drive =
        notes("D2:2 D2 D2 D2:2 D2 D2 D2:2 D2 D2 D2:4").over({0, 0, 8, 10, 0, 3, 8, 7});
    const Pattern tune = notes(
        "D5:3 F5:3 A5:6 G5:2 F5:2 | E5:3 F5:3 D5:10 | D5:3 F5:3 Bb5:6 A5:2 G5:2 | G5:6 E5:6 C5:4 |"
        " D5:3 F5:3 A5:6 C6:2 D6:2 | C6:6 A5:6 F5:4 | Bb5:3 A5:3 F5:6 D5:4 | E5:6 C#5:6 A4:4");
    const Pattern sparks = notes("D4 A4 D5 A4") * 4;

    Song song(160);
    play(song, 8,
         {.riff = riff,
          .kicks = beat("xx.. xx.. xx.. x.x."),
          .snares = rolled(backbeat()),
          .cymbals = {hat, beat("x.x.")}});
    play(song, 8,
         {.riff = drive,
          .kicks = beat("x.xx"),
          .snares = backbeat(),
          .cymbals = {ride, beat("x.o.")},
          .melody = {lead, tune}});
    // A breather without guitars, so it bypasses `play` and lowers the riff for the bass itself.
    // `rolled(rest(1))` keeps the snare silent for three bars and then rolls into the band's
    // return.
    song.section(4, {{bass, riff.transposed(-12)},
                     {kick, beat("x...")},
                     {hat, beat("ooxo")},
                     {pluck, sparks},
                     {choir, notes("D3+A3+F4:32")},
                     {snare, rolled(rest(1))}});
    play(song, 8,
         {.riff = riff,
          .kicks = beat("xoxo"),
          .snares = rolled(backbeat()),
          .cymbals = {ride, beat("x...")},
          .melody = {pluck, sparks}});
    play(song, 8,
         {.riff = drive,
          .kicks = beat("xoxo"),
          .snares = beat("..x."),
          .cymbals = {ride, beat("x.x.")},
          .melody = {lead, tune},
          .backing = {reed, tune.transposed(-12)}});
    return song;
}

Song desert()
{
    const Pattern darbuka = notes("D3:2 D4:2 D4 D4 D4:2 D3:2 D4 D4 D4:2 A3 A3");
    // The notes come from D, Eb, F#, G, A, Bb and C. The wide step between Eb and F# gives the
    // mode its colour, so a plain E or F in a new phrase would lose it.
    const Pattern oud = notes("D3:2 D3 Eb3 F#3:2 G3:2 A3:2 G3 F#3 Eb3:2 F#3:2 | D3:2 D3 Eb3 F#3:2 "
                              "G3:2 Bb3 A3 G3 F#3 Eb3:2 C3:2");
    const Pattern riff =
        notes("D2:3 D2:3 D2 D2 D2:2 D2 D2 Eb2:4 | D2:3 D2:3 D2 D2 G2:2 F#2:2 Eb2:4");
    // The offsets stay within the mode: 1 is Eb and 5 is G. The first four notes of each bar start
    // on steps 0, 3, 6 and 8, where `kicks` strikes too.
    const Pattern caravan = notes("D2:3 D2:3 D2:2 D2:4 D2 D2 D2:2").over({0, 0, 1, 0, 5, 5, 1, 0});
    const Pattern tune =
        notes("A4:6 Bb4 A4 G4:2 F#4:2 G4:4 | A4:8 D5:8 | Eb5:4 D5:2 C5:2 Bb4:4 G4:4 | A4:12 .:4 |"
              " G4:2 Bb4:2 D5:8 C5:2 Bb4:2 | D5:4 Eb5 D5 C5:2 Bb4:4 A4:4 | G4:6 F#4:2 Eb4:4 F#4:2 "
              "Eb4:2 | D4:12 .:4");
    const Pattern kicks = beat("x..x ..x. x... ....");

    Song song(126);
    song.section(4, {{toms, darbuka},
                     {pluck, oud},
                     {bass, riff.transposed(-12)},
                     {kick, kicks},
                     {choir, notes("D3+A3:32")}});
    play(song, 8,
         {.riff = riff,
          .kicks = kicks,
          .snares = rolled(backbeat()),
          .cymbals = {hat, beat("x.oo")},
          .melody = {pluck, oud.transposed(12)}});
    // The hand drum takes the cymbals' place. It shares the toms' track with the fill that `play`
    // adds, so both sound together at the end of the last bar.
    play(song, 8,
         {.riff = caravan,
          .kicks = kicks,
          .snares = halfTime(),
          .cymbals = {toms, darbuka},
          .melody = {reed, tune}});
    // The tune returns in octaves: the lead an octave up, the reed at the written pitch.
    play(song, 8,
         {.riff = caravan,
          .kicks = beat("x.xx ..x. x.xx ..x."),
          .snares = rolled(backbeat()),
          .cymbals = {ride, beat("x.o.")},
          .melody = {lead, tune.transposed(12)},
          .backing = {reed, tune}});
    return song;
}

Song volcano()
{
    const Pattern riff =
        notes("C2:3 C2 C2:2 Eb2:2 C2 C2 F#2:4 F2:2 | C2:3 C2 C2:2 Eb2:2 C2 C2 C#2:6");
    // C, A flat, F and G, the roots of the four chords. The tune is eight bars long and crosses
    // them twice.
    const Pattern flow = notes("C2:8 C2 C2 C2:2 C2 C2 C2:2").over({0, 8, 5, 7});
    const Pattern tune =
        notes("G4:8 C5:4 Eb5:4 | Eb5:6 D5:2 C5:8 | Ab4:4 C5:4 F5:6 Eb5:2 | D5:8 B4:8 |"
              " G5:8 F5:4 Eb5:4 | Ab5:6 G5:2 Eb5:8 | F5:4 Eb5:4 C5:6 Ab4:2 | G4:8 B4:4 D5:4");
    const Pattern chords = notes("C3+G3+Eb4:16 | C3+Ab3+Eb4:16 | C3+Ab3+F4:16 | B2+G3+D4:16");
    // Follows the first bar of the riff on steps 0, 3, 4, 6, 8, 9 and 14, but leaves step 10,
    // where the long F#2 enters, to the guitars.
    const Pattern kicks = beat("x..x x.x. xx.. ..x.");

    Song song(104);
    // With the snare on step 8 alone, the anvil takes steps 4 and 12, where a backbeat would fall.
    // The melody slot carries the hat, as there is no tune yet.
    play(song, 8,
         {.riff = riff,
          .kicks = kicks,
          .snares = halfTime(),
          .cymbals = {hammer, beat(".... x... .... x..o")},
          .melody = {hat, beat("x.o.")}});
    play(song, 8,
         {.riff = flow,
          .kicks = beat("x... .... xxx. xxx."),
          .snares = backbeat(),
          .cymbals = {ride, beat("x.o.")},
          .melody = {lead, tune},
          .backing = {choir, chords}});
    // Snare and anvil trade places from the opening: the snare has the backbeat and the anvil step
    // 8. The second bell note of each bar enters on step 10, together with the riff's long F#2 and
    // then C#2.
    play(song, 8,
         {.riff = riff,
          .kicks = beat("xoxo"),
          .snares = rolled(backbeat()),
          .cymbals = {ride, beat("x.x.")},
          .melody = {bells, notes("C5:10 F#5:6 | G5:10 C#5:6")},
          .backing = {hammer, halfTime()}});
    return song;
}

Song boss()
{
    const Pattern riff = notes("E2 E2 E2 Bb2:2 E2 E2 E2 A2:2 E2 E2 G2:2 F2:2 | E2 E2 E2 Bb2:2 E2 "
                               "E2 E2 B2:2 E2 E2 C3:2 Bb2:2");
    // Twelve single steps and one note of four fill a bar. The roots then climb E, F, G, F, E, F,
    // B flat, B, and the tune changes harmony with them.
    const Pattern climb = (notes("E2") * 12 + notes("E2:4")).over({0, 1, 3, 1, 0, 1, 6, 7});
    const Pattern tune =
        notes("E5:6 B4:2 E5:4 G5:4 | F5:6 C5:2 F5:4 Ab5:4 | G5:6 D5:2 G5:4 Bb5:4 | Ab5:8 F5:8 |"
              " B5:6 G5:2 E5:4 B5:4 | C6:6 Ab5:2 F5:4 C6:4 | Bb5:4 C#6:4 F5:8 | B5:4 F#5:4 D#5:8");
    // The same chord twice but for its middle note, which sinks from B3 to Bb3, a tritone above
    // the E.
    const Pattern stare = notes("E3+B3+G4:16 | E3+Bb3+G4:16");
    const Pattern whirl = notes("E5 Bb4 G4 E4 G4 Bb4 C#5 Bb4");

    Song song(172);
    play(song, 8,
         {.riff = riff,
          .kicks = beat("xoxo"),
          .snares = rolled(backbeat()),
          .cymbals = {ride, beat("x...")},
          .backing = {choir, stare}});
    play(song, 8,
         {.riff = climb,
          .kicks = beat("xo.o"),
          .snares = beat("..x."),
          .cymbals = {hat, beat("x.x.")},
          .melody = {lead, tune}});
    // The kick lands with each guitar note, on steps 0, 6 and 12. The bells spread the riff's E
    // and B flat over two bars, one long note in each.
    play(song, 8,
         {.riff = notes("E2:6 E2:6 F2:4 | E2:6 E2:6 Bb2:4"),
          .kicks = beat("x... ..x. .... x..."),
          .snares = halfTime(),
          .cymbals = {hammer, beat("x... ....")},
          .melody = {bells, notes("E4:16 Bb4:16")},
          .backing = {choir, stare}});
    play(song, 8,
         {.riff = riff,
          .kicks = beat("xoxo"),
          .snares = rolled(backbeat()),
          .cymbals = {ride, beat("x.x.")},
          .melody = {pluck, whirl},
          .backing = {choir, stare}});
    return song;
}

}  // namespace songs
