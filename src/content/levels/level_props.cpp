/*
 * Builds the kit's props, braziers and beacon rings as solids from simple shapes, with y = 0 as
 * the floor they stand on. prop() picks a builder, which returns its model split by surface so
 * that each part can be drawn with its own material. brazier() and beaconRing() give a single
 * solid in their own paints. weatheredOnce() runs a builder when its key is new and keeps the
 * result in a map for later calls.
 */
#include "content/levels/level_props.h"

#include "content/kit/shapes.h"

#include <map>

using namespace kit;

namespace level::props {
namespace {

// The parts of a prop are painted pale and take their colour from their surface's picture. Their
// tints only warm or cool it a little, so that what they are made of shows in a dim room.
const Color paleWood = Color::hex(0xf2e2cc);
const Color darkWood = Color::hex(0xc8ae94);
const Color paleIron = Color::hex(0xd8d2d4);
const Color paleBone = Color::hex(0xf4eedc);
const Color packedBone = Color::hex(0xcfc2aa);

// Each band stands 3 cm proud of the box on all four sides, so it shares no side face with the
// boards. At a size of 1.2 the bands sit at heights 0.36 and 0.9.
Solid ironBands(Vec3 size)
{
    Solid bands = box({size.x + 0.06f, 0.12f, size.z + 0.06f}, 0).at(0, size.y * 0.3f, 0);
    bands += box({size.x + 0.06f, 0.12f, size.z + 0.06f}, 0).at(0, size.y * 0.75f, 0);
    return bands.painted(paleIron);
}

/// Boards nailed round a frame of darker posts, bound by two iron bands.
std::vector<PropPart> crate()
{
    constexpr Vec3 size{1.2f, 1.2f, 1.2f};
    Solid boards = box(size).at(0, size.y / 2, 0).painted(paleWood);
    // The posts' outer faces lie at 0.555 + 0.065 = 0.62, 2 cm outside the boards at 0.6 and 1 cm
    // inside the bands at 0.63. Faces at the same depth would flicker against each other.
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f})
            boards += box({0.13f, size.y + 0.02f, 0.13f}, 0.01f)
                          .at(x * 0.555f, size.y / 2, z * 0.555f)
                          .painted(darkWood);
    }
    return {{Surface::Wood, boards}, {Surface::IronPlate, ironBands(size)}};
}

/// Staves hooped with iron, its lid heaped with glowing sulphur.
std::vector<PropPart> barrel()
{
    const Solid staves =
        lathe({{0.38f, 0}, {0.46f, 0.5f}, {0.38f, 1.1f}, {0, 1.1f}}, 10).painted(paleWood);
    Solid hoops = ring(0.44f, 0.05f, 12).at(0, 0.3f, 0) + ring(0.44f, 0.05f, 12).at(0, 0.8f, 0);
    hoops += ring(0.39f, 0.04f, 10).at(0, 1.06f, 0);
    const Solid sulphur =
        ball({0.3f, 0.06f, 0.3f}, 8).at(0, 1.1f, 0).painted({Color::hex(0xfff0b0), 1.2f});
    return {{Surface::Wood, staves},
            {Surface::IronPlate, hoops.painted(paleIron)},
            {Surface::SulphurRock, sulphur}};
}

std::vector<PropPart> spikes()
{
    Solid model = spike({0, 0, 0}, {0, 1.6f, 0}, 0.12f, 5);
    model += spike({0.35f, 0, 0.1f}, {0.55f, 1.1f, 0.2f}, 0.1f, 5);
    model += spike({-0.3f, 0, 0.25f}, {-0.5f, 1.2f, 0.4f}, 0.1f, 5);
    model += spike({0.05f, 0, -0.35f}, {0.1f, 0.9f, -0.6f}, 0.09f, 5);
    return {{Surface::IronPlate, model.painted(paleIron)}};
}

/// A long bone: a shaft with a knuckle at each end.
Solid longBone(Vec3 from, Vec3 to, float radius)
{
    // The knuckles are set apart along a cross product with up, so a bone must not run straight
    // up: the product would be zero and could not be normalised. boneHeap() keeps to this, as its
    // bones reach 0.45 sideways from the middle and at most 0.05 up or down.
    const Vec3 across = normalize(cross(to - from, axis::up)) * radius;
    Solid bone = rod(from, to, radius, 5);
    for (const Vec3 end : {from, to}) {
        bone += ball(radius * 1.7f, 5).at(end + across);
        bone += ball(radius * 1.7f, 5).at(end - across);
    }
    return bone;
}

/// Skulls, long bones and ribs lying over a low mound of packed bones.
std::vector<PropPart> boneHeap(int seed)
{
    Solid model = rock({1.6f, 0.45f, 1.4f}, seed).at(0, 0.12f, 0).painted(packedBone);
    Solid sockets;
    for (int i = 0; i < 3; ++i) {
        // 2.1 radians is about a third of a turn, so the three skulls ring the heap. A step of the
        // seed turns them by one radian but the long bones by 0.7, so heaps differ in more than
        // their heading.
        const float angle = 2.1f * i + seed;
        const Vec3 at = onCircle(angle, 0.42f) + axis::up * 0.42f;
        model += ball(0.21f, 6).scaled({1, 0.9f, 1.15f}).at(at).painted(paleBone);
        model += box({0.2f, 0.08f, 0.14f}, 0).at(at + Vec3{0, -0.14f, 0.1f}).painted(paleBone);
        sockets += ball(0.05f, 4).at(at + Vec3{0.07f, 0.03f, 0.19f});
        sockets += ball(0.05f, 4).at(at + Vec3{-0.07f, 0.03f, 0.19f});
    }
    for (int i = 0; i < 4; ++i) {
        const float angle = 1.6f * i + 0.7f * seed;
        const Vec3 middle = onCircle(angle, 0.2f + 0.12f * (i % 2)) + axis::up * (0.4f + 0.05f * i);
        const Vec3 along = onCircle(angle + 1.3f, 0.45f) + axis::up * (0.05f * (i % 3) - 0.05f);
        model += longBone(middle - along, middle + along, 0.05f).painted(paleBone);
    }
    for (int i = 0; i < 3; ++i) {
        const float x = -0.25f + 0.16f * i;
        model +=
            horn({x, 0.4f, -0.4f}, {x + 0.05f, 0.78f, -0.15f}, {x + 0.08f, 0.5f, 0.15f}, 0.035f)
                .painted(paleBone);
    }
    return {{Surface::Bone, model + sockets.painted(colors::black)}};
}

std::vector<PropPart> chainPile()
{
    Solid model;
    for (int i = 0; i < 9; ++i) {
        // The links wind outwards in a spiral from 0.25 to 0.65, at three heights in turn.
        // turned() takes degrees and std::cos radians, hence the conversion.
        const float angle = 0.8f * i;
        const float radius = 0.25f + 0.05f * i;
        model +=
            ring(0.14f, 0.04f, 8)
                .turned(90, angle * radToDeg, 0)
                .at(radius * std::cos(angle), 0.1f + 0.06f * (i % 3), radius * std::sin(angle));
    }
    return {{Surface::IronPlate, model.painted(paleIron)}};
}

/// An anvil on a wooden stump: foot, waist, a broad face with its heel, and a horn.
std::vector<PropPart> anvil()
{
    const Solid stump = lathe({{0.45f, 0}, {0.4f, 0.55f}, {0, 0.55f}}, 9).painted(darkWood);
    // Its side view, along z, stood on the stump.
    Solid iron = profile({{-0.32f, 0.55f},
                          {0.32f, 0.55f},
                          {0.3f, 0.62f},
                          {0.16f, 0.7f},
                          {0.26f, 0.8f},
                          {0.85f, 0.84f},
                          {0.32f, 0.94f},
                          {-0.46f, 0.94f},
                          {-0.46f, 0.84f},
                          {-0.18f, 0.78f},
                          {-0.16f, 0.7f},
                          {-0.3f, 0.62f}},
                         0.34f);
    // The face is worn bright by the hammer.
    iron = iron.painted(paleIron).paintedWhere(
        colors::white, [](Vec3 centre, Vec3 normal) { return normal.y > 0.9f && centre.y > 0.9f; });
    return {{Surface::Wood, stump}, {Surface::IronPlate, iron}};
}

}  // namespace

Solid brazier(float height)
{
    const Paint iron{Color::hex(0x2f2a2a)};
    Solid model;
    for (int leg = 0; leg < 3; ++leg) {
        const Vec3 foot = onCircle(leg * 2.094f, 0.45f);
        model += rod(foot, Vec3{0, height - 0.3f, 0} + foot * 0.3f, 0.05f, 5).painted(iron);
    }
    // The outline climbs the outside and comes back down the inside, which leaves the bowl hollow
    // for the embers. Its foot is 0.35 below the rim, so a height under that would sink it into
    // the floor.
    model += lathe({{0.15f, height - 0.35f},
                    {0.55f, height},
                    {0.5f, height + 0.05f},
                    {0.12f, height - 0.28f}},
                   10)
                 .painted(iron);
    for (int i = 0; i < 5; ++i) {
        const Vec3 at = onCircle(i * 1.3f, 0.22f) + Vec3{0, height - 0.02f, 0};
        model += rock({0.28f, 0.18f, 0.28f}, i).at(at).painted({Color::hex(0xff7a22), 2.5f});
    }
    return model;
}

std::vector<PropPart> prop(Prop kind, int seed)
{
    switch (kind) {
    case Prop::Crate: return crate();
    case Prop::Barrel: return barrel();
    case Prop::Spikes: return spikes();
    case Prop::BoneHeap: return boneHeap(seed);
    case Prop::ChainPile: return chainPile();
    case Prop::Anvil: return anvil();
    }
    // Reached only by a value that names no Prop. With no default label above, a compiler can
    // still warn when a new kind lacks its case.
    return crate();
}

Solid beaconRing(float radius, Color glow)
{
    Solid model = ring(radius, 0.18f, 16).scaled({1, 0.5f, 1}).at(0, 0.05f, 0);
    // The ring is darkened before the disc joins it; painting afterwards would cover the glow.
    model = model.painted(Color::hex(0x3a3038));
    model +=
        lathe({{radius * 0.7f, 0}, {radius * 0.7f, 0.03f}, {0, 0.03f}}, 16).painted({glow, 1.8f});
    return model;
}

const Solid& weatheredOnce(const std::string& key, const std::function<Solid()>& model)
{
    static std::map<std::string, Solid, std::less<>> done;
    auto found = done.find(key);
    // Entries of a std::map stay in place as others are added, so references returned earlier
    // remain valid. A seed or size that changes the model must be part of the key, or the first
    // model made comes back for all of them.
    if (found == done.end())
        found = done.emplace(key, model().weathered()).first;
    return found->second;
}

}  // namespace level::props
