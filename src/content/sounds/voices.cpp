/*
 * Synthesises the cries of a set of creatures by crossing two tables: one says how each creature's
 * throat and body sound, the other how each call rises, falls and lasts. For every pair,
 * registration adds a few numbered takes, each a closure that runs perform with its own stretch.
 * perform scales the call by the voice, makes the cry, shakes it if the voice chatters, then lays
 * the body's noise under it and puts both in one room.
 */
#include "content/sounds/foley.h"
#include "content/sounds/registry.h"

using namespace sfx;

namespace {

/// What a family of creatures sounds like, whatever it is saying.
struct Voice {
    const char* name;
    float hz;
    float size;
    float rasp;
    float breath;
    float pace = 1;       ///< Multiplies every length.
    float flutter = 0;    ///< Hertz at which the voice chatters.
    float hollow = 0.1f;  ///< How much reverberation it carries.
    /// The sound of its body, heard with every cry.
    Sound (*body)(float seconds);
};

Sound mandibles(float seconds)
{
    return crunch(3400, seconds);
}

Sound embers(float seconds)
{
    return crunch(2600, seconds).add(whoosh({300, 900}, seconds), 0.8f);
}

Sound whisper(float seconds)
{
    return whoosh({4200, 1100}, seconds);
}

Sound bones(float seconds)
{
    // Normalised last, since drive has changed the level by then. perform takes 0.3 of it, so 2.5
    // comes out as 0.75 beside the cry, against 0.27 for clockwork's 0.9.
    return hiss({.hz = {1250, 950}, .q = 7, .seconds = seconds, .fall = 1.5f, .grains = 32})
        .drive(2)
        .normalise(2.5f);
}

Sound armour(float seconds)
{
    return scrape({2600, 1900}, 0.5f * seconds).add(clang(1150, 0.2f), 0.4f);
}

/// A clock's works: the escapement's ticks with a ring of brass.
Sound clockwork(float seconds)
{
    return hiss({.hz = 3100, .q = 5, .seconds = seconds, .fall = 1, .grains = 14})
        .add(clang(1480, 0.25f), 0.25f)
        .normalise(0.9f);
}

Sound rubble(float seconds)
{
    return crunch(520, seconds).add(thump(42, seconds));
}

// Fields left out take the defaults of Voice, so Iblis has pace 1 and no flutter. body has no
// default and perform calls it unchecked, so every entry must name one.
constexpr Voice voices[] = {
    {.name = "Orumcek",
     .hz = 720,
     .size = 0.5f,
     .rasp = 1,
     .breath = 0.55f,
     .pace = 0.7f,
     .flutter = 29,
     .body = mandibles},
    {.name = "IriOrumcek",
     .hz = 270,
     .size = 0.8f,
     .rasp = 1,
     .breath = 0.5f,
     .flutter = 19,
     .body = mandibles},
    {.name = "Kor",
     .hz = 165,
     .size = 1.05f,
     .rasp = 1,
     .breath = 0.4f,
     .pace = 0.85f,
     .body = embers},
    {.name = "Bosluk",
     .hz = 235,
     .size = 1,
     .rasp = 0.12f,
     .breath = 0.6f,
     .pace = 1.3f,
     .flutter = 6,
     .hollow = 0.7f,
     .body = whisper},
    {.name = "Zombi",
     .hz = 98,
     .size = 1.1f,
     .rasp = 0.7f,
     .breath = 0.25f,
     .pace = 1.2f,
     .body = splat},
    {.name = "Iskelet",
     .hz = 190,
     .size = 0.9f,
     .rasp = 0.8f,
     .breath = 0.85f,
     .pace = 0.85f,
     .flutter = 14,
     .body = bones},
    {.name = "Iblis",
     .hz = 76,
     .size = 1.4f,
     .rasp = 0.9f,
     .breath = 0.2f,
     .hollow = 0.25f,
     .body = embers},
    {.name = "Yagmaci",
     .hz = 140,
     .size = 1,
     .rasp = 0.3f,
     .breath = 0.2f,
     .pace = 0.75f,
     .body = armour},
    {.name = "Bekci",
     .hz = 150,
     .size = 1.05f,
     .rasp = 0.2f,
     .breath = 0.35f,
     .pace = 0.9f,
     .flutter = 11,
     .hollow = 0.55f,
     .body = clockwork},
    {.name = "BekciIri",
     .hz = 68,
     .size = 1.6f,
     .rasp = 0.35f,
     .breath = 0.2f,
     .pace = 1.25f,
     .flutter = 7,
     .hollow = 0.6f,
     .body = clockwork},
    {.name = "Dev",
     .hz = 47,
     .size = 2.1f,
     .rasp = 0.9f,
     .breath = 0.25f,
     .pace = 1.5f,
     .hollow = 0.35f,
     .body = rubble},
};

/// What is being said, whoever says it.
struct Call {
    const char* name;
    // At most 3, the length of takeStretch, which the take number indexes.
    int takes;
    float peak;
    Cry shape;  ///< Its `hz` is a multiple of the voice's.
};

// Size, rasp and breath are overwritten from the voice, so setting them here has no effect. peak
// and end pass through perform untouched.
constexpr Call calls[] = {
    {"fark",
     2,
     0.85f,
     {.hz = 1.1f,
      .peak = 1.55f,
      .end = 1.2f,
      .seconds = 0.7f,
      .attack = 0.07f,
      .from = vowel::u,
      .to = vowel::a}},
    {"bekleyis",
     3,
     0.5f,
     {.hz = 0.8f,
      .peak = 1.08f,
      .end = 0.85f,
      .seconds = 0.9f,
      .attack = 0.25f,
      .from = vowel::o,
      .to = vowel::u}},
    {"saldiri",
     2,
     0.6f,
     {.hz = 1.25f,
      .peak = 1.35f,
      .end = 0.8f,
      .seconds = 0.42f,
      .attack = 0.02f,
      .from = vowel::e,
      .to = vowel::a}},
    {"hasar",
     3,
     0.5f,
     {.hz = 1.6f,
      .peak = 1.1f,
      .end = 0.65f,
      .seconds = 0.24f,
      .attack = 0.008f,
      .from = vowel::a,
      .to = vowel::e}},
    {"olum",
     2,
     0.6f,
     {.hz = 1.45f,
      .peak = 1.15f,
      .end = 0.33f,
      .seconds = 1,
      .attack = 0.015f,
      .from = vowel::a,
      .to = vowel::u}},
};

/// No two takes have the same pitch or length.
constexpr float takeStretch[] = {1, 0.87f, 1.14f};

Sound perform(const Voice& voice, const Call& call, float stretch)
{
    Cry shape = call.shape;
    // Stretch works like a slowed tape: longer is also lower. Orumcek's fark has 1.1 * 720 = 792
    // Hz and lasts 0.7 * 0.7 = 0.49 s; a stretch of 0.87 makes that about 910 Hz and 0.43 s.
    shape.hz *= voice.hz / stretch;
    shape.seconds *= voice.pace * stretch;
    // The square root lets size change less than pitch does: a stretch of 1.14 gives about 1.07,
    // so the take still sounds like the same creature.
    shape.size = voice.size * std::sqrt(stretch);
    shape.rasp = voice.rasp;
    shape.breath = voice.breath;

    Sound sound = cry(shape);
    if (voice.flutter > 0)
        sound.tremolo(voice.flutter / stretch, 0.75f);
    return sound.add(voice.body(shape.seconds), 0.3f).room(0.3f + voice.hollow, voice.hollow);
}

}  // namespace

void sounds::registerVoices()
{
    // The calls have 2+3+2+3+2 takes, which makes 12 sounds a creature, numbered from 0 as in
    // "Ses/Yaratik/Kor/fark/0". The closures keep references to voice and call, which stay valid
    // because both tables have static storage; take is a loop variable and has to be copied.
    for (const Voice& voice : voices) {
        for (const Call& call : calls) {
            for (int take = 0; take < call.takes; ++take)
                add(
                    fmt::format("Ses/Yaratik/{}/{}/{}", voice.name, call.name, take),
                    [&voice, &call, take] { return perform(voice, call, takeStretch[take]); },
                    call.peak);
        }
    }
}
