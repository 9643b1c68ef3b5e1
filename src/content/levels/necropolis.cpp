/*
 * Furnishes a graveyard with stone, iron and dead wood, lit by green fire. For each piece,
 * kit.furnish() gets a name, a builder for the model and a pose, and solidPart() adds plain box
 * colliders beside it. The builders return parts split by surface, in a space where the piece
 * stands on y = 0; fronts face +z, and fences and gate leaves run along +z from their origin.
 * Names carry the values that shape a model, to tell one from another. Many sizes appear both in a
 * builder and in its colliders and must be changed together.
 */
#include "content/levels/necropolis.h"

#include "content/kit/shapes.h"
#include "content/levels/level_props.h"
#include "feedback/lights/isik_titreme.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"

#include <algorithm>

using namespace kit;

namespace level {

namespace {

using props::PropPart;

// Parts take their colour from their surface's picture; the paint only deepens or tints it.
const Color pale = Color::hex(0xe8ece4);
const Color wroughtIron = Color::hex(0x4a4e52);
const Color deadBark = Color::hex(0x6a625a);
const Color bronze = Color::hex(0x6f8a70);
const Paint curseFire{{0.45f, 1, 0.55f}, 2.6f};
const Paint curseEmbers{{0.3f, 0.9f, 0.4f}, 1.6f};
constexpr Color curseLight{0.4f, 1, 0.5f};

/// A box collider round a part of a piece, on a static object of its own under the level.
void solidPart(LevelKit& kit, std::string_view name, Vec3 base, float yaw, Vec3 centre, Vec3 size)
{
    const Ref<Object> part = Object::create(std::string(name), kit.root());
    // The centre is given in the piece's space, so it is turned by the yaw before the base is
    // added. At yaw 90 a centre of (0, 0.5, −1.1) lies 1.1 towards −x from the base.
    part->setPose(base + euler(0, yaw, 0) * centre, euler(0, yaw, 0));
    part->isStatic = true;
    part->add<BoxCollider>()->setSize(size);
}

/// The shape of a headstone about its foot, its face to +z.
Solid headstoneShape(Headstone shape)
{
    switch (shape) {
    case Headstone::Rounded: {
        std::vector<Vec2> outline{{-0.36f, 0}, {0.36f, 0}, {0.36f, 0.78f}};
        // The shoulders at 0 and 180 degrees are listed by hand, so the loop adds only the five
        // points between them, 30 degrees apart. The third is the top, at 0.78 + 0.3 = 1.08. Going
        // from 0 to 6 would repeat the shoulders and make edges of no length.
        for (int i = 1; i < 6; ++i) {
            const float a = 3.14159f * float(i) / 6;
            outline.push_back({0.36f * std::cos(a), 0.78f + 0.3f * std::sin(a)});
        }
        outline.push_back({-0.36f, 0.78f});
        return extrude(outline, 0.09f, 0.02f);
    }
    case Headstone::Cross: {
        Solid cross = box({0.6f, 0.16f, 0.4f}, 0.02f).at(0, 0.08f, 0);
        cross += box({0.4f, 0.14f, 0.3f}, 0.02f).at(0, 0.23f, 0);
        cross += box({0.16f, 1.05f, 0.14f}, 0.02f).at(0, 0.8f, 0);
        cross += box({0.62f, 0.15f, 0.14f}, 0.02f).at(0, 1.02f, 0);
        return cross;
    }
    case Headstone::Pointed:
        return extrude({{-0.32f, 0}, {0.32f, 0}, {0.32f, 0.9f}, {0, 1.2f}, {-0.32f, 0.9f}}, 0.1f,
                       0.02f);
    case Headstone::Slab:
        return extrude({{-0.4f, 0},
                        {0.4f, 0},
                        {0.4f, 0.55f},
                        {0.12f, 0.72f},
                        {-0.1f, 0.62f},
                        {-0.4f, 0.7f}},
                       0.11f, 0.02f)
            .turned(-12, 0, 0);
    }
    return box({0.6f, 1, 0.2f});
}

std::vector<PropPart> headstoneParts(Headstone shape)
{
    return {{Surface::Headstone, headstoneShape(shape).painted(pale)}};
}

std::vector<PropPart> graveParts(Headstone shape, bool sunk)
{
    constexpr float length = 2.1f;
    constexpr float width = 1.0f;
    Solid kerb;
    // The kerb has two long sides and a foot end at +z. The head end stays open, since the stone
    // stands there at z −1.1.
    for (const float x : {-width / 2, width / 2})
        kerb += box({0.12f, 0.16f, length}, 0.02f).at(x, 0.08f, 0);
    kerb += box({width + 0.12f, 0.16f, 0.12f}, 0.02f).at(0, 0.08f, length / 2);
    // The mound is centred 2 cm above the ground, so a sunk one tops out at 0.08, below the 0.16
    // kerb, and a full one at 0.24, above it.
    const float rise = sunk ? 0.06f : 0.22f;
    const Solid mound = ball({width / 2 - 0.06f, rise, length / 2 - 0.1f}, 6).at(0, 0.02f, 0);
    Solid stone = headstoneShape(shape).at(0, 0, -length / 2 - 0.05f);
    return {{Surface::Headstone, (kerb + stone).painted(pale)},
            {Surface::GraveSoil, mound.painted(pale)}};
}

std::vector<PropPart> cryptParts(float width, float depth)
{
    constexpr float plinth = 0.3f;
    constexpr float wall = 2.6f;
    const float top = plinth + wall;
    Solid stone = box({width + 0.5f, plinth, depth + 0.5f}, 0.04f).at(0, plinth / 2, 0);
    stone += box({width, wall, depth}, 0.04f).at(0, plinth + wall / 2, 0);
    // Pilasters at the front's corners, and a cornice round the top.
    for (const float x : {-width / 2, width / 2})
        stone += box({0.4f, wall, 0.4f}, 0.03f).at(x, plinth + wall / 2, depth / 2);
    stone += box({width + 0.4f, 0.25f, depth + 0.4f}, 0.04f).at(0, top + 0.12f, 0);
    // The pitched stone roof, its gable over the door as a pediment.
    const float rise = 0.3f * width;
    // The triangle lies across the front and is drawn out along the depth, so the gables face
    // front and back. Its rise follows the width: a crypt 4 wide gets a roof 1.2 high.
    Solid roof =
        extrude({{-width / 2 - 0.3f, 0}, {width / 2 + 0.3f, 0}, {0, rise}}, depth / 2 + 0.2f, 0.03f)
            .at(0, top + 0.24f, 0);
    Solid iron = box({1.3f, 2.0f, 0.1f}, 0.02f).at(0, plinth + 1.0f, depth / 2 + 0.04f);
    for (const float x : {-0.35f, 0.0f, 0.35f})
        iron += box({0.06f, 1.9f, 0.06f}, 0).at(x, plinth + 1.0f, depth / 2 + 0.11f);
    iron += box({1.2f, 0.06f, 0.06f}, 0).at(0, plinth + 1.3f, depth / 2 + 0.11f);
    return {{Surface::CryptStone, (stone + roof).painted(pale)},
            {Surface::IronPlate, iron.painted(wroughtIron)}};
}

std::vector<PropPart> mausoleumParts(float size)
{
    constexpr float wall = 3.6f;
    const float half = size / 2;
    Solid stone;
    // Three steps round the plinth.
    for (int i = 0; i < 3; ++i) {
        // Each step is 0.8 narrower than the one below: for a size of 6 they are 8.4, 7.6 and 6.8
        // wide. Their tops at 0.3, 0.6 and 0.9 lead up to floorY. mausoleum() repeats this formula
        // for the colliders.
        const float s = size + 2.4f - 0.8f * float(i);
        stone += box({s, 0.3f, s}, 0.03f).at(0, 0.15f + 0.3f * float(i), 0);
    }
    const float floorY = 0.9f;
    stone += box({size - 1.2f, wall, size - 1.2f}, 0.04f).at(0, floorY + wall / 2, 0);
    // Fluted columns at the corners, each on a base and under a capital.
    Solid columns;
    for (const float x : {-half + 0.45f, half - 0.45f}) {
        for (const float z : {-half + 0.45f, half - 0.45f}) {
            columns += lathe({{0.34f, 0},
                              {0.34f, 0.25f},
                              {0.24f, 0.3f},
                              {0.22f, wall - 0.3f},
                              {0.34f, wall - 0.2f},
                              {0.34f, wall},
                              {0, wall}},
                             8)
                           .at(x, floorY, z);
        }
    }
    const float top = floorY + wall;
    stone += box({size + 0.3f, 0.35f, size + 0.3f}, 0.04f).at(0, top + 0.17f, 0);
    stone += box({size - 1, 0.45f, size - 1}, 0.04f).at(0, top + 0.57f, 0);
    stone += lathe({{size * 0.3f, 0},
                    {size * 0.28f, 0.5f},
                    {size * 0.2f, 1.2f},
                    {size * 0.08f, 1.6f},
                    {0, 1.7f}},
                   10)
                 .at(0, top + 0.8f, 0);
    // The bowl of green fire on the dome.
    stone += lathe({{0.12f, 0}, {0.14f, 0.5f}, {0.45f, 0.7f}, {0.4f, 0.85f}, {0, 0.85f}}, 8)
                 .at(0, top + 2.4f, 0);
    // Kept apart from the stone so that the pale paint does not cover it. It burns from 7.7 to
    // 8.7, and mausoleum() hangs its light at 8.2, in the middle.
    const Solid fire = lathe({{0.36f, 0}, {0.28f, 0.35f}, {0.1f, 0.8f}, {0, 1}}, 6)
                           .at(0, top + 3.2f, 0)
                           .painted(curseFire);
    // The bronze door in the front wall, under a lintel.
    const float front = half - 0.6f + 0.05f;
    // The wall's face is at half − 0.6 and the door, 0.12 thick, is centred 5 cm before it. Its
    // back therefore sinks 1 cm into the wall and leaves no gap.
    Solid door = box({1.6f, 2.5f, 0.12f}, 0.02f).at(0, floorY + 1.25f, front);
    for (const float y : {0.6f, 1.3f, 2.0f})
        door += box({1.4f, 0.08f, 0.08f}, 0).at(0, floorY + y, front + 0.07f);
    stone += box({2.2f, 0.3f, 0.3f}, 0.03f).at(0, floorY + 2.65f, front + 0.05f);
    return {{Surface::CryptStone, stone.painted(pale)},
            {Surface::Headstone, columns.painted(pale)},
            {Surface::IronPlate, door.painted(bronze)},
            {Surface::Headstone, fire}};
}

/// A stretch of fence `length` long along +z from the origin, between a post at each end.
std::vector<PropPart> fenceParts(float length, float height)
{
    Solid iron;
    // At least two divisions, so that even a very short stretch has a bar between its posts and
    // nothing is divided by zero. A length of 3 gives 12, which sets the bars 0.25 apart.
    const int bars = std::max(2, int(length / 0.24f));
    for (int i = 1; i < bars; ++i) {
        const float z = length * float(i) / bars;
        iron += box({0.035f, height - 0.2f, 0.035f}, 0).at(0, 0.1f + (height - 0.2f) / 2, z);
        iron += spike({0, height - 0.1f, z}, {0, height + 0.08f, z}, 0.05f, 4);
    }
    for (const float y : {0.35f, height - 0.3f})
        iron += box({0.05f, 0.06f, length}, 0).at(0, y, length / 2);
    for (const float z : {0.0f, length}) {
        iron += box({0.12f, height + 0.1f, 0.12f}, 0.01f).at(0, (height + 0.1f) / 2, z);
        iron += ball(0.1f, 6).at(0, height + 0.2f, z);
    }
    const Solid footing = box({0.3f, 0.2f, length + 0.2f}, 0.03f).at(0, 0.1f, length / 2);
    return {{Surface::IronPlate, iron.painted(wroughtIron)},
            {Surface::Headstone, footing.painted(pale)}};
}

/// A gate's leaf, `width` wide along +z from its hinge.
std::vector<PropPart> gateLeafParts(float width, float height)
{
    Solid iron;
    const int bars = std::max(2, int(width / 0.2f));
    for (int i = 0; i <= bars; ++i) {
        const float z = width * float(i) / bars;
        // A sine arch lifts the middle of the leaf: at height 2 the outer bars are 2.15 tall and
        // those in the middle rise towards 2.4.
        const float h = height + 0.15f + 0.25f * std::sin(3.14159f * float(i) / bars);
        iron += box({0.04f, h - 0.1f, 0.04f}, 0).at(0, 0.05f + (h - 0.1f) / 2, z);
        iron += spike({0, h - 0.05f, z}, {0, h + 0.12f, z}, 0.05f, 4);
    }
    for (const float y : {0.2f, height * 0.5f, height - 0.1f})
        iron += box({0.06f, 0.07f, width}, 0).at(0, y, width / 2);
    // A scroll in the middle of each leaf.
    iron += ring(0.22f, 0.04f, 8).turned(0, 0, 90).at(0, height * 0.75f, width / 2);
    return {{Surface::IronPlate, iron.painted(wroughtIron)}};
}

std::vector<PropPart> deadTreeParts(int seed, float height)
{
    // The seed fixes the whole tree, because each range() call takes the next number in turn.
    // Adding, dropping or moving a call changes everything drawn after it, for every seed.
    Random random(seed * 4973 + 7);
    Solid wood;
    const float lean = random.range(-0.4f, 0.4f);
    // Braces make these two draws run from left to right. As arguments in parentheses their order
    // would be left to the compiler, and one seed could give different trees.
    const Vec3 fork{lean, height * random.range(0.4f, 0.55f), random.range(-0.3f, 0.3f)};
    wood += loft(
        {{{0, -0.1f, 0}, 0.42f}, {{0, 0.4f, 0}, 0.3f}, {fork * 0.5f, 0.24f}, {fork, 0.18f}}, 6);
    // Three to five limbs from the fork, each crooked once and splitting into twigs.
    const int limbs = 3 + int(random.range(0, 2.99f));
    for (int i = 0; i < limbs; ++i) {
        // Each limb owns an equal share of the circle and strays by at most 0.6 of it, so
        // neighbours stay at least 0.4 of a share apart.
        const float turn = 6.2832f * (float(i) + random.range(0, 0.6f)) / float(limbs);
        const Vec3 out{std::cos(turn), 0, std::sin(turn)};
        const float reach = random.range(1.4f, 2.6f);
        const Vec3 bend = fork + out * (reach * 0.5f) + axis::up * (height * 0.2f);
        const Vec3 tip = fork + out * reach + axis::up * (height * random.range(0.3f, 0.5f));
        wood += horn(fork, bend, tip, 0.13f, 3, 5);
        for (int j = 0; j < 2; ++j) {
            const Vec3 from = lerp(bend, tip, 0.4f + 0.3f * float(j));
            const float side = j == 0 ? 1.0f : -1.0f;
            // A quarter turn of `out` gives the sideways direction. The sign sends the first twig
            // to one side and the second to the other.
            const Vec3 across{-out.z * side, 0, out.x * side};
            wood += horn(from, from + across * 0.4f + axis::up * 0.3f,
                         from + across * 0.8f + out * 0.3f + axis::up * 0.7f, 0.05f, 2, 4);
        }
    }
    // The roots that grip the soil.
    for (int i = 0; i < 4; ++i) {
        const float turn = 1.5708f * float(i) + random.range(0, 0.8f);
        const Vec3 out{std::cos(turn), 0, std::sin(turn)};
        wood += horn({0, 0.35f, 0}, out * 0.5f + axis::up * 0.1f, out * 1.0f + axis::down * 0.1f,
                     0.14f, 2, 4);
    }
    return {{Surface::Wood, wood.painted(deadBark)}};
}

std::vector<PropPart> lanternParts()
{
    Solid stone = box({0.5f, 0.2f, 0.5f}, 0.03f).at(0, 0.1f, 0);
    stone += box({0.3f, 1.5f, 0.3f}, 0.03f).at(0, 0.95f, 0);
    stone += box({0.46f, 0.12f, 0.46f}, 0.02f).at(0, 1.76f, 0);
    Solid iron;
    for (int i = 0; i < 4; ++i) {
        // Starting at 45 degrees puts the bars on the corners of a square, about 0.12 from the
        // middle each way, round the flame.
        const float a = 1.5708f * float(i) + 0.785f;
        iron += box({0.05f, 0.42f, 0.05f}, 0).at(0.17f * std::cos(a), 2.03f, 0.17f * std::sin(a));
    }
    iron += lathe({{0.3f, 0}, {0.05f, 0.22f}, {0, 0.24f}}, 4).turned(0, 45, 0).at(0, 2.24f, 0);
    iron += ball(0.05f, 4).at(0, 2.5f, 0);
    const Solid fire = box({0.22f, 0.3f, 0.22f}, 0).at(0, 2.02f, 0).painted(curseFire);
    return {{Surface::Headstone, stone.painted(pale)},
            {Surface::IronPlate, iron.painted(wroughtIron)},
            {Surface::Headstone, fire}};
}

std::vector<PropPart> obeliskParts(float height)
{
    Solid stone;
    for (int i = 0; i < 3; ++i) {
        const float s = 2.6f - 0.6f * float(i);
        stone += box({s, 0.35f, s}, 0.03f).at(0, 0.17f + 0.35f * float(i), 0);
    }
    // The steps end at about 1.05 and `height` counts from there: a shaft of height − 0.6 and a
    // cap of 0.6 put the apex at height + 1.05.
    const float foot = 1.05f;
    stone += box({1.0f, height - 0.6f, 1.0f}, 0.03f)
                 .tapered(axis::up, {0.55f, 1, 0.55f})
                 .at(0, foot + (height - 0.6f) / 2, 0);
    stone += lathe({{0.4f, 0}, {0, 0.6f}}, 4).turned(0, 45, 0).at(0, foot + height - 0.6f, 0);
    const Solid embers =
        lathe({{0.3f, 0}, {0.22f, 0.3f}, {0.06f, 0.8f}, {0, 0.9f}}, 6).at(0, foot + height, 0);
    return {{Surface::CryptStone, stone.painted(pale)},
            {Surface::Headstone, embers.painted(curseEmbers)}};
}

// grave() indexes this with its seed modulo 4. Reordering it changes the stones of graves already
// placed, and a fifth entry would be picked only once that 4 is changed too.
constexpr Headstone shapes[] = {Headstone::Rounded, Headstone::Cross, Headstone::Pointed,
                                Headstone::Slab};

const char* shapeName(Headstone shape)
{
    switch (shape) {
    case Headstone::Rounded: return "Yuvarlak";
    case Headstone::Cross: return "Hac";
    case Headstone::Pointed: return "Sivri";
    case Headstone::Slab: return "Kirik";
    }
    return "";
}

}  // namespace

void curseGlow(LevelKit& kit, Vec3 at, float intensity, float range)
{
    // Counts through the whole process and not per level, so that each light gets a name of its
    // own.
    static int count = 0;
    const Ref<Object> glow = Object::create(fmt::format("LanetIsik{}", ++count), kit.root());
    glow->setPosition(at);
    addPointLight(glow, curseLight, intensity, range);
    glow->add<IsikTitreme>([](IsikTitreme& it) {
        it.minCarpan = 0.75f;
        it.hiz = 3;
        it.sonmeSansi = 0;
    });
}

void headstone(LevelKit& kit, Vec3 base, float yaw, Headstone shape)
{
    kit.furnish(
        fmt::format("MezarTasi {}", shapeName(shape)), [=] { return headstoneParts(shape); }, base,
        yaw, false);
    solidPart(kit, "MezarTasi", base, yaw, {0, 0.5f, 0}, {0.7f, 1, 0.3f});
}

void grave(LevelKit& kit, Vec3 base, float yaw, int seed)
{
    // Shape and state come from different parts of the seed: 5 gives 5 % 4 = 1, a cross, and 5 / 4
    // = 1, sunk. Seeds 0 to 3 are full, 4 to 7 sunk, 8 to 11 full again, and so on in twelves. The
    // sign of the seed makes no difference.
    const Headstone shape = shapes[std::abs(seed) % 4];
    const bool sunk = (std::abs(seed) / 4) % 3 == 1;
    kit.furnish(
        fmt::format("Mezar {} {}", shapeName(shape), sunk), [=] { return graveParts(shape, sunk); },
        base, yaw, false);
    // Only the stone is solid, at z −1.1 where graveParts() stands it. The kerb and the mound get
    // no collider.
    solidPart(kit, "MezarTasi", base, yaw, {0, 0.5f, -1.1f}, {0.7f, 1, 0.3f});
}

void graveRow(LevelKit& kit, Vec3 first, float yaw, int count, float spacing, int seed)
{
    const Vec3 right = euler(0, yaw, 0) * axis::right;
    // Steps of 5 move the shape on by one each time, so neighbours differ: seed 1 gives 7, 12 and
    // 17, which are a sunk slab, a full grave with a rounded stone and a sunk cross. A count of 0
    // places nothing.
    for (int i = 0; i < count; ++i)
        grave(kit, first + right * (spacing * float(i)), yaw, seed * 7 + i * 5);
}

void crypt(LevelKit& kit, Vec3 base, float yaw, float width, float depth)
{
    kit.furnish(
        fmt::format("Kript {}x{}", width, depth), [=] { return cryptParts(width, depth); }, base,
        yaw, false);
    // One box as wide as the plinth, from the ground to 3.2, just over the cornice. The roof above
    // it gets no collider.
    solidPart(kit, "Kript", base, yaw, {0, 1.6f, 0}, {width + 0.5f, 3.2f, depth + 0.5f});
    // Beside the front corner on the crypt's +x side. The plinth reaches 0.25 past the wall and
    // the lantern's foot is 0.25 from its middle, so 0.6 leaves a gap of 0.1.
    const Vec3 side = euler(0, yaw, 0) * Vec3{width / 2 + 0.6f, 0, depth / 2 + 0.5f};
    curseLantern(kit, base + side);
}

void mausoleum(LevelKit& kit, Vec3 base, float yaw, float size)
{
    kit.furnish(
        fmt::format("Anitmezar {}", size), [=] { return mausoleumParts(size); }, base, yaw, false);
    // The steps are solid one by one, so that they are climbed.
    for (int i = 0; i < 3; ++i) {
        const float s = size + 2.4f - 0.8f * float(i);
        solidPart(kit, "AnitmezarBasamak", base, yaw, {0, 0.15f + 0.3f * float(i), 0},
                  {s, 0.3f, s});
    }
    solidPart(kit, "Anitmezar", base, yaw, {0, 3, 0}, {size - 1, 4.2f, size - 1});
    curseGlow(kit, base + axis::up * 8.2f, 2.4f, 16);
    // Its lanterns stand before the steps' corners and light its door.
    const float out = size / 2 + 2;
    // The lowest step reaches size / 2 + 1.2 from the middle, so the lanterns at size / 2 + 2
    // stand clear of it.
    for (const float side : {-1.0f, 1.0f})
        curseLantern(kit, base + euler(0, yaw, 0) * Vec3{side * out, 0, out});
}

void ironFence(LevelKit& kit, Vec3 from, Vec3 to, float height, std::vector<Opening> gates)
{
    const Vec3 run = flat(to - from);
    const float length = glm::length(run);
    // Points this close give no usable direction, and the division below needs a length above
    // zero.
    if (length < 0.1f)
        return;
    const Vec3 along = run / length;
    const float yaw = toEuler(lookRotation(along)).y;
    constexpr float panel = 3;
    // One cursor walks along the fence below, so the gates must come in order. The list was taken
    // by value, and sorting it leaves the caller's own untouched.
    std::ranges::sort(gates, {}, &Opening::at);
    const auto stretch = [&](float start, float end) {
        if (end - start < 0.3f)
            return;
        // Panels are stretched or squeezed to fill the run exactly: 7 long gives round(2.33) = 2
        // panels of 3.5. A run of 1 rounds to 0, hence the minimum of one.
        const int panels = std::max(1, int(std::round((end - start) / panel)));
        const float each = (end - start) / float(panels);
        for (int i = 0; i < panels; ++i) {
            kit.furnish(
                fmt::format("Cit {:.2f}x{:.1f}", each, height),
                [=] { return fenceParts(each, height); }, from + along * (start + each * float(i)),
                yaw, false);
        }
        // A single collider covers the whole stretch, however many panels it is drawn with.
        solidPart(kit, "Cit", from + along * start, yaw, {0, height / 2, (end - start) / 2},
                  {0.2f, height, end - start});
    };
    float cursor = 0;
    for (const Opening& gate : gates) {
        // The opening is kept inside the fence and past the previous gate. On a fence 12 long, a
        // gate 2 wide at 5 opens from 4 to 6 and leaves stretches from 0 to 4 and from 6 to 12.
        const float start = std::max(cursor, gate.at - gate.width / 2);
        const float end = std::min(length, gate.at + gate.width / 2);
        stretch(cursor, start);
        // Each leaf swung open, flat against the fence on its own side.
        const float leaf = (end - start) / 2;
        for (const float side : {-1.0f, 1.0f}) {
            // The leaf hinged at the start is turned by 180 degrees and runs back along the fence;
            // the one at the end runs onwards. Both are set 0.25 off the fence's line on the same
            // side, and neither gets a collider, so the opening stays free.
            const float hinge = side < 0 ? start : end;
            const Vec3 at = from + along * hinge + euler(0, yaw, 0) * Vec3{-0.25f, 0, 0};
            kit.furnish(
                fmt::format("CitKapi {:.2f}x{:.1f}", leaf, height),
                [=] { return gateLeafParts(leaf, height); }, at, side < 0 ? yaw + 180 : yaw, false);
        }
        cursor = end;
    }
    stretch(cursor, length);
}

void deadTree(LevelKit& kit, Vec3 base, int seed, float height)
{
    kit.furnish(
        fmt::format("KuruAgac {} {}", seed, height), [=] { return deadTreeParts(seed, height); },
        base, 0, false);
    // Only the trunk is solid, up to a height of 3; limbs and roots get no collider.
    solidPart(kit, "KuruAgac", base, 0, {0, 1.5f, 0}, {0.7f, 3, 0.7f});
}

void curseLantern(LevelKit& kit, Vec3 base)
{
    kit.furnish("LanetFeneri", lanternParts, base, 0, false);
    solidPart(kit, "LanetFeneri", base, 0, {0, 1.1f, 0}, {0.5f, 2.2f, 0.5f});
    curseGlow(kit, base + axis::up * 2.05f, 1.8f, 9);
}

void obelisk(LevelKit& kit, Vec3 base, float height)
{
    kit.furnish(
        fmt::format("Dikilitas {}", height), [=] { return obeliskParts(height); }, base, 0, false);
    solidPart(kit, "Dikilitas", base, 0, {0, height / 2, 0}, {1.6f, height, 1.6f});
    // The apex is at height + 1.05, so the light sits 0.55 above it, within the embers.
    curseGlow(kit, base + axis::up * (height + 1.6f), 3, 22);
}

}  // namespace level
