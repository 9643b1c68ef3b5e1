/// The sword duel: the katana's swings, hits, guard and parries, the dodge, and the samurai's
/// shouts, strikes and death cry. Steel rings high and long; his voice sits low beneath it.
#include "content/sounds/foley.h"
#include "content/sounds/registry.h"

using namespace sfx;

namespace {

/// The blade's edge singing as it cuts the air.
Sound singing(float hz, float seconds)
{
    return tone({.hz = {hz, hz * 0.94f}, .seconds = seconds, .attack = 0.3f * seconds, .fall = 5})
        .tremolo(31, 0.4f);
}

Sound lightSwing()
{
    return mix({{whoosh({900, 3400, 0.1f}, 0.22f)},
                {whoosh({300, 160}, 0.2f), 0.45f},
                {singing(2600, 0.18f), 0.12f, 0.03f}});
}

Sound heavySwing()
{
    return mix({{whoosh({420, 2200, 0.2f}, 0.42f)},
                {whoosh({180, 80}, 0.44f), 0.7f},
                {hiss({.pass = Pass::Low, .hz = 600, .seconds = 0.3f, .attack = 0.1f, .fall = 3}),
                 0.35f, 0.05f},
                {singing(1900, 0.3f), 0.14f, 0.08f}});
}

/// The katana biting into armour and what is under it.
Sound swordHit()
{
    return mix({{crack(3200), 0.6f},
                {hiss({.hz = {5200, 1800}, .q = 1.5f, .seconds = 0.12f, .fall = 6}), 0.7f},
                {thump(85, 0.2f), 0.9f},
                {clang(620, 0.22f), 0.35f, 0.004f},
                {splat(0.16f), 0.45f, 0.01f}})
        .drive(2.5f)
        .room(0.35f, 0.12f);
}

Sound guardUp()
{
    return mix({{latch(1100), 0.8f},
                {scrape({2400, 3600}, 0.14f), 0.5f},
                {hiss({.pass = Pass::Low, .hz = 500, .seconds = 0.1f}), 0.4f}});
}

/// Steel on steel: a sharp strike, a body of clashing partials and a ringing tail.
Sound parry()
{
    return mix({{crack(4200), 0.8f},
                {clang(1250, 0.55f)},
                {clang(1710, 0.4f), 0.6f, 0.003f},
                {thump(140, 0.12f), 0.5f},
                {scrape({3000, 1800}, 0.18f), 0.35f, 0.01f}})
        .drive(1.6f)
        .room(0.6f, 0.2f);
}

/// The clean parry: brighter, and it rings on like a bell.
Sound perfectParry()
{
    return mix({{crack(5200), 0.9f},
                {clang(1900, 0.9f)},
                {chime(2480, 1.3f), 0.6f},
                {chime(3720, 0.8f), 0.3f, 0.01f},
                {thump(110, 0.18f), 0.6f},
                {hiss({.hz = {6000, 2500}, .q = 2, .seconds = 0.25f, .fall = 5}), 0.4f}})
        .drive(1.4f)
        .room(1.1f, 0.28f);
}

Sound dodge()
{
    return mix({{whoosh({260, 900, 0.12f}, 0.3f)},
                {hiss({.hz = {1400, 600},
                       .q = 0.9f,
                       .seconds = 0.22f,
                       .attack = 0.04f,
                       .fall = 3,
                       .grains = 260}),
                 0.5f},
                {crunch(900, 0.12f), 0.35f, 0.2f}});
}

/// His battle cry, a rasping "hah" from deep in the chest.
Sound shout()
{
    return mix({{cry({.hz = 118,
                      .peak = 1.35f,
                      .end = 0.8f,
                      .seconds = 0.48f,
                      .attack = 0.02f,
                      .from = vowel::a,
                      .to = vowel::a,
                      .size = 1.25f,
                      .rasp = 0.6f,
                      .breath = 0.35f})},
                {hiss({.pass = Pass::Band, .hz = 900, .q = 0.8f, .seconds = 0.3f, .fall = 3}),
                 0.25f}})
        .room(0.5f, 0.15f);
}

/// Two cries run together, for the fast combination.
Sound comboShout()
{
    const Cry first{.hz = 128,
                    .peak = 1.3f,
                    .end = 1.1f,
                    .seconds = 0.2f,
                    .attack = 0.015f,
                    .from = vowel::e,
                    .to = vowel::a,
                    .size = 1.2f,
                    .rasp = 0.55f};
    Cry second = first;
    second.hz = 112;
    second.seconds = 0.42f;
    second.end = 0.7f;
    second.from = vowel::a;
    second.to = vowel::o;
    return mix({{cry(first)}, {cry(second), 1, 0.2f}}).room(0.5f, 0.15f);
}

Sound deathCry()
{
    return mix({{cry({.hz = 104,
                      .peak = 1.15f,
                      .end = 0.45f,
                      .seconds = 1.5f,
                      .attack = 0.05f,
                      .from = vowel::a,
                      .to = vowel::u,
                      .size = 1.3f,
                      .rasp = 0.75f,
                      .breath = 0.45f})},
                {thump(50, 0.6f), 0.5f, 0.9f},
                {clang(420, 0.6f), 0.25f, 0.92f}})
        .room(1.2f, 0.25f);
}

/// His blade landing on the player: a heavy cut.
Sound bossStrike()
{
    return mix({{crack(2600), 0.7f},
                {hiss({.hz = {4000, 900}, .q = 1.2f, .seconds = 0.2f, .fall = 5}), 0.8f},
                {thump(62, 0.32f)},
                {splat(0.22f), 0.5f, 0.015f}})
        .drive(3)
        .room(0.4f, 0.15f);
}

}  // namespace

void sounds::registerDuel()
{
    add("Ses/Duello/savurma", lightSwing, 0.8f);
    add("Ses/Duello/agirSavurma", heavySwing, 0.85f);
    add("Ses/Duello/vurus", swordHit);
    add("Ses/Duello/blok", guardUp, 0.7f);
    add("Ses/Duello/parry", parry);
    add("Ses/Duello/perfectParry", perfectParry);
    add("Ses/Duello/kacis", dodge, 0.75f);
    add("Ses/Duello/bossSaldiri", shout);
    add("Ses/Duello/bossKombo", comboShout);
    add("Ses/Duello/bossOlum", deathCry);
    add("Ses/Duello/bossVurus", bossStrike);
}
