/*
 * Builds the campaign's props from code-made solids and wires them up as scene objects. The model
 * functions return plain `Solid` values; `show` weathers and meshes one and hangs it under a
 * parent with the shared stone material, and the `add...` functions put colliders, obstacles,
 * lights and story components on the result. `registerCampaignProps` has to run before a post is
 * chained to a gate, because the chain loads its link mesh by the name registered there. A gate
 * has to exist before its posts, which read its hook's position and enter themselves in its lists.
 * Colliders repeat the models' measurements by hand, so change both together.
 */
#include "content/props/campaign_props.h"

#include "campaign/story/bolge_uyandirici.h"
#include "campaign/story/cikis_portali.h"
#include "campaign/story/dalga_kapisi.h"
#include "campaign/story/direk_kosulu.h"
#include "campaign/story/guide_beacon.h"
#include "campaign/story/kopru_cokusu.h"
#include "campaign/story/zincir_cizici.h"
#include "campaign/story/zincir_diregi.h"
#include "campaign/story/zincir_kapisi.h"
#include "campaign/story/zincir_pusulasi.h"
#include "campaign/story/zincir_rehberi.h"
#include "content/kit/pixels.h"
#include "content/kit/shapes.h"
#include "content/props/parmaklik_indirici.h"
#include "feedback/sound/procedural_sfx.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "platform/ui/builder.h"
#include "player/health_system.h"
#include "shell/dil.h"
#include "shell/level_exit.h"

using namespace kit;
using KeyType = DoorAndKeySystem::KeyType;

namespace {

constexpr float stoneTile = 2;  ///< Metres that one repeat of the stone picture covers.

constexpr Color stone = Color::hex(0x8a7a70);
constexpr Color darkStone = Color::hex(0x5a4e4a);
constexpr Color iron = Color::hex(0x4a505a);
constexpr Color darkIron = Color::hex(0x2c2f36);
constexpr Color rust = Color::hex(0x7a4128);
constexpr Color brass = Color::hex(0xb88a3c);
constexpr Color ember{1, 0.42f, 0.1f};
const Paint emberGlow{ember, 2.5f};

/// The glowing core's own colours: its material shines, and on the break goes dark.
constexpr Color coreShine{1.8f, 0.55f, 0.12f};
/// A post's chain is the hook's chain grown to hold a gate: its links a hand wide, glowing hot.
constexpr float chainLinkScale = 4;
constexpr std::string_view postLinkPath = "Zincir/DirekHalkasi";
constexpr Color chainHot{0.78f, 0.44f, 0.3f, 1};
constexpr float chainGlow = 0.8f;
constexpr float chainStep = 2.5f;  ///< Metres between two points of a chain's path.
constexpr int minSpanPoints = 8;   ///< Points of the shortest span between two supports.

/// The ring of the post's eye, on its top. The guide marker bobs down to 3.05 m over the post's
/// foot, so the ring tops the post at 2.94 m, clear beneath it.
constexpr Vec3 postEyeRing{0, 2.7f, 0};
constexpr float postEyeRadius = 0.17f;
/// The chain leaves from the top of the eye, where it rests.
constexpr Vec3 postChainEye = postEyeRing + Vec3{0, postEyeRadius, 0};
constexpr float postBodyHeight = 2.7f;  ///< The cage's collider, to the cap.
// The portcullis is modelled about its middle, so `addChainGate` hangs it at y = 1.5, half of
// this, to bring its foot to the floor. Change that 1.5 along with this height.
constexpr float portcullisHeight = 3;
constexpr float frameHeight = 7.6f;

struct KeyLook {
    KeyType key;
    Color color;
};

// The first entry doubles as the fallback of `keyColor`, so the keyless colour has to stay at the
// front.
constexpr KeyLook keyLooks[] = {
    {KeyType::None, {0.9f, 0.35f, 0.12f}},
    {KeyType::AmberSigil, {1, 0.6f, 0.1f}},
    {KeyType::CobaltSeal, {0.15f, 0.35f, 1}},
    {KeyType::VerdantCore, {0.2f, 1, 0.35f}},
};

// A key that has no row in the table gets the colour of `KeyType::None`, so a new key type still
// yields a usable door, only without a colour of its own.
Color keyColor(KeyType key)
{
    const auto look = std::ranges::find(keyLooks, key, &KeyLook::key);
    return look != std::end(keyLooks) ? look->color : keyLooks[0].color;
}

// The models. Each stands on y = 0 unless it says otherwise.

Solid plinth(float side, float height)
{
    // Boxes are centred on their origin, hence the lift by half the height. The cap adds 0.18 m on
    // top of `height`: `plinth(1.6f, 0.55f)` ends at 0.73 m, not 0.55 m.
    return box({side, height, side}).tapered({0, 1, 0}, 0.86f).at(0, height / 2, 0) +
           box({side * 0.78f, 0.18f, side * 0.78f}, 0.03f).at(0, height + 0.09f, 0);
}

/// Four iron ribs round the core, bound by bands and capped, with the chain's eye on top.
Solid postCage()
{
    const Solid rib = beam({0.46f, 0.7f, 0.46f}, {0.3f, 2.3f, 0.3f}, {0.13f, 0.13f});
    const Solid bands = ring(0.56f, 0.09f, 8).at(0, 1.0f, 0) + ring(0.47f, 0.08f, 8).at(0, 1.7f, 0);
    const Solid cap = lathe({{0.5f, 2.2f}, {0.52f, 2.35f}, {0.2f, 2.53f}}, 8);
    // The eye is built from the same constants as `postChainEye`, so the chain's end follows it if
    // the ring is moved or resized.
    const Solid eye = ring(postEyeRadius, 0.07f, 8).turned(90, 0, 0).at(postEyeRing);
    const Solid studs = ball(0.05f, 4).at(0.43f, 1.0f, 0.43f).around(4);
    return (rib.around(4) + bands + cap + eye).painted(iron) + studs.painted(brass) +
           plinth(1.6f, 0.55f).painted(darkStone) +
           box({0.6f, 0.2f, 0.3f}, 0.04f).turned(0, 20, 0).at(0.75f, 0.1f, 0.5f).painted(rust);
}

/// The molten heart that shows between the ribs.
Solid postCore()
{
    return lathe({{0.12f, 0.6f}, {0.32f, 0.9f}, {0.38f, 1.55f}, {0.3f, 2.0f}, {0.08f, 2.3f}}, 6)
        .roughened(0.03f, 0.3f, 4)
        .painted(ember);
}

/// A portcullis about its middle: round bars held between straps on either face, riveted where
/// they cross, and spikes along its foot. The straps stand proud of the bars on both sides, so
/// that the grille shows its depth from within the arena as well as from the road.
Solid portcullis(float width)
{
    const float half = portcullisHeight / 2;
    // At least three bars, which also keeps the division by `bars - 1` below from reaching zero. A
    // width of 6 gives 6 / 0.42 = 14.3, so 14 bars, 5.8 / 13 = 0.446 m apart: the spacing is
    // stretched so that the outer bars stay 0.1 m inside either edge.
    const int bars = std::max(3, roundToInt(width / 0.42f));
    const float step = (width - 0.2f) / static_cast<float>(bars - 1);
    const float first = -width / 2 + 0.1f;
    // The spike begins 0.02 m above the bar's lower end, so the two overlap and leave no gap.
    const Solid bar = rod({0, -half + 0.2f, 0}, {0, half, 0}, 0.06f, 8) +
                      spike({0, -half + 0.22f, 0}, {0, -half, 0}, 0.075f, 6);
    Solid grid = bar.at(first, 0, 0).repeated(bars, {step, 0, 0});
    Solid rivets;
    for (const float y : {-half + 0.55f, 0.1f, half - 0.25f}) {
        // The straps run from 0.06 to 0.11 m off the middle plane, just touching the bars of
        // radius 0.06, and the rivets at 0.115 m break through their outer face. Rivets use the
        // same start and step as the bars, so that each lands on a crossing.
        for (const float face : {-1.0f, 1.0f}) {
            grid += box({width, 0.16f, 0.05f}, 0.015f).at(0, y, face * 0.085f);
            rivets += ball(0.032f, 4).at(first, y, face * 0.115f).repeated(bars, {step, 0, 0});
        }
    }
    return grid.painted(iron) + rivets.painted(darkIron) +
           box({width + 0.1f, 0.22f, 0.26f}, 0.03f).at(0, half, 0).painted(darkIron);
}

Solid padlock()
{
    const Solid shackle = ring(0.13f, 0.045f, 8).turned(90, 0, 0).at(0, 0.2f, 0);
    const Solid body = box({0.4f, 0.34f, 0.16f}, 0.04f);
    const Solid keyhole = box({0.06f, 0.14f, 0.03f}, 0).at(0, -0.02f, -0.08f);
    return shackle.painted(iron) + body.painted(brass) + keyhole.painted(emberGlow);
}

/// The ring on the gate where the chains meet.
Solid chainHook()
{
    return ring(0.26f, 0.08f, 8).turned(90, 0, 0) +
           box({0.5f, 0.18f, 0.22f}, 0.03f).at(0, -0.3f, 0);
}

/// Two stone piers `width` apart joined by a lintel at `height`, with trim at foot and head.
Solid frame(float width, float height, float pier, float depth)
{
    // `width` is the clear opening: the piers stand wholly outside it. For a door 3 m wide with
    // 0.7 m piers the pier's middle is at 1.85 m. The lintel's underside is at `height`, and its
    // top 0.8 m higher.
    const float x = width / 2 + pier / 2;
    const Solid column = box({pier, height, depth}).at(x, height / 2, 0) +
                         box({pier + 0.2f, 0.35f, depth + 0.2f}, 0.04f).at(x, 0.17f, 0) +
                         box({pier + 0.16f, 0.25f, depth + 0.16f}, 0.04f).at(x, height - 0.12f, 0);
    const Solid lintel = box({width + 2 * pier + 0.3f, 0.8f, depth + 0.2f}).at(0, height + 0.4f, 0);
    return column.mirrored() + lintel;
}

Solid gateFrame(float width)
{
    // Five teeth spread over the lintel from end to end. At width 6 the first stands at x = -3.9
    // and the step is 7.8 / 4 = 1.95 m, so the last stands at +3.9.
    const Solid teeth =
        spike({0, 0, 0}, {0, 0.6f, 0}, 0.14f).at(-width / 2 - 0.9f, frameHeight + 0.8f, 0);
    return frame(width, frameHeight, 1.2f, 1.4f).painted(stone) +
           teeth.repeated(5, {(width + 1.8f) / 4, 0, 0}).painted(darkIron) +
           box({width + 0.6f, 0.2f, 0.35f}, 0.03f)
               .at(0, frameHeight - 0.2f, -0.7f)
               .painted(emberGlow);
}

Solid doorSlab(Vec2 size, Paint accent)
{
    // The slab is centred on its origin, unlike the frame that stands on y = 0, so whoever places
    // it has to lift it by half its height.
    const Solid slab = box({size.x, size.y, 0.24f});
    Solid bands;
    // Band heights are fractions of the door's height, so they spread with it: at 3 m high they
    // lie at -1.08, 0 and 1.08 m. The rivets below use the same fractions to stay on the bands.
    for (const float y : {-0.36f, 0.0f, 0.36f})
        bands += box({size.x + 0.04f, 0.14f, 0.3f}, 0.02f).at(0, y * size.y, 0);
    const Solid rivet = ball(0.045f, 4).at(-size.x / 2 + 0.15f, 0, -0.15f);
    Solid rivets;
    for (const float y : {-0.36f, 0.0f, 0.36f})
        rivets += rivet.repeated(6, {(size.x - 0.3f) / 5, 0, 0}).at(0, y * size.y, 0);
    const Solid emblem = lathe({{0, -0.05f}, {0.28f, 0}, {0, 0.05f}}, 6).turned(90, 0, 0);
    const Solid faces = emblem.at(0, 0.18f * size.y, -0.14f) + emblem.at(0, 0.18f * size.y, 0.14f);
    return slab.painted(darkIron) + bands.painted(iron) + rivets.painted(brass) +
           faces.painted(accent);
}

Solid barsGate(float width, float height)
{
    // Counted and spaced as the portcullis is: at width 5, 13.9 rounds to 14 bars, 4.8 / 13 =
    // 0.369 m apart. These bars stand on y = 0 rather than about their middle, and their spikes
    // reach 0.28 m above `height`.
    const int count = std::max(3, roundToInt(width / 0.36f));
    const float step = (width - 0.2f) / static_cast<float>(count - 1);
    const Solid bar = rod({0, 0, 0}, {0, height, 0}, 0.05f, 6) +
                      spike({0, height, 0}, {0, height + 0.28f, 0}, 0.07f, 4);
    Solid bars = bar.at(-width / 2 + 0.1f, 0, 0).repeated(count, {step, 0, 0});
    for (const float y : {0.35f, height - 0.5f})
        bars += box({width, 0.14f, 0.1f}, 0.02f).at(0, y, 0);
    return bars.painted(iron);
}

Solid barsPosts(float width)
{
    // Only the post on the +x side is modelled, and `mirrored` supplies the other. `addWaveGate`
    // repeats its 0.55 by 3.4 by 0.7 m and its 0.28 m offset for the colliders.
    const Solid post = box({0.55f, 3.4f, 0.7f}).at(width / 2 + 0.28f, 1.7f, 0) +
                       box({0.7f, 0.25f, 0.85f}, 0.04f).at(width / 2 + 0.28f, 3.45f, 0);
    return post.mirrored().painted(stone) +
           box({0.2f, 0.2f, 0.74f}, 0).at(width / 2 + 0.28f, 2.6f, 0).mirrored().painted(emberGlow);
}

Solid bridgeSlab(Vec3 size)
{
    // Centred on the origin, so the walking surface lies at `size.y / 2`; the cracks are laid at
    // that height and the kerbs finish level with it.
    const Solid deck = box(size).roughened(0.04f, 0.8f, 2);
    const Solid cracks =
        box({size.x * 0.9f, 0.02f, 0.06f}, 0).turned(0, 24, 0).at(0, size.y / 2, 0);
    // A kerb of darker stone along both ends.
    const Solid kerb = box({size.x + 0.1f, 0.12f, 0.2f}, 0.02f)
                           .at(0, size.y / 2 - 0.06f, size.z / 2 - 0.1f)
                           .painted(darkStone);
    return deck.painted(stone) + cracks.painted({ember, 1.5f}) + kerb + kerb.turned(0, 180, 0);
}

/// An open column of light, narrowing as it rises.
Solid beaconBeam()
{
    // Painted white so that the material's tint in `addGuideBeacon` alone decides the colour. The
    // fade takes the opacity down to nothing at 9 m, where the column ends, so no hard rim shows
    // at the top.
    return lathe({{0.3f, 0}, {0.24f, 5}, {0.16f, 9}}, 10)
        .painted(colors::white)
        .faded(Color::grey(1, 0), {0, 0.5f, 0}, {0, 9, 0});
}

Solid beaconFoot()
{
    return plinth(1.2f, 0.3f).painted(darkStone) +
           ring(0.45f, 0.08f, 10).at(0, 0.42f, 0).painted(emberGlow);
}

/// A ring of dressed stones round the portal, on a stepped plinth.
/// The two steps up to the portal, each low enough to walk onto.
struct PortalStep {
    Vec3 size;
    // Height of the step's upper face above the portal's foot, not its thickness.
    float top;
};
// The model and the colliders of `addExitPortal` both read this table. The first step fills 0 to
// 0.3 m and the second 0.3 to 0.6 m, so each climb is 0.3 m.
constexpr PortalStep portalSteps[] = {{{5, 0.3f, 2.4f}, 0.3f}, {{4, 0.3f, 1.8f}, 0.6f}};

Solid portalArch()
{
    Solid arch;
    // Narrowed towards its lower end, which faces the ring's centre, so that neighbouring stones
    // close up on the inside of the curve.
    const Solid block = box({1.1f, 0.6f, 0.9f}, 0.05f).tapered({0, -1, 0}, {0.72f, 1, 1});
    for (int i = 0; i < 14; ++i) {
        const float angle = static_cast<float>(i) * 360 / 14;
        // Each stone is first moved out to the radius and then turned about the origin, which
        // carries it round the circle; turning it first would only tilt it at the top. The 14
        // stones stand about 25.7 degrees apart.
        arch += block.at(0, 2.35f, 0).turned(0, 0, angle);
    }
    const Solid keystone =
        box({0.8f, 0.9f, 1.1f}).tapered({0, -1, 0}, {0.7f, 1, 1}).at(0, 2.55f, 0);
    Solid steps;
    for (const PortalStep& step : portalSteps)
        steps += box(step.size).at(0, step.top - step.size.y / 2, 0);
    // The ring's centre is at 2.4 m and its stones reach about 2.65 m from it, so the lowest ones
    // are sunk into the steps and the ground. `addExitPortal` uses the same 2.4 m for the portal
    // and the trigger.
    return (arch.at(0, 2.4f, 0) + keystone.at(0, 2.4f, 0)).painted(stone) +
           steps.painted(darkStone) +
           ball(0.12f, 6).at(0, 5.05f, -0.55f).painted({{0.5f, 1, 0.4f}, 3});
}

/// The marker that hangs over the nearest post: a hot shard pointing down, its point at its
/// origin, so that it stays above where it floats.
Solid guideShard()
{
    return lathe({{0, 0}, {0.26f, 0.55f}, {0.14f, 0.77f}, {0, 0.85f}}, 4).painted(emberGlow) +
           ring(0.36f, 0.04f, 8).at(0, 0.5f, 0).painted(brass);
}

/// The plate that a shield carrier holds before it, modelled in the unit cube that the carrier
/// stretches to its own size: a cut-cornered iron slab with a raised rim, two straps and a boss,
/// all riveted. Its face is +z, away from the carrier.
Solid shieldPlate()
{
    const std::vector<Vec2> outline{{0.5f, 0.4f},    {0.4f, 0.5f},   {-0.4f, 0.5f}, {-0.5f, 0.4f},
                                    {-0.5f, -0.22f}, {-0.2f, -0.5f}, {0.2f, -0.5f}, {0.5f, -0.22f}};
    const Solid slab = extrude(outline, 0.6f, 0.04f).at(0, 0, -0.2f);
    Solid rim;
    Solid rimRivets;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The rim runs slightly inside the outline. The modulo joins the last corner to the first,
        // so the rim closes.
        const Vec2 from = outline[i] * 0.955f;
        const Vec2 to = outline[(i + 1) % outline.size()] * 0.955f;
        const Vec2 along = to - from;
        const float degrees = glm::degrees(std::atan2(along.y, along.x));
        const Vec2 middle = (from + to) / 2.0f;
        // One bar for each edge, lengthened by its own thickness of 0.07 so that neighbours
        // overlap at the corners. The first edge runs from (0.4775, 0.382) to (0.382, 0.4775): it
        // is 0.135 long, gets a bar of 0.205 and is turned by 135 degrees.
        rim += box({length(along) + 0.07f, 0.07f, 0.3f}, 0.02f)
                   .turned(0, 0, degrees)
                   .at(middle.x, middle.y, 0.15f);
        rimRivets += ball(0.03f, 4).at(middle.x, middle.y, 0.32f);
        rimRivets += ball(0.03f, 4).at(from.x, from.y, 0.32f);
    }
    Solid straps;
    Solid strapRivets;
    for (const float y : {0.27f, -0.2f}) {
        straps += box({0.9f, 0.075f, 0.16f}, 0.015f).at(0, y, 0.12f);
        strapRivets += ball(0.026f, 4).at(-0.36f, y, 0.22f).repeated(5, {0.18f, 0, 0});
    }
    const Solid boss =
        lathe({{0.17f, 0}, {0.16f, 0.08f}, {0.11f, 0.2f}, {0.04f, 0.27f}, {0, 0.28f}}, 10)
            .aimed(axis::forward)
            .at(0, 0.04f, 0.1f);
    const Solid bossRing = ring(0.2f, 0.035f, 10).aimed(axis::forward).at(0, 0.04f, 0.13f);
    const Color field = Color::grey(0.78f);
    const Color edge = Color::grey(1.0f);
    const Color rivet = Color::hex(0xf0d8a8);
    const Solid plate = slab.painted(field) + rim.painted(edge) +
                        straps.painted(Color::grey(0.62f)) +
                        (rimRivets + strapRivets).painted({rivet, 0.8f}) + boss.painted(edge) +
                        bossRing.painted(Color::grey(0.9f));
    // The rim's corners stand a little proud of the outline: bring the whole back to the cube.
    const Bounds reach = plate.bounds();
    // The plate is centred before it is scaled, since scaling works about the origin; the other
    // way round, the offset would no longer match. Only x and y are brought to exactly 1, and the
    // depth keeps its modelled measure.
    return plate.at(-reach.center.x, -reach.center.y, 0)
        .scaled({1 / reach.size().x, 1 / reach.size().y, 1});
}

/// Hammered iron, light enough to take the plate's own dark colour: dents, scratches and grit.
float hammeredIron(Vec2 uv)
{
    constexpr Int2 size{64, 64};
    const Int2 pixel(uv * Vec2(size));
    // The glow picture in `registerCampaignProps` calls `blotches` with these same arguments so
    // that its warm patches fall on these dents. Change the two together.
    const float dents = blotches(uv, 6, 11);
    const bool scratch = (pixel.x + 2 * pixel.y) % 37 == 0 && speckle(pixel / 8, 12) > 0.55f;
    const bool nick = (3 * pixel.x - pixel.y + 64) % 29 == 0 && speckle(pixel / 6, 13) > 0.7f;
    // Marks return a level above the 0.9 that the glow picture tests for, which is how it finds
    // them again.
    if (scratch || nick)
        return 0.95f;
    return 0.55f + 0.3f * dents + 0.22f * grit(uv, size, 14);
}

// Painting and showing them.

Shared<Material> stoneMaterial()
{
    // Made on the first call and shared by everything that `show` creates, so altering it would
    // alter all those props at once. A part that needs its own glow or tint gets its own material,
    // as the post's core and the beacon's beam do.
    static const Shared<Material> material = [] {
        const Shared<Material> lit = Material::lit();
        lit->setTexture(resources::load<Texture>("PikselDoku/PD_Tas"));
        lit->setFinish(0, 0.1f);
        return lit;
    }();
    return material;
}

// `tile` is the number of metres that one repeat of the texture covers on the mesh. `name` serves
// for both the mesh and the object.
Ref<Object> show(const Solid& model, std::string name, Ref<Object> parent, float tile = stoneTile)
{
    const Ref<Object> shown =
        createModel(model.weathered().mesh(name, tile), name, parent, stoneMaterial());
    return shown;
}

/// A link of a post's chain, lying along +z as the hook's links do, but coarser: a post's chain
/// runs a hundred metres over the walls to its gate, and is often seen whole.
Solid postLink()
{
    constexpr float radius = 0.026f;
    constexpr float half = 0.0045f;
    // A three-sided section, with its first point repeated at the end to close the loop. Together
    // with only six steps round the ring, this keeps the link's triangle count low.
    const std::vector<Vec2> section{
        {radius + half, -half}, {radius + half, half}, {radius - half, 0}, {radius + half, -half}};
    // The ring is turned upright before it is stretched, so the stretch runs along the chain: the
    // link is 0.061 wide and 0.128 long before `chainLinkScale`.
    return lathe(section, 6).turned(0, 0, 90).scaled({1, 1, 2.1f}).painted(iron);
}

/// From `from` over each of `over` to `to`, sagging between each two, with a point every
/// `chainStep` metres or so. The chains hold a gate shut, so they hang taut: a slack one would
/// come down to head height between a low post and a high wall.
std::vector<Vec3> chainPath(Vec3 from, const std::vector<Vec3>& over, Vec3 to)
{
    std::vector<Vec3> supports{from};
    supports.insert(supports.end(), over.begin(), over.end());
    supports.push_back(to);
    std::vector<Vec3> points{from};
    for (std::size_t k = 1; k < supports.size(); ++k) {
        const Vec3 a = supports[k - 1];
        const Vec3 b = supports[k];
        // Sag is a fortieth of the span, capped at 2 m, which it reaches at 80 m: a 10 m span dips
        // 0.25 m and a 100 m span 2 m.
        const float sag = std::min(0.025f * distance(a, b), 2.0f);
        // Spans up to 20 m get the minimum of 8 points; a 100 m span gets 40. The minimum keeps
        // short spans curved, and it stops the count from being zero when two supports coincide.
        const int count = std::max(minSpanPoints, ceilToInt(distance(a, b) / chainStep));
        // Starts at 1 because the span's first point is already in the list, as `from` or as the
        // end of the span before.
        for (int i = 1; i <= count; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(count);
            // `4 * u * (1 - u)` is 0 at both ends and 1 in the middle, so the chain passes exactly
            // through its supports and dips by the full sag halfway between.
            points.push_back(lerpUnclamped(a, b, u) - axis::up * (4 * u * (1 - u) * sag));
        }
    }
    return points;
}

// The points are world positions fixed at the time of the call; the path is not worked out again
// here if the post or the gate moves later.
Ref<ZincirCizici> addChain(Ref<Object> post, Vec3 from, const std::vector<Vec3>& over, Vec3 to)
{
    const Ref<ZincirCizici> chain =
        Object::create("Zincir", post)->add<ZincirCizici>([&](ZincirCizici& it) {
            it.halkaMesh = resources::load<Mesh>(postLinkPath);
            it.noktalar = chainPath(from, over, to);
            it.olcek = chainLinkScale;
        });
    if (const Shared<Material> hot = chain->KendiMalzemesi()) {
        hot->setColor(chainHot);
        hot->setEmission(chainHot * chainGlow);
    }
    return chain;
}

// The pose is in world space even under a parent: `addDoor` passes the door's full world position
// along with the frame as its parent. Use `setLocalPosition` for offsets within a prop.
Ref<Object> place(std::string name, Vec3 position, float yaw, Ref<Object> parent = {})
{
    const Ref<Object> placed = Object::create(std::move(name), parent);
    placed->setPose(position, euler(0, yaw, 0));
    return placed;
}

// Gives an empty reference when the scene has no "Canvas", and the gate is then left without a
// button. An inactive canvas is found as well, so the HUD need not be showing yet.
Ref<Object> addChainButton()
{
    const Ref<Object> canvas = findObject("Canvas", Search::IncludeInactive);
    if (!canvas)
        return {};
    const auto button = ui::button(canvas, "ZincirButonu", {0.55f, 0.16f, 0.06f, 0.92f})
                            .anchor(ui::center)
                            .at(490, 250)
                            .size(150, 80);
    ui::label(button, "Yazi", Dil::T("ZİNCİR")).fontSize(24).stretch(6, 4).bestFit(12);
    return button;
}

// The marker has no parent, so it is free to float away to a post without being tied to the gate's
// transform.
Ref<ZincirRehberi> addGuide(Ref<ZincirKapisi> gate, Vec3 position)
{
    const Ref<Object> marker = Object::create("ZincirRehberi");
    marker->setPosition(position);
    show(guideShard(), "RehberModel", marker);
    addPointLight(marker, ember, 2, 7);
    return marker->add<ZincirRehberi>([&](ZincirRehberi& guide) { guide.kapi = gate; });
}

}  // namespace

void registerCampaignProps()
{
    // `addChain` loads this mesh by the same path constant, so it has to be registered before the
    // first chain is made.
    resources::add<Mesh>(postLinkPath, [] { return postLink().mesh("DirekZincirHalkasi"); });
    resources::add<Mesh>("Kalkan/KalkanPlaka",
                         [] { return shieldPlate().weathered().mesh("KalkanPlaka", 0.5f); });
    resources::add<Texture>("Kalkan/KalkanPlaka", [] {
        constexpr Ramp steel{Color::grey(0.46f), Color::grey(0.58f), Color::grey(0.68f),
                             Color::grey(0.78f), Color::grey(0.88f), Color::grey(1)};
        return paintRamp({64, 64}, steel, hammeredIron);
    });
    // The plate's warm glow stays in its scratches and dents, so the iron between reads as iron.
    resources::add<Texture>("Kalkan/KalkanPlaka_E", [] {
        constexpr Ramp heat{Color::grey(0.3f), Color::grey(0.36f), Color::grey(0.42f),
                            Color::grey(0.5f), Color::grey(0.75f), Color::grey(1)};
        return paintRamp({64, 64}, heat, [](Vec2 uv) {
            const float level = hammeredIron(uv);
            // Scratches, nicks and the brightest dents get full heat. Elsewhere the level stays
            // low and follows the dents, with a little grit of its own.
            return level > 0.9f ? 1 : 0.55f * blotches(uv, 6, 11) + 0.1f * grit(uv, {64, 64}, 15);
        });
    });
    // `build` is a plain function pointer, so the lambdas passed here cannot capture anything;
    // that is why the templates have fixed sizes, while the `add...` functions build to measure.
    // The models come without colliders or story components.
    const auto model = [](std::string_view path, Solid (*build)()) {
        resources::addTemplate(path, [=](Ref<Object> root) { show(build(), "Model", root); });
    };
    model("KampanyaProp/ZincirDiregi", [] { return postCage() + postCore(); });
    model("KampanyaProp/ZincirKapisi", [] { return gateFrame(6) + portcullis(6).at(0, 1.5f, 0); });
    model("KampanyaProp/Kilit", [] { return padlock().scaled(1.5f); });
    model("KampanyaProp/Kapi", [] {
        return frame(3, 6.3f, 0.7f, 0.9f).painted(stone) +
               doorSlab({3, 3}, {keyColor(KeyType::CobaltSeal), 2}).at(0, 1.5f, 0);
    });
    model("KampanyaProp/DalgaKapisi", [] { return barsPosts(5) + barsGate(5, 2.9f); });
    model("KampanyaProp/KopruParcasi", [] { return bridgeSlab({3, 0.5f, 4}); });
    model("KampanyaProp/Isaret", beaconFoot);
    model("KampanyaProp/PortalKemeri", portalArch);
    model("KampanyaProp/ZincirRehberi", guideShard);
}

// The returned component sits on the moving slab, not on the frame. Slab, collider and obstacle
// share that object and move together, while the static frame stays behind.
Ref<DoorAndKeySystem> addDoor(Vec3 position, float yaw, Vec2 size, KeyType key, bool isExitDoor)
{
    const Ref<Object> root = place("KapiCercevesi", position, yaw);
    // Room for the opening, for the raised door and 0.3 m to spare. A 3 m door gives 6.3 m: raised
    // by its `openHeight` of 3, it fills 3 to 6 m, just under the lintel.
    const float frameTop = 2 * size.y + 0.3f;
    const Ref<Object> piers =
        show(frame(size.x, frameTop, 0.7f, 0.9f).painted(stone), "Cerceve", root);
    piers->isStatic = true;
    for (const float side : {-1.0f, 1.0f}) {
        piers->add<BoxCollider>([&](BoxCollider& pier) {
            pier.setCenter({side * (size.x / 2 + 0.35f), frameTop / 2, 0});
            pier.setSize({0.7f, frameTop, 0.9f});
        });
    }

    const Ref<Object> door = place("Kapi", position + axis::up * (size.y / 2), yaw, root);
    // A keyless door's emblem glows at 0.6 and a keyed one's at 2.2, so a door that wants a key
    // stands out.
    show(doorSlab(size, {keyColor(key), key == KeyType::None ? 0.6f : 2.2f}), "Model", door);
    door->add<BoxCollider>()->setSize({size.x, size.y, 0.3f});
    // Rises with the door: shut, it cuts the way through; open, it hangs clear of the floor.
    door->add<NavObstacle>([&](NavObstacle& it) { it.size = {size.x, size.y, 0.8f}; });
    return door->add<DoorAndKeySystem>([&](DoorAndKeySystem& it) {
        it.requiredKey = key;
        it.isExitDoor = isExitDoor;
        it.openHeight = size.y;
    });
}

Ref<BolgeUyandirici> addWakeZone(Vec3 position, float radius)
{
    const Ref<Object> zone = place("UyanmaBolgesi", position, 0);
    return zone->add<BolgeUyandirici>([&](BolgeUyandirici& it) { it.yaricap = radius; });
}

Ref<DalgaKapisi> addWaveGate(Vec3 position, float yaw, float width,
                             std::vector<Ref<Object>> watched, std::vector<Ref<Object>> alsoShown)
{
    constexpr float barsHeight = 2.9f;
    const Ref<Object> root = place("DalgaKapisi", position, yaw);
    const Ref<Object> posts = show(barsPosts(width), "Direkler", root);
    posts->isStatic = true;
    for (const float side : {-1.0f, 1.0f}) {
        posts->add<BoxCollider>([&](BoxCollider& post) {
            post.setCenter({side * (width / 2 + 0.28f), 1.7f, 0});
            post.setSize({0.55f, 3.4f, 0.7f});
        });
    }
    const Ref<Object> bars = show(barsGate(width, barsHeight), "Parmaklik", root);
    // The bars' origin is at their foot, so the collider and the obstacle have to be raised by
    // half the height; the door in `addDoor` has its origin at its middle and needs no such
    // offset.
    bars->add<BoxCollider>([&](BoxCollider& it) {
        it.setCenter({0, barsHeight / 2, 0});
        it.setSize({width, barsHeight, 0.3f});
    });
    bars->add<NavObstacle>([&](NavObstacle& it) {
        it.center = {0, barsHeight / 2, 0};
        it.size = {width, barsHeight, 0.6f};
    });

    const Ref<Object> opener = Object::create("ParmaklikIndir", root);
    // Kept inactive, then handed to the gate as one more object to show, so that the gate's
    // opening is also what sets the bars moving.
    opener->setActive(false);
    opener->add<ParmaklikIndirici>([&](ParmaklikIndirici& it) {
        it.parmaklik = bars;
        // 2.9 + 0.4 = 3.3 m, more than the 3.18 m that the spikes' tips reach above the floor.
        it.derinlik = barsHeight + 0.4f;
    });
    // Has to come before `alsoShown` is moved into the gate below. The list is a copy, so the
    // caller's own is not changed.
    alsoShown.push_back(opener);
    return root->add<DalgaKapisi>([&](DalgaKapisi& gate) {
        gate.izlenen = std::move(watched);
        gate.acilacak = std::move(alsoShown);
        gate.acilmaSesi = ProceduralSfx::Door();
    });
}

Ref<KopruCokusu> addCollapsingBridge(Vec3 position, float yaw, Vec3 size)
{
    const Ref<Object> root = place("KopruCokusu", position, yaw);
    const Ref<Object> segment = show(bridgeSlab(size), "KopruParcasi", root);
    segment->add<BoxCollider>()->setSize(size);
    // Disabled at first, so that enemies can path over the slab while it stands. As a child of the
    // slab it keeps to the slab's place.
    const Ref<Object> obstacle = Object::create("KopruEngeli", segment);
    obstacle->add<NavObstacle>([&](NavObstacle& it) { it.size = {size.x, 2, size.z}; })
        ->setEnabled(false);

    // Placed under the root and not under the slab, so the trigger stays put while the slab moves.
    const Ref<Object> trigger = Object::create("KopruTetigi", root);
    // The volume is 2 m high and its centre is 1 m above the slab's top, so it begins exactly at
    // the walking surface.
    trigger->setLocalPosition({0, size.y / 2 + 1, 0});
    const Ref<BoxCollider> volume = trigger->add<BoxCollider>();
    // A tenth shorter than the slab: on a 4 m slab it ends 0.2 m before either end, so that
    // standing at the very edge does not set it off.
    volume->setSize({size.x, 2, size.z * 0.9f});
    volume->setTrigger(true);
    return trigger->add<KopruCokusu>([&](KopruCokusu& it) { it.segment = segment; });
}

Ref<GuideBeacon> addGuideBeacon(Vec3 position, Color color, float fadeDistance)
{
    const Ref<Object> foot = place("Isaret", position, 0);
    show(beaconFoot(), "Taban", foot)->isStatic = true;
    const Ref<Object> beam =
        createModel(beaconBeam().mesh("IsaretIsini"), "Isin", foot,
                    // Brighter than white: the bloom makes it glow through the fog.
                    Material::unlit(color.scaledRgb(2.4f).withAlpha(0.3f), Blend::Alpha));
    beam->setLocalPosition({0, 0.35f, 0});
    const Ref<MeshRenderer> glow = beam->get<MeshRenderer>();
    // Light should neither throw a shadow nor be darkened by one.
    glow->castsShadows = glow->receivesShadows = false;
    addPointLight(beam, color, 2.5f, 9);
    // The component goes on the beam, so the returned beacon's object is the column of light and
    // not its foot.
    return beam->add<GuideBeacon>([&](GuideBeacon& it) { it.sonmeMesafesi = fadeDistance; });
}

Ref<CikisPortali> addExitPortal(Vec3 position, float yaw, bool completesLevel)
{
    const Ref<Object> root = place("CikisPortali", position, yaw);
    const Ref<Object> arch = show(portalArch(), "PortalKemeri", root);
    arch->isStatic = true;
    // Each collider runs from the ground up to the step's top, even though the upper step's model
    // starts at 0.3 m, so there is no hollow beneath it.
    for (const PortalStep& step : portalSteps) {
        arch->add<BoxCollider>([&](BoxCollider& it) {
            it.setCenter({0, step.top / 2, 0});
            it.setSize({step.size.x, step.top, step.size.z});
        });
    }
    // Without this the portal is built and shown just the same, but walking in completes nothing.
    if (completesLevel) {
        const Ref<Object> exit = Object::create("LevelExit", root);
        exit->setLocalPosition({0, 2.4f, 0});
        const Ref<BoxCollider> volume = exit->add<BoxCollider>();
        // Centred at 2.4 m and 3.6 m high, the trigger spans 0.6 to 4.2 m: it starts at the top
        // step's surface and fits inside the ring of stones.
        volume->setSize({3.4f, 3.6f, 1.2f});
        volume->setTrigger(true);
        exit->add<LevelExit>();
    }
    return root->add<CikisPortali>([](CikisPortali& it) {
        it.yerelKayma = {0, 2.4f, 0};
        it.olcek = 1.45f;
    });
}

Ref<ZincirKapisi> addChainGate(Vec3 position, float yaw, float width)
{
    const Ref<Object> root = place("ZincirKapisiCercevesi", position, yaw);
    const Ref<Object> piers = show(gateFrame(width), "Cerceve", root);
    piers->isStatic = true;
    for (const float side : {-1.0f, 1.0f}) {
        piers->add<BoxCollider>([&](BoxCollider& pier) {
            pier.setCenter({side * (width / 2 + 0.6f), frameHeight / 2, 0});
            pier.setSize({1.2f, frameHeight, 1.4f});
        });
    }

    // Hook and locks are children of this object, so they travel with the portcullis, while the
    // frame and the compass stay on the root.
    const Ref<Object> gate = Object::create("ZincirKapisi", root);
    gate->setLocalPosition({0, 1.5f, 0});
    show(portcullis(width), "Model", gate);
    gate->add<BoxCollider>()->setSize({width, portcullisHeight, 0.4f});
    gate->add<NavObstacle>([&](NavObstacle& it) { it.size = {width, portcullisHeight, 0.8f}; });

    const Ref<Object> hook = show(chainHook(), "ZincirKanca", gate);
    hook->setLocalPosition({0, 0.85f, -0.2f});
    std::vector<Ref<Object>> locks;
    for (int i = 0; i < 4; ++i) {
        const Ref<Object> lock = show(padlock().scaled(1.5f), fmt::format("Kilit{}", i + 1), gate);
        // Spaced evenly about the middle: at width 6 the locks hang at x = -1.8, -0.6, 0.6 and
        // 1.8. Their order in the list matters, since a post's `sira` names one of them.
        lock->setLocalPosition({(i - 1.5f) * width / 5, -0.35f, -0.22f});
        locks.push_back(lock);
    }

    const Ref<ZincirKapisi> seal = gate->add<ZincirKapisi>([&](ZincirKapisi& it) {
        it.zincirKanca = hook;
        it.kilitler = locks;
        it.zincirButonu = addChainButton();
    });
    // Set only now because the guide needs the finished gate component, and the gate in turn keeps
    // the guide.
    seal->rehber = addGuide(seal, position + axis::up * 4.0f);
    // `addChainPost` looks for the compass on the parent of the gate's object, so it has to stay
    // on the root.
    root->add<ZincirPusulasi>([&](ZincirPusulasi& it) { it.kapi = root; });
    return seal;
}

// An empty `gate` is accepted: the post is then built complete, but gets no chain and is entered
// in no list. With a gate, add the post while the gate is shut, since the chain ends where the
// hook is at this moment.
Ref<ZincirDiregi> addChainPost(Ref<ZincirKapisi> gate, Vec3 position, const ChainPostSetup& setup)
{
    const Ref<Object> root = place(fmt::format("ZincirDiregi{}", setup.sira), position, 0);
    const Ref<Object> cage = show(postCage(), "Kafes", root);
    cage->isStatic = true;
    cage->add<CylinderCollider>([](CylinderCollider& it) {
        it.setCenter({0, postBodyHeight / 2, 0});
        it.setRadius(0.75f);
        it.setHeight(postBodyHeight);
    });
    // The core is kept apart from the cage, with its own lit material, so that its shine can go
    // out on the break without touching the iron or the other posts.
    const Ref<Object> core =
        createModel(postCore().weathered().mesh("DirekAkkor"), "Akkor", root, Material::lit());
    core->get<MeshRenderer>()->ownMaterial()->setEmission(coreShine);
    const Ref<Light> glow = addPointLight(Object::create("AkkorIsik", root), ember, 3, 9);
    glow->object()->setLocalPosition({0, 1.5f, 0});
    const Ref<Object> eye = Object::create("ZincirUcu", root);
    eye->setLocalPosition(postChainEye);

    const Ref<ZincirDiregi> post = root->add<ZincirDiregi>([&](ZincirDiregi& it) {
        it.sira = setup.sira;
        it.direkAdi = fmt::format("ZINCIR {}", setup.sira);
        it.kirilmaMesaji = setup.kirilmaMesaji;
        it.kapi = gate;
        it.zincirUcu = eye;
        it.govdeRenderer = core->get<MeshRenderer>();
        it.akkorIsik = glow;
        it.pusuDusmanlari = setup.pusuDusmanlari;
        it.cehennemUyansin = setup.cehennemUyansin;
        it.cehennemDalgasi = setup.cehennemDalgasi;
        // When no colour is given, the assignment is skipped and the component keeps its own
        // default.
        if (setup.cehennemRengi)
            it.cehennemRengi = *setup.cehennemRengi;
    });
    if (gate) {
        // `eye->position()` is a world position, and right only because the root has been placed
        // and the eye moved to its offset above.
        post->zincir =
            addChain(root, eye->position(), setup.zincirYolu, gate->zincirKanca->position());
        // Gate and compass keep separate lists, and a post has to be entered in both. A missing
        // compass is tolerated, and the gate still gets its post.
        gate->direkler.push_back(post);
        if (const Ref<ZincirPusulasi> compass = gate->object()->parent()->get<ZincirPusulasi>())
            compass->direkler.push_back(post);
    }
    // Without guards the condition is not added at all, so the post is not locked behind an empty
    // list.
    if (!setup.muhafizlar.empty())
        root->add<DirekKosulu>([&](DirekKosulu& it) { it.muhafizlar = setup.muhafizlar; });
    return post;
}
