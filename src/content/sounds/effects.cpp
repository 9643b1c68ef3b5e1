/*
 * Builds short combat, pickup and interface sounds and two endless loops out of synthesised
 * layers. A layer gives a sound, its gain and its start in seconds; `mix` sums them, and drive and
 * room then act on the sum, so their order matters. The recipes take no arguments and are handed
 * to the registry as functions, each under a name and, for many, a peak level.
 */
#include "content/sounds/foley.h"
#include "content/sounds/registry.h"

using namespace sfx;

namespace {

Sound enemyHit()
{
    return mix({{crack(1800), 0.4f}, {thump(105, 0.11f), 0.8f}, {splat(0.15f), 0.8f}}).drive(2);
}

Sound enemyDeath()
{
    return mix({{thump(58, 0.3f), 0.8f},
                {splat(0.42f)},
                {crunch(1700, 0.25f), 0.6f, 0.02f},
                {cry({.hz = 130, .end = 0.4f, .seconds = 0.45f, .size = 1.3f, .rasp = 0.9f}),
                 0.45f}})
        .drive(2)
        .room(0.5f, 0.15f);
}

Sound spiderNoise()
{
    return mix({{hiss({.hz = {2600, 4200}, .q = 5, .seconds = 0.5f, .attack = 0.05f, .fall = 2})
                     .tremolo(27, 1)},
                {crunch(2300, 0.45f), 0.5f},
                {cry({.hz = 780,
                      .seconds = 0.4f,
                      .from = vowel::i,
                      .to = vowel::e,
                      .size = 0.6f,
                      .rasp = 1}),
                 0.3f}});
}

Sound playerHurt()
{
    return mix({{thump(66, 0.2f), 0.8f},
                {blast(2200, 0.09f), 0.6f},
                {cry({.hz = 135,
                      .peak = 1.1f,
                      .seconds = 0.26f,
                      .attack = 0.012f,
                      .to = vowel::u,
                      .rasp = 0.35f}),
                 0.9f, 0.02f}})
        .drive(1.5f);
}

// The clang is faded in over its first 0.1 seconds, which takes away its strike and leaves the
// blade's ring. A plain clang here would sound like a hit.
Sound axeSwing()
{
    return mix({{whoosh({380, 1700, 0.16f}, 0.34f)},
                {whoosh({220, 110}, 0.36f), 0.6f},
                {clang(2300, 0.35f).fade(0.1f, 0), 0.4f, 0.04f}});
}

Sound finisherHit()
{
    return mix({{crack(1500), 0.8f},
                {thump(44, 0.55f)},
                {blast(3000, 0.3f), 0.7f},
                {crunch(1300, 0.3f), 0.7f, 0.015f},
                {splat(0.55f), 0.6f, 0.04f}})
        .drive(4)
        .room(0.9f, 0.22f);
}

Sound punch()
{
    return mix({{crack(1200), 0.5f},
                {thump(60, 0.28f)},
                {splat(0.18f), 0.5f},
                {clang(290, 0.2f), 0.25f}})
        .drive(3.5f)
        .room(0.4f, 0.15f);
}

Sound punchBone()
{
    // The punch arrives already driven and with its room, so this drive works on a finished sound.
    // A change to `punch` is heard here too.
    return mix({{punch(), 0.8f}, {crunch(2400, 0.3f), 0.9f}, {latch(900), 0.5f, 0.03f}})
        .drive(1.5f);
}

Sound punchWall()
{
    return mix({{crack(), 0.6f},
                {thump(48, 0.35f)},
                {clang(360, 0.35f), 0.5f},
                {crunch(900, 0.6f), 0.4f, 0.04f}})
        .drive(3)
        .room(0.7f, 0.25f);
}

/// Chimes one after another, by their note numbers.
Sound arpeggio(std::initializer_list<float> notes, float gap, float ring)
{
    // Starts empty and grows as chimes are added. Four notes with a gap of 0.055 start at 0,
    // 0.055, 0.11 and 0.165 seconds, and each rings on under the next.
    Sound sound;
    float at = 0;
    for (const float note : notes) {
        sound.add(chime(synth::noteHz(note), ring), 1, at);
        at += gap;
    }
    // Overlapping chimes add up, so the peak would depend on the number of notes, the gap and the
    // ring. Levelling it here lets callers set gains without regard to those.
    return sound.normalise();
}

// The steps of 4, 3 and 5 semitones spell a major chord up to its octave.
Sound pickupHealth()
{
    return mix({{arpeggio({72, 76, 79, 84}, 0.055f, 0.45f)},
                {whoosh({900, 5000}, 0.3f), 0.25f},
                {thump(130, 0.14f), 0.3f}})
        .room(0.6f, 0.25f);
}

Sound pickupAmmo()
{
    return mix({{latch(1000)},
                {crunch(3800, 0.14f), 0.45f, 0.02f},
                {latch(1500), 0.9f, 0.085f},
                {clang(3100, 0.2f), 0.2f, 0.1f}})
        .room(0.25f, 0.12f);
}

// The second latch, the thump and the chimes share the start 0.17, so the weapon seems to land and
// ring in one moment. Move all three together.
Sound pickupWeapon()
{
    return mix({{latch(700)},
                {scrape({1200, 2300}, 0.13f), 0.4f, 0.03f},
                {latch(1050), 1, 0.17f},
                {thump(62, 0.35f), 0.7f, 0.17f},
                {arpeggio({64, 71, 76}, 0.07f, 0.8f), 0.6f, 0.17f}})
        .room(0.7f, 0.25f);
}

Sound uiClick()
{
    return mix({{crack(3500), 0.3f},
                {tone({.wave = Wave::Triangle, .hz = {1250, 830, 0.015f}, .seconds = 0.07f})},
                {thump(170, 0.05f), 0.45f}})
        .room(0.12f, 0.1f);
}

Sound staggerAlert()
{
    return mix({{clang(1320, 0.25f), 0.5f},
                {arpeggio({81, 88}, 0.08f, 0.5f)},
                {thump(90, 0.15f), 0.4f}})
        .drive(1.5f)
        .room(0.5f, 0.25f);
}

Sound chainKill()
{
    return mix(
        {{latch(1760), 0.5f}, {arpeggio({76, 83}, 0.035f, 0.22f)}, {thump(120, 0.08f), 0.4f}});
}

/// Loops last this long, plus their overlap. Whole numbers of hertz then meet themselves in phase.
constexpr float loopSeconds = 2;
// Drones are rendered for 2.25 seconds, and `loop` must be given this same overlap, or the repeat
// is no longer the 2 seconds that the pitches are chosen for.
constexpr float overlap = 0.25f;

Sound drone(Wave wave, float hz)
{
    return tone({.wave = wave, .hz = hz, .seconds = loopSeconds + overlap, .fall = held});
}

Sound air(float hz, float q)
{
    return hiss({.hz = hz, .q = q, .seconds = loopSeconds + overlap, .fall = held});
}

// The saws at 73 and 74 hertz beat once a second, so two whole beats fit the loop. The tremolos,
// at 4 and 2 hertz, also complete whole cycles in it.
Sound auraLoop()
{
    return mix({{drone(Wave::Saw, 73).add(drone(Wave::Saw, 74)).filter(Pass::Low, 520, 2.5f)},
                {drone(Wave::Triangle, 219).tremolo(4, 0.7f), 0.5f},
                {air(1750, 9).tremolo(2, 0.6f), 0.5f}})
        .loop(overlap);
}

// The two saws stand almost a fifth apart: three times 147 is 441 and twice 221 is 442, so their
// shared overtones beat once a second. Keep pitches and tremolo rates whole when tuning this.
Sound altarLoop()
{
    return mix({{drone(Wave::Saw, 147).add(drone(Wave::Saw, 221)).filter(Pass::Band, 800, 2)},
                {drone(Wave::Triangle, 294).tremolo(3, 0.5f), 0.4f},
                {drone(Wave::Triangle, 882).tremolo(8, 1), 0.2f},
                {air(3520, 14).tremolo(6, 0.8f), 0.3f}})
        .loop(overlap);
}

}  // namespace

void sounds::registerEffects()
{
    add("Ses/enemyHit", enemyHit, 0.75f);
    add("Ses/enemyDeath", enemyDeath, 0.55f);
    add("Ses/spiderNoise", spiderNoise, 0.7f);
    add("Ses/playerHurt", playerHurt);
    add("Ses/axeSwing", axeSwing);
    add("Ses/finisherHit", finisherHit);
    add("Ses/pickupHealth", pickupHealth, 0.7f);
    add("Ses/pickupAmmo", pickupAmmo, 0.8f);
    add("Ses/pickupWeapon", pickupWeapon);
    add("Ses/uiClick", uiClick, 0.6f);
    add("Ses/staggerAlert", staggerAlert, 0.7f);
    add("Ses/darbe", punch);
    add("Ses/darbeKemik", punchBone);
    add("Ses/darbeDuvar", punchWall);
    add("SonsuzSes/zincir_kill", chainKill);
    add("SonsuzSes/aura_dongu", auraLoop, 0.6f);
    add("SonsuzSes/sunak_dolum", altarLoop, 0.6f);
}
