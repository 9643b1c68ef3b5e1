/*
 * Builds a diner hall from a layout, and also a meal on a tray, a flying saucer, a crash crater, a
 * court ship and a barrier as separate props. diner() runs shell(), counter() and booths(), then
 * hangs the panes and lamps under the caller's parent and returns them with the seat, tray and
 * window points. The builders gather shapes into one Solid per material or model and turn that
 * into a mesh at the end. Diner parts are modelled in the level's own coordinates, with a Vec2's y
 * standing for z: min.y is the back wall and max.y the street front. Pattern functions paint the
 * textures, which surface() caches by name, and fixed dice seeds keep the scatter repeatable.
 */
#include "content/levels/diner.h"

#include "content/kit/pixels.h"
#include "content/kit/shapes.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/shapes.h"
#include "platform/ui/world_text.h"

#include <map>

using namespace kit;

namespace level {

namespace {

// A diner at noon under a grey sky: cream tiles, red vinyl, chrome and a black and white floor,
// warm lamps inside against the cool street.
constexpr Ramp checkRamp{Color::hex(0x121212), Color::hex(0x222222), Color::hex(0x3a3836),
                         Color::hex(0xa9a392), Color::hex(0xcdc6b2), Color::hex(0xe9e2cc)};
// Like the other ramps here, this runs from the darkest shade to the lightest. The pattern
// functions below return a brightness to match: low values for seams and grout, high ones for
// ridges and glints.
constexpr Ramp vinylRamp{Color::hex(0x2e0606), Color::hex(0x520b0b), Color::hex(0x7a1414),
                         Color::hex(0x9e1e1c), Color::hex(0xc2362c), Color::hex(0xe46654)};
constexpr Ramp chromeRamp{Color::hex(0x3a4046), Color::hex(0x5e666e), Color::hex(0x8a939a),
                          Color::hex(0xb4bcc2), Color::hex(0xd6dde2), Color::hex(0xf4f8fa)};
constexpr Ramp formicaRamp{Color::hex(0x163c3c), Color::hex(0x23595a), Color::hex(0x347a78),
                           Color::hex(0x4e9c96), Color::hex(0x79c2b8), Color::hex(0xb2e6dc)};
constexpr Ramp tileRamp{Color::hex(0x4e463a), Color::hex(0x7a705e), Color::hex(0xa59a84),
                        Color::hex(0xc9bea6), Color::hex(0xe0d6be), Color::hex(0xf3ebd6)};
constexpr Ramp ceilingRamp{Color::hex(0x2a2a2c), Color::hex(0x3e3e40), Color::hex(0x56565a),
                           Color::hex(0x6e6e72), Color::hex(0x88888c), Color::hex(0xa2a2a6)};
constexpr Ramp bronzeRamp{Color::hex(0x120e0a), Color::hex(0x221a12), Color::hex(0x3a2c1c),
                          Color::hex(0x584228), Color::hex(0x7c5e36), Color::hex(0xa48048)};
constexpr Ramp hullRamp{Color::hex(0x141a1e), Color::hex(0x222c32), Color::hex(0x34424a),
                        Color::hex(0x4c5e66), Color::hex(0x6c8088), Color::hex(0x94a8ae)};
constexpr Ramp earthRamp{Color::hex(0x120f0c), Color::hex(0x1e1914), Color::hex(0x2c251d),
                         Color::hex(0x3b3227), Color::hex(0x4e4333), Color::hex(0x655843)};

constexpr Color cyan{0.45f, 0.95f, 1};
constexpr Color gold{1, 0.78f, 0.32f};
constexpr Color lampWarm{1, 0.82f, 0.58f};
// Walls are centred on the layout's edges, so half of this, 0.15 m, stands inside the hall. Things
// hung on the back wall start from there.
constexpr float wallThickness = 0.3f;

/// Checks of 16 pixels, grout between, scuffs where feet go.
float checks(Vec2 uv)
{
    // The cast drops the fraction, so one repeat of uv becomes 64 whole texels. That holds four
    // checks a side, an even number, which lets light and dark still alternate where the texture
    // repeats.
    const Int2 p(uv * 64.0f);
    if (p.x % 16 == 0 || p.y % 16 == 0)
        return 0.42f;
    // The parity of the check's column plus row picks its colour. Texel (20, 5) is in check (1,
    // 0), sum 1, so dark; (20, 20) is in check (1, 1), sum 2, so light.
    const bool light = ((p.x / 16) + (p.y / 16)) % 2 == 0;
    const float scuff = blotches(uv, 4, 601) > 0.72f ? -0.08f : 0;
    // Column 1 and row 15 are the texels next to the grout on two sides, which gives a check a
    // thin bevelled edge.
    const float lit = p.x % 16 == 1 || p.y % 16 == 15 ? 0.06f : 0;
    return (light ? 0.78f : 0.1f) + scuff + lit + 0.08f * grit(uv, {64, 64}, 602);
}

/// Tufted vinyl: channels with dark seams and a lit ridge, buttons between.
float vinyl(Vec2 uv)
{
    const Int2 p(uv * 32.0f);
    // A channel is 8 texels wide: the seam at 0, the ridge at 3 and 4. A button is sunk into the
    // ridge, so its texel comes to 0.5 + 0.22 - 0.3 = 0.42 before the grit.
    const int across = p.x % 8;
    if (across == 0)
        return 0.08f;
    const float ridge = across == 3 || across == 4 ? 0.22f : 0;
    const float button = across == 4 && p.y % 8 == 4 ? -0.3f : 0;
    return 0.5f + ridge + button + 0.1f * grit(uv, {32, 32}, 611);
}

/// Brushed chrome: long streaks and a bright band.
float chrome(Vec2 uv)
{
    const Int2 p(uv * 32.0f);
    // Dividing the row by 8 holds one random value for eight texels down a column, which draws it
    // out into a streak. With p.y whole this would be plain noise.
    const float streak = speckle({p.x, p.y / 8}, 621) * 0.3f;
    const float band = p.y % 16 < 3 ? 0.25f : 0;
    return 0.45f + streak + band;
}

/// Formica with its boomerang flecks.
float formica(Vec2 uv)
{
    const Int2 p(uv * 32.0f);
    // Sparse flecks over the faint arcs of a boomerang print, so that a table seen close reads
    // as laminate rather than noise.
    const float fleck = speckle(p, 631) > 0.96f ? 0.4f : speckle(p, 632) > 0.97f ? -0.2f : 0;
    // The 32 texels hold two by two print cells, and local runs from -8 to 7 within one of them.
    const Int2 cell = p / 16;
    const Vec2 local = Vec2(p - cell * 16) - 8.0f;
    const float turn = speckle(cell, 634) > 0.5f ? 1.0f : -1.0f;
    // Distance from a circle of radius 6 whose centre lies off the cell's middle, at (-3 * turn,
    // -3). With turn 1, local (3, -3) is 6 from that centre, so arc is 0 and the texel is on the
    // line. The test on local.x then cuts off one end of the circle, and turn mirrors the whole
    // figure.
    const float arc = std::abs(glm::length(local + Vec2(3 * turn, 3)) - 6);
    const float print = arc < 0.8f && local.x * turn > -4 ? 0.2f : 0;
    // On a step of the ramp, so that the laminate's ground is one colour and not a dither.
    return 0.6f + fleck + print + 0.03f * grit(uv, {32, 32}, 633);
}

/// Glazed wall tiles in courses, grout lines and a glint on each tile's upper edge.
float wallTiles(Vec2 uv)
{
    const Int2 p(uv * 32.0f);
    if (p.x % 8 == 0 || p.y % 8 == 0)
        return 0.2f;
    // Row 7 lies right against the next grout line at row 8, so the glint follows the tile's edge.
    const float glint = p.y % 8 == 7 ? 0.16f : 0;
    // The noise is looked up by tile and not by texel, so a whole tile shifts in tone together.
    const float tone = 0.08f * (speckle({p.x / 8, p.y / 8}, 641) - 0.5f);
    const float stain = blotches(uv, 3, 642) > 0.78f ? -0.12f : 0;
    return 0.66f + glint + tone + stain + 0.06f * grit(uv, {32, 32}, 643);
}

/// A suspended ceiling's panels.
float ceilingPanels(Vec2 uv)
{
    const Int2 p(uv * 32.0f);
    if (p.x % 16 == 0 || p.y % 16 == 0)
        return 0.15f;
    return 0.62f + (speckle(p, 651) > 0.8f ? -0.1f : 0) + 0.06f * grit(uv, {32, 32}, 652);
}

/// Cast bronze in plates with rivets along their seams.
float bronzePlates(Vec2 uv)
{
    const Plate plate = plateAt(uv, 2, 661);
    const Int2 p(uv * 32.0f);
    if (plate.inset < 0.03f)
        return 0.1f;
    // Rivets keep to the strip just inside the seam, from 0.03 to 0.09, and the diagonal test
    // leaves one texel in five there. The seam has already returned above, so no rivet can fall on
    // it.
    const float rivet = plate.inset < 0.09f && (p.x + p.y) % 5 == 0 ? 0.4f : 0;
    return 0.5f + 0.18f * plate.tone + 0.1f * plate.facing + rivet + 0.1f * grit(uv, {32, 32}, 662);
}

/// Dark alloy panels, scorched in blotches.
float hullPanels(Vec2 uv)
{
    const Plate plate = plateAt(uv, 3, 671);
    if (plate.inset < 0.02f)
        return 0.12f;
    const float scorch = blotches(uv, 4, 672) > 0.65f ? -0.25f : 0;
    return 0.52f + 0.15f * plate.tone + 0.08f * plate.facing + scorch +
           0.1f * grit(uv, {32, 32}, 673);
}

/// Torn earth with stones and tarmac crumbs.
float tornEarth(Vec2 uv)
{
    const Int2 p(uv * 32.0f);
    // Halving the texel makes a stone two texels across, while a crumb on the next line is a
    // single one.
    const float stone = speckle(p / 2, 681) > 0.85f ? 0.3f : 0;
    const float crumb = speckle(p, 682) > 0.9f ? -0.2f : 0;
    return 0.4f + 0.2f * blotches(uv, 4, 683) + stone + crumb + 0.12f * grit(uv, {32, 32}, 684);
}

// Returns the material of that name, painting it on the first request. Later calls find it by name
// alone and ignore their other arguments, so a name must belong to one ramp, pattern and finish; a
// second look needs a new name. The static map holds its share of the materials until the program
// ends.
Shared<Material> surface(std::string_view name, const Ramp& ramp, float (*pattern)(Vec2),
                         Int2 size = {32, 32}, float metallic = 0, float smoothness = 0)
{
    // The transparent comparator std::less<> lets find() take the string_view as it is, without
    // building a std::string for a lookup that mostly hits.
    static std::map<std::string, Shared<Material>, std::less<>> made;
    auto found = made.find(name);
    if (found == made.end()) {
        const Shared<Material> material = Material::lit();
        material->name = std::string(name);
        material->setTexture(paintRamp(size, ramp, pattern));
        material->setFinish(metallic, smoothness);
        found = made.emplace(std::string(name), material).first;
    }
    return found->second;
}

Shared<Material> checkMat()
{
    // The size has to agree with the 64 that checks() multiplies uv by. At the default 32 the
    // one-texel grout and bevels would have no texel of their own.
    return surface("Seviye/Lokanta/Dama", checkRamp, checks, {64, 64}, 0, 0.4f);
}
Shared<Material> vinylMat()
{
    return surface("Seviye/Lokanta/Vinil", vinylRamp, vinyl, {32, 32}, 0, 0.5f);
}
Shared<Material> chromeMat()
{
    return surface("Seviye/Lokanta/Krom", chromeRamp, chrome, {32, 32}, 0.8f, 0.7f);
}
Shared<Material> formicaMat()
{
    return surface("Seviye/Lokanta/Formika", formicaRamp, formica, {32, 32}, 0, 0.5f);
}
Shared<Material> tileMat()
{
    return surface("Seviye/Lokanta/Fayans", tileRamp, wallTiles, {32, 32}, 0, 0.3f);
}
Shared<Material> ceilingMat()
{
    return surface("Seviye/Lokanta/Tavan", ceilingRamp, ceilingPanels);
}
Shared<Material> bronzeMat()
{
    return surface("Seviye/Mahkeme/Bronz", bronzeRamp, bronzePlates, {32, 32}, 0.6f, 0.4f);
}
Shared<Material> hullMat()
{
    return surface("Seviye/Mahkeme/Govde", hullRamp, hullPanels, {32, 32}, 0.5f, 0.35f);
}
Shared<Material> earthMat()
{
    return surface("Seviye/Krater/Toprak", earthRamp, tornEarth);
}
/// Paint alone: what is coloured by its vertices, glowing where it is painted to.
Shared<Material> plainMat()
{
    // The lambda runs on the first call and the result is kept, so the painted models share a
    // single material. It gets no texture: the colour comes from what painted() put on the shapes.
    static const Shared<Material> material = [] {
        const Shared<Material> it = Material::lit();
        it->name = "Seviye/Lokanta/Boya";
        return it;
    }();
    return material;
}

/// A static part of the scenery under the level's root.
Ref<Object> scenery(LevelKit& kit, const Solid& solid, const std::string& name,
                    const Shared<Material>& material, float tile = 1)
{
    // The object is left at the root's origin, because the solid's vertices already carry their
    // place in the level. Moving a part therefore means changing the shape's at(), or leaving the
    // shape at the origin and placing the object, as the sign's board does.
    const Ref<Object> part = createModel(solid.mesh(name, tile), name, kit.root(), material);
    part->isStatic = true;
    return part;
}

/// An invisible box that stops the player, on the level's root.
void blocker(LevelKit& kit, std::string_view name, Vec3 centre, Vec3 size)
{
    const Ref<Object> part = Object::create(std::string(name), kit.root());
    part->setPosition(centre);
    part->isStatic = true;
    part->add<BoxCollider>()->setSize(size);
}

/// A booth's bench, its back to −z, seat at 0.46 m, back 1.05 m, across x.
Solid benchShape(float length)
{
    // The cushion is 0.14 high about 0.4, so it spans 0.33 to 0.47 and rests on benchBase(), whose
    // top is at 0.33. The back is tilted about its own middle first and moved afterwards.
    Solid bench = box({length, 0.14f, 0.55f}, 0.04f).at(0, 0.4f, 0.05f);
    bench += box({length, 0.62f, 0.16f}, 0.05f).turned(-8, 0, 0).at(0, 0.8f, -0.26f);
    bench += box({length + 0.04f, 0.05f, 0.2f}, 0.01f).at(0, 1.12f, -0.3f);
    return bench;
}

// Shares its origin with benchShape(), so both must be given the same turn and place. The strip
// along the top covers the front face, which ends at z 0.27.
Solid benchBase(float length)
{
    return box({length, 0.33f, 0.5f}, 0.02f).at(0, 0.165f, 0.02f) +
           box({length + 0.02f, 0.04f, 0.02f}, 0).at(0, 0.31f, 0.28f);
}

// The board spans 0.74 to 0.78: the rod of tableLeg() stops at the lower figure, and diner() sets
// its tray point at the upper one. Changing the height means changing all three.
Solid tableTop(Vec2 size)
{
    return box({size.x, 0.04f, size.y}, 0.01f).at(0, 0.76f, 0);
}

// The lathe's pairs are radius and height, here a flat foot. The crossbar reaches up to 0.76, into
// the board, so no gap shows under the table.
Solid tableLeg()
{
    return rod({0, 0, 0}, {0, 0.74f, 0}, 0.05f, 8) +
           lathe({{0.28f, 0}, {0.26f, 0.03f}, {0.06f, 0.05f}}, 10) +
           box({0.9f, 0.03f, 0.05f}, 0).at(0, 0.745f, 0);
}

/// The diner's own roof, with the sign's board over the door.
void roofAndSign(LevelKit& kit, const DinerLayout& layout)
{
    const Vec2 b = layout.max;
    const Vec2 size = layout.max - layout.min;
    const Vec2 middle = (layout.min + layout.max) * 0.5f;
    const float h = layout.height;
    // The slab's underside is at the wall's height h and it overhangs the plan by 0.3 m on all
    // sides. The second box is the thicker edge over the street front.
    scenery(kit,
            box({size.x + 0.6f, 0.3f, size.y + 0.6f}, 0.05f).at(middle.x, h + 0.15f, middle.y) +
                box({size.x + 0.8f, 0.12f, 0.5f}, 0.03f).at(middle.x, h + 0.3f, b.y + 0.2f),
            "LokantaCati", tileMat(), 2);
    blocker(kit, "LokantaUst", {middle.x, h + 0.15f, middle.y}, {size.x, 0.3f, size.y});
    const Ref<Object> sign = Object::create("LokantaTabela", kit.root());
    // Text turned by 180 degrees reads from the +z side, which is the street. It stands at 0.46
    // before the front line and the board's face at 0.36 + 0.08 = 0.44, so the letters float 2 cm
    // clear of it. Board and text share x and y and must move together.
    sign->setPose({layout.doorX - 4, h + 0.75f, b.y + 0.46f}, euler(0, 180, 0));
    sign->add<WorldText>([&](WorldText& it) {
        it.text = layout.name;
        it.fontSize = 40;
        it.characterSize = 0.2f;
        it.bold = true;
        it.color = Color(1, 0.78f, 0.3f);
        it.outline = Graphic::Edge{Color(0.6f, 0.05f, 0.02f), {2, -2}};
    });
    const Ref<Object> board = createModel(
        box({7.6f, 1.1f, 0.16f}, 0.03f).painted(Color::hex(0x7a1414)).mesh("LokantaTabelaPano"),
        "LokantaTabelaPano", kit.root(), vinylMat());
    board->setPosition({layout.doorX - 4, h + 0.75f, b.y + 0.36f});
    board->isStatic = true;
}

/// The front's spans of glass: the layout's, or all of it but the door.
std::vector<Vec2> glassSpans(const DinerLayout& layout)
{
    // shell() takes the frames from this list and diner() the panes, so both see the same spans
    // and the glass fills its frames. Spans given by the layout are used untouched, with no check
    // against the door.
    if (!layout.windows.empty())
        return layout.windows;
    const float doorA = layout.doorX - layout.doorWidth / 2;
    const float doorB = layout.doorX + layout.doorWidth / 2;
    std::vector<Vec2> spans;
    // With the hall from 0 to 14, the door at 12 and 1.5 wide, this gives 0 to 11.25 and 12.75 to
    // 14. A door that touches or passes a corner leaves a span of zero or negative width there,
    // which is dropped.
    for (const Vec2 span : {Vec2{layout.min.x, doorA}, Vec2{doorB, layout.max.x}})
        if (span.y - span.x > 0)
            spans.push_back(span);
    return spans;
}

/// The hall's floor, walls, glass front, ceiling and roof: what the diner's own shell has, or, in
/// a level's shell, its floor, the lining of its walls, the frames of its glass and its ceiling.
void shell(LevelKit& kit, const DinerLayout& layout)
{
    const Vec2 a = layout.min;
    const Vec2 b = layout.max;
    const Vec2 size = b - a;
    const Vec2 middle = (a + b) * 0.5f;
    const float h = layout.height;
    // The slab is 0.2 thick about -0.08, so the walking surface is at 0.02, slightly above zero,
    // and does not share a plane with a ground at zero.
    const Ref<Object> floor =
        scenery(kit, box({size.x, 0.2f, size.y}, 0).at(middle.x, -0.08f, middle.y), "LokantaZemin",
                checkMat(), 2);
    // The object sits at the root's origin while its mesh is off at the hall's middle, so the
    // collider needs the same offset and size written out. Keep them equal to the box above.
    floor->add<BoxCollider>()->setCenter({middle.x, -0.08f, middle.y});
    floor->get<BoxCollider>()->setSize({size.x, 0.2f, size.y});

    // The back and the sides: tiles above, a red band of vinyl panels at the height of a seat's
    // back, a chrome rail along it.
    Solid tiles;
    // Tiles, band and rail are collected over the three wall runs and become one mesh per
    // material.
    Solid band;
    Solid rail;
    // Adds one wall between two floor points to the three solids. A box's length lies along z, and
    // the yaw swings it onto the run: from (0, 0, 0) to (10, 0, 0) it is atan2(10, 0), 90 degrees.
    // The turn has to come before at(), or the box would swing round the level's origin. The band
    // stands 2 cm proud of the tiles and the rail 4 cm, so their faces do not coincide.
    const auto wallRun = [&](Vec3 from, Vec3 to) {
        const Vec3 along = to - from;
        const float length = glm::length(along);
        const float yaw = std::atan2(along.x, along.z) * radToDeg;
        const Vec3 centre = (from + to) * 0.5f;
        tiles +=
            box({wallThickness, h, length}, 0).turned(0, yaw, 0).at(centre + Vec3(0, h / 2, 0));
        band += box({wallThickness + 0.04f, 1, length}, 0)
                    .turned(0, yaw, 0)
                    .at(centre + Vec3(0, 0.5f, 0));
        rail += box({wallThickness + 0.08f, 0.06f, length}, 0.01f)
                    .turned(0, yaw, 0)
                    .at(centre + Vec3(0, 1.02f, 0));
    };
    // Back, then the two sides, which overlap the back at the corners. The front at b.y is left
    // out, as the glass goes there.
    wallRun({a.x, 0, a.y}, {b.x, 0, a.y});
    wallRun({a.x, 0, a.y}, {a.x, 0, b.y});
    wallRun({b.x, 0, a.y}, {b.x, 0, b.y});
    scenery(kit, tiles, "LokantaDuvar", tileMat());
    scenery(kit, band, "LokantaBant", vinylMat());
    scenery(kit, rail, "LokantaRay", chromeMat());
    // The lining above has no colliders of its own. Boxes are added just for the diner's own
    // shell, on the same centre lines as the visible walls.
    if (layout.ownShell) {
        blocker(kit, "LokantaArka", {middle.x, h / 2, a.y}, {size.x, h, wallThickness});
        blocker(kit, "LokantaBati", {a.x, h / 2, middle.y}, {wallThickness, h, size.y});
        blocker(kit, "LokantaDogu", {b.x, h / 2, middle.y}, {wallThickness, h, size.y});
    }

    // The glass front: a red sill, chrome mullions about every two metres, a header with the name
    // lit over the door, and the door's gap. In a level's shell the sill and the header are the
    // level's, and only the glass's frames are the diner's.
    const float sill = layout.sill;
    const float paneTop = layout.paneTop;
    // The middle of the front's depth. diner() works out the same value for its panes, so a change
    // here must be made there too, or the glass leaves its frames.
    const float glassZ = b.y - layout.frontDepth / 2;
    Solid front;
    Solid frame;
    for (const Vec2 span : glassSpans(layout)) {
        const float width = span.y - span.x;
        const float mid = (span.x + span.y) / 2;
        if (layout.ownShell) {
            front += box({width, sill, wallThickness}, 0.02f).at(mid, sill / 2, b.y);
            blocker(kit, "LokantaEsik", {mid, sill / 2, b.y}, {width, sill, wallThickness});
        }
        // In a level's shell the red sill is a facing 4 cm thick, set back by the front's depth
        // plus half its own thickness so that it lies against the inside of the level's wall.
        if (!layout.ownShell)
            front +=
                box({width, sill, 0.04f}, 0.01f).at(mid, sill / 2, b.y - layout.frontDepth - 0.02f);
        frame += box({width, 0.06f, 0.36f}, 0.01f).at(mid, sill + 0.03f, glassZ);
        frame += box({width, 0.08f, 0.36f}, 0.01f).at(mid, paneTop, glassZ);
        // A span of 5 m gives round(2.5) = 3 bays, about 1.67 m each. The floor of one bay keeps
        // the division below from meeting zero on spans under a metre. The loop runs to bays
        // inclusive, so both ends get a mullion.
        const int bays = std::max(1, int(std::round(width / 2)));
        for (int i = 0; i <= bays; ++i) {
            const float x = span.x + width * float(i) / float(bays);
            frame += box({0.08f, paneTop - sill, 0.1f}, 0.01f).at(x, (sill + paneTop) / 2, glassZ);
        }
    }
    if (layout.ownShell) {
        // The header fills the height from the panes' top to the ceiling across the whole width,
        // the door included, while the sills above stop at the spans and leave the door's gap
        // open.
        front += box({size.x, h - paneTop, wallThickness}, 0).at(middle.x, (paneTop + h) / 2, b.y);
        for (const float x :
             {layout.doorX - layout.doorWidth / 2, layout.doorX + layout.doorWidth / 2})
            frame += box({0.12f, paneTop, 0.16f}, 0.01f).at(x, paneTop / 2, b.y);
    }
    scenery(kit, front, "LokantaCephe", vinylMat());
    scenery(kit, frame, "LokantaCerceve", chromeMat());

    scenery(kit, box({size.x, 0.12f, size.y}, 0).at(middle.x, h - 0.06f, middle.y), "LokantaTavan",
            ceilingMat(), 2);
    if (layout.ownShell)
        roofAndSign(kit, layout);
}

/// The counter along the back, its stools, the shelves and the lit menu over it.
void counter(LevelKit& kit, const DinerLayout& layout)
{
    const Vec2 a = layout.min;
    // The counter is a fixed 10 m and does not follow the hall's width, so the hall must be more
    // than 11.5 m wide for it to fit.
    const float from = a.x + 1.5f;
    const float to = a.x + 11.5f;
    const float z = a.y + 0.95f;
    const float mid = (from + to) / 2;
    const float length = to - from;
    scenery(kit, box({length, 0.98f, 0.7f}, 0.03f).at(mid, 0.49f, z), "TezgahOn", vinylMat());
    // The chrome edge spans 0.97 to 1.03 and bridges the front, which ends at 0.98, and the
    // formica top, which begins at 1.02.
    Solid trim = box({length + 0.1f, 0.06f, 0.86f}, 0.02f).at(mid, 1.0f, z) +
                 box({length, 0.12f, 0.04f}, 0.01f).at(mid, 0.06f, z + 0.36f);
    // Stands at 0.5, 1.5 and so on up to 9.5 m along the counter, ten in all. The seats below
    // repeat this loop because they go into another material's mesh; both must keep the same
    // start, step and z, or seats part from their stands.
    for (float x = from + 0.5f; x < to; x += 1) {
        trim += rod({x, 0, z + 0.8f}, {x, 0.62f, z + 0.8f}, 0.035f, 6);
        trim += lathe({{0.24f, 0}, {0.24f, 0.04f}, {0.26f, 0.06f}, {0.2f, 0.1f}}, 10)
                    .at(x, 0.62f, z + 0.8f);
    }
    scenery(kit, trim, "TezgahKrom", chromeMat());
    Solid seats;
    for (float x = from + 0.5f; x < to; x += 1)
        seats += lathe({{0.2f, 0}, {0.21f, 0.05f}, {0.16f, 0.1f}, {0, 0.11f}}, 10)
                     .at(x, 0.68f, z + 0.8f);
    scenery(kit, seats, "TezgahTabure", vinylMat());
    scenery(kit, box({length, 0.06f, 0.72f}, 0.01f).at(mid, 1.05f, z), "TezgahUstu", formicaMat(),
            0.4f);
    // The box reaches 0.4 m from the counter's middle, which is short of the stools at 0.8 m.
    blocker(kit, "Tezgah", {mid, 0.55f, z}, {length, 1.1f, 0.8f});

    // Shelves of cups and syrups, a shake machine, and the menu board that lights the back wall.
    Solid shelves;
    Solid bottles;
    // The fixed seed puts the bottles in the same places with the same colours on every build. One
    // more draw before or inside the loop changes the ones that follow.
    Random dice(611);
    constexpr Color syrups[] = {{0.9f, 0.2f, 0.15f},
                                {0.95f, 0.75f, 0.2f},
                                {0.3f, 0.7f, 0.3f},
                                {0.35f, 0.15f, 0.1f},
                                {0.9f, 0.9f, 0.85f}};
    for (const float y : {1.55f, 1.95f}) {
        shelves += box({length - 1, 0.04f, 0.3f}, 0.01f).at(mid, y, a.y + 0.3f);
        // With 0.32 between bottles, at most 0.05 of shift each and a radius of 0.05, two
        // neighbours keep at least 0.12 m apart. The 5 passed to rangeInt() is the number of
        // syrups and has to change with the array.
        for (float x = from + 0.8f; x < to - 0.8f; x += 0.32f)
            bottles += lathe({{0.05f, 0}, {0.05f, 0.16f}, {0.02f, 0.22f}, {0.02f, 0.26f}}, 6)
                           .at(x + dice.range(-0.05f, 0.05f), y + 0.02f, a.y + 0.3f)
                           .painted(syrups[dice.rangeInt(0, 5)]);
    }
    scenery(kit, shelves, "RafKrom", chromeMat());
    scenery(kit, bottles, "RafSiselar", plainMat());
    // The board is modelled about its own middle and then placed, so the lines of text can be its
    // children with offsets from that middle. The gold strips carry a strength after the colour,
    // which makes them glow.
    const Ref<Object> menu =
        createModel((box({5.2f, 0.9f, 0.06f}, 0.02f).painted({Color::hex(0x1a1410)}) +
                     box({5.0f, 0.04f, 0.02f}, 0).at(0, 0.36f, 0.04f).painted({gold, 1.6f}) +
                     box({5.0f, 0.04f, 0.02f}, 0).at(0, -0.36f, 0.04f).painted({gold, 1.6f}))
                        .mesh("MenuPano"),
                    "MenuPano", kit.root(), plainMat());
    menu->setPosition({mid, 2.75f, a.y + 0.2f});
    menu->isStatic = true;
    struct Line {
        std::string_view text;
        float x, y;
        int size;
        Color color;
    };
    const Line lines[] = {
        {"MENÜ", 0, 0.18f, 34, {1, 0.82f, 0.35f}},
        {"BURGER 4.99   PATATES 1.99   KOLA 1.49", 0, -0.14f, 18, {0.95f, 0.92f, 0.85f}},
    };
    for (const Line& line : lines) {
        const Ref<Object> text = Object::create("MenuYazi", menu);
        // The board's face is at 0.03 and the strips reach 0.05, so the text at 0.05 stands clear
        // of the panel. The half turn makes it read from the hall, on the +z side.
        text->setLocalPosition({line.x, line.y, 0.05f});
        text->setLocalRotation(euler(0, 180, 0));
        text->add<WorldText>([&](WorldText& it) {
            it.text = std::string(line.text);
            it.fontSize = line.size;
            it.characterSize = 0.1f;
            it.bold = true;
            it.color = line.color;
        });
    }
}

/// The booths along the glass.
void booths(LevelKit& kit, const DinerLayout& layout)
{
    const float z = layout.max.y - layout.frontDepth;
    Solid benches;
    Solid bases;
    Solid tops;
    Solid legs;
    for (std::size_t i = 0; i < layout.boothsX.size(); ++i) {
        const float x = layout.boothsX[i];
        // The first booth is laid out for the player's seat: one bench, facing the glass, and a
        // deeper table that reaches closer to it. The others have two benches with the table
        // between them.
        const bool single = i == 0;
        // Measured back from the inner face of the front. The first table is 1.2 deep and covers z
        // - 1.35 to z - 0.15, the others 0.8 deep and cover z - 1.65 to z - 0.85, which leaves
        // about a quarter of a metre to the bench on either side. diner() repeats the first
        // booth's offsets for its seat and tray.
        const float tableZ = single ? z - 0.75f : z - 1.25f;
        const float innerZ = single ? z - 2.05f : z - 2.25f;
        benches += benchShape(1.5f).at(x, 0, innerZ);
        bases += benchBase(1.5f).at(x, 0, innerZ);
        if (!single) {
            // Turned about its own origin before it is moved, so that its back is to the glass.
            // The base takes the same two steps.
            benches += benchShape(1.5f).turned(0, 180, 0).at(x, 0, z - 0.3f);
            bases += benchBase(1.5f).turned(0, 180, 0).at(x, 0, z - 0.3f);
            blocker(kit, "SepetDis", {x, 0.55f, z - 0.5f}, {1.5f, 1.1f, 0.6f});
        }
        tops += tableTop({1.4f, single ? 1.2f : 0.8f}).at(x, 0, tableZ);
        legs += tableLeg().at(x, 0, tableZ);
        blocker(kit, "Masa", {x, 0.4f, tableZ}, {1.3f, 0.8f, single ? 1.1f : 0.7f});
        // The first booth's bench gets no box, as diner() places the seat point right at its front
        // edge.
        if (!single)
            blocker(kit, "SepetIc", {x, 0.55f, innerZ - 0.1f}, {1.5f, 1.1f, 0.6f});
    }
    scenery(kit, benches, "SepetKoltuk", vinylMat(), 0.5f);
    scenery(kit, bases, "SepetAyak", chromeMat());
    scenery(kit, tops, "MasaUstu", formicaMat(), 0.5f);
    scenery(kit, legs, "MasaAyak", chromeMat());
}

}  // namespace

// The shell and furniture go under the level's root, while the panes and lights hang from parent
// and are handed back, so the caller can act on them as groups. The layout must name at least one
// booth, since front() is read several times below and is undefined on an empty list.
Diner diner(LevelKit& kit, const DinerLayout& layout, Ref<Object> parent)
{
    shell(kit, layout);
    counter(kit, layout);
    booths(kit, layout);

    Diner made;
    const Vec2 a = layout.min;
    const Vec2 b = layout.max;
    const float glassZ = b.y - layout.frontDepth / 2;
    const float inner = b.y - layout.frontDepth;

    // The glass, the diner's name painted on it backwards for those inside. It darkens what lies
    // behind it a little and cools it, as plate glass does at night: a pale tint would lay a
    // wash over the dark street that the seat looks out on.
    made.panes = Object::create("Camlar", parent);
    const Shared<Material> glass = Material::unlit(Color(0.08f, 0.16f, 0.2f, 0.22f), Blend::Alpha);
    for (const Vec2 span : glassSpans(layout)) {
        const Ref<Object> pane = createShape(Shape::Quad, "Cam", made.panes, glass);
        // The quad is stretched to the span's width and to the height from sill to pane top. Its
        // centre is the middle of both.
        pane->setLocalPose({(span.x + span.y) / 2, (layout.sill + layout.paneTop) / 2, glassZ},
                           Quat(), {span.y - span.x, layout.paneTop - layout.sill, 1});
        // A pane is thin glass, and as a shadow caster it could darken the hall like a solid
        // sheet. The renderer is tested before use in case the object has none.
        if (const Ref<Renderer> it = pane->get<Renderer>())
            it->castsShadows = false;
    }
    // Painted for the street, so that it reads backwards from inside.
    const Ref<Object> lettering = Object::create("CamYazi", made.panes);
    // Two centimetres to the street side of the panes, so the letters do not share the glass's
    // plane.
    lettering->setPose({layout.boothsX.front() + 1.6f, 2.0f, glassZ + 0.02f}, euler(0, 180, 0));
    lettering->add<WorldText>([&](WorldText& it) {
        it.text = layout.name;
        it.fontSize = 30;
        it.characterSize = 0.13f;
        it.bold = true;
        it.color = Color(0.95f, 0.25f, 0.15f, 0.9f);
    });
    made.window = {layout.boothsX.front() + 1.6f, 0.5f, glassZ};

    // Pendant lamps over the booths and the counter, warm.
    made.lights = Object::create("Lambalar", parent);
    Solid shades;
    std::vector<Vec3> spots;
    for (const float x : layout.boothsX)
        spots.push_back({x, layout.height - 1.1f, inner - 1.1f});
    // Steps of 3.5 m from 3 give lamps at 3, 6.5 and 10 m; the next, 13.5, is past the limit. They
    // hang over the counter's customers, 1.6 m from the back line.
    for (float x = a.x + 3; x < a.x + 11; x += 3.5f)
        spots.push_back({x, layout.height - 1.1f, a.y + 1.6f});
    for (const Vec3& at : spots) {
        // The cord's two ends are already level coordinates, so it is not moved with at() as the
        // shade and bulb are. It starts at the shade's top, 0.3 above the spot, and ends at the
        // ceiling.
        shades += rod(at + Vec3(0, 0.3f, 0), {at.x, layout.height, at.z}, 0.01f, 4)
                      .painted(Color::hex(0x202020));
        shades += lathe({{0.05f, 0.3f}, {0.12f, 0.25f}, {0.28f, 0.05f}, {0.3f, 0}}, 10)
                      .at(at)
                      .painted(Color::hex(0x9e1e1c));
        shades += ball(0.09f, 6).at(at + Vec3(0, 0.02f, 0)).painted({lampWarm, 2.6f});
        const Ref<Light> light =
            addPointLight(Object::create("SalonLamba", made.lights), lampWarm, 1.3f, 6.5f);
        // The light goes 0.15 below the shade's rim and so clear of both shade and bulb, which
        // belong to a separate mesh under the level's root. Switching the lights group leaves the
        // lamps' shapes in place.
        light->object()->setPosition(at - Vec3(0, 0.15f, 0));
    }
    scenery(kit, shades, "Avizeler", plainMat());

    // On the front of the bench, a third of a metre short of the table's edge, as one leans in
    // to eat.
    const float seatZ = inner - 2.05f;
    made.seat = {layout.boothsX.front(), 0, seatZ + 0.35f};
    // 0.78 is the table's upper face. The first table's near edge is at inner - 1.35, so the
    // tray's middle lies half a metre in from it and 0.85 m ahead of the seat.
    made.tray = {layout.boothsX.front(), 0.78f, inner - 0.85f};
    return made;
}

// The point given is where the tray's underside rests, such as the tray point that diner()
// returns. The burger, fries and cup are separate children of the tray, so they follow it and can
// still be moved one by one.
void mealOnTray(Vec3 at, float yaw, Ref<Object> parent)
{
    const Ref<Object> tray =
        createModel((box({0.46f, 0.02f, 0.34f}, 0.006f).painted(Color::hex(0xb8261e)) +
                     box({0.36f, 0.002f, 0.26f}, 0).at(0, 0.011f, 0).painted(Color::hex(0xe8dcc0)))
                        .weathered()
                        .mesh("Tepsi"),
                    "Tepsi", parent, plainMat());
    // The tray is 0.02 thick about its own origin, so it is raised by half of that. The paper on
    // it ends at 0.012, which is the height the three pieces below stand at.
    tray->setPose(at + Vec3(0, 0.01f, 0), euler(0, yaw, 0));

    // Each piece stands on the tray about its own foot, so that it can be lifted to the mouth.
    const Color bun = Color::hex(0xc98a3e);
    // The layers are stacked by height, one starting where the last ends: 0.02 to 0.033, to 0.039,
    // to 0.044. They are up to 0.072 in radius against the bun's 0.062, so their edges show
    // between the halves.
    const Solid burger =
        ball({0.06f, 0.02f, 0.06f}, 8).at(0, 0.012f, 0).painted(bun) +
        lathe({{0.065f, 0.02f}, {0.066f, 0.032f}, {0, 0.033f}}, 10).painted(Color::hex(0x4a2614)) +
        lathe({{0.07f, 0.033f}, {0.072f, 0.038f}, {0, 0.039f}}, 10).painted(Color::hex(0x5fae3a)) +
        lathe({{0.068f, 0.039f}, {0.069f, 0.043f}, {0, 0.044f}}, 10).painted(Color::hex(0xf2c23a)) +
        ball({0.062f, 0.035f, 0.062f}, 8).at(0, 0.05f, 0).painted(bun);
    const Ref<Object> burgerObject =
        createModel(burger.weathered().mesh("Burger"), "Burger", tray, plainMat());
    burgerObject->setLocalPosition({-0.09f, 0.012f, 0.03f});

    Solid fries = box({0.09f, 0.08f, 0.05f}, 0.004f)
                      .tapered({0, -1, 0}, {0.8f, 1, 0.8f})
                      .at(0, 0.04f, 0)
                      .painted(Color::hex(0xc8261e));
    Random dice(612);
    // The carton is 0.08 high and a fry 0.07 long about 0.09, so the fries start near 0.055,
    // inside the carton, and stick out to about 0.125. They are tilted about their middles before
    // being moved.
    for (int i = 0; i < 9; ++i)
        fries += box({0.008f, 0.07f, 0.008f}, 0)
                     .turned(dice.range(-10, 10), 0, dice.range(-10, 10))
                     .at(dice.range(-0.035f, 0.035f), 0.09f, dice.range(-0.015f, 0.015f))
                     .painted(Color::hex(0xf0c850));
    const Ref<Object> friesObject =
        createModel(fries.weathered().mesh("Patates"), "Patates", tray, plainMat());
    friesObject->setLocalPosition({0.08f, 0.012f, 0.08f});

    // The band round the cup is a lathe of its own, some 4 to 6 mm wider than the cup at those
    // heights, so that it does not sink into the side.
    const Solid cup =
        lathe({{0.035f, 0}, {0.045f, 0.14f}, {0.047f, 0.15f}, {0, 0.152f}}, 10)
            .painted(Color::hex(0xf2efe8)) +
        lathe({{0.0455f, 0.06f}, {0.0462f, 0.1f}}, 10).painted(Color::hex(0xc8261e)) +
        rod({0, 0.15f, 0}, {0.015f, 0.22f, 0.01f}, 0.004f, 4).painted(Color::hex(0xd02a28));
    const Ref<Object> cupObject =
        createModel(cup.weathered().mesh("Icecek"), "Icecek", tray, plainMat());
    cupObject->setLocalPosition({0.1f, 0.012f, -0.07f});
}

Ref<Object> flyingSaucer(Ref<Object> parent)
{
    const Ref<Object> saucer = Object::create("Ufo", parent);
    const Color rim = Color::hex(0x8a9aa2);
    const Color underside = Color::hex(0x3a444a);
    Solid body = lathe({{0.4f, -0.9f},
                        {1.8f, -0.7f},
                        {3.3f, -0.15f},
                        {3.5f, 0},
                        {3.3f, 0.15f},
                        {2.2f, 0.45f},
                        {1.3f, 0.6f},
                        {0, 0.62f}},
                       24)
                     .painted(rim)
                     .faded(underside, {0, 0, 0}, {0, -0.9f, 0});
    body += lathe({{1.3f, 0.55f}, {1.2f, 1.0f}, {0.8f, 1.35f}, {0, 1.45f}}, 16)
                .painted({Color(0.3f, 0.8f, 0.9f), 0.9f});
    // Here at() comes before turned(), so a shape is first pushed out from the axis and then swung
    // round it. Lamps are 22.5 degrees apart, just inside the 3.5 rim, and the extra 11 degrees
    // sets the ribs about halfway between them.
    for (int i = 0; i < 16; ++i) {
        const float angle = 360.0f * float(i) / 16;
        body += ball(0.14f, 6).at(3.42f, 0, 0).turned(0, angle, 0).painted({cyan, 2.8f});
        body += box({0.5f, 0.06f, 0.2f}, 0.01f)
                    .at(2.6f, 0.32f, 0)
                    .turned(0, angle + 11, 0)
                    .painted(Color::hex(0x5a666c));
    }
    body += kit::ring(1.0f, 0.12f, 16).at(0, -0.85f, 0).painted({cyan, 1.8f});
    createModel(body.weathered().mesh("UfoGovde"), "UfoGovde", saucer, chromeMat());

    // The hatch: a panel in the skirt's front, hinged at its foot, folding out along +z.
    const Ref<Object> hinge = Object::create("UFO_Kapak", saucer);
    // The point lies on the hull's skirt, whose radius at height -0.62 is about 2.02. The panel is
    // modelled with its foot at y 0, so turning the hinge swings it about that foot and not about
    // its middle.
    hinge->setLocalPosition({0, -0.62f, 2.05f});
    hinge->setLocalRotation(euler(-28, 0, 0));
    const Solid panel = box({1.3f, 1.1f, 0.1f}, 0.03f).at(0, 0.55f, 0).painted(rim) +
                        box({1.0f, 0.06f, 0.04f}, 0).at(0, 0.3f, -0.06f).painted({cyan, 2}) +
                        box({1.0f, 0.06f, 0.04f}, 0).at(0, 0.8f, -0.06f).painted({cyan, 2});
    createModel(panel.weathered().mesh("UfoKapakPanel"), "UfoKapakPanel", hinge, chromeMat());

    const Ref<Object> light = Object::create("UfoIsigi", saucer);
    light->setLocalPosition({0, -0.3f, 1.6f});
    addPointLight(light, cyan, 3.5f, 9);
    createModel(box({1.1f, 0.9f, 0.05f}, 0).painted({cyan, 3}).mesh("UfoIcIsik"), "UfoIcIsik",
                light, plainMat())
        ->setLocalPosition({0, -0.05f, 0.25f});
    // The light starts switched off. The glowing panel is its child, so making this one object
    // active brings up both.
    light->setActive(false);
    return saucer;
}

// Radius is the ring of broken slabs, and the rocks lie about 0.9 further out, so leave room
// beyond it. The group carries a mesh and a light and is given no collider here.
Ref<Object> crashCrater(Vec3 centre, float radius, Ref<Object> parent)
{
    const Ref<Object> group = Object::create("KraterGrup", parent);
    group->setPosition(centre);
    Random dice(613);
    Solid lip;
    constexpr int chunks = 14;
    for (int i = 0; i < chunks; ++i) {
        // Chunks are about 25.7 degrees apart and stray by 8 at most, so two neighbours never
        // change places and no wide gap opens in the ring.
        const float angle = 360.0f * float(i) / chunks + dice.range(-8, 8);
        const float r = radius * dice.range(0.92f, 1.08f);
        // The slab is tilted about itself, pushed out to r along z and then swung round the
        // centre. With a radius of 4, r falls between 3.68 and 4.32.
        lip += box({dice.range(1.2f, 2), 0.14f, dice.range(0.9f, 1.5f)}, 0.02f)
                   .turned(dice.range(-35, -20), dice.range(-20, 20), 0)
                   .at(0, 0.3f, r)
                   .turned(0, angle, 0)
                   .painted(Color::hex(0x4a4a4c));
        lip += rock({0.6f, 0.4f, 0.6f}, i)
                   .at(0, 0.1f, r + 0.9f)
                   .turned(0, angle + 12, 0)
                   .painted(Color::hex(0x6a5a44));
    }
    // A shallow dish from 0.02 at its edge down to -0.12 in the middle, 1.05 of the radius wide so
    // that it runs in under the slabs.
    Solid bed = lathe({{radius * 1.05f, 0.02f}, {radius * 0.8f, -0.05f}, {0, -0.12f}}, 16)
                    .painted(Color::hex(0x3a3024));
    // The embers fall in a square of 0.6 of the radius either way, whose corners are about 0.85 of
    // it from the centre, still within the bed.
    for (int i = 0; i < 7; ++i)
        bed +=
            ball({0.25f, 0.05f, 0.18f}, 6)
                .at(dice.range(-radius, radius) * 0.6f, 0.02f, dice.range(-radius, radius) * 0.6f)
                .painted({Color(1, 0.45f, 0.12f), 2.2f});
    createModel((lip + bed).weathered().mesh("KraterGovde"), "KraterGovde", group, earthMat());
    const Ref<Object> glow = Object::create("KraterIsik", group);
    glow->setLocalPosition({0, 0.6f, 0});
    addPointLight(glow, {1, 0.5f, 0.2f}, 1.2f, 5);
    return group;
}

// The ship lies along z with its bow at +z, about 15 m long, and its origin is near the keel's
// middle. Its collider and light are children, so the whole moves with the returned object.
Ref<Object> courtShip(std::string name, Ref<Object> parent)
{
    const Ref<Object> ship = Object::create(std::move(name), parent);
    // A long flat keel of dark bronze, narrowing to a beak at the bow, a blade of a crest along
    // its back, gold ribs over it and fins of the dark alloy; the clock faces on the flanks are its
    // crest, and its two drives at the stern still glow.
    Solid hull = loft({{{0, 0.3f, -7}, 0.7f, 0.5f},
                       {{0, 0.6f, -5.5f}, 2.1f, 0.9f},
                       {{0, 0.8f, -1.5f}, 2.6f, 1.15f},
                       {{0, 0.8f, 2.5f}, 2.2f, 1.0f},
                       {{0, 0.6f, 5.5f}, 1.1f, 0.55f},
                       {{0, 0.5f, 7.8f}, 0}},
                      10)
                     .painted(Color::hex(0x7a5a32));
    // The crest's outline is drawn along x and extruded thinly, and the quarter turn about y lays
    // it along the keel.
    hull += extrude({{-5.5f, 0}, {-3.5f, 1.3f}, {2, 0.9f}, {5, 0}}, 0.12f, 0.03f)
                .turned(0, 90, 0)
                .at(0, 1.8f, 0)
                .painted(Color::hex(0x5a4024));
    Solid drives;
    for (const float side : {-1.0f, 1.0f}) {
        drives += rod({side * 1.1f, 0.8f, -7.6f}, {side * 1.1f, 0.8f, -5}, 0.55f, 10)
                      .painted(Color::hex(0x3a4248));
        // A flattened ball, 0.16 thick, just over the rod's end at -7.6, which caps the drive with
        // a glowing disc.
        drives +=
            ball({0.45f, 0.45f, 0.08f}, 10).at(side * 1.1f, 0.8f, -7.65f).painted({cyan, 2.4f});
    }
    Solid ribs;
    // The ring lies flat, so it is first stood upright across the keel and then squashed in
    // height: 2.5 * 0.46 = 1.15, the hull's height at its widest station. Scaling before the turn
    // would flatten nothing but its thickness. The ribs sit from z -4.5 to 4.5, with radii of 2.5,
    // 2.4 and 2.3 repeating.
    for (int i = 0; i < 6; ++i)
        ribs += kit::ring(2.5f - 0.1f * float(i % 3), 0.12f, 10)
                    .turned(90, 0, 0)
                    .scaled({1, 0.46f, 1})
                    .at(0, 0.8f, -4.5f + 1.8f * float(i))
                    .painted({gold, 0.6f});
    Solid fins;
    for (const float side : {-1.0f, 1.0f}) {
        // The last turn comes after at(), so it swings the fin round the ship's long axis and
        // shifts it as well as tilting it. Multiplying by side mirrors it for the other flank.
        fins += extrude({{0, 0}, {3.2f, -0.4f}, {3.6f, -2.6f}, {0.4f, -1.2f}}, 0.08f, 0.02f)
                    .turned(0, 90, 0)
                    .at(side * 1.6f, 1.2f, -3)
                    .turned(0, 0, side * -25)
                    .painted(Color::hex(0x4c5e66));
        for (int k = 0; k < 12; ++k) {
            const float a = 30.0f * float(k);
            // A mark of the dial: raised 0.55 from the centre, turned to its hour, then the
            // upright dial is turned to face sideways and moved to the flank. For k = 3 the angle
            // is 90 degrees. The order matters, as a turn after the last at() would carry the mark
            // round the ship.
            fins += box({0.06f, 0.35f, 0.06f}, 0)
                        .at(0, 0.55f, 0)
                        .turned(0, 0, a)
                        .turned(0, 90, 0)
                        .at(side * 2.05f, 0.9f, 0.5f)
                        .painted({gold, 1.2f});
        }
        fins += kit::ring(0.75f, 0.1f, 16)
                    .turned(0, 0, 90)
                    .at(side * 2.1f, 0.9f, 0.5f)
                    .painted({gold, 1.4f});
        // The disc's face reaches 2.07 from the middle and the marks 2.08, with the ring at 2.1,
        // so the marks and ring stay visible over the disc.
        fins += ball({0.05f, 0.7f, 0.7f}, 8).at(side * 2.02f, 0.9f, 0.5f).painted({cyan, 1.6f});
    }
    Solid wounds;
    Random dice(614);
    for (int i = 0; i < 9; ++i)
        wounds += box({dice.range(0.3f, 0.8f), 0.08f, dice.range(0.4f, 1.2f)}, 0)
                      .turned(dice.range(-40, 40), 0, dice.range(-60, 60))
                      .at(dice.range(-1.5f, 1.5f), dice.range(1.3f, 1.8f), dice.range(-4, 4))
                      .painted({cyan, 2.6f});
    createModel((hull + ribs).weathered().mesh("MahkemeGovde"), "MahkemeGovde", ship, hullMat());
    createModel((fins + wounds + drives).weathered().mesh("MahkemeKanat"), "MahkemeKanat", ship,
                hullMat());
    const Ref<Object> body = Object::create("MahkemeCarpisma", ship);
    // One plain box stands in for the hull, from y -0.1 to 2.1 and 6.5 m either way along z. The
    // tips of bow and stern and the upper crest reach beyond it.
    body->add<BoxCollider>([](BoxCollider& it) {
        it.setCenter({0, 1, 0});
        it.setSize({4, 2.2f, 13});
    });
    const Ref<Object> light = Object::create("MahkemeIsik", ship);
    light->setLocalPosition({0, 3, 0});
    addPointLight(light, cyan, 2.4f, 12);
    return ship;
}

// Spans two ground points with a post at either end. The points should be at one height: the
// length is measured in full, but the barrier is turned about the upright axis alone.
Ref<Object> timeBarrier(std::string name, Vec3 from, Vec3 to, Ref<Object> parent)
{
    const Ref<Object> barrier = Object::create(std::move(name), parent);
    const Vec3 along = to - from;
    const float length = glm::length(along);
    // Turns local z onto the line, so below, lengths go on z. From (0, 0, 0) to (3, 0, 4) the
    // length is 5, the yaw about 36.9 degrees and the middle (1.5, 0, 2).
    const float yaw = std::atan2(along.x, along.z) * radToDeg;
    barrier->setPose((from + to) * 0.5f, euler(0, yaw, 0));
    Solid posts;
    for (const float z : {-length / 2, length / 2})
        posts +=
            lathe({{0.35f, 0}, {0.3f, 0.3f}, {0.2f, 0.4f}, {0.2f, 4}, {0.3f, 4.1f}, {0, 4.3f}}, 8)
                .at(0, 0, z)
                .painted(Color::hex(0xa48048)) +
            ball(0.25f, 6).at(0, 4.4f, z).painted({cyan, 2.6f});
    createModel(posts.weathered().mesh("BariyerDirek"), "BariyerDirek", barrier, bronzeMat());
    const Shared<Material> veil = Material::unlit(Color(0.45f, 0.95f, 1, 0.2f), Blend::Additive);
    const Ref<Object> wall = createShape(Shape::Quad, "BariyerPerde", barrier, veil);
    // The two quads share a place and face opposite ways, so the veil has a front towards either
    // side. The quarter turn brings a quad's width from x onto the barrier's z.
    wall->setLocalPose({0, 2, 0}, euler(0, 90, 0), {length, 4, 1});
    const Ref<Object> back = createShape(Shape::Quad, "BariyerPerdeArka", barrier, veil);
    back->setLocalPose({0, 2, 0}, euler(0, -90, 0), {length, 4, 1});
    for (const Ref<Object>& face : {wall, back})
        if (const Ref<Renderer> it = face->get<Renderer>())
            it->castsShadows = false;
    barrier->add<BoxCollider>([&](BoxCollider& it) {
        // The box runs from the ground to 5 m, above the 4 m veil and the balls on the posts.
        it.setCenter({0, 2.5f, 0});
        it.setSize({0.6f, 5, length});
    });
    // Paths lead round it while it stands, and through once it is gone.
    barrier->add<NavObstacle>([&](NavObstacle& it) {
        // Centre and size repeat the collider's, so that paths avoid exactly what blocks the way;
        // change them together.
        it.center = {0, 2.5f, 0};
        it.size = {0.6f, 5, length};
    });
    return barrier;
}

}  // namespace level
