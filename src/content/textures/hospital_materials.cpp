#include "content/textures/hospital_materials.h"

#include "content/kit/pixels.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

constexpr Int2 tileSize{32, 32};
constexpr Int2 groundSize{64, 64};
constexpr Int2 signSize{32, 32};
/// Keeps the hospital's grain apart from the fort's and the arenas'.
constexpr int grainSeed = 17;

// Cold, washed-out colours: the greens and whites of a ward under fluorescent light.
constexpr Ramp paleTile{Color::hex(0x2a3432), Color::hex(0x56645f), Color::hex(0x7f8f88),
                        Color::hex(0x9fb0a7), Color::hex(0xbccbc1), Color::hex(0xdbe6dc)};
constexpr Ramp linoleum{Color::hex(0x1a2220), Color::hex(0x263230), Color::hex(0x33403c),
                        Color::hex(0x3f4d47), Color::hex(0x4c5b53), Color::hex(0x5f6f64)};
/// Below what stands on it: the grey-green of a worn hall floor, kept in a narrow band.
constexpr Ramp floorTile{Color::hex(0x161c1b), Color::hex(0x1f2726), Color::hex(0x27302e),
                         Color::hex(0x2e3836), Color::hex(0x36413e), Color::hex(0x45514c)};
constexpr Ramp greenPaint{Color::hex(0x2a3632), Color::hex(0x41564d), Color::hex(0x5a7064),
                          Color::hex(0x71897a), Color::hex(0x88a090), Color::hex(0xa6bca8)};
constexpr Ramp steel{Color::hex(0x22272b), Color::hex(0x363d43), Color::hex(0x4c545b),
                     Color::hex(0x656e75), Color::hex(0x828b91), Color::hex(0xa8b0b4)};
constexpr Ramp ceiling{Color::hex(0x2b302e), Color::hex(0x474e4a), Color::hex(0x636b65),
                       Color::hex(0x7b847c), Color::hex(0x939c92), Color::hex(0xaeb6aa)};
constexpr Ramp linen{Color::hex(0x6a7270), Color::hex(0x8c9592), Color::hex(0xaab3ae),
                     Color::hex(0xc2cac4), Color::hex(0xd8ded6), Color::hex(0xeef2ea)};
constexpr Ramp concrete{Color::hex(0x1f2224), Color::hex(0x2d3133), Color::hex(0x3b4042),
                        Color::hex(0x4a4f50), Color::hex(0x5a5f5e), Color::hex(0x6f7370)};
constexpr Ramp asphalt{Color::hex(0x111415), Color::hex(0x191d1f), Color::hex(0x22272a),
                       Color::hex(0x2c3235), Color::hex(0x393f41), Color::hex(0x8a8a6a)};

/// Square tiles, four to a side, with dark grout, a lit upper lip, and here and there one cracked
/// corner to corner or stained.
float wallTiles(Vec2 uv)
{
    constexpr int tile = 8;
    const Int2 pixel(uv * Vec2(tileSize));
    const Int2 cell = pixel / tile;
    const Int2 within = pixel % tile;
    if (within.x == 0 || within.y == 0)
        return 0.12f;
    const float lip = within.y == tile - 1 ? 0.18f : (within.x == 1 ? 0.08f : 0);
    const bool cracked = speckle(cell, 31) > 0.86f && within.x == within.y;
    const float stain = speckle(cell, 32) > 0.8f ? -0.16f : 0;
    return 0.62f + 0.12f * speckle(cell, 33) + lip + stain - (cracked ? 0.45f : 0) +
           0.1f * grit(uv, tileSize, grainSeed);
}

/// Sheet flooring: sparse fine flecks, one seam across the tile, and soft scuffs where beds were
/// wheeled. Quiet, so that what stands on it reads.
float linoleumSheet(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(groundSize));
    if (pixel.y == 0)
        return 0.12f;
    const float fleck = speckle(pixel, 41) > 0.97f ? 0.12f : 0;
    const float scuff = blotches(uv, 3, 42) > 0.72f ? -0.08f : 0;
    const float wheel = (pixel.x % 21 == 4 || pixel.x % 21 == 5) ? -0.03f : 0;
    return 0.4f + 0.1f * blotches(uv, 5, 43) + fleck + scuff + wheel +
           0.06f * grit(uv, groundSize, grainSeed);
}

/// Large floor tiles, two to a side, with a dark joint and a worn, barely lit edge; one here and
/// there a shade off, as a replaced tile is.
float floorTiles(Vec2 uv)
{
    constexpr int tile = 16;
    const Int2 pixel(uv * Vec2(tileSize));
    const Int2 cell = pixel / tile;
    const Int2 within = pixel % tile;
    if (within.x == 0 || within.y == 0)
        return 0.08f;
    const float lip = within.y == tile - 1 ? 0.1f : 0;
    const float replaced = speckle(cell, 34) > 0.8f ? -0.1f : 0;
    return 0.5f + 0.08f * speckle(cell, 35) + lip + replaced +
           0.06f * grit(uv, tileSize, grainSeed);
}

/// Painted plaster: damp stains, hairline cracks between panels, and a dado line near the floor.
float peelingPaint(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(tileSize));
    if (pixel.y == 5)
        return 0.08f;
    if (pixel.y == 6)
        return 0.85f;
    const Plate panel = plateAt(uv, 2, 51);
    const float crack = panel.inset < 0.03f ? -0.3f : 0;
    const float damp = -0.3f * std::max(0.0f, blotches(uv, 3, 52) - 0.55f) * 2;
    const float lower = pixel.y < 5 ? -0.12f : 0;
    return 0.5f + 0.14f * panel.tone + crack + damp + lower + 0.14f * grit(uv, tileSize, grainSeed);
}

/// Brushed steel panels with screws at their corners and streaks along the grain.
float brushedSteel(Vec2 uv)
{
    constexpr int panel = 16;
    const Int2 pixel(uv * Vec2(tileSize));
    const Int2 within = pixel % panel;
    if (within.x == 0 || within.y == 0)
        return 0.05f;
    const bool screw =
        (within.x == 2 || within.x == panel - 2) && (within.y == 2 || within.y == panel - 2);
    if (screw)
        return 0.92f;
    const float lit = within.y == panel - 1 ? 0.2f : 0;
    const float streak = 0.16f * speckle({pixel.y, pixel.x / 9}, 61);
    return 0.42f + streak + lit + 0.08f * grit(uv, tileSize, grainSeed);
}

/// Suspended ceiling panels in a grid, pitted, some of them water-stained.
float ceilingPanels(Vec2 uv)
{
    constexpr int panel = 16;
    const Int2 pixel(uv * Vec2(tileSize));
    const Int2 within = pixel % panel;
    if (within.x == 0 || within.y == 0)
        return 0.9f;
    const float pit = speckle(pixel, 71) > 0.88f ? -0.2f : 0;
    const float stain = speckle(pixel / panel, 72) > 0.7f && blotches(uv, 2, 73) > 0.5f ? -0.3f : 0;
    return 0.5f + pit + stain + 0.1f * grit(uv, tileSize, grainSeed);
}

/// Folds in a sheet, running mostly one way.
float crumpledLinen(Vec2 uv)
{
    const float fold = std::sin(uv.x * 19 + 3 * std::sin(uv.y * 9)) * 0.5f + 0.5f;
    return 0.45f + 0.3f * fold * fold + 0.12f * grit(uv, tileSize, grainSeed);
}

/// Cast panels with the lines of their shuttering and tie holes.
float castConcrete(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(tileSize));
    if (pixel.y % 16 == 0)
        return 0.06f;
    const bool tie = pixel.x % 16 == 8 && pixel.y % 16 == 8;
    const float rain = pixel.x % 7 == 3 ? -0.06f * speckle({pixel.x, 0}, 81) : 0;
    return 0.45f + 0.15f * blotches(uv, 3, 82) + rain - (tie ? 0.35f : 0) +
           0.18f * grit(uv, tileSize, grainSeed);
}

/// Tarmac: aggregate, patched cracks, and a worn painted stripe along one edge.
float tarmac(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(groundSize));
    if (pixel.x >= 60 && pixel.x < 63 && speckle(pixel / 4, 91) > 0.3f)
        return 1;
    const Plate slab = plateAt(uv, 3, 92);
    const float crack = slab.inset < 0.03f ? -0.25f : 0;
    const float stone = speckle(pixel, 93) > 0.85f ? 0.25f : 0;
    return 0.4f + 0.1f * slab.tone + crack + stone + 0.16f * grit(uv, groundSize, grainSeed);
}

void addSurface(std::string_view path, Int2 size, const Ramp& ramp, float (*pattern)(Vec2),
                float metallic = 0, float smoothness = 0)
{
    resources::add<Material>(path, [=] {
        const Shared<Material> material = Material::lit();
        material->name = path;
        material->setTexture(paintRamp(size, ramp, pattern));
        material->setFinish(metallic, smoothness);
        return material;
    });
}

/// A sign's picture on a `signSize` grid: `ink` where `drawn` holds, on a field of `field` inside a
/// thin light border.
using Drawing = bool (*)(int x, int y);

Shared<Texture> signPicture(Drawing drawn, Color ink, Color field)
{
    return Texture::paint(signSize.x, signSize.y, [=](int x, int y) {
        if (x == 0 || y == 0 || x == signSize.x - 1 || y == signSize.y - 1)
            return Color::hex(0x9aa49c);
        if (x == 1 || y == 1 || x == signSize.x - 2 || y == signSize.y - 2)
            return Color::hex(0x141816);
        return drawn(x, y) ? ink : field;
    });
}

bool inRect(int x, int y, int x0, int y0, int x1, int y1)
{
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

/// The hospital's cross.
bool cross(int x, int y)
{
    return inRect(x, y, 12, 5, 19, 26) || inRect(x, y, 5, 12, 26, 19);
}

/// A lightning bolt, for the power.
bool bolt(int x, int y)
{
    const float fx = float(x);
    const float fy = float(y);
    // Two slanted strokes joined by a step, falling from upper right to lower left.
    const bool upper =
        fy >= 15 && fy <= 27 && fx >= 13 + (fy - 15) * 0.5f && fx <= 19 + (fy - 15) * 0.5f;
    const bool step = inRect(x, y, 10, 13, 22, 16);
    const bool lower =
        fy >= 4 && fy <= 14 && fx >= 8 + (fy - 4) * 0.5f && fx <= 13 + (fy - 4) * 0.5f;
    return upper || step || lower;
}

/// An arrow pointing to the right, under a bolt's place: the way to the power.
bool arrowRight(int x, int y)
{
    const bool shaft = inRect(x, y, 4, 13, 18, 18);
    const bool head = x >= 18 && x <= 27 && std::abs(y - 15.5f) <= float(27 - x) * 1.1f;
    return shaft || head;
}

bool arrowLeft(int x, int y)
{
    return arrowRight(signSize.x - 1 - x, y);
}

/// The lift: a triangle up over a triangle down, beside a cabin's doors.
bool lift(int x, int y)
{
    const bool up = y >= 18 && y <= 26 && std::abs(x - 15.5f) <= float(26 - y);
    const bool down = y >= 5 && y <= 13 && std::abs(x - 15.5f) <= float(y - 5);
    return up || down;
}

/// Quarantine: diagonal hazard stripes round a dark middle.
bool hazard(int x, int y)
{
    if (inRect(x, y, 8, 8, 23, 23))
        return inRect(x, y, 14, 11, 17, 20) && y != 13;
    return (x + y) / 4 % 2 == 0;
}

void addSign(std::string_view path, Drawing drawn, Color ink, Color field)
{
    resources::add<Material>(path, [=] {
        const Shared<Material> material = Material::unlit({1.5f, 1.5f, 1.5f, 1});
        material->name = path;
        material->setTexture(signPicture(drawn, ink, field));
        return material;
    });
}

/// A tower block's face at night: rows of windows, a few of them still lit, over dark panels.
Shared<Material> nightFacade()
{
    const Shared<Texture> picture = Texture::paint(groundSize.x, groundSize.y, [](int x, int y) {
        const Int2 cell{x / 4, y / 5};
        const bool window = x % 4 != 0 && y % 5 >= 2;
        if (!window)
            return y % 5 == 0 ? Color::hex(0x0a0c0e) : Color::hex(0x14181b);
        const float chance = speckle(cell, 101);
        if (chance > 0.86f)
            return Color::hex(0xffc870);
        if (chance > 0.8f)
            return Color::hex(0x90e0d0);
        return chance > 0.5f ? Color::hex(0x1c2428) : Color::hex(0x101416);
    });
    const Shared<Material> material = Material::unlit();
    material->name = "Seviye/GeceCephe";
    material->setTexture(picture);
    return material;
}

Shared<Material> nightSky()
{
    const Shared<Material> sky = Material::create(Shader::sky());
    sky->set("_Zenith", Color::hex(0x03060c));
    // The city's sodium and neon glow low on the clouds.
    sky->set("_Horizon", Color::hex(0x1e3a3c));
    sky->set("_Ground", asphalt[1]);
    return sky;
}

}  // namespace

void registerHospitalMaterials()
{
    addSurface("Seviye/Fayans", tileSize, paleTile, wallTiles, 0, 0.45f);
    addSurface("Seviye/Linolyum", groundSize, linoleum, linoleumSheet, 0, 0.35f);
    addSurface("Seviye/ZeminFayans", tileSize, floorTile, floorTiles, 0, 0.4f);
    addSurface("Seviye/HastaneBoya", tileSize, greenPaint, peelingPaint);
    addSurface("Seviye/Celik", tileSize, steel, brushedSteel, 0.6f, 0.5f);
    addSurface("Seviye/Tavan", tileSize, ceiling, ceilingPanels);
    addSurface("Seviye/Carsaf", tileSize, linen, crumpledLinen);
    addSurface("Seviye/Beton", tileSize, concrete, castConcrete);
    addSurface("Seviye/Asfalt", groundSize, asphalt, tarmac);

    const Color red = Color::hex(0xe02020);
    const Color white = Color::hex(0xe8f0ea);
    const Color amber = Color::hex(0xffc030);
    const Color dark = Color::hex(0x101412);
    const Color green = Color::hex(0x30d070);
    addSign("Tabela/Hastane", cross, red, white);
    addSign("Tabela/Sigorta", bolt, amber, dark);
    addSign("Tabela/SigortaSag", arrowRight, amber, dark);
    addSign("Tabela/SigortaSol", arrowLeft, amber, dark);
    addSign("Tabela/Asansor", lift, white, Color::hex(0x1c4a34));
    addSign("Tabela/Karantina", hazard, Color::hex(0xe0b020), dark);
    addSign("Tabela/Acil", cross, white, Color::hex(0x1a6a44));
    addSign("Tabela/Yol", arrowRight, green, dark);
    resources::add<Material>("Seviye/GeceCephe", nightFacade);
    resources::add<Material>("Gok/GeceSehir", nightSky);
}
