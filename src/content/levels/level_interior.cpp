/*
 * Puts together a level's floors, ceilings, lamps, signs, furniture and building blocks out of
 * simple solids. Floors and ceilings go to the kit as plain blocks, furniture goes to it as a
 * maker function with the name and solidity from its table row, and lamps, signs and towers become
 * static objects through still(). A maker returns its parts split by surface, modelled round the
 * piece's own origin with the floor at y = 0; position and yaw come in only when the piece is
 * placed. Lit lamps and signs also get a light on an object of its own.
 */
#include "content/levels/level_interior.h"

#include "content/kit/shapes.h"
#include "content/levels/level_props.h"
#include "feedback/ambient/duvar_tile.h"
#include "feedback/lights/isik_titreme.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace level {

namespace {

// Parts are painted pale and take their colour from their surface's picture, as the fort's are.
const Color pale = Color::hex(0xf0f0ec);
const Color shaded = Color::hex(0xb8bcb8);

/// What is left of `area` once `hole` is cut out of it: up to four strips round the hole.
std::vector<Area> cut(Area area, Area hole)
{
    // Clips the hole to the area, so a hole may reach past the edges. Both rectangles need min
    // below max on each axis: swapped corners make h come out empty, and nothing is cut.
    const Area h{glm::max(hole.min, area.min), glm::min(hole.max, area.max)};
    // A hole that misses the area or only touches its edge leaves it whole.
    if (h.min.x >= h.max.x || h.min.y >= h.max.y)
        return {area};
    std::vector<Area> left;
    // Drops strips 1 cm wide or less, such as the empty ones left where the hole reaches an edge.
    // A hole that covers the whole area therefore leaves an empty list.
    const auto keep = [&](Area r) {
        if (r.max.x - r.min.x > 0.01f && r.max.y - r.min.y > 0.01f)
            left.push_back(r);
    };
    // The first two strips run the full width in x, and the last two fill only the hole's own
    // depth beside it, so none overlap. Cutting (4, 4)–(6, 6) from (0, 0)–(10, 10) leaves strips
    // of 40, 40, 8 and 8 square metres, which is 100 less the hole's 4.
    keep({area.min, {area.max.x, h.min.y}});
    keep({{area.min.x, h.max.y}, area.max});
    keep({{area.min.x, h.min.y}, {h.min.x, h.max.y}});
    keep({{h.max.x, h.min.y}, {area.max.x, h.max.y}});
    return left;
}

// An Area lies flat on the ground: its second coordinate is the world's z, and the height comes in
// separately.
Vec3 middleOf(Area area, float y)
{
    const Vec2 m = (area.min + area.max) / 2.0f;
    return {m.x, y, m.y};
}

Vec3 sizeOf(Area area, float height)
{
    const Vec2 s = glm::abs(area.max - area.min);
    return {s.x, height, s.y};
}

/// A static model under the level's root, its picture repeating every `tile` metres.
Ref<Object> still(LevelKit& kit, const std::string& name, const Solid& model,
                  const Shared<Material>& look, Vec3 position, float yaw, float tile)
{
    // The mesh is built without a repeat of its own; the tile length is handed to DuvarTile
    // instead, so callers choose it for each object.
    const Ref<Object> object = createModel(model.mesh(name), name, kit.root(), look);
    DuvarTile::Ekle(*object, tile);
    object->isStatic = true;
    object->setPose(position, euler(0, yaw, 0));
    return object;
}

// One count serves every name and is not reset, so numbers are unique across names but not
// consecutive within one. If the first piece built is a lit ceiling lamp, it takes Floresan1 and
// FloresanIsik2.
int counter = 0;

std::string numbered(std::string_view name)
{
    return fmt::format("{}{}", name, ++counter);
}

Solid leg(Vec3 foot, float height, float radius = 0.025f)
{
    return rod(foot, foot + axis::up * height, radius, 5);
}

std::vector<props::PropPart> bed()
{
    // A ward's bed on castors, its back raised: tubular rails either side, a barred head end and
    // a foot board with the patient's chart, a drip stand at the head.
    Solid frame;
    Solid fittings;
    for (const float x : {-0.44f, 0.44f}) {
        for (const float z : {-0.92f, 0.92f}) {
            // Starts at 0.1 and rises 0.36, which ends the leg at the side rail's middle height of
            // 0.46. Change one of the three figures and the others must follow.
            frame += leg({x, 0.1f, z}, 0.36f, 0.03f);
            fittings += ball(0.07f, 6).at(x, 0.07f, z).painted(Color::hex(0x2a2c2e));
        }
        frame += box({0.06f, 0.07f, 1.96f}, 0.015f).at(x, 0.46f, 0);
        // The cot side: two rails on posts over the middle of the bed.
        for (const float z : {-0.45f, 0.35f})
            frame += leg({x * 1.04f, 0.46f, z}, 0.36f, 0.018f);
        for (const float y : {0.66f, 0.82f})
            frame += rod({x * 1.04f, y, -0.5f}, {x * 1.04f, y, 0.4f}, 0.018f, 5);
    }
    // The head end: two posts and a top rail with bars between them.
    for (const float x : {-0.46f, 0.46f})
        frame += leg({x, 0.1f, -1.0f}, 0.95f, 0.03f);
    frame += rod({-0.46f, 1.05f, -1.0f}, {0.46f, 1.05f, -1.0f}, 0.03f, 6);
    for (int i = 0; i < 5; ++i) {
        const float x = -0.3f + 0.15f * float(i);
        // The bars start at 0.5 and rise 0.55 to meet the top rail at 1.05, the same height that
        // the posts reach from 0.1 with 0.95.
        frame += leg({x, 0.5f, -1.0f}, 0.55f, 0.014f);
    }
    // The foot board, painted, with a clipboard hung on it.
    fittings += box({0.96f, 0.38f, 0.05f}, 0.02f).at(0, 0.68f, 1.0f).painted(Color::hex(0x6f8c86));
    fittings += box({0.24f, 0.3f, 0.015f}, 0.005f).at(0.18f, 0.66f, 1.035f).painted(shaded);
    // The drip stand at the head, its bag half empty.
    const Vec3 stand{0.62f, 0, -0.85f};
    frame += leg(stand, 1.85f, 0.015f);
    // Three feet, 120 degrees apart, each slope from 4 cm up the pole down to the floor 0.22 m
    // away.
    for (const float turn : {0.0f, 120.0f, 240.0f})
        frame +=
            rod(stand + axis::up * 0.04f, stand + euler(0, turn, 0) * Vec3{0, 0, 0.22f}, 0.015f, 4);
    frame += rod({0.5f, 1.82f, -0.85f}, {0.74f, 1.82f, -0.85f}, 0.012f, 4);
    fittings +=
        box({0.12f, 0.2f, 0.04f}, 0.03f).at(0.52f, 1.66f, -0.85f).painted(Color::hex(0xc8d8a0));

    // The mattress in two parts, the head's raised; a pillow against it; a blanket over the
    // rest, hanging over the sides and thrown back at the head.
    Solid bedding = box({0.84f, 0.16f, 1.2f}, 0.06f).at(0, 0.57f, 0.36f);
    // Shifted by half its length so that its lower edge lies on the origin. The turn below then
    // hinges on that edge instead of on the middle, and the move sets the hinge at z = −0.24,
    // where the flat part ends (0.36 − 0.6). Turning by 28 degrees lifts the far end about 0.35 m.
    const Solid back = box({0.84f, 0.16f, 0.75f}, 0.06f).at(0, 0, -0.375f);
    bedding += back.turned(28, 0, 0).at(0, 0.57f, -0.24f);
    bedding += ball({0.3f, 0.09f, 0.2f}, 8).turned(28, 0, 0).at(0, 0.9f, -0.72f);
    Solid blanket = box({0.92f, 0.06f, 1.05f}, 0.03f).at(0, 0.67f, 0.45f);
    for (const float x : {-0.47f, 0.47f})
        blanket += box({0.03f, 0.2f, 1.0f}, 0.01f).at(x, 0.58f, 0.47f);
    blanket += box({0.9f, 0.09f, 0.22f}, 0.04f).at(0, 0.69f, -0.12f);
    blanket = blanket.roughened(0.025f, 0.25f, 5).painted(Color::hex(0x7f9cc4));
    // An old stain on it.
    blanket = blanket.paintedWhere(Color::hex(0x5a2a22), [](Vec3 at, Vec3 normal) {
        // Tests positions in the bed's own space, as the blanket is already in place. The stain is
        // a circle of 0.2 m round x 0.12, z 0.55, and the test on the normal keeps it off the
        // sides and the underside.
        return normal.y > 0.5f && length(Vec2(at.x - 0.12f, at.z - 0.55f)) < 0.2f;
    });
    bedding = bedding.roughened(0.015f, 0.3f, 3).painted(pale) + blanket;
    return {{Surface::Steel, frame.painted(pale) + fittings}, {Surface::Linen, bedding}};
}

std::vector<props::PropPart> stretcher()
{
    Solid frame;
    for (const float x : {-0.3f, 0.3f}) {
        for (const float z : {-0.85f, 0.85f}) {
            frame += leg({x, 0.08f, z}, 0.37f);
            frame += ball(0.08f, 6).at(x, 0.08f, z).painted(Color::hex(0x303030));
        }
        frame += box({0.04f, 0.04f, 1.9f}, 0.01f).at(x, 0.45f, 0);
        frame += box({0.04f, 0.04f, 1.7f}, 0.01f).at(x, 0.16f, 0);
    }
    // The push bar stands at the +z end: two uprights lean out from the side rails' height and a
    // bar joins their tops.
    frame += rod({-0.3f, 0.45f, 0.95f}, {-0.3f, 0.9f, 1.05f}, 0.02f, 5);
    frame += rod({0.3f, 0.45f, 0.95f}, {0.3f, 0.9f, 1.05f}, 0.02f, 5);
    frame += rod({-0.3f, 0.9f, 1.05f}, {0.3f, 0.9f, 1.05f}, 0.02f, 5);
    const Solid pad = box({0.62f, 0.08f, 1.9f}, 0.03f).at(0, 0.5f, 0).roughened(0.015f, 0.3f, 6);
    return {{Surface::Steel, frame.painted(pale)}, {Surface::Linen, pad.painted(shaded)}};
}

std::vector<props::PropPart> receptionDesk()
{
    Solid front = box({4, 1.05f, 0.12f}, 0.02f).at(0, 0.525f, 0.34f);
    for (const float x : {-2.0f, 2.0f})
        front += box({0.12f, 1.05f, 0.8f}, 0.02f).at(x, 0.525f, 0);
    // The counter's underside is at 1.08 − 0.03 = 1.05, exactly the top of the front panel, so the
    // two heights must change together. The lower board is the desk behind it.
    const Solid counter = box({4.2f, 0.06f, 0.45f}, 0.02f).at(0, 1.08f, 0.3f) +
                          box({3.9f, 0.05f, 0.7f}, 0.02f).at(0, 0.74f, -0.05f);
    // A monitor and a heap of files on the desk behind the counter.
    Solid clutter =
        box({0.5f, 0.36f, 0.06f}, 0.02f).at(-1.0f, 0.98f, -0.1f).painted(Color::hex(0x202422));
    clutter +=
        box({0.5f, 0.3f, 0.02f}, 0).at(-1.0f, 0.99f, -0.065f).painted({Color::hex(0x58ffb0), 0.8f});
    clutter += box({0.35f, 0.12f, 0.28f}, 0.02f).at(0.9f, 0.83f, -0.1f).painted(pale);
    return {{Surface::Paint, front.painted(pale)},
            {Surface::Steel, counter.painted(pale) + clutter}};
}

std::vector<props::PropPart> chairs()
{
    // The rail's top and the seats' undersides meet at 0.41, from 0.38 + 0.03 and 0.44 − 0.03.
    Solid rail = box({2.2f, 0.06f, 0.06f}, 0.01f).at(0, 0.38f, 0);
    for (const float x : {-0.95f, 0.95f}) {
        rail += leg({x, 0, 0.15f}, 0.38f, 0.03f);
        rail += leg({x, 0, -0.15f}, 0.38f, 0.03f);
    }
    Solid seats;
    for (const float x : {-0.7f, 0.0f, 0.7f}) {
        seats += box({0.6f, 0.06f, 0.5f}, 0.02f).at(x, 0.44f, 0);
        seats += box({0.6f, 0.5f, 0.05f}, 0.02f).at(x, 0.72f, -0.25f).turned(0, 0, 0);
    }
    return {{Surface::Steel, rail.painted(shaded)}, {Surface::Paint, seats.painted(pale)}};
}

std::vector<props::PropPart> cabinet()
{
    Solid body = box({0.9f, 1.9f, 0.5f}, 0.03f).at(0, 0.95f, 0);
    // A dark strip standing 1.5 cm out of the front makes the single box read as two doors, with a
    // handle on either side of it. Set flush or deeper, it would vanish into the body.
    body += box({0.02f, 1.8f, 0.02f}, 0).at(0, 0.95f, 0.255f).painted(Color::hex(0x404448));
    for (const float x : {-0.12f, 0.12f})
        body += box({0.04f, 0.18f, 0.04f}, 0.01f).at(x, 1.0f, 0.27f);
    return {{Surface::Steel, body.painted(pale)}};
}

std::vector<props::PropPart> screen()
{
    Solid frame;
    Solid cloth;
    for (int i = 0; i < 3; ++i) {
        const float x = (i - 1) * 0.8f;
        // The leaves take i − 1 = −1, 0 and 1, giving x of −0.8, 0 and 0.8 and turns of −18, 0 and
        // 18 degrees; the outer two also stand 0.12 forward. Frame and cloth are each turned about
        // the leaf's middle before being moved, and must share the same turn and move or the cloth
        // leaves its frame.
        const float turn = (i - 1) * 18.0f;
        frame += (leg({-0.38f, 0, 0}, 1.8f) + leg({0.38f, 0, 0}, 1.8f) +
                  box({0.8f, 0.04f, 0.04f}, 0).at(0, 1.78f, 0))
                     .turned(0, turn, 0)
                     .at(x, 0, std::abs(float(i - 1)) * 0.12f);
        cloth += box({0.72f, 1.4f, 0.02f}, 0)
                     .at(0, 1.05f, 0)
                     .roughened(0.03f, 0.3f, 7 + i)
                     .turned(0, turn, 0)
                     .at(x, 0, std::abs(float(i - 1)) * 0.12f);
    }
    return {{Surface::Steel, frame.painted(pale)},
            {Surface::Linen, cloth.painted(Color::hex(0xc8e0d4))}};
}

std::vector<props::PropPart> trolley()
{
    Solid body = box({0.9f, 0.8f, 0.55f}, 0.03f).at(0, 0.5f, 0);
    // Drawer lines at heights 0.35, 0.57 and 0.79, on a body that spans 0.1 to 0.9.
    for (int i = 0; i < 3; ++i)
        body += box({0.8f, 0.02f, 0.02f}, 0)
                    .at(0, 0.35f + 0.22f * i, 0.285f)
                    .painted(Color::hex(0x303438));
    for (const float x : {-0.38f, 0.38f}) {
        for (const float z : {-0.22f, 0.22f})
            body += ball(0.05f, 5).at(x, 0.05f, z).painted(Color::hex(0x303030));
    }
    return {{Surface::Steel, body.painted(pale)}};
}

std::vector<props::PropPart> generator()
{
    Solid housing = box({3, 1.8f, 1.4f}, 0.06f).at(0, 0.9f, 0);
    housing += box({3.3f, 0.2f, 1.6f}, 0.03f).at(0, 0.1f, 0);
    // Exhaust and vents.
    housing += rod({1.1f, 1.8f, 0}, {1.1f, 2.5f, 0}, 0.14f, 8);
    for (int i = 0; i < 5; ++i)
        housing += box({0.04f, 0.9f, 0.02f}, 0)
                       .at(-1.2f + 0.12f * i, 0.9f, 0.71f)
                       .painted(Color::hex(0x202428));
    // The panel stands proud of the housing's front at 0.7, reaching 0.76, and the lamps are
    // centred at 0.77 so that they show in front of it.
    const Solid panel = box({0.8f, 0.6f, 0.08f}, 0.02f).at(0.9f, 1.1f, 0.72f);
    Solid lamps;
    for (int i = 0; i < 3; ++i)
        lamps +=
            ball(0.04f, 5).at(0.7f + 0.2f * i, 1.25f, 0.77f).painted({Color::hex(0xff3020), 1.2f});
    return {{Surface::Steel, housing.painted(pale)},
            {Surface::Paint, panel.painted(Color::hex(0xe0d070)) + lamps}};
}

std::vector<props::PropPart> switchboard()
{
    Solid boxes;
    for (int i = 0; i < 4; ++i) {
        // Boxes 0.7 wide at a pitch of 0.74 leave gaps of 4 cm, and they hang 0.2 clear of the
        // floor. The label below and the lamps repeat the same −1.1 + 0.74 × i, so a new spacing
        // has to go into all three.
        boxes += box({0.7f, 1.6f, 0.35f}, 0.03f).at(-1.1f + 0.74f * i, 1.0f, 0);
        boxes += box({0.5f, 0.06f, 0.03f}, 0)
                     .at(-1.1f + 0.74f * i, 1.5f, 0.19f)
                     .painted(Color::hex(0xd8c040));
    }
    Solid lamps;
    for (int i = 0; i < 4; ++i)
        lamps += ball(0.035f, 5)
                     .at(-1.1f + 0.74f * i, 1.65f, 0.19f)
                     .painted({Color::hex(0xff2a18), 1.5f});
    const Solid conduit = rod({-1.5f, 1.8f, -0.05f}, {1.5f, 1.8f, -0.05f}, 0.06f, 6);
    return {{Surface::Steel, (boxes + conduit).painted(pale) + lamps}};
}

std::vector<props::PropPart> bollard()
{
    // The profile is pairs of radius and height from the ground up; the last radius of 0 closes
    // the top. The band's radius of 0.165 keeps it 5 mm outside the post.
    const Solid post = lathe({{0.16f, 0}, {0.16f, 0.8f}, {0.12f, 0.9f}, {0, 0.92f}}, 8);
    const Solid band = ring(0.165f, 0.05f, 8).at(0, 0.7f, 0).painted({Color::hex(0xd0d0a0), 0.3f});
    return {{Surface::Concrete, post.painted(pale) + band}};
}

std::vector<props::PropPart> planter()
{
    Solid trough = box({1.6f, 0.6f, 0.8f}, 0.05f).at(0, 0.3f, 0);
    // The trough is a solid box, not a hollow one, so the soil has to rise above its top of 0.6 to
    // be seen; it reaches 0.605.
    const Solid soil = box({1.4f, 0.05f, 0.6f}, 0).at(0, 0.58f, 0).painted(Color::hex(0x2a2018));
    Solid shrub;
    for (int i = 0; i < 5; ++i) {
        // Plain arithmetic on i spreads the stems, so each planter gets the same shrub. The feet
        // run from x −0.5 to 0.5, the tips lean outwards by −0.2 to 0.2, and the heights alternate
        // between 0.5 and 0.6.
        const Vec3 foot{-0.5f + 0.25f * i, 0.6f, 0.05f * (i % 3 - 1)};
        shrub += spike(foot, foot + Vec3{0.1f * (i - 2), 0.5f + 0.1f * (i % 2), 0.08f}, 0.03f, 4);
    }
    return {{Surface::Concrete, trough.painted(pale) + soil},
            {Surface::Wood, shrub.painted(Color::hex(0x6a5a48))}};
}

std::vector<props::PropPart> operatingTable()
{
    // A plinth, a column and the table top over it, with a head rest and an arm board.
    Solid stand = box({0.7f, 0.1f, 1.0f}, 0.03f).at(0, 0.05f, 0);
    stand += lathe({{0.16f, 0.1f}, {0.12f, 0.2f}, {0.11f, 0.75f}, {0.16f, 0.8f}, {0, 0.8f}}, 10);
    stand += box({0.62f, 0.07f, 2.0f}, 0.02f).at(0, 0.84f, 0);
    stand += box({0.06f, 0.04f, 0.65f}, 0.01f).at(0.52f, 0.86f, -0.35f);
    stand += rod({0.31f, 0.86f, -0.35f}, {0.5f, 0.86f, -0.35f}, 0.02f, 4);
    Solid pad = box({0.56f, 0.07f, 1.7f}, 0.03f).at(0, 0.91f, 0.1f);
    pad += box({0.34f, 0.07f, 0.28f}, 0.03f).at(0, 0.91f, -0.88f);
    pad = pad.roughened(0.01f, 0.3f, 9).painted(Color::hex(0x6f9a8e));
    // The theatre's lamp: a broad dish on an arm from the ceiling, lit underneath.
    Solid lamp = rod({0, 3.6f, 0.6f}, {0, 2.7f, 0.6f}, 0.03f, 6);
    lamp += rod({0, 2.7f, 0.6f}, {0, 2.45f, 0.1f}, 0.025f, 6);
    lamp += lathe({{0.5f, 0}, {0.46f, 0.1f}, {0.3f, 0.2f}, {0.08f, 0.24f}, {0, 0.24f}}, 12)
                .at(0, 2.2f, 0.1f);
    const Solid glass =
        ball({0.42f, 0.02f, 0.42f}, 12).at(0, 2.2f, 0.1f).painted({Color::hex(0xfff4dc), 2});
    return {{Surface::Steel, (stand + lamp).painted(pale) + glass}, {Surface::Linen, pad}};
}

using Maker = std::vector<props::PropPart> (*)();

// Ties a kind of furniture to its object name, its maker and whether it is solid. furniture() uses
// the row it finds without a check, so a new Furniture value needs a row in the table before it is
// placed.
struct FurnitureRow {
    Furniture kind;
    const char* name;
    Maker make;
    bool solid;
};

// The stretcher is not solid: a patient lies on it and gets up through it.
constexpr FurnitureRow furnitureRows[] = {
    {Furniture::Bed, "Yatak", bed, true},
    {Furniture::Stretcher, "Sedye", stretcher, false},
    {Furniture::ReceptionDesk, "Danisma", receptionDesk, true},
    {Furniture::Chairs, "Sandalyeler", chairs, true},
    {Furniture::Cabinet, "Dolap", cabinet, true},
    {Furniture::Screen, "Paravan", screen, true},
    {Furniture::Trolley, "Araba", trolley, true},
    {Furniture::Generator, "Jenerator", generator, true},
    {Furniture::Switchboard, "SigortaPanosu", switchboard, true},
    {Furniture::Bollard, "Baba", bollard, true},
    {Furniture::Planter, "Saksi", planter, true},
    {Furniture::OperatingTable, "AmeliyatMasasi", operatingTable, true},
};

// Ties a sign to the resource path of its face's material and the colour of the light it casts. As
// with the furniture, sign() expects a row for each kind it is given.
struct SignRow {
    Sign kind;
    const char* material;
    Color glow;
};

constexpr SignRow signRows[] = {
    {Sign::Hospital, "Tabela/Hastane", {1, 0.35f, 0.3f}},
    {Sign::Emergency, "Tabela/Acil", {0.4f, 1, 0.6f}},
    {Sign::Power, "Tabela/Sigorta", {1, 0.8f, 0.3f}},
    {Sign::PowerLeft, "Tabela/SigortaSol", {1, 0.8f, 0.3f}},
    {Sign::PowerRight, "Tabela/SigortaSag", {1, 0.8f, 0.3f}},
    {Sign::Lift, "Tabela/Asansor", {0.5f, 1, 0.7f}},
    {Sign::Quarantine, "Tabela/Karantina", {1, 0.75f, 0.2f}},
    {Sign::Way, "Tabela/Yol", {0.4f, 1, 0.5f}},
};

}  // namespace

// Lays the slab in two layers, so that the storey below sees a ceiling of its own surface. With
// top 0 and depth 0.4, the ceiling layer fills −0.4 to −0.3 and the floor layer −0.3 to 0. The
// depth must be more than the 0.1 of the ceiling layer, or nothing is left for the floor.
void slab(LevelKit& kit, Area area, float top, Surface floor, std::vector<Area> holes, float depth,
          Surface ceilingSurface)
{
    constexpr float panel = 0.1f;
    std::vector<Area> pieces{area};
    // Each hole is cut from the pieces that the earlier holes left, so holes may overlap one
    // another. Every cut can turn one piece into four, and each final piece costs two blocks.
    for (const Area& hole : holes) {
        std::vector<Area> next;
        for (const Area& piece : pieces) {
            for (const Area& left : cut(piece, hole))
                next.push_back(left);
        }
        pieces = std::move(next);
    }
    for (const Area& piece : pieces) {
        kit.block(middleOf(piece, top - depth + panel), sizeOf(piece, depth - panel), floor);
        kit.block(middleOf(piece, top - depth), sizeOf(piece, panel), ceilingSurface);
    }
}

void ceiling(LevelKit& kit, Area area, float underside, Surface surface)
{
    // The block's position is its underside, so the 0.3 of thickness goes upwards and the room
    // keeps its full height.
    kit.block(middleOf(area, underside), sizeOf(area, 0.3f), surface);
}

void ceilingLamp(LevelKit& kit, Vec3 at, Tube tube, Color light, float yaw)
{
    const bool lit = tube != Tube::Dead;
    // Only lit changes the model, so a flickering tube shares the steady one's and the keys are
    // "Floresan true" and "Floresan false". Anything else that comes to shape the fitting has to
    // go into the key as well.
    const std::string key = fmt::format("Floresan {}", lit);
    const Solid& model = props::weatheredOnce(key, [lit] {
        // The fitting hangs below the origin, so `at` is the point on the ceiling that it is fixed
        // to.
        Solid fitting = box({1.5f, 0.1f, 0.4f}, 0.02f).at(0, -0.05f, 0).painted(pale);
        fitting += rod({-0.6f, 0, 0}, {-0.6f, -0.02f, 0}, 0.01f);
        const Paint tubePaint = lit ? Paint{{0.85f, 1, 0.95f}, 2.6f} : Paint{Color::hex(0x6a706c)};
        for (const float z : {-0.09f, 0.09f})
            fitting += rod({-0.68f, -0.13f, z}, {0.68f, -0.13f, z}, 0.035f, 6).painted(tubePaint);
        return fitting;
    });
    still(kit, numbered("Floresan"), model, material(Surface::Steel), at, yaw, 1);
    if (!lit)
        return;
    const Ref<Object> glow = Object::create(numbered("FloresanIsik"), kit.root());
    // Half a metre down puts the light clear of the tubes, which hang 0.13 below the ceiling. Its
    // colour is the caller's, while the glow painted on the tubes is fixed.
    glow->setPosition(at + axis::down * 0.5f);
    addPointLight(glow, light, 2.4f, 12);
    if (tube == Tube::Flickering)
        glow->add<IsikTitreme>([](IsikTitreme& it) {
            it.minCarpan = 0.25f;
            it.sonmeSansi = 0.03f;
        });
}

void streetLamp(LevelKit& kit, Vec3 base, float yaw)
{
    // Nothing the caller passes shapes the post, so a constant key will do.
    const Solid& model = props::weatheredOnce("SokakLambasi", [] {
        Solid post = lathe({{0.18f, 0}, {0.12f, 0.5f}, {0.08f, 6.5f}, {0, 6.6f}}, 8).painted(pale);
        post += beam({0, 6.4f, 0}, {0, 6.6f, 1.4f}, {0.1f, 0.08f}).painted(pale);
        post += box({0.35f, 0.12f, 0.6f}, 0.03f).at(0, 6.55f, 1.5f).painted(pale);
        post += box({0.28f, 0.03f, 0.5f}, 0).at(0, 6.48f, 1.5f).painted({Color::hex(0xffb050), 3});
        return post;
    });
    still(kit, numbered("SokakLambasi"), model, material(Surface::Steel), base, yaw, 1);
    const Ref<Object> glow = Object::create(numbered("SokakIsik"), kit.root());
    // The offset is turned by the same yaw as the model, which keeps the light under the lamp's
    // head, 1.5 m out along the arm. Without the turn it would hang beside the post at any yaw but
    // 0.
    glow->setPosition(base + euler(0, yaw, 0) * Vec3{0, 6, 1.5f});
    addPointLight(glow, Color::hex(0xffa048), 2.4f, 14);
}

void furniture(LevelKit& kit, Furniture kind, Vec3 base, float yaw)
{
    const FurnitureRow& row = *std::ranges::find(furnitureRows, kind, &FurnitureRow::kind);
    kit.furnish(row.name, row.make, base, yaw, row.solid);
}

void sign(LevelKit& kit, Sign kind, Vec3 centre, float yaw, float size)
{
    const SignRow& row = *std::ranges::find(signRows, kind, &SignRow::kind);
    const Quat turn = euler(0, yaw, 0);
    // The backing is 0.12 larger than the picture, which leaves a rim of 6 cm all round.
    const Solid backing = box({size + 0.12f, size + 0.12f, 0.08f}, 0.02f).painted(shaded);
    still(kit, numbered("TabelaArka"), backing, material(Surface::Steel), centre, yaw, 1);
    const Ref<Object> face = createShape(Shape::Quad, numbered("Tabela"), kit.root(),
                                         resources::load<Material>(row.material));
    // The quad faces −z: turned round, it faces the way the sign does.
    face->setPose(centre + turn * Vec3{0, 0, 0.05f}, turn * euler(0, 180, 0));
    face->setLocalScale({size, size, 1});
    face->isStatic = true;
    const Ref<Object> glow = Object::create(numbered("TabelaIsik"), kit.root());
    glow->setPosition(centre + turn * Vec3{0, 0, 0.8f});
    // The last figure grows with the sign: one of 1.2 m gets 2.5 + 2.4 = 4.9.
    addPointLight(glow, row.glow, 0.9f, 2.5f + 2 * size);
}

void tower(LevelKit& kit, Vec3 base, Vec3 size, float yaw)
{
    // Raised by half its height so that `base` is the middle of its foot. White vertex colour
    // leaves the facade's picture untinted, and that picture repeats every 12 m whatever the
    // tower's size.
    const Solid block = box(size, 0.1f).at(0, size.y / 2, 0).painted(colors::white);
    still(kit, numbered("Bina"), block, resources::load<Material>("Seviye/GeceCephe"), base, yaw,
          12);
}

}  // namespace level
