#include "content/sounds/registry.h"

using namespace sfx;

namespace {

/// The wind down the torii corridor: a low roar that rises and falls in gusts, the hiss of bamboo
/// leaves over it, and now and then the knock of culms against each other. It loops.
Sound wind()
{
    constexpr float seconds = 6;
    Sound roar = swept(hiss({.pass = Pass::Low, .hz = 500, .seconds = seconds, .fall = held}),
                       Pass::Band, {260, 620, seconds}, 0.9f);
    roar.tremolo(0.35f, 0.55f);
    Sound leaves = hiss({.hz = 4200, .q = 0.9f, .seconds = seconds, .fall = held});
    leaves.tremolo(0.6f, 0.7f);
    Sound knocks = hiss({.hz = 900, .q = 5, .seconds = seconds, .fall = held, .grains = 2.5f});
    return mix({{roar}, {leaves, 0.3f}, {knocks, 0.2f}}).room(0.8f, 0.2f).loop(0.8f);
}

}  // namespace

namespace sounds {

void registerTemple()
{
    add("Ses/Tapinak/RuzgarUgultu", wind, 0.7f);
}

}  // namespace sounds
