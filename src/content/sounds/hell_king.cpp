/// The king of hell: a voice from a furnace, deep and wide, with fire roaring under it; a burning
/// blade that hisses through the air; stone and lava when he strikes the ground.
#include "content/sounds/hell_king.h"

#include "content/kit/instruments.h"
#include "content/sounds/foley.h"
#include "content/sounds/registry.h"

using namespace sfx;

namespace {

/// His voice: lower and larger than a man's, rasping.
Sound voice(float hz, float seconds, Vowel from, Vowel to, float end)
{
    return cry({.hz = hz,
                .peak = 1.15f,
                .end = end,
                .seconds = seconds,
                .attack = 0.08f,
                .from = from,
                .to = to,
                .size = 2.3f,
                .rasp = 0.7f,
                .breath = 0.3f});
}

/// Fire: a low roar of noise that swells and falls.
Sound flames(float seconds)
{
    return swept(
        hiss({.pass = Pass::Low, .hz = 900, .seconds = seconds, .attack = 0.2f, .fall = 1.5f}),
        Pass::Band, {200, 900}, 1.2f);
}

/// He wakes: the throne's stone cracks, fire breathes up round him and his voice rises from deep.
Sound rise()
{
    return mix({{crunch(180, 1.2f), 0.7f},
                {flames(2.0f), 0.6f, 0.1f},
                {tone({.hz = {38, 62}, .seconds = 2.0f, .attack = 0.6f, .fall = 1.5f}), 0.8f},
                {voice(58, 1.4f, vowel::u, vowel::a, 1.3f), 0.5f, 0.7f}})
        .room(1.6f, 0.4f);
}

Sound warCry()
{
    return mix({{voice(78, 1.5f, vowel::a, vowel::o, 0.6f)},
                {voice(52, 1.4f, vowel::o, vowel::a, 0.7f), 0.7f, 0.04f},
                {flames(1.2f), 0.4f, 0.1f},
                {thump(42, 0.9f), 0.6f}})
        .drive(1.8f)
        .room(1.8f, 0.45f);
}

/// The burning blade through the air: a heavy whoosh with the fire's hiss on it.
Sound sword()
{
    return mix(
        {{whoosh({220, 1300, 0.3f}, 0.5f)},
         {whoosh({110, 55}, 0.55f), 0.7f},
         {hiss({.pass = Pass::High, .hz = 3000, .seconds = 0.4f, .attack = 0.08f, .fall = 4}),
          0.25f, 0.04f}});
}

/// The ground broken: a crack, a boom beneath and lava spattering after.
Sound slam()
{
    return mix({{crack(1600), 0.8f},
                {thump(34, 1.0f)},
                {blast(380, 1.1f), 0.6f},
                {crunch(260, 0.9f), 0.5f, 0.03f},
                {splat(0.5f), 0.3f, 0.2f}})
        .drive(2.2f)
        .room(1.3f, 0.3f);
}

Sound hurt()
{
    return mix({{crunch(1400, 0.16f), 0.6f},
                {voice(70, 0.45f, vowel::a, vowel::u, 0.8f), 0.6f, 0.02f},
                {flames(0.35f), 0.3f}});
}

/// His rage: a scream that cracks high, over a swell of fire.
Sound enrage()
{
    return mix({{voice(110, 1.7f, vowel::e, vowel::a, 1.6f)},
                {voice(66, 1.7f, vowel::a, vowel::o, 0.9f), 0.7f},
                {flames(1.9f), 0.5f},
                {thump(38, 1.1f), 0.6f}})
        .drive(2)
        .room(1.9f, 0.45f);
}

/// He falls: a long cry that sinks, the fire guttering out, stone settling.
Sound death()
{
    return mix({{voice(72, 2.8f, vowel::a, vowel::u, 0.3f)},
                {flames(2.6f), 0.5f, 0.4f},
                {crunch(400, 1.5f), 0.5f, 1.1f},
                {thump(36, 1.5f), 0.6f, 1.4f},
                {chime(220, 2.4f), 0.2f, 1.6f}})
        .room(2.4f, 0.5f);
}

}  // namespace

void sounds::registerHellKing()
{
    add("Ses/KralCehennem/dogus", rise);
    add("Ses/KralCehennem/nara", warCry);
    add("Ses/KralCehennem/kilic", sword, 0.8f);
    add("Ses/KralCehennem/slam", slam);
    add("Ses/KralCehennem/hasar", hurt, 0.7f);
    add("Ses/KralCehennem/enrage", enrage);
    add("Ses/KralCehennem/olum", death);
}

music::Song sounds::hellKingTheme()
{
    using namespace music;
    constexpr Track kickT{.instrument = kickDrum, .gain = 0.75f};
    constexpr Track snare{.instrument = snareDrum, .gain = 0.5f};
    constexpr Track hat{.instrument = closedHat, .gain = 0.22f};
    constexpr Track low{.instrument = growlBass, .gain = 0.36f};
    constexpr Track choir{.instrument = choirPad, .gain = 0.2f, .echo = 0.6f};
    constexpr Track lead{.instrument = sawLead, .gain = 0.24f, .pan = 0.15f, .echo = 0.4f};
    constexpr Track guitar{.instrument = powerGuitar, .gain = 0.4f, .pan = -0.7f};
    constexpr Track guitar2{.instrument = powerGuitar, .gain = 0.4f, .pan = 0.7f, .late = 0.012f};

    const Pattern riff = notes(
        "E2:2 E2:1 F2:1 E2:2 E2:1 G2:1 E2:2 F2:2 E2:4 | E2:2 E2:1 F2:1 E2:2 Bb2:2 A2:2 G2:2 F2:4");
    const Pattern pad = notes("E3+G3+B3:16 | F3+A3+C4:16");
    const Pattern tune = notes("B4:4 C5:2 B4:2 G4:4 F4:4 | E4:6 F4:2 G4:4 Bb4:4");
    Song song(132);
    song.section(8, {{low, riff},
                     {guitar, riff},
                     {kickT, beat("x.x. x.x. x.x. xxx.")},
                     {snare, beat("..x. ..x.")},
                     {hat, beat("xxxx xxxx")},
                     {choir, pad}});
    song.section(8, {{guitar, riff},
                     {guitar2, riff},
                     {low, riff},
                     {kickT, beat("xxxx xxxx")},
                     {snare, beat("..x. ..x.")},
                     {hat, beat("x.x. x.x.")},
                     {choir, pad},
                     {lead, tune}});
    return song;
}
