/// The temple's village: the wind down the torii corridor, and the samurai's own cut and
/// sidestep, lighter and drier than the duel's katana, with the knock of their lacquered plates.
#include "content/sounds/foley.h"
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

/// Lacquered plates knocking together as a samurai moves: dry, woody clicks.
Sound plates(float seconds, float hz = 2300)
{
    return hiss({.hz = hz, .q = 3, .seconds = seconds, .attack = 0.01f, .fall = 3, .grains = 45});
}

/// A samurai's cut: a short, sharp shout from the throat, the thin whistle of his blade and the
/// knock of his armour as he swings.
Sound samuraiCut()
{
    return mix({{cry({.hz = 172,
                      .peak = 1.25f,
                      .end = 0.9f,
                      .seconds = 0.2f,
                      .attack = 0.01f,
                      .from = vowel::e,
                      .to = vowel::i,
                      .size = 0.95f,
                      .rasp = 0.35f,
                      .breath = 0.25f}),
                 0.55f},
                {whoosh({1300, 4400, 0.08f}, 0.17f), 0.9f, 0.05f},
                {plates(0.22f), 0.4f},
                {thump(125, 0.08f), 0.3f, 0.07f}})
        .room(0.35f, 0.12f);
}

/// A samurai springing aside: his sandals scuffing the earth, his trousers snapping, his plates
/// knocking, and the foot planted.
Sound samuraiSidestep()
{
    return mix({{hiss({.hz = {600, 300},
                       .q = 1.2f,
                       .seconds = 0.18f,
                       .attack = 0.005f,
                       .fall = 4,
                       .grains = 220}),
                 0.9f},
                {whoosh({400, 1000, 0.06f}, 0.14f), 0.4f},
                {plates(0.25f, 3200), 0.35f, 0.02f},
                {thump(90, 0.1f), 0.5f, 0.16f}});
}

}  // namespace

namespace sounds {

void registerTemple()
{
    add("Ses/Tapinak/RuzgarUgultu", wind, 0.7f);
    add("Ses/Samuray/Kesis", samuraiCut, 0.8f);
    add("Ses/Samuray/Kacis", samuraiSidestep, 0.75f);
}

}  // namespace sounds
