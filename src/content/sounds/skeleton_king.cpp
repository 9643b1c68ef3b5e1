/// The skeleton king: bone grinding on stone, a hollow voice from a throat long dry, a great sword
/// through the air and on the ground. His theme tolls slow and low beneath a choir.
#include "content/sounds/skeleton_king.h"

#include "content/kit/instruments.h"
#include "content/sounds/foley.h"
#include "content/sounds/registry.h"

using namespace sfx;

namespace {

/// His voice: deep, rattling and breathy, as if through a throat of dust.
Sound voice(float hz, float seconds, Vowel from, Vowel to, float end)
{
    return cry({.hz = hz,
                .peak = 1.2f,
                .end = end,
                .seconds = seconds,
                .attack = 0.06f,
                .from = from,
                .to = to,
                .size = 1.9f,
                .rasp = 0.85f,
                .breath = 0.5f});
}

/// Dry bones knocking and grinding.
Sound rattle(float seconds)
{
    return hiss({.pass = Pass::High,
                 .hz = 2600,
                 .seconds = seconds,
                 .attack = 0.02f,
                 .fall = 2,
                 .grains = 90});
}

/// He wakes: the throne's stone groans, his bones rattle into place and a low breath rises.
Sound rise()
{
    return mix({{crunch(220, 1.1f), 0.7f},
                {rattle(1.2f), 0.6f, 0.1f},
                {tone({.hz = {45, 70}, .seconds = 1.6f, .attack = 0.5f, .fall = 2}), 0.8f},
                {voice(70, 1.2f, vowel::u, vowel::o, 1.1f), 0.45f, 0.5f}})
        .room(1.4f, 0.35f);
}

Sound warCry()
{
    return mix({{voice(92, 1.4f, vowel::a, vowel::o, 0.6f)},
                {voice(61, 1.3f, vowel::o, vowel::a, 0.7f), 0.6f, 0.05f},
                {rattle(0.9f), 0.35f, 0.1f},
                {thump(48, 0.8f), 0.5f}})
        .drive(1.6f)
        .room(1.6f, 0.4f);
}

/// The great sword through the air, heavier and slower than a man's.
Sound swing()
{
    return mix(
        {{whoosh({260, 1500, 0.25f}, 0.45f)},
         {whoosh({120, 60}, 0.5f), 0.7f},
         {tone({.hz = {1400, 1250}, .seconds = 0.35f, .attack = 0.1f, .fall = 5}), 0.08f, 0.05f}});
}

/// He lands, or his sword strikes the ground: stone breaking, and a boom beneath.
Sound slam()
{
    return mix({{crack(1800), 0.8f},
                {thump(38, 0.9f)},
                {blast(420, 1.0f), 0.6f},
                {crunch(300, 0.8f), 0.6f, 0.03f},
                {clang(260, 0.7f), 0.25f}})
        .drive(2.2f)
        .room(1.2f, 0.3f);
}

Sound hurt()
{
    return mix({{crunch(1800, 0.18f), 0.8f},
                {voice(84, 0.4f, vowel::a, vowel::u, 0.8f), 0.55f, 0.02f},
                {rattle(0.3f), 0.4f}});
}

/// His second phase: a shriek that cracks upwards out of his war cry's depth, with the curse
/// howling up under it: higher and wilder than the cry that opened the fight, so that the change is
/// heard before it is seen.
Sound secondPhase()
{
    return mix({{cry({.hz = 150,
                      .peak = 1.7f,
                      .end = 1.35f,
                      .seconds = 1.5f,
                      .attack = 0.12f,
                      .from = vowel::a,
                      .to = vowel::i,
                      .size = 1.3f,
                      .rasp = 1,
                      .breath = 0.35f})},
                {voice(75, 1.6f, vowel::o, vowel::a, 0.9f), 0.5f},
                {swept(hiss({.pass = Pass::Band,
                             .hz = 900,
                             .seconds = 1.8f,
                             .attack = 0.3f,
                             .fall = 1.5f}),
                       Pass::Band, {250, 3200}, 6),
                 0.7f, 0.15f},
                {thump(42, 1.0f), 0.6f}})
        .drive(2)
        .room(1.8f, 0.45f);
}

/// He falls apart: a long failing cry, bones spilling and the curse's last breath.
Sound death()
{
    return mix({{voice(88, 2.4f, vowel::a, vowel::u, 0.35f)},
                {rattle(2.2f), 0.6f, 0.6f},
                {crunch(500, 1.4f), 0.5f, 0.9f},
                {thump(40, 1.4f), 0.6f, 1.2f},
                {chime(330, 2.2f), 0.2f, 1.4f}})
        .room(2.2f, 0.45f);
}

}  // namespace

void sounds::registerSkeletonKing()
{
    add("Ses/IskeletKral/dogus", rise);
    add("Ses/IskeletKral/nara", warCry);
    add("Ses/IskeletKral/savurma", swing, 0.8f);
    add("Ses/IskeletKral/yereCakma", slam);
    add("Ses/IskeletKral/hasar", hurt, 0.7f);
    add("Ses/IskeletKral/faz2", secondPhase);
    add("Ses/IskeletKral/olum", death);
}

music::Song sounds::skeletonKingTheme()
{
    using namespace music;
    constexpr Track drum{.instrument = tomDrum, .gain = 0.6f};
    constexpr Track kickT{.instrument = kickDrum, .gain = 0.7f};
    constexpr Track low{.instrument = growlBass, .gain = 0.34f};
    constexpr Track organ{.instrument = choirPad, .gain = 0.2f, .echo = 0.6f};
    constexpr Track toll{.instrument = bell, .gain = 0.42f, .pan = -0.2f, .echo = 0.5f};
    constexpr Track lead{.instrument = reedLead, .gain = 0.3f, .pan = 0.1f, .echo = 0.4f};
    constexpr Track guitar{.instrument = powerGuitar, .gain = 0.4f, .pan = -0.7f};
    constexpr Track guitar2{.instrument = powerGuitar, .gain = 0.4f, .pan = 0.7f, .late = 0.012f};

    const Pattern march = notes("D2:4 D2:2 D2:2 F2:4 E2:4 | D2:4 D2:2 D2:2 Bb1:4 A1:4");
    const Pattern choir = notes("D3+F3+A3:16 | Bb2+D3+F3:16");
    const Pattern bells = notes("D4:8 A3:8 | D4:8 C#4:8");
    const Pattern tune = notes("A4:6 Bb4:2 A4:4 F4:4 | G4:6 F4:2 E4:4 C#4:4");
    Song song(96);
    song.section(8, {{low, march},
                     {kickT, beat("x... x...")},
                     {drum, beat("..x. ...x")},
                     {organ, choir},
                     {toll, bells}});
    song.section(8, {{guitar, march},
                     {guitar2, march},
                     {low, march},
                     {kickT, beat("x.x. x...")},
                     {drum, beat("..x. ..xx")},
                     {organ, choir},
                     {lead, tune}});
    return song;
}
