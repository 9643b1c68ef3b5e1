/// The keepers of time: the rewinder's blink, a glassy snap of displaced air with a bright ping,
/// and its rewind, a clock's ticking racing backwards under a falling sweep that swells into a
/// reversed chime.
#include "content/sounds/foley.h"
#include "content/sounds/registry.h"

using namespace sfx;

namespace {

/// One tick of a clock's escapement: a dry click with a small metal ring.
Sound tickOf(float hz)
{
    return mix({{hiss({.hz = hz, .q = 4, .seconds = 0.025f, .attack = 0.0005f, .fall = 8})},
                {clang(hz * 0.6f, 0.06f), 0.25f}});
}

Sound blink()
{
    Sound air = whoosh({5200, 900, 0.12f}, 0.22f);
    air.reverse();
    return mix({{air, 0.8f},
                {hiss({.hz = 3800, .q = 2, .seconds = 0.03f, .attack = 0.0005f}), 0.9f, 0.2f},
                {chime(1760, 0.35f), 0.35f, 0.2f},
                {tone({.wave = Wave::Sine, .hz = {900, 2400, 0.2f}, .seconds = 0.22f}), 0.25f}})
        .room(0.5f, 0.3f)
        .fade(0.005f, 0.08f);
}

/// 1.4 s, the keeper's warning before its health runs back.
Sound rewindWarning()
{
    constexpr float seconds = 1.4f;
    Sound ticks(seconds);
    // The ticks come ever faster, from three a second to twenty.
    for (float t = 0, gap = 0.33f; t < seconds - 0.05f; t += gap, gap = std::max(gap * 0.8f, 0.05f))
        ticks.add(tickOf(2600 + t * 900), 0.8f, t);
    Sound swell = chime(880, seconds);
    swell.reverse();
    return mix({{ticks, 0.9f},
                {tone({.wave = Wave::Saw,
                       .hz = {620, 140},
                       .seconds = seconds,
                       .attack = 0.2f,
                       .fall = 0.5f,
                       .vibrato = 0.03f,
                       .vibratoHz = 9}),
                 0.22f},
                {swell, 0.5f},
                {swept(hiss({.hz = 3000, .seconds = seconds, .attack = 0.3f, .fall = held}),
                       Pass::Band, {6000, 600}, 3),
                 0.25f}})
        .filter(Pass::High, 90)
        .room(0.6f, 0.25f)
        .fade(0.02f, 0.1f);
}

}  // namespace

namespace sounds {

void registerKeepers()
{
    add("Ses/Bekci/Sekme", blink, 0.8f);
    add("Ses/Bekci/GeriSarma", rewindWarning, 0.8f);
}

}  // namespace sounds
