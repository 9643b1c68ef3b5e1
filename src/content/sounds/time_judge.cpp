/// The judge of time: a great bronze bell, a ticking clock, and time itself tearing.
#include "content/sounds/time_judge.h"

#include "content/kit/instruments.h"
#include "content/sounds/foley.h"
#include "content/sounds/registry.h"

using namespace sfx;

namespace {

/// The tower's bell: a struck bronze partial series over a long hum, ringing out in the square.
Sound toll()
{
    // The three pitched layers stand in octaves, 49, 98 and 196 Hz, so they fuse into one bell.
    // Move one and the others must move by the same ratio, or the toll starts to sound like
    // separate notes.
    return mix({{clang(196, 3.2f), 0.55f},
                {chime(98, 3.6f), 0.8f},
                {tone({.hz = 49, .seconds = 3.4f, .attack = 0.02f, .fall = 5.5f}), 0.5f},
                {thump(70, 0.5f), 0.35f}})
        .room(2.6f, 0.45f);
}

/// His blow landing: a crack, a deep boom, stone, and a glassy ring of broken time.
Sound impact()
{
    // The third number of an entry is its delay: crack, thump and blast start together, the stone
    // follows at 0.02 and the chimes at 0.05 and 0.08, so the ring stands out from the attack.
    // Drive comes before room, so it roughens the dry blow and the tail grows out of the result.
    return mix({{crack(2200), 0.8f},
                {thump(38, 1.1f)},
                {blast(420, 1.0f), 0.55f},
                {crunch(300, 0.7f), 0.4f, 0.02f},
                {chime(1320, 0.9f), 0.25f, 0.05f},
                {chime(1760, 0.7f), 0.18f, 0.08f}})
        .drive(1.8f)
        .room(1.4f, 0.3f);
}

/// His leap: time drawn backwards, a rising shimmer sucked into a snap.
Sound teleport()
{
    // The lengths and delays are tied together. The hiss is at its fullest 0.5 s in, where the
    // chime enters, and the crack cuts in at 0.62, shortly before both sweeps end at 0.7. Change
    // one length and the delays have to move with it.
    return mix({{swept(hiss({.pass = Pass::Band,
                             .hz = 1500,
                             .seconds = 0.7f,
                             .attack = 0.5f,
                             .fall = 1}),
                       Pass::Band, {400, 4000}, 2),
                 0.7f},
                {tone({.wave = Wave::Triangle,
                       .hz = {220, 880},
                       .seconds = 0.7f,
                       .attack = 0.4f,
                       .fall = 1.5f,
                       .vibrato = 0.03f,
                       .vibratoHz = 11}),
                 0.45f},
                {chime(1760, 0.5f), 0.3f, 0.5f},
                {crack(3200), 0.5f, 0.62f}})
        .room(0.9f, 0.3f);
}

}  // namespace

// Hands over the functions themselves, not finished sounds. The themes are not added here: their
// functions just return a Song.
void sounds::registerTimeJudge()
{
    add("Ses/Rumetadra/can", toll);
    add("Ses/Rumetadra/carpma", impact);
    add("Ses/Rumetadra/isinlanma", teleport, 0.8f);
}

music::Song sounds::timeJudgeTheme()
{
    using namespace music;
    constexpr Track tick{.instrument = closedHat, .gain = 0.2f, .pan = 0.3f};
    constexpr Track kickT{.instrument = kickDrum, .gain = 0.7f};
    constexpr Track tomT{.instrument = tomDrum, .gain = 0.4f};
    constexpr Track low{.instrument = growlBass, .gain = 0.34f};
    // Within this function the name means the track and hides the bell effect toll() above.
    constexpr Track toll{.instrument = bell, .gain = 0.3f, .echo = 0.5f};
    constexpr Track choir{.instrument = choirPad, .gain = 0.22f, .echo = 0.6f};
    constexpr Track lead{.instrument = reedLead, .gain = 0.22f, .pan = -0.2f, .echo = 0.4f};

    const Pattern bass = notes("D2:4 D2:2 F2:2 E2:4 A1:4 | D2:4 D2:2 Bb1:2 C2:4 A1:4");
    // The chords run D minor, B flat, G minor, A major. The C# in the last lies outside the
    // natural minor scale and pulls back to D when the two bars come round again.
    const Pattern pad = notes("D3+F3+A3:8 Bb2+D3+F3:8 | G2+Bb2+D3:8 A2+C#3+E3:8");
    const Pattern bells = notes("D4:16 | A3:16");
    const Pattern tune = notes("A4:3 Bb4:1 A4:2 F4:2 E4:4 D4:4 | F4:3 G4:1 A4:2 C5:2 A4:8");
    Song song(96);
    song.section(8, {{tick, beat("x.x. x.x. x.x. x.x.")},
                     {kickT, beat("x... .... x... ....")},
                     {toll, bells},
                     {choir, pad},
                     {low, bass}});
    // The tom fills the kick's gaps: counted from 0, kicks fall on steps 0, 6 and 8, toms on 4,
    // 12, 14 and 15, the last two running into the next bar.
    song.section(8, {{tick, beat("x.x. x.x. x.x. x.x.")},
                     {kickT, beat("x... ..x. x... ....")},
                     {tomT, beat(".... x... .... x.xx")},
                     {toll, bells},
                     {choir, pad},
                     {low, bass},
                     {lead, tune}});
    return song;
}

music::Song sounds::timeJudgeFaster()
{
    using namespace music;
    constexpr Track tick{.instrument = closedHat, .gain = 0.22f, .pan = 0.3f};
    constexpr Track kickT{.instrument = kickDrum, .gain = 0.75f};
    constexpr Track snare{.instrument = snareDrum, .gain = 0.48f};
    constexpr Track low{.instrument = growlBass, .gain = 0.36f};
    constexpr Track toll{.instrument = bell, .gain = 0.26f, .echo = 0.5f};
    constexpr Track guitar{.instrument = powerGuitar, .gain = 0.36f, .pan = -0.7f};
    // Joins only in the second section, opposite guitar and 0.012 late, so that the riff widens
    // from one side to both.
    constexpr Track guitar2{.instrument = powerGuitar, .gain = 0.36f, .pan = 0.7f, .late = 0.012f};
    constexpr Track lead{.instrument = sawLead, .gain = 0.22f, .pan = 0.15f, .echo = 0.4f};

    const Pattern riff = notes("D2:2 D2:1 D2:1 F2:2 E2:2 D2:2 D2:1 A1:1 C2:2 A1:2 | "
                               "D2:2 D2:1 D2:1 Bb1:2 C2:2 D2:2 E2:2 F2:2 E2:2");
    const Pattern bells = notes("D4:8 A3:8 | Bb3:8 A3:8");
    const Pattern tune = notes("A4:2 Bb4:2 C5:2 D5:2 C5:4 A4:4 | F4:2 G4:2 A4:2 Bb4:2 A4:8");
    Song song(128);
    song.section(8, {{tick, beat("xxxx xxxx xxxx xxxx")},
                     {kickT, beat("x.x. x.x. x.x. xxx.")},
                     {snare, beat("..x. ..x.")},
                     {low, riff},
                     {guitar, riff},
                     {toll, bells}});
    // The eight-step beats are half a bar long. The kick rises from nine hits a bar to all
    // sixteen, while the snare keeps its four.
    song.section(8, {{tick, beat("xxxx xxxx xxxx xxxx")},
                     {kickT, beat("xxxx xxxx")},
                     {snare, beat("..x. ..x.")},
                     {low, riff},
                     {guitar, riff},
                     {guitar2, riff},
                     {toll, bells},
                     {lead, tune}});
    return song;
}
