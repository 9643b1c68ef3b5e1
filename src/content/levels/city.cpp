/*
 * Builds the pieces of a city, from streets and buildings to an underground line and a park. Each
 * piece is modelled round its own origin as solids, one for each surface, which `put` turns into
 * static objects at a base and a yaw. What stops the player is mostly separate: `solidPart` lays
 * plain boxes that need not match the drawn shape. Pieces between two points get their length and
 * yaw from `runOf`, and small repeated furniture goes through the kit's `furnish`. A counter
 * shared by the whole file keeps object names apart.
 */
#include "content/levels/city.h"

#include "content/kit/pixels.h"
#include "content/kit/shapes.h"
#include "content/levels/level_props.h"
#include "feedback/ambient/duvar_tile.h"
#include "platform/core/text.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shapes.h"
#include "platform/ui/world_text.h"
#include "shell/dil.h"
#include "shell/zivo_font.h"

#include <algorithm>

using namespace kit;

namespace level {

namespace {

using props::PropPart;

// Road tops lie at height 0 in a piece's frame and pavements this much higher, in the drawn slabs
// and in their colliders alike.
constexpr float kerbHeight = 0.15f;
constexpr float groundFloor = 4.5f;
constexpr float storey = 3.5f;
/// The windows' picture holds four bays and four storeys.
constexpr int facadeCells = 4;

const Color white = Color::hex(0xe6e6e0);
const Color kerbStone = Color::hex(0xc8c8c0);
const Color lineWhite = Color::hex(0xb8b8b0);
const Color lineYellow = Color::hex(0xc8a030);
const Color darkGlass = Color::hex(0x141c22);
const Color rubber = Color::hex(0x18181a);
const Color ironGrey = Color::hex(0x4c5054);
const Color bark = Color::hex(0x9a8470);
const Color leaves = Color::hex(0x8cb070);
const Color hedgeGreen = Color::hex(0x7aa060);

/// Paints that a city's walls are rendered in: ochre, brick red, cream, slate blue, sage, grey.
constexpr Color wallPaints[] = {Color::hex(0xe0c898), Color::hex(0xd89c80), Color::hex(0xf0e8d8),
                                Color::hex(0xa8b8c8), Color::hex(0xb8c8a8), Color::hex(0xc8c4bc)};
/// Paints of cars.
constexpr Color carPaints[] = {Color::hex(0xb02a20), Color::hex(0x2a4a8a), Color::hex(0xd8d8d0),
                               Color::hex(0x303438), Color::hex(0xd8b020), Color::hex(0x4a7a5a)};

// Goes up with each name made here and is never reset, so a name's number depends on the order in
// which the level is built. Don't look pieces up by a fixed number.
int placed = 0;

/// A model standing still under the level, its pictures repeating every `tile` metres.
Ref<Object> put(LevelKit& kit, std::string_view name, const Solid& model, Surface surface,
                float tile, Vec3 base, float yaw)
{
    // One name serves both the mesh and the object, so two pieces of the same kind never share a
    // mesh name.
    const std::string unique = fmt::format("{}{}", name, ++placed);
    const Ref<Object> object =
        createModel(model.mesh(unique), unique, kit.root(), material(surface));
    // The tiling component is always added here, and windowStoreys relies on finding it on the
    // object it gets back.
    DuvarTile::Ekle(*object, tile);
    object->isStatic = true;
    object->setPose(base, euler(0, yaw, 0));
    return object;
}

/// A box collider round a part of a piece, on a static object of its own under the level.
void solidPart(LevelKit& kit, std::string_view name, Vec3 base, float yaw, Vec3 centre, Vec3 size)
{
    // Has no mesh. The centre is given in the piece's frame and turned with it: at yaw 90 a centre
    // of {0, 0, 2} lands 2 m along +x from the base.
    const Ref<Object> part = Object::create(fmt::format("{}{}", name, ++placed), kit.root());
    part->setPose(base + euler(0, yaw, 0) * centre, euler(0, yaw, 0));
    part->isStatic = true;
    part->add<BoxCollider>()->setSize(size);
}

/// The way along a run on the ground: its length and the yaw that faces along it.
struct Run {
    float length;
    float yaw;
};

// A run with no length on the ground has no direction to face, so it gives length 0 and yaw 0
// rather than looking along a zero vector. Callers that divide by the length or lay strips along
// it must check for that.
Run runOf(Vec3 from, Vec3 to)
{
    const Vec3 along = flat(to - from);
    const float length = glm::length(along);
    if (length <= 0)
        return {0, 0};
    return {length, toEuler(lookRotation(along)).y};
}

// ---- streets ----

/// A slab whose top lies at `top`, `size` across (x, z) round the middle (x, z) in a piece's frame.
Solid slab(Vec2 middle, Vec2 size, float top, float thickness = 1)
{
    // `size.y` is the extent along z, not a height. The box hangs down from its top: a pavement at
    // 0.15 with the default thickness runs from -0.85 to 0.15, so no gap shows under its edge.
    return box({size.x, thickness, size.y}, 0).at(middle.x, top - thickness / 2, middle.y);
}

/// A kerb along z in a piece's frame, at `x`, from `z0` to `z1`.
Solid kerb(float x, float z0, float z1)
{
    // The stone is 0.19 high and runs from -0.02 to 0.17: its foot is sunk into the road, and its
    // top stands 2 cm over the pavement so that the two surfaces don't flicker against each other.
    return box({0.22f, kerbHeight + 0.04f, z1 - z0}, 0.02f)
        .at(x, (kerbHeight + 0.04f) / 2 - 0.02f, (z0 + z1) / 2)
        .painted(kerbStone);
}

/// Road paint a hair above the tarmac.
Solid paintStroke(Vec2 middle, Vec2 size, Color color)
{
    // Rests on the road's top and is 2 cm thick, so its upper face is clear of the tarmac.
    return box({size.x, 0.02f, size.y}, 0).at(middle.x, 0.01f, middle.y).painted(color);
}

// One object for each surface, since a model takes a single material. Empty solids are passed
// over: a junction with no open arm, for one, has no paint to place.
void placeRoad(LevelKit& kit, Vec3 base, float yaw, const Solid& road, const Solid& pavement,
               const Solid& kerbs, const Solid& paint)
{
    if (!road.faces.empty())
        put(kit, "Road", road.painted(white), Surface::Road, 8, base, yaw);
    if (!pavement.faces.empty())
        put(kit, "Pavement", pavement.painted(white), Surface::Pavement, 4, base, yaw);
    if (!kerbs.faces.empty())
        put(kit, "Kerb", kerbs, Surface::Concrete, 2, base, yaw);
    if (!paint.faces.empty())
        put(kit, "Marking", paint, Surface::Enamel, 1, base, yaw);
}

// ---- buildings ----

/// A box whose foot lies on y 0 and whose front is at z 0, reaching back to −depth; its left edge
/// at x 0 when `fromLeft`, else centred.
Solid standing(Vec3 size, float bevel = 0)
{
    return box(size, bevel).at(0, size.y / 2, -size.z / 2);
}

Color paintOf(int seed)
{
    // The absolute value keeps a negative seed inside the list. With six paints, seed 8 picks
    // index 2, and a building's belt and roof use the next seeds to stand out from its walls.
    return wallPaints[std::abs(seed) % std::size(wallPaints)];
}

/// The storeys of windows over `floorY`, their picture's bays fitted to the width.
void windowStoreys(LevelKit& kit, Vec3 frontLeft, float yaw, float width, float depth, int storeys,
                   int seed)
{
    // The model starts at the front's left corner, not its middle, and reaches back along -z, so
    // callers pass that corner as its position.
    const float height = storey * float(storeys);
    const Solid body = box({width, height, depth}, 0)
                           .at(width / 2, height / 2, -depth / 2)
                           .painted(paintOf(seed))
                           .faded(paintOf(seed) * 0.8f, {0, height, 0}, {0, 0, 0});
    // The picture is 14 m high here, four storeys of 3.5 m, so each storey of the body shows one
    // row of windows.
    const Ref<Object> face =
        put(kit, "Storeys", body, Surface::Windows, storey * facadeCells, frontLeft, yaw);
    // The bays fitted to the front: whole windows from corner to corner.
    const int bays = std::max(1, int(std::round(width / storey)));
    // Overrides only the repeat across. A 12 m front rounds to 3 bays, and 3 / (12 * 4) repeats a
    // metre over 12 m shows 0.75 of the picture, which is three whole bays. A very narrow front
    // still gets one.
    face->get<DuvarTile>()->tileX = float(bays) / (width * facadeCells);
}

/// The cornice over the storeys, the parapet round the roof and what stands on it.
Solid roofline(float width, float depth, float top, int seed)
{
    // The cornice ends about 0.45 above `top`, which is where the parapet's 0.9 m sides begin.
    // Raise one and the other must follow.
    Solid stone = box({width + 0.5f, 0.45f, depth + 0.5f}, 0.04f).at(0, top + 0.22f, -depth / 2);
    stone += box({width + 0.2f, 0.2f, depth + 0.2f}, 0).at(0, top - 0.1f, -depth / 2);
    // The parapet, four sides round a flat roof.
    for (const float x : {-width / 2 + 0.15f, width / 2 - 0.15f})
        stone += box({0.3f, 0.9f, depth}, 0).at(x, top + 0.9f, -depth / 2);
    for (const float z : {-0.15f, -depth + 0.15f})
        stone += box({width, 0.9f, 0.3f}, 0).at(0, top + 0.9f, z);
    // A water tank or a plant room, so that the skyline is not a row of boxes.
    if (seed % 3 == 0) {
        // Remainder 0 gives a tank and 1 a plant room. Anything else, including the negative
        // remainders of negative seeds, leaves the roof bare.
        stone +=
            lathe({{1.1f, 0}, {1.1f, 2.2f}, {0.2f, 2.8f}}, 8).at(width * 0.2f, top, -depth / 2);
        for (const float a : {0.5f, 2.1f, 3.7f, 5.3f})
            stone += rod(Vec3(width * 0.2f, top, -depth / 2) + onCircle(a, 1.0f),
                         Vec3(width * 0.2f, top - 0.1f, -depth / 2) + onCircle(a, 1.0f) +
                             axis::up * -0.5f,
                         0.06f, 4);
    } else if (seed % 3 == 1) {
        stone += box({3, 2.2f, 2.6f}, 0.05f).at(-width * 0.22f, top + 1.1f, -depth * 0.6f);
    }
    // The roof itself, so that it is not the face's windows seen from above.
    stone += box({width - 0.2f, 0.1f, depth - 0.2f}, 0).at(0, top + 0.05f, -depth / 2);
    // Painted in one go at the end, so the whole roof has a single colour, two places further down
    // the list than the walls.
    return stone.painted(paintOf(seed + 2) * 0.9f);
}

/// A shop's front between two piers: the stall riser, the window, the awning.
std::vector<PropPart> shopFront(float width, const Shop& shop, int seed)
{
    const Color render = paintOf(seed);
    Solid piers;
    for (const float x : {-width / 2 + 0.3f, width / 2 - 0.3f})
        piers += box({0.6f, groundFloor, 0.5f}, 0.03f).at(x, groundFloor / 2, -0.25f);
    // The fascia that the sign hangs on, and the belt over the ground floor.
    piers += box({width, 0.9f, 0.5f}, 0.03f).at(0, groundFloor - 0.45f, -0.25f);
    piers += box({width - 1.2f, 0.6f, 0.3f}, 0.02f).at(0, 0.3f, -0.3f);
    // The glass stands on the 0.6 m riser and ends at 3.3 m, where the crossbar runs, set back
    // from the front between the piers.
    Solid glass = box({width - 1.2f, 2.7f, 0.08f}, 0).at(0, 0.6f + 1.35f, -0.45f);
    Solid frames;
    // Bars go only between panes, hence the loop from 1. An 8 m front has 3 panes and so 2 bars,
    // at about -1.13 and 1.13.
    const int panes = std::max(2, int(width / 2.2f));
    for (int i = 1; i < panes; ++i) {
        const float x = -width / 2 + 0.6f + (width - 1.2f) * float(i) / panes;
        frames += box({0.1f, 2.7f, 0.12f}, 0).at(x, 0.6f + 1.35f, -0.42f);
    }
    frames += box({width - 1.2f, 0.1f, 0.12f}, 0).at(0, 3.3f, -0.42f);
    // The shop's light within, behind the glass.
    Solid inside = box({width - 1.4f, 2.5f, 0.05f}, 0).at(0, 0.7f + 1.25f, -1.6f);
    // A striped awning sloping out over the pavement.
    Solid awning;
    // Stripes share out the awning's width evenly, so they always fill it: a 6 m front has 7 of
    // them, each 5 / 7 or about 0.71 m wide.
    const int stripes = std::max(3, int(width / 0.8f));
    for (int i = 0; i < stripes; ++i) {
        const float x = -width / 2 + 0.5f + (width - 1) * (float(i) + 0.5f) / stripes;
        awning += box({(width - 1) / stripes, 0.06f, 1.8f}, 0)
                      .turned(-16, 0, 0)
                      .at(x, 3.25f, 0.8f)
                      .painted(i % 2 ? Color::hex(0xe8e0d0) : shop.glow * 0.8f);
    }
    // Glass, light and awning all use enamel but stay separate parts. The awning goes in as it is,
    // since its stripes already have their own paint.
    return {{Surface::Render, piers.painted(render)},
            {Surface::Enamel, glass.painted({darkGlass, 0.15f})},
            {Surface::Steel, frames.painted(ironGrey)},
            {Surface::Enamel, inside.painted({shop.glow * 0.6f, 0.9f})},
            {Surface::Enamel, awning}};
}

/// A ground floor with no shop: a render plinth with a door and two barred windows.
std::vector<PropPart> plainGround(float width, int seed)
{
    const Color render = paintOf(seed) * 0.85f;
    Solid wall = box({width, groundFloor, 0.4f}, 0.02f).at(0, groundFloor / 2, -0.2f);
    wall += box({width + 0.2f, 0.5f, 0.5f}, 0.02f).at(0, 0.25f, -0.2f);
    Solid door = box({1.4f, 2.6f, 0.1f}, 0.02f).at(0, 1.3f, 0.02f);
    Solid glass;
    for (const float x : {-width * 0.3f, width * 0.3f})
        glass += box({1.6f, 1.6f, 0.08f}, 0).at(x, 2.1f, 0.02f);
    Solid bars;
    // Five bars to a window, 0.3 m apart, reach 0.6 m either side of its middle and stand 6 cm in
    // front of the glass.
    for (const float x : {-width * 0.3f, width * 0.3f}) {
        for (int i = -2; i <= 2; ++i)
            bars += box({0.04f, 1.6f, 0.04f}, 0).at(x + 0.3f * float(i), 2.1f, 0.08f);
    }
    return {{Surface::Render, wall.painted(render)},
            {Surface::Wood, door.painted(Color::hex(0x705040))},
            {Surface::Enamel, glass.painted({darkGlass, 0.1f})},
            {Surface::Steel, bars.painted(ironGrey)}};
}

void placeAll(LevelKit& kit, std::string_view name, const std::vector<PropPart>& parts, Vec3 base,
              float yaw, float tile = 2)
{
    // Enamel ignores `tile` and repeats every metre, whatever the caller asks for the other
    // surfaces.
    for (const PropPart& part : parts)
        put(kit, name, part.solid, part.surface, part.surface == Surface::Enamel ? 1 : tile, base,
            yaw);
}

// ---- street furniture ----

std::vector<PropPart> lampParts()
{
    // The arm reaches out along +z and carries the head at 1.8 m, so a lamp's yaw must point at
    // the road. streetLamp puts its light at the same reach.
    Solid pole = lathe({{0.16f, 0}, {0.14f, 0.6f}, {0.08f, 0.8f}, {0.07f, 6}, {0, 6}}, 6);
    pole += beam({0, 5.9f, 0}, {0, 6.1f, 1.6f}, {0.08f, 0.08f}, 0);
    Solid head = box({0.32f, 0.16f, 0.7f}, 0.03f).at(0, 6.05f, 1.8f);
    const Solid bulb =
        box({0.24f, 0.04f, 0.56f}, 0).at(0, 5.96f, 1.8f).painted({{1, 0.85f, 0.6f}, 3});
    return {{Surface::Steel, (pole + head).painted(ironGrey)}, {Surface::Enamel, bulb}};
}

std::vector<PropPart> carParts(int seed, bool wrecked)
{
    // The seed indexes the paints directly, so it must not be negative. Both callers reduce it
    // first.
    const Color paint = wrecked ? Color::hex(0x3a3230) : carPaints[seed % std::size(carPaints)];
    constexpr float length = 4.3f;
    constexpr float width = 1.8f;
    // The outline is drawn lengthwise along x and then turned by -90, which brings its +x end to
    // +z. A car therefore faces +z, where the pale headlights are.
    Solid body = extrude({{-length / 2, 0.3f},
                          {length / 2, 0.3f},
                          {length / 2 + 0.05f, 0.75f},
                          {length / 2 - 0.5f, 0.95f},
                          {-length / 2 + 0.2f, 1.0f},
                          {-length / 2, 0.8f}},
                         width / 2, 0.05f)
                     .turned(0, -90, 0);
    Solid cabin = extrude({{-1.3f, 0.95f}, {0.8f, 0.95f}, {0.1f, 1.5f}, {-1.05f, 1.5f}},
                          width / 2 - 0.12f, 0.04f)
                      .turned(0, -90, 0);
    // Wider than the cabin by 4 cm on each side, so the panes show outside its walls instead of
    // being buried in them.
    Solid glass = extrude({{-1.25f, 1.0f}, {0.72f, 1.0f}, {0.08f, 1.45f}, {-1.0f, 1.45f}},
                          width / 2 - 0.08f, 0)
                      .turned(0, -90, 0);
    Solid wheels;
    // The wheels' centres are one radius up, at 0.34, so the tyres touch the ground at y 0. Their
    // outer ends are level with the body's sides.
    for (const float z : {-1.35f, 1.35f}) {
        for (const float x : {-width / 2 + 0.12f, width / 2 - 0.12f})
            wheels += rod({x - 0.12f, 0.34f, z}, {x + 0.12f, 0.34f, z}, 0.34f, 8);
    }
    // A wreck keeps its lamps' shapes but with no glow, while its windows are left out altogether
    // below.
    Solid lights;
    for (const float x : {-0.6f, 0.6f}) {
        lights += box({0.35f, 0.14f, 0.06f}, 0)
                      .at(x, 0.72f, length / 2 + 0.03f)
                      .painted({Color::hex(0xfff0c8), wrecked ? 0.0f : 1.2f});
        lights += box({0.3f, 0.12f, 0.06f}, 0)
                      .at(x, 0.78f, -length / 2 - 0.02f)
                      .painted({Color::hex(0xd02020), wrecked ? 0.0f : 1.0f});
    }
    std::vector<PropPart> parts{{Surface::Enamel, (body + cabin).painted(paint)},
                                {Surface::Enamel, wheels.painted(rubber)},
                                {Surface::Enamel, lights}};
    if (!wrecked)
        parts.push_back({Surface::Enamel, glass.painted(darkGlass)});
    if (wrecked) {
        // Burnt through: the body sags on one side and the cabin is scorched black.
        for (PropPart& part : parts)
            part.solid = part.solid.turned(0, 0, 6).at(0, -0.12f, 0);
        // Added after the loop, so the embers stay level and are not tilted or lowered with the
        // rest.
        parts.push_back({Surface::Ember, box({0.8f, 0.05f, 0.6f}, 0)
                                             .at(0.2f, 1.0f, 0.6f)
                                             .painted({Color::hex(0xff6a20), 1.2f})});
    }
    return parts;
}

std::vector<PropPart> barrierParts()
{
    // Has to agree with the 2 m that barrier() divides a run by. The concrete is 4 cm shorter than
    // this, which leaves a thin joint between neighbours.
    constexpr float length = 2;
    Solid concrete = extrude({{-0.3f, 0},
                              {0.3f, 0},
                              {0.3f, 0.08f},
                              {0.12f, 0.3f},
                              {0.09f, 1.1f},
                              {-0.09f, 1.1f},
                              {-0.12f, 0.3f},
                              {-0.3f, 0.08f}},
                             length / 2 - 0.02f, 0.02f);
    Solid bands;
    // Four bands of 0.5 m centred at -0.75, -0.25, 0.25 and 0.75 cover the full 2 m, so the
    // colours keep alternating from one piece to the next.
    for (int i = 0; i < 4; ++i) {
        const float z = -length / 2 + 0.25f + 0.5f * float(i);
        bands += box({0.22f, 0.22f, 0.5f}, 0)
                     .at(0, 0.8f, z)
                     .painted(i % 2 ? Color::hex(0xe8e8e0) : Color::hex(0xc02020));
    }
    return {{Surface::Concrete, concrete.painted(white)}, {Surface::Enamel, bands}};
}

std::vector<PropPart> benchParts()
{
    Solid slats;
    for (int i = 0; i < 3; ++i)
        slats += box({1.8f, 0.05f, 0.12f}, 0.01f).at(0, 0.45f, -0.15f + 0.15f * float(i));
    // The back is on the -z side, so whoever sits on the bench looks along +z.
    for (int i = 0; i < 2; ++i)
        slats += box({1.8f, 0.12f, 0.04f}, 0.01f)
                     .turned(-12, 0, 0)
                     .at(0, 0.65f + 0.16f * float(i), -0.3f);
    Solid iron;
    for (const float x : {-0.75f, 0.75f}) {
        iron += box({0.06f, 0.45f, 0.5f}, 0.01f).at(x, 0.22f, -0.05f);
        iron += box({0.06f, 0.55f, 0.06f}, 0).turned(-12, 0, 0).at(x, 0.7f, -0.3f);
    }
    return {{Surface::Wood, slats.painted(Color::hex(0xe0c8a8))},
            {Surface::Steel, iron.painted(ironGrey)}};
}

}  // namespace

void street(LevelKit& kit, Vec3 from, Vec3 to, StreetWidths widths)
{
    const auto [length, yaw] = runOf(from, to);
    if (length < 0.01f)
        return;
    const float half = widths.road / 2;
    // The pieces are turned by yaw alone and never pitched. Ends at different heights would give a
    // level street at their mean height, so keep both at the same one.
    const Vec3 middle = (from + to) / 2.0f;
    const Solid road = slab({0, 0}, {widths.road, length}, 0);
    Solid pavement;
    Solid kerbs;
    for (const float side : {-1.0f, 1.0f}) {
        pavement +=
            slab({side * (half + widths.pavement / 2), 0}, {widths.pavement, length}, kerbHeight);
        // Half the kerb's 0.22 m width past the road's edge puts its inner face exactly on that
        // edge, with the stone over the pavement.
        kerbs += kerb(side * (half + 0.11f), -length / 2, length / 2);
    }
    // The lines: solid along each edge, dashed down the middle.
    Solid paint;
    for (const float side : {-1.0f, 1.0f})
        paint += paintStroke({side * (half - 0.45f), 0}, {0.14f, length - 1}, lineWhite);
    constexpr float dash = 3;
    constexpr float gap = 3;
    // Dashes keep clear of both ends. A 20 m street gets three, starting at -8.5, -2.5 and 3.5; at
    // 5.5 m or less there is no room for one.
    for (float z = -length / 2 + 1.5f; z + dash < length / 2 - 1; z += dash + gap)
        paint += paintStroke({0, z + dash / 2}, {0.15f, dash}, lineYellow);
    placeRoad(kit, middle, yaw, road, pavement, kerbs, paint);
    // The colliders have the same tops as the slabs, so walkers meet a real 0.15 m step at the
    // pavement. Kerbs and paint have none.
    solidPart(kit, "RoadBed", middle, yaw, {0, -0.5f, 0}, {widths.road, 1, length});
    for (const float side : {-1.0f, 1.0f})
        solidPart(kit, "PavementBed", middle, yaw,
                  {side * (half + widths.pavement / 2), kerbHeight - 0.5f, 0},
                  {widths.pavement, 1, length});
}

void junction(LevelKit& kit, Vec3 centre, StreetWidths widths, Arms arms)
{
    // With an 8 m road and 3 m pavements, `half` is 4 and `outer` 7: the crossing is 14 m across,
    // and streets should end at its outer edge to meet it.
    const float half = widths.road / 2;
    const float outer = half + widths.pavement;
    Solid road = slab({0, 0}, {widths.road, widths.road}, 0);
    Solid pavement;
    Solid kerbs;
    Solid paint;
    // Draws a corner and lays its collider together. The junction has no yaw of its own, so its
    // offsets are along the world's axes.
    const auto corner = [&](float sx, float sz) {
        pavement += slab({sx * (half + widths.pavement / 2), sz * (half + widths.pavement / 2)},
                         {widths.pavement, widths.pavement}, kerbHeight);
        solidPart(kit, "CornerBed", centre, 0,
                  {sx * (half + widths.pavement / 2), kerbHeight - 0.5f,
                   sz * (half + widths.pavement / 2)},
                  {widths.pavement, 1, widths.pavement});
    };
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f})
            corner(sx, sz);
    }
    // Each arm: a zebra across it where a street leaves, a pavement where none does. The arms are
    // north (+z), south, east (+x), west, each turned from the north one.
    const struct {
        // An arm is modelled as the north one and then turned, so its shapes and colliders share
        // one set of numbers for all four sides.
        bool open;
        float yaw;
    } each[] = {{arms.north, 0}, {arms.east, 90}, {arms.south, 180}, {arms.west, 270}};
    for (const auto& arm : each) {
        if (arm.open) {
            // The tarmac runs on between the corners to meet the street's own.
            road += slab({0, half + widths.pavement / 2}, {widths.road, widths.pavement}, 0)
                        .turned(0, arm.yaw, 0);
            solidPart(kit, "ArmBed", centre, arm.yaw, {0, -0.5f, half + widths.pavement / 2},
                      {widths.road, 1, widths.pavement});
            Solid zebra;
            // On an 8 m road the stripes start at -3 and step by 1.1 up to 2.5, six in all. They
            // lie across the arm, starting 0.3 m outside the central square.
            for (float x = -half + 1; x < half - 0.5f; x += 1.1f)
                zebra += paintStroke({x, half + 1.8f}, {0.55f, 3}, lineWhite);
            paint += zebra.turned(0, arm.yaw, 0);
            continue;
        }
        // A closed arm fills the same space as an open one but at pavement height, so the corners
        // on either side join into one walkway.
        pavement +=
            slab({0, half + widths.pavement / 2}, {widths.road, widths.pavement}, kerbHeight)
                .turned(0, arm.yaw, 0);
        // The order of the turns matters: the kerb is made along z, turned to lie along x, moved
        // out to the square's edge, and only then swung round to its arm.
        kerbs += kerb(0, -half, half).turned(0, 90, 0).at(0, 0, half + 0.11f).turned(0, arm.yaw, 0);
        solidPart(kit, "ArmBed", centre, arm.yaw,
                  {0, kerbHeight - 0.5f, half + widths.pavement / 2},
                  {widths.road, 1, widths.pavement});
    }
    // The kerbs round each corner's two road sides.
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f}) {
            // Ends are ordered from low to high on either side of the centre, since `kerb` takes
            // its length as z1 - z0 and a swapped pair would make it negative.
            kerbs += kerb(sx * (half + 0.11f), sz > 0 ? half : -outer, sz > 0 ? outer : -half);
            const float x0 = sx > 0 ? half : -outer;
            const float x1 = sx > 0 ? outer : -half;
            kerbs += box({x1 - x0, kerbHeight + 0.04f, 0.22f}, 0.02f)
                         .at((x0 + x1) / 2, (kerbHeight + 0.04f) / 2 - 0.02f, sz * (half + 0.11f))
                         .painted(kerbStone);
        }
    }
    // Yaw 0, because the arms were already turned within the solids.
    placeRoad(kit, centre, 0, road, pavement, kerbs, paint);
    solidPart(kit, "RoadBed", centre, 0, {0, -0.5f, 0}, {widths.road, 1, widths.road});
}

void building(LevelKit& kit, Vec3 base, float yaw, float width, float depth, int storeys, int seed,
              const Shop* shop)
{
    // `base` is the foot of the front's middle: at yaw 0 the front faces +z and the building
    // reaches back along -z. Offsets from it must be turned by this before they are added.
    const Quat turn = euler(0, yaw, 0);
    // The ground floor's own body, behind its front.
    const Solid core = standing({width - 0.2f, groundFloor, depth - 0.6f}).at(0, 0, -0.5f);
    put(kit, "GroundFloor", core.painted(paintOf(seed) * 0.8f), Surface::Render, 3, base, yaw);
    if (shop) {
        placeAll(kit, "ShopFront", shopFront(width, *shop, seed), base, yaw);
        // The sign is centred on the fascia, which runs from 3.6 to 4.5 m, so a height of 0.8 fits
        // inside it.
        shopSign(kit, base + turn * Vec3{0, groundFloor - 0.45f, 0.05f}, yaw, *shop, 0.8f);
    } else {
        placeAll(kit, "GroundFront", plainGround(width, seed), base, yaw);
    }
    const Vec3 frontLeft = base + turn * Vec3{-width / 2, groundFloor, 0};
    windowStoreys(kit, frontLeft, yaw, width, depth, storeys, seed);
    // Measured from the street: three storeys give 4.5 + 3 * 3.5 = 15 m.
    const float top = groundFloor + storey * float(storeys);
    // A belt between the shop and the storeys, the cornice and the roof.
    Solid belt = box({width + 0.3f, 0.35f, depth + 0.3f}, 0.03f).at(0, groundFloor, -depth / 2);
    put(kit, "Belt", belt.painted(paintOf(seed + 1)), Surface::Concrete, 2, base, yaw);
    put(kit, "Roofline", roofline(width, depth, top, seed), Surface::Concrete, 2, base, yaw);
    // One box for the whole building. The awning, belt and cornice that stand out from it have no
    // collider.
    solidPart(kit, "BuildingBody", base, yaw, {0, top / 2, -depth / 2}, {width, top, depth});
}

void upperStoreys(LevelKit& kit, Vec3 centre, float floorY, float width, float depth, int storeys,
                  int seed)
{
    // Unlike building(), this takes the middle of the plan and always faces +z. Only x and z of
    // `centre` count, as the height comes from `floorY`.
    const Vec3 front = centre + Vec3{0, 0, depth / 2};
    const Vec3 frontLeft = Vec3{centre.x - width / 2, floorY, centre.z + depth / 2};
    windowStoreys(kit, frontLeft, 0, width, depth, storeys, seed);
    // Measured from `floorY`, not from the ground, because the roof and the collider are placed on
    // a base at that height.
    const float top = storey * float(storeys);
    const Vec3 base{front.x, floorY, front.z};
    Solid belt = box({width + 0.3f, 0.35f, depth + 0.3f}, 0.03f).at(0, 0, -depth / 2);
    put(kit, "Belt", belt.painted(paintOf(seed + 1)), Surface::Concrete, 2, base, 0);
    put(kit, "Roofline", roofline(width, depth, top, seed), Surface::Concrete, 2, base, 0);
    solidPart(kit, "UpperBody", base, 0, {0, top / 2, -depth / 2}, {width, top, depth});
}

void shopSign(LevelKit& kit, Vec3 at, float yaw, const Shop& shop, float height)
{
    // Its name as the player reads it, so that the board fits it in his language.
    const std::string name = Dil::T(shop.sign);
    // Counts decoded characters instead of bytes, so an accented letter is not counted twice.
    // Names under three letters still get a board for three.
    const float letters = float(std::max<std::size_t>(3, text::decode(name).size()));
    // Five letters on a board 0.8 m high need 0.62 * 0.8 * 5 + 0.6 = 3.08 m, where the 0.6 is the
    // margin for both ends together.
    const float width = 0.62f * height * letters + 0.6f;
    Solid board = box({width, height, 0.12f}, 0.02f).painted(Color::hex(0x1a1c20));
    Solid rim;
    for (const float y : {-height / 2, height / 2})
        rim += box({width, 0.05f, 0.04f}, 0).at(0, y, 0.07f);
    for (const float x : {-width / 2, width / 2})
        rim += box({0.05f, height, 0.04f}, 0).at(x, 0, 0.07f);
    put(kit, "SignBoard", board, Surface::Enamel, 1, at, yaw);
    put(kit, "SignRim", rim.painted({shop.glow, 1.6f}), Surface::Enamel, 1, at, yaw);

    // The letters stand a little before the board, read from in front of it.
    const Ref<Object> writing = Object::create(fmt::format("Tabela{}", ++placed), kit.root());
    // World text is read from its -z side, so it is turned by half a circle to face the same way
    // as the board. It stands 3 cm off the board's face.
    writing->setPose(at + euler(0, yaw, 0) * Vec3{0, 0, 0.09f}, euler(0, yaw + 180, 0));
    const Ref<WorldText> sign = writing->add<WorldText>();
    sign->text = name;
    sign->font = ZivoFont::Baslik();
    sign->fontSize = 14;
    // The 14 is the font size set above. Dividing by it keeps the product of the two at 6.2 times
    // the board's height, so change both together.
    sign->characterSize = height * 0.62f * 10 / 14;
    sign->color = Color(shop.glow.r * 1.4f, shop.glow.g * 1.4f, shop.glow.b * 1.4f, 1);
    sign->outline = Graphic::Edge{.color = {0, 0, 0, 0.8f}, .offset = {1, -1}};
}

void streetLamp(LevelKit& kit, Vec3 base, float yaw, Color light)
{
    kit.furnish("Sokak lambasi", lampParts, base, yaw, false);
    // Only the lower 3 m of the pole is solid. The arm and head overhead have no collider.
    solidPart(kit, "LampPost", base, yaw, {0, 1.5f, 0}, {0.3f, 3, 0.3f});
    const Ref<Object> glow = Object::create(fmt::format("SokakIsigi{}", ++placed), kit.root());
    // Just under the bulb, at the end of the arm, and turned with the lamp.
    glow->setPosition(base + euler(0, yaw, 0) * Vec3{0, 5.7f, 1.8f});
    // Bright enough at its head to leave a pool of light on the road, 5.7 m below it.
    addPointLight(glow, light, 6, 14);
}

void car(LevelKit& kit, Vec3 base, float yaw, int seed, bool wrecked)
{
    // Reduced to a paint's index first, which also gives carParts the non-negative number it
    // needs. The piece's name below then holds all that its shape depends on: paint and wreck.
    const int paint = std::abs(seed) % int(std::size(carPaints));
    kit.furnish(
        fmt::format("Araba {} {}", paint, wrecked), [=] { return carParts(paint, wrecked); }, base,
        yaw);
}

Ref<Object> looseCar(std::string name, Vec3 base, float yaw, int seed, Ref<Object> parent,
                     float pivot)
{
    const int paint = std::abs(seed) % int(std::size(carPaints));
    const Ref<Object> car = Object::create(name, parent);
    // The object's origin is `pivot` metres above the ground, and models and collider are shifted
    // back down by as much. With a pivot of 0.5 the collider's middle is at 0.75 - 0.5 = 0.25, and
    // the wheels still stand on `base`. The car is not marked static.
    car->setPose(base + Vec3{0, pivot, 0}, euler(0, yaw, 0));
    int i = 0;
    for (const props::PropPart& part : carParts(paint, false)) {
        const std::string partName = fmt::format("{}_{}", name, i++);
        // Each part is weathered alone, so the occlusion in its paint comes from its own faces and
        // not from the parts next to it.
        createModel(part.solid.weathered().mesh(partName), partName, car, material(part.surface))
            ->setLocalPosition({0, -pivot, 0});
    }
    // The outer measures of carParts, kept here by hand. The navigation obstacle uses the same
    // box, so that paths go round what the collider blocks.
    const Vec3 size{1.8f, 1.5f, 4.3f};
    const Vec3 middle{0, size.y / 2 - pivot, 0};
    car->add<BoxCollider>([&](BoxCollider& it) {
        it.setCenter(middle);
        it.setSize(size);
    });
    car->add<NavObstacle>([&](NavObstacle& it) {
        it.center = middle;
        it.size = size;
    });
    return car;
}

void barrier(LevelKit& kit, Vec3 from, Vec3 to)
{
    const auto [length, yaw] = runOf(from, to);
    // Whole pieces only, spread evenly: 7.4 m takes 4 at 1.85 m, slightly overlapping, and 8.6 m
    // takes 4 at 2.15 m with small gaps. Even an empty run gets one.
    const int count = std::max(1, int(std::round(length / 2)));
    const Vec3 step = (to - from) / float(count);
    for (int i = 0; i < count; ++i)
        kit.furnish("Beton bariyer", barrierParts, from + step * (float(i) + 0.5f), yaw);
}

void barricade(LevelKit& kit, Vec3 from, Vec3 to, int seed)
{
    barrier(kit, from, to);
    const auto [length, yaw] = runOf(from, to);
    // Guards the division. With no length both directions are zero, and the one car stands at
    // `from`.
    const Vec3 along = length > 0 ? flat(to - from) / length : Vec3(0);
    // For a run along +z this points to -x, the same side that the collider below is shifted to.
    // Swapping `from` and `to` moves the cars to the other side.
    const Vec3 behind = cross(along, axis::up);
    const int cars = std::max(1, int(length / 5));
    for (int i = 0; i < cars; ++i) {
        const Vec3 at = from + along * (length * (float(i) + 0.5f) / float(cars)) + behind * 1.8f;
        // The cars stand roughly across the run, each swung by -25 to 24 degrees for seeds from 0
        // up. Seed 3 gives -22, 15 and 2, and the second of those is a wreck because 3 + 1 is
        // even.
        car(kit, at, yaw + 90 + float((seed + i * 37) % 50 - 25), seed + i, (seed + i) % 2 == 0);
    }
    // Nobody climbs the pile: it stands higher than a jump reaches.
    solidPart(kit, "Barikat", (from + to) / 2.0f, yaw, {-1, 2.5f, 0}, {2.6f, 5, length});
}

void subwayHead(LevelKit& kit, Vec3 top, float yaw, float width, float run)
{
    Solid rails;
    // Railings stand along both sides and across the far end at z = `run`. The side at z 0 stays
    // open as the way in.
    for (const float x : {-width / 2 - 0.35f, width / 2 + 0.35f}) {
        rails += box({0.3f, 0.5f, run}, 0.02f).at(x, 0.25f, run / 2).painted(white);
        // Posts start at the open end and come every 1.2 m, so the last may fall short of the far
        // end: a run of 5 m has five, up to 4.8.
        for (float z = 0; z <= run; z += 1.2f)
            rails += box({0.05f, 1.1f, 0.05f}, 0).at(x, 0.55f, z).painted(ironGrey);
        rails += box({0.07f, 0.07f, run}, 0).at(x, 1.1f, run / 2).painted(ironGrey);
    }
    rails += box({width + 0.5f, 0.5f, 0.3f}, 0.02f).at(0, 0.25f, run).painted(white);
    rails += box({width + 0.5f, 0.07f, 0.07f}, 0).at(0, 1.1f, run).painted(ironGrey);
    put(kit, "MetroRailing", rails, Surface::Concrete, 2, top, yaw);
    // The railings stand on the well's walls: walking into the well, or out of it, is by the
    // steps alone, so they stop a jump as well as a step.
    constexpr float stopsAJump = 2.6f;
    for (const float x : {-width / 2 - 0.35f, width / 2 + 0.35f})
        solidPart(kit, "MetroRail", top, yaw, {x, stopsAJump / 2, run / 2},
                  {0.3f, stopsAJump, run});
    solidPart(kit, "MetroRail", top, yaw, {0, stopsAJump / 2, run},
              {width + 0.5f, stopsAJump, 0.3f});

    // The totem at the entrance's corner, its sign lit both ways.
    const Vec3 post = top + euler(0, yaw, 0) * Vec3{-width / 2 - 0.9f, 0, -0.4f};
    Solid totem = box({0.2f, 3.2f, 0.2f}, 0.02f).at(0, 1.6f, 0).painted(ironGrey);
    totem += box({0.9f, 0.9f, 0.25f}, 0.03f).at(0, 3.4f, 0).painted(Color::hex(0x1a1c20));
    put(kit, "MetroTotem", totem, Surface::Steel, 2, post, yaw);
    // A single box deeper than the board by 1.5 cm on each side, so it shows on both faces at
    // once.
    const Solid face =
        box({0.72f, 0.72f, 0.28f}, 0).at(0, 3.4f, 0).painted({Color::hex(0xd02828), 1.8f});
    put(kit, "MetroM", face, Surface::Enamel, 1, post, yaw);
    for (const float turn : {0.0f, 180.0f}) {
        const Ref<Object> letter = Object::create(fmt::format("MetroHarf{}", ++placed), kit.root());
        // The offset is turned with the letter, so each M ends up 2 cm in front of its own face,
        // on the -z side from which it is read.
        letter->setPose(post + euler(0, yaw + turn, 0) * Vec3{0, 3.4f, -0.16f},
                        euler(0, yaw + turn, 0));
        const Ref<WorldText> text = letter->add<WorldText>();
        text->text = "M";
        text->font = ZivoFont::Baslik();
        text->characterSize = 0.45f * 10 / 14;
        text->color = Color(1.5f, 1.5f, 1.5f, 1);
    }
    solidPart(kit, "MetroTotemPost", post, yaw, {0, 1.6f, 0}, {0.3f, 3.2f, 0.3f});
    // Turned by half a circle, so that it faces back over the steps towards whoever comes in at
    // the open end.
    shopSign(kit, top + euler(0, yaw, 0) * Vec3{0, 3.3f, run + 0.2f}, yaw + 180,
             {.sign = "METRO", .glow = {0.9f, 0.25f, 0.22f}}, 0.7f);
    // The canopy over the far end of the steps, where the sign hangs.
    Solid canopy = box({width + 1, 0.15f, 3}, 0.02f).at(0, 3.9f, run - 1.2f);
    for (const float x : {-width / 2 - 0.1f, width / 2 + 0.1f})
        canopy += box({0.14f, 3.9f, 0.14f}, 0).at(x, 1.95f, run);
    put(kit, "MetroCanopy", canopy.painted(ironGrey), Surface::Steel, 2, top, yaw);
    // A lamp under the canopy lights the steps down, and leads the way into them.
    const Vec3 lamp = top + euler(0, yaw, 0) * Vec3{0, 3.8f, run - 1.2f};
    // The tube is modelled along z, and the extra 90 degrees lays it across the steps.
    tunnelLamp(kit, lamp, yaw + 90);
}

void stepEdges(LevelKit& kit, Vec3 bottom, Vec3 top, float width)
{
    const float rise = top.y - bottom.y;
    const auto [length, yaw] = runOf(bottom, top);
    // Flat or descending pairs give nothing, so the ends must be passed in the order bottom, top.
    if (rise <= 0 || length < 0.01f)
        return;
    // The kit's stairs, step for step: each tread's top and its edge toward the bottom.
    const int steps = int(std::ceil(rise / LevelKit::stepRise));
    // The count must come out the same as the stairs' own, or the strips drift off the edges. Ten
    // steps over 2 m up and 3 m along put the first strip at height 0.2 and the second 0.3 m
    // further on.
    const float tread = length / float(steps);
    Solid strips;
    for (int i = 0; i < steps; ++i) {
        const float height = rise * float(i + 1) / float(steps);
        strips +=
            box({width - 0.3f, 0.03f, 0.1f}, 0).at(0, height + 0.005f, tread * float(i) + 0.06f);
    }
    // Placed at `bottom`, not at the middle of the run, since the strips are measured from the
    // lowest step.
    put(kit, "StepEdges", strips.painted({Color::hex(0xd8b030), 0.5f}), Surface::Enamel, 1, bottom,
        yaw);
}

void subwayTrain(LevelKit& kit, Vec3 from, Vec3 to)
{
    const auto [length, yaw] = runOf(from, to);
    constexpr float carLength = 15;
    // A car of 15 m with at least 0.8 m to spare. A 50 m run holds 3 at a pitch of about 16.7 m;
    // one under 15.8 m still gets a full-length car, which overhangs a run shorter than 15 m.
    const int cars = std::max(1, int(length / (carLength + 0.8f)));
    const float pitch = length / float(cars);
    Solid shell;
    Solid glass;
    Solid stripe;
    for (int i = 0; i < cars; ++i) {
        const float z = -length / 2 + pitch * (float(i) + 0.5f);
        shell += extrude({{-1.45f, 0.5f},
                          {1.45f, 0.5f},
                          {1.5f, 3.1f},
                          {1.1f, 3.6f},
                          {-1.1f, 3.6f},
                          {-1.5f, 3.1f}},
                         carLength / 2, 0.06f)
                     .at(0, 0, z);
        for (const float x : {-1.52f, 1.52f}) {
            for (int w = 0; w < 5; ++w) {
                // Five windows 3 m apart, from 6 m before the car's middle to 6 m after it.
                const float wz = z - carLength / 2 + 1.5f + 3 * float(w);
                glass += box({0.04f, 1.1f, 1.8f}, 0).at(x, 2.2f, wz);
            }
            stripe += box({0.04f, 0.2f, carLength}, 0).at(x, 1.35f, z);
        }
    }
    put(kit, "Train", shell.painted(Color::hex(0xc8ccd0)), Surface::Steel, 2, (from + to) / 2.0f,
        yaw);
    put(kit, "TrainGlass", glass.painted({Color::hex(0xc8e8e0), 0.7f}), Surface::Enamel, 1,
        (from + to) / 2.0f, yaw);
    put(kit, "TrainStripe", stripe.painted({Color::hex(0x28a0c0), 0.4f}), Surface::Enamel, 1,
        (from + to) / 2.0f, yaw);
    // One box for the whole run, so the gaps between cars are closed to the player as well.
    solidPart(kit, "TrainBody", (from + to) / 2.0f, yaw, {0, 2, 0}, {3.1f, 4, length});
}

void rails(LevelKit& kit, Vec3 from, Vec3 to)
{
    const auto [length, yaw] = runOf(from, to);
    // The layers rest on one another: ballast up to about 0.24, sleepers from there to 0.36, rails
    // on to 0.5. None of them has a collider.
    Solid ballast = box({3.2f, 0.25f, length}, 0.04f).at(0, 0.12f, 0);
    Solid sleepers;
    for (float z = -length / 2 + 0.4f; z < length / 2; z += 0.75f)
        sleepers += box({2.4f, 0.12f, 0.24f}, 0).at(0, 0.3f, z);
    Solid steel;
    for (const float x : {-0.72f, 0.72f})
        steel += box({0.08f, 0.14f, length}, 0).at(x, 0.43f, 0);
    const Vec3 middle = (from + to) / 2.0f;
    put(kit, "Ballast", ballast.painted(Color::hex(0x80786c)), Surface::Flagstone, 1, middle, yaw);
    put(kit, "Sleepers", sleepers.painted(Color::hex(0x806858)), Surface::Wood, 1, middle, yaw);
    put(kit, "RailSteel", steel.painted(Color::hex(0xd0d4d8)), Surface::Steel, 2, middle, yaw);
}

void tunnelLamp(LevelKit& kit, Vec3 at, float yaw, Color light)
{
    const Solid tube = box({0.3f, 0.12f, 2.4f}, 0.02f).painted(ironGrey) +
                       box({0.2f, 0.04f, 2.2f}, 0).at(0, -0.07f, 0).painted({light, 2.6f});
    put(kit, "TunnelLamp", tube, Surface::Enamel, 1, at, yaw);
    const Ref<Object> glow = Object::create(fmt::format("TunelIsigi{}", ++placed), kit.root());
    // Hung 0.4 m below the fitting, clear of its housing.
    glow->setPosition(at + axis::down * 0.4f);
    addPointLight(glow, light, 4, 11);
}

void parkTree(LevelKit& kit, Vec3 base, int seed)
{
    // The seed is the only input that varies, so a tree keeps its height from one build to the
    // next.
    const float tall = 6 + 3 * speckle({seed, 11}, 701);
    Solid trunk = loft(
        {{{0, 0, 0}, 0.32f}, {{0.1f, tall * 0.35f, 0}, 0.22f}, {{-0.1f, tall * 0.6f, 0.1f}, 0.16f}},
        6);
    Solid crown;
    for (int i = 0; i < 5; ++i) {
        // The first ball sits in the middle, and the other four stand round it 2.4 radians apart,
        // at 1.3 m. The seed turns the whole ring.
        const float a = float(i) * 2.4f + float(seed);
        const float r = i == 0 ? 0 : 1.3f;
        const Vec3 at = onCircle(a, r) + axis::up * (tall * 0.72f + 0.5f * float(i % 2));
        crown += ball({1.9f - 0.2f * float(i % 3), 1.5f, 1.8f}, 6)
                     .roughened(0.25f, 0.8f, seed + i)
                     .at(at);
    }
    crown = crown.faded(leaves * 0.6f, {0, tall * 0.55f, 0}, {0, tall, 0});
    // Trunk and crown must get the same yaw, since the trunk bends and the crown is not
    // symmetrical.
    put(kit, "TreeTrunk", trunk.painted(bark), Surface::Wood, 1, base, float(seed * 47 % 360));
    put(kit, "TreeCrown",
        crown.painted(leaves).faded(leaves * 0.55f, {0, tall, 0}, {0, tall * 0.6f, 0}),
        Surface::Grass, 2, base, float(seed * 47 % 360));
    // Only the lower trunk is solid, and one can walk under the crown.
    solidPart(kit, "TreeTrunkBody", base, 0, {0, 1.5f, 0}, {0.6f, 3, 0.6f});
}

void bench(LevelKit& kit, Vec3 base, float yaw)
{
    kit.furnish("Bank", benchParts, base, yaw);
}

void hedge(LevelKit& kit, Vec3 from, Vec3 to)
{
    const auto [length, yaw] = runOf(from, to);
    // Cut into smaller faces before it is roughened, so that there are corners along its sides to
    // move. The whole metres of its length are the seed, so hedges of like length are roughened
    // alike.
    const Solid body = box({1, 1.4f, length}, 0.15f)
                           .subdivided(1.2f)
                           .roughened(0.08f, 0.5f, int(length))
                           .at(0, 0.7f, 0)
                           .painted(hedgeGreen)
                           .faded(hedgeGreen * 0.5f, {0, 1.4f, 0}, {0, 0, 0});
    put(kit, "Hedge", body, Surface::Grass, 2, (from + to) / 2.0f, yaw);
    solidPart(kit, "HedgeBody", (from + to) / 2.0f, yaw, {0, 0.7f, 0}, {1, 1.4f, length});
}

void fountain(LevelKit& kit, Vec3 base, float radius)
{
    // The basin's inner wall is up to 0.45 m inside `radius`, which must therefore be well above
    // that and leave room for the column.
    Solid basin = lathe(
        {{radius, 0}, {radius, 0.55f}, {radius - 0.4f, 0.6f}, {radius - 0.45f, 0.2f}, {0, 0.2f}},
        16);
    basin += lathe({{0.6f, 0.2f},
                    {0.45f, 1.4f},
                    {1.4f, 1.6f},
                    {1.3f, 1.8f},
                    {0.3f, 1.9f},
                    {0.25f, 2.8f},
                    {0.7f, 3.0f},
                    {0.6f, 3.15f},
                    {0, 3.2f}},
                   10);
    put(kit, "Fountain", basin.painted(white), Surface::Flagstone, 2, base, 0);
    // The disc's edge meets the sloping inner wall at that height, so no gap shows round the
    // water.
    Solid water = lathe({{radius - 0.42f, 0.42f}, {0, 0.42f}}, 16);
    water += lathe({{1.28f, 1.7f}, {0, 1.7f}}, 10);
    Solid jets;
    // 1.047 radians is a sixth of a circle, so the jets are spread evenly. Each one rises 0.6 m
    // while it leans 0.9 m outwards.
    for (int i = 0; i < 6; ++i) {
        const Vec3 foot = onCircle(float(i) * 1.047f, 0.3f) + axis::up * 3.1f;
        jets += spike(foot, foot + onCircle(float(i) * 1.047f, 0.9f) + axis::up * 0.6f, 0.06f, 4);
    }
    jets += spike({0, 3.1f, 0}, {0, 4.3f, 0}, 0.1f, 5);
    put(kit, "FountainWater",
        water.painted({Color::hex(0x4a8aa0), 0.25f}) + jets.painted({Color::hex(0xc8f0ff), 1.1f}),
        Surface::Enamel, 1, base, 0);
    // A square stands in for the round basin: at radius 3 its sides are 2.55 m from the middle,
    // inside the rim, while its corners reach 3.6 m, outside it.
    solidPart(kit, "FountainBasin", base, 0, {0, 0.35f, 0}, {radius * 1.7f, 0.7f, radius * 1.7f});
    solidPart(kit, "FountainColumn", base, 0, {0, 1.6f, 0}, {1.6f, 3.2f, 1.6f});
}

}  // namespace level
