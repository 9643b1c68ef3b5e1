#include "content/sounds/registry.h"

using namespace sfx;

namespace {

Sound steady(Wave wave, Sweep hz, float seconds)
{
    return tone({.wave = wave, .hz = hz, .seconds = seconds, .attack = 0.01f, .fall = held});
}

/// One wail of the siren, up and down again over `seconds`, from two horns a little apart in
/// pitch.
Sound wail(float low, float high, float seconds)
{
    const float half = seconds / 2;
    Sound horn(seconds);
    for (const float detune : {1.0f, 1.012f}) {
        horn.add(steady(Wave::Saw, {low * detune, high * detune}, half), 0.5f);
        horn.add(steady(Wave::Saw, {high * detune, low * detune}, half), 0.5f, half);
    }
    return horn.filter(Pass::Band, 1300, 0.8f);
}

/// The hospital's alarm: a wailing horn over the hum of its motor and the rattle of its housing,
/// in a tiled corridor's echo. It repeats every two seconds.
Sound siren()
{
    constexpr float seconds = 2;
    return mix({{wail(520, 820, seconds)},
                {wail(1040, 1640, seconds).filter(Pass::High, 1500), 0.25f},
                {steady(Wave::Triangle, 110, seconds).tremolo(4, 0.3f), 0.35f},
                {hiss({.hz = 2600, .q = 3, .seconds = seconds, .fall = held, .grains = 45}),
                 0.15f}})
        .drive(1.5f)
        .room(0.7f, 0.3f)
        .loop(0.3f);
}

/// The lift's motor as it hauls: a mains hum, the whine of its windings, and the cable ticking
/// over the sheave.
Sound liftHum()
{
    constexpr float seconds = 1.5f;
    return mix({{steady(Wave::Saw, 50, seconds)
                     .add(steady(Wave::Saw, 100.5f, seconds), 0.6f)
                     .filter(Pass::Low, 400, 1.2f)},
                {steady(Wave::Triangle, 380, seconds).tremolo(7, 0.4f), 0.25f},
                {hiss({.hz = 900, .q = 4, .seconds = seconds, .fall = held, .grains = 12}), 0.4f},
                {hiss({.pass = Pass::Low, .hz = 200, .seconds = seconds, .fall = held}), 0.4f}})
        .room(0.3f, 0.2f)
        .loop(0.25f);
}

}  // namespace

namespace sounds {

void registerHospital()
{
    add("Ses/Hastane/sirenDongu", siren, 0.75f);
    add("Ses/Hastane/asansorUgultu", liftHum, 0.6f);
}

}  // namespace sounds
