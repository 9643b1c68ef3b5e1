/*
 * Builds each gun's shot and reload, along with the flame and weapon-handling sounds. Most shots
 * pass through one shared report and add layers of their own, while reloads place small mechanical
 * moves along a fixed length. A table then ties each gun's name to its two recipes and its peak,
 * and registration walks that table. Starts are in seconds, except in the lists given to `reload`,
 * where they are fractions of the whole.
 */
#include "content/sounds/foley.h"
#include "content/sounds/registry.h"

using namespace sfx;

namespace {

/// A firearm's report: a crack, a blast over a thump, and the walls answering.
struct Report {
    float brightness;  ///< Where the blast begins, in hertz.
    float weight;      ///< Where the thump ends, in hertz.
    // Length of both the blast and the thump; the crack keeps its own.
    float seconds;
    float drive = 3;
    float tail = 0.5f;
};

// The gun's own layers join before the drive and the room, so they are distorted and echoed with
// the blast. Their starts count from the shot, and may lie past `seconds`: the last latch of
// `graveBore` comes at 0.56, after a blast of 0.48.
Sound report(const Report& gun, std::initializer_list<Layer> character)
{
    return mix({{crack(), 0.7f},
                {blast(gun.brightness, gun.seconds)},
                {thump(gun.weight, gun.seconds), 0.55f}})
        .add(mix(character))
        .drive(gun.drive)
        .room(gun.tail, 0.2f);
}

Sound rustPistol()
{
    return report({.brightness = 7000, .weight = 85, .seconds = 0.22f},
                  {{latch(1500), 0.22f, 0.07f}, {clang(620, 0.16f), 0.15f}});
}

// The falling square tone lasts 0.13 seconds against the blast's 0.08, so the shot ends on the zap
// and not on the roar.
Sound coilSpitter()
{
    return report(
        {.brightness = 5000, .weight = 130, .seconds = 0.08f, .drive = 2, .tail = 0.22f},
        {{tone({.wave = Wave::Square, .hz = {2300, 280}, .seconds = 0.13f, .fall = 4}), 0.6f},
         {arc(170, 0.09f), 0.3f}});
}

Sound graveBore()
{
    return report({.brightness = 5200, .weight = 52, .seconds = 0.48f, .drive = 4.5f, .tail = 0.9f},
                  {{crunch(1500, 0.2f), 0.3f},
                   {scrape({900, 1500}, 0.08f), 0.08f, 0.36f},
                   {latch(700), 0.18f, 0.43f},
                   {latch(1000), 0.2f, 0.56f}});
}

Sound ashRepeater()
{
    return report(
        {.brightness = 9000, .weight = 105, .seconds = 0.13f, .drive = 3.5f, .tail = 0.28f},
        {{hiss({.hz = 1400, .q = 2, .seconds = 0.07f}), 0.7f}, {latch(2100), 0.2f, 0.04f}});
}

Sound riftCannon()
{
    return report({.brightness = 4000, .weight = 40, .seconds = 0.65f, .drive = 3.5f, .tail = 1.1f},
                  {{tone({.wave = Wave::Saw, .hz = {3400, 70, 0.3f}, .seconds = 0.6f}), 0.7f},
                   {arc({220, 55}, 0.5f), 0.35f},
                   {chime(1480, 0.9f).tremolo(23, 0.7f), 0.15f, 0.03f}});
}

Sound ironJudge()
{
    return report(
        {.brightness = 10000, .weight = 62, .seconds = 0.36f, .drive = 4.5f, .tail = 0.95f},
        {{clang(940, 0.5f), 0.22f}, {latch(1900), 0.1f, 0.3f}});
}

// A second crack and blast follow the first by 28 milliseconds, close enough to be one shot and
// far enough apart to be heard as two barrels. Both layers need the same delay.
Sound twinFang()
{
    return report({.brightness = 6000, .weight = 46, .seconds = 0.5f, .drive = 5.5f, .tail = 0.9f},
                  {{crack(1500), 0.9f, 0.028f}, {blast(4200, 0.5f), 0.9f, 0.028f}});
}

// The narrow noise has a gain of 1.2, above the blast's 1, so the hollow tube note leads the shot.
Sound zivoTube()
{
    return report({.brightness = 1500, .weight = 48, .seconds = 0.35f, .drive = 2.5f, .tail = 0.7f},
                  {{hiss({.hz = {210, 420}, .q = 14, .seconds = 0.26f}), 1.2f},
                   {whoosh({2600, 700}, 0.45f), 0.2f, 0.03f}});
}

Sound tostoparlak()
{
    return report({.brightness = 3000, .weight = 95, .seconds = 0.1f, .drive = 2, .tail = 0.4f},
                  {{arc({340, 90}, 0.3f)}, {tone({.hz = {500, 2600}, .seconds = 0.09f}), 0.4f}});
}

Sound nailDriver()
{
    return report({.brightness = 3200, .weight = 58, .seconds = 0.2f, .tail = 0.6f},
                  {{clang(410, 0.45f), 0.8f},
                   {hiss({.hz = {6000, 3500}, .seconds = 0.4f, .attack = 0.03f}), 0.25f, 0.06f},
                   {latch(800), 0.2f, 0.4f}});
}

/// Twelve of these a second lie under the flame loop, so it has no edge of its own.
Sound flamePuff()
{
    // At twelve a second a puff starts about every 0.083 seconds and lasts 0.18, so neighbours
    // overlap. The slow attack keeps each start soft.
    return mix(
        {{hiss(
             {.pass = Pass::Low, .hz = {1100, 350}, .seconds = 0.18f, .attack = 0.03f, .fall = 3})},
         {crunch(2600, 0.15f), 0.15f}});
}

Sound redTithe()
{
    return report({.brightness = 4200, .weight = 70, .seconds = 0.2f, .tail = 0.4f},
                  {{splat(0.16f), 0.4f}, {whoosh({350, 1900}, 0.2f), 0.25f, 0.07f}});
}

// Skips the shared report, and with it the crack and the open blast, so the shot stays small and
// dry.
Sound hush()
{
    return mix({{hiss({.hz = {5200, 1300}, .q = 1.5f, .seconds = 0.11f})},
                {thump(140, 0.08f), 0.55f},
                {chime(3140, 0.22f), 0.22f, 0.01f},
                {crunch(7000, 0.16f), 0.22f}})
        .drive(1.8f)
        .room(0.25f, 0.15f);
}

/// A reload is stretched to last its gun's reload time, so the moves are placed by fractions of it.
Sound reload(float seconds, std::initializer_list<Layer> moves)
{
    // Sized up front, so the result has its full length even if the last move ends early.
    Sound sound(seconds);
    // Starts are scaled but the moves are not: at 1.5 seconds a move at 0.78 begins at 1.17 and
    // keeps its own length.
    for (const Layer& move : moves)
        sound.add(move.sound, move.gain, move.at * seconds);
    // A move that runs past the end will have lengthened the sound, so it is cut back to the exact
    // sample count. The fade must come after the cut, or the cut edge would click.
    sound.samples.resize(Sound(seconds).samples.size());
    return sound.fade(0, 0.02f);
}

Sound pullOut(float hz)
{
    return latch(1.4f * hz).add(scrape({1.6f * hz, hz}, 0.16f), 0.45f, 0.03f);
}

// The latch and the thump land at 0.07, just as the 0.08 second scrape runs out, so the part
// slides and then seats.
Sound slamIn(float hz)
{
    return mix({{scrape({hz, 1.7f * hz}, 0.08f), 0.4f},
                {latch(0.8f * hz), 1, 0.07f},
                {thump(110, 0.09f), 0.5f, 0.07f}});
}

Sound rack(float hz)
{
    return mix(
        {{latch(1.2f * hz), 0.6f}, {scrape({2 * hz, 3 * hz}, 0.09f), 0.4f}, {latch(hz), 1, 0.11f}});
}

Sound pushShell(float hz)
{
    return hiss({.hz = {0.5f * hz, 0.8f * hz}, .q = 9, .seconds = 0.09f})
        .add(latch(hz), 0.7f, 0.04f);
}

Sound vent(float seconds)
{
    return hiss({.hz = {6500, 2800}, .seconds = seconds, .attack = 0.02f, .fall = 4});
}

// Climbs to five times `hz` and swells for 80% of its length, so it is loudest near the top.
Sound charge(float hz, float seconds)
{
    return tone({.wave = Wave::Triangle,
                 .hz = {hz, 5 * hz},
                 .seconds = seconds,
                 .attack = 0.8f * seconds,
                 .fall = 2})
        .tremolo(38, 0.5f);
}

Sound magazineReload(float seconds, float hz)
{
    return reload(seconds,
                  {{pullOut(hz), 0.7f, 0.1f}, {slamIn(hz), 1, 0.5f}, {rack(hz), 0.9f, 0.78f}});
}

// The charge starts at 0.58 and lasts 0.3 of the reload, so it ends at 0.88, where the arc fires.
// Change these three together. For 1.4 seconds that is 0.812 to 1.232, whatever `hz` is.
Sound cellReload(float seconds, float hz)
{
    return reload(seconds, {{pullOut(1100), 0.7f, 0.1f},
                            {vent(0.35f), 0.3f, 0.13f},
                            {slamIn(900), 1, 0.5f},
                            {charge(hz, 0.3f * seconds), 0.35f, 0.58f},
                            {arc(hz, 0.12f), 0.35f, 0.88f}});
}

// The three shells differ slightly in pitch, so they don't sound like one sample repeated.
Sound pumpReload()
{
    return reload(1.8f, {{pushShell(900), 0.7f, 0.18f},
                         {pushShell(960), 0.7f, 0.37f},
                         {pushShell(860), 0.7f, 0.56f},
                         {rack(650), 1, 0.8f}});
}

Sound revolverReload()
{
    Sound spin;
    // Seven clicks of a cylinder slowing down. The squared term widens the gaps: clicks fall at 0,
    // 0.022, 0.048 and so on to 0.192 seconds, while the gain sinks from 1 to 0.52.
    for (float notch = 0; notch < 7; ++notch)
        spin.add(latch(2400), 1 - 0.08f * notch, 0.02f * notch + 0.002f * notch * notch);
    return reload(1.8f, {{latch(1300), 0.8f, 0.08f},
                         {clang(3300, 0.2f), 0.25f, 0.22f},
                         {clang(3700, 0.2f), 0.2f, 0.26f},
                         {pushShell(1500), 0.7f, 0.5f},
                         {spin, 0.45f, 0.66f},
                         {latch(950), 1, 0.86f}});
}

Sound breakActionReload()
{
    return reload(1.5f, {{pullOut(620), 0.9f, 0.08f},
                         {pushShell(800), 0.7f, 0.42f},
                         {pushShell(870), 0.7f, 0.56f},
                         {slamIn(700), 1, 0.8f}});
}

Sound launcherReload()
{
    return reload(1.8f, {{latch(560), 0.8f, 0.1f},
                         {scrape({420, 760}, 0.35f), 0.5f, 0.36f},
                         {hiss({.hz = 260, .q = 14, .seconds = 0.22f}), 0.9f, 0.55f},
                         {slamIn(600), 1, 0.8f}});
}

// The clang at 0.52 falls between the start of `slamIn` at 0.5 and its latch, so the tank booms as
// it seats. The closing puff follows the last latch, like a pilot flame catching.
Sound tankReload()
{
    return reload(2.4f, {{scrape({1900, 1300}, 0.25f), 0.4f, 0.05f},
                         {vent(0.6f), 0.45f, 0.14f},
                         {clang(330, 0.4f), 0.6f, 0.52f},
                         {slamIn(650), 1, 0.5f},
                         {scrape({1300, 2000}, 0.25f), 0.4f, 0.68f},
                         {latch(2200), 0.6f, 0.86f},
                         {flamePuff(), 0.6f, 0.88f}});
}

struct Gun {
    const char* name;
    // Plain function pointers, so a lambda in the table can't capture; its length and pitch are
    // written in its body.
    Sound (*shot)();
    Sound (*reload)();
    float peak = sounds::usualPeak;
    const char* managerClip = nullptr;  ///< The `AudioManager` field that has the same shot.
};

// Layers added after `magazineReload` returns are placed in seconds, not fractions, and are not
// trimmed, so they must end within the reload. They are timed to its latches: in Red Tithe
// `slamIn` starts at 0.5 of 1.6 seconds and latches 0.07 later, at 0.87, where the splat goes.
// Hush does the same at 0.82, and Nail Driver vents at 1.75 as the rack closes. A new length means
// working these out again.
constexpr Gun guns[] = {
    {.name = "Rust Pistol",
     .shot = rustPistol,
     .reload = [] { return magazineReload(1.5f, 1250); },
     .managerClip = "rustPistol"},
    {.name = "Coil Spitter",
     .shot = coilSpitter,
     .reload = [] { return cellReload(1.4f, 420); },
     .peak = 0.7f,
     .managerClip = "coilSpitter"},
    {.name = "Grave Bore", .shot = graveBore, .reload = pumpReload, .managerClip = "graveBore"},
    {.name = "Ash Repeater",
     .shot = ashRepeater,
     .reload = [] { return magazineReload(1.7f, 900); },
     .peak = 0.8f,
     .managerClip = "ashRepeater"},
    {.name = "Rift Cannon",
     .shot = riftCannon,
     .reload = [] { return cellReload(2.0f, 130); },
     .managerClip = "riftCannon"},
    {.name = "Iron Judge", .shot = ironJudge, .reload = revolverReload},
    {.name = "Twin Fang", .shot = twinFang, .reload = breakActionReload},
    {.name = "Zivo Tube", .shot = zivoTube, .reload = launcherReload},
    {.name = "Tostoparlak",
     .shot = tostoparlak,
     .reload = [] { return cellReload(1.4f, 240); },
     .peak = 0.75f},
    {.name = "Nail Driver",
     .shot = nailDriver,
     .reload = [] { return magazineReload(2.1f, 620).add(vent(0.3f), 0.3f, 1.75f); }},
    {.name = "Flamethrower", .shot = flamePuff, .reload = tankReload, .peak = 0.35f},
    {.name = "Red Tithe",
     .shot = redTithe,
     .reload = [] { return magazineReload(1.6f, 1050).add(splat(0.2f), 0.4f, 0.87f); }},
    {.name = "Hush",
     .shot = hush,
     .reload = [] { return magazineReload(1.5f, 1600).add(crunch(7000, 0.3f), 0.25f, 0.82f); },
     .peak = 0.65f},
};

// Noise has no pitch to bring back into phase, so this length need not suit any frequency. The
// layers are held, not dying away, so that the end is as loud as the start it joins.
Sound flameLoop()
{
    constexpr float seconds = 1.9f;
    return mix({{hiss({.pass = Pass::Low, .hz = 330, .q = 1.2f, .seconds = seconds, .fall = held})
                     .tremolo(11, 0.35f)},
                {hiss({.hz = 1100, .q = 0.6f, .seconds = seconds, .fall = held})
                     .tremolo(7.3f, 0.4f),
                 0.5f},
                {hiss({.hz = 3400, .seconds = seconds, .fall = held, .grains = 45}), 0.4f}})
        .drive(2)
        .loop(0.3f);
}

Sound ignition()
{
    return mix({{latch(2200), 0.4f},
                {whoosh({250, 1500}, 0.3f), 1, 0.01f},
                {thump(60, 0.3f), 0.6f, 0.07f}})
        .drive(2);
}

Sound flameOut()
{
    return mix({{blast(1500, 0.35f)}, {vent(0.3f), 0.25f}, {crunch(3000, 0.4f), 0.2f}});
}

Sound dryFire()
{
    return latch(1900).add(latch(1250), 0.6f, 0.045f);
}

Sound drawWeapon()
{
    return mix({{whoosh({600, 1800}, 0.2f), 0.4f}, {rack(1000), 1, 0.1f}});
}

}  // namespace

void sounds::registerGuns()
{
    constexpr float handlingPeak = 0.6f;
    // Rust Pistol gives "Ses/Silah/Rust Pistol/ates" and "Ses/Silah/Rust Pistol/reload", so the
    // table's name goes into the key with its spaces and capitals.
    for (const Gun& gun : guns) {
        add(fmt::format("Ses/Silah/{}/ates", gun.name), gun.shot, gun.peak);
        add(fmt::format("Ses/Silah/{}/reload", gun.name), gun.reload, handlingPeak);
        // Guns with a manager clip register the shot again under that name, here "Ses/rustPistol",
        // with the same peak so that both are equally loud.
        if (gun.managerClip)
            add(fmt::format("Ses/{}", gun.managerClip), gun.shot, gun.peak);
    }
    add("Ses/thrusterFire_000", flameLoop);
    add("Ses/alevBaslangic", ignition);
    add("Ses/alevBitis", flameOut, handlingPeak);
    add("Ses/bosSarjor", dryFire, handlingPeak);
    add("Ses/silahDegistir", drawWeapon, handlingPeak);
}
