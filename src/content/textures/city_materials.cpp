#include "content/textures/city_materials.h"

#include "content/kit/pixels.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

constexpr Int2 tileSize{32, 32};
constexpr Int2 groundSize{64, 64};
/// Four bays of windows across and four storeys up.
constexpr Int2 facadeSize{128, 128};
constexpr int bay = 32;
constexpr Int2 skySize{1024, 256};
/// Keeps the city's grain apart from the other places'.
constexpr int grainSeed = 61;

// A grey dusk: the ground is dark and cool, the walls warmer and paler, so that the keepers'
// cyan and gold and the lamps stand out from both.
constexpr Ramp tarmacRamp{Color::hex(0x101214), Color::hex(0x181b1e), Color::hex(0x212528),
                          Color::hex(0x2a2f33), Color::hex(0x363b3f), Color::hex(0x474c4f)};
constexpr Ramp slabRamp{Color::hex(0x2a2b2c), Color::hex(0x3d3e3e), Color::hex(0x525352),
                        Color::hex(0x666764), Color::hex(0x7a7b77), Color::hex(0x8f8f8a)};
constexpr Ramp brickRamp{Color::hex(0x2a1510), Color::hex(0x4a2418), Color::hex(0x64321f),
                         Color::hex(0x7a4128), Color::hex(0x905234), Color::hex(0xa86a48)};
constexpr Ramp renderRamp{Color::hex(0x6a6660), Color::hex(0x8a857c), Color::hex(0xa39d92),
                          Color::hex(0xb8b2a6), Color::hex(0xcbc5b8), Color::hex(0xddd8cc)};
constexpr Ramp grassRamp{Color::hex(0x0f1a0c), Color::hex(0x18280f), Color::hex(0x223614),
                         Color::hex(0x2d4418), Color::hex(0x3b561e), Color::hex(0x4e6c28)};

/// Tarmac: aggregate, sealed cracks and a patch or two, no paint: the markings are laid on it.
float roadTarmac(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(groundSize));
    const Plate slab = plateAt(uv, 2, 601);
    const float seal = slab.inset < 0.025f && speckle(pixel / 2, 602) > 0.35f ? -0.3f : 0;
    const float patch = blotches(uv, 3, 603) > 0.74f ? 0.12f : 0;
    const float stone = speckle(pixel, 604) > 0.88f ? 0.22f : 0;
    return 0.42f + 0.1f * slab.tone + seal + patch + stone +
           0.14f * grit(uv, groundSize, grainSeed);
}

/// Pavement: square slabs, four to a tile, with dark joints, a lit lip and now and then one
/// cracked or stained.
float pavingSlabs(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(tileSize));
    const Int2 within{pixel.x % 8, pixel.y % 8};
    if (within.x == 0 || within.y == 0)
        return 0.08f;
    const Int2 cell = pixel / 8;
    const float tone = 0.12f * (speckle(cell, 611) - 0.5f);
    const float lip = within.y == 7 || within.x == 1 ? 0.12f : 0;
    const bool cracked = speckle(cell, 612) > 0.85f && within.x == within.y;
    const float stain = blotches(uv, 2, 613) > 0.7f ? -0.12f : 0;
    return 0.55f + tone + lip + stain - (cracked ? 0.3f : 0) + 0.1f * grit(uv, tileSize, grainSeed);
}

/// Brick in stretcher bond, pale mortar, a few bricks darker or chipped, lit along their tops.
float brickwork(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(tileSize));
    const int row = pixel.y / 4;
    const int across = (pixel.x + (row % 2) * 4) % 8;
    if (pixel.y % 4 == 0 || across == 0)
        return 0.82f;
    const Int2 cell{(pixel.x + (row % 2) * 4) / 8, row};
    const float tone = 0.22f * (speckle(cell, 621) - 0.5f);
    const float lit = pixel.y % 4 == 3 ? 0.1f : 0;
    const float soot = blotches(uv, 2, 622) > 0.72f ? -0.15f : 0;
    return 0.45f + tone + lit + soot + 0.1f * grit(uv, tileSize, grainSeed);
}

/// Painted render, pale so that a building's paint shows: blotched by rain, with streaks under
/// its sills and a hairline crack.
float paintedRender(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(tileSize));
    const float streak = pixel.x % 11 == 4 ? -0.08f * speckle({pixel.x, 0}, 631) : 0;
    const Plate patch = plateAt(uv, 2, 632);
    const float crack = patch.inset < 0.015f && speckle(pixel, 633) > 0.5f ? -0.25f : 0;
    return 0.6f + 0.12f * blotches(uv, 3, 634) + streak + crack +
           0.1f * grit(uv, tileSize, grainSeed);
}

/// Grass in tufts: blades that catch the light over darker roots, bare patches here and there.
float parkGrass(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(groundSize));
    const float blade = speckle(pixel, 641) > 0.7f ? 0.25f : 0;
    const float tip = speckle(pixel, 641) > 0.93f ? 0.2f : 0;
    const float tuft = speckle(pixel / 3, 642) > 0.75f ? 0.12f : 0;
    const float bare = blotches(uv, 4, 643) > 0.78f ? -0.2f : 0;
    return 0.35f + 0.15f * blotches(uv, 3, 644) + blade + tip + tuft + bare +
           0.1f * grit(uv, groundSize, grainSeed);
}

/// A storey of a tower's face: a band of render over each floor, and between its piers a window
/// framed and silled, dark glass that shows the sky's grey at its top, some of it lit from within
/// in warm or in cold light, some with a blind half down.
Color facadePixel(int x, int y)
{
    const Int2 cell{x / bay, y / bay};
    const Int2 at{x % bay, y % bay};
    const Color wall = Color::hex(speckle(cell, 651) > 0.5f ? 0xb9b3a7 : 0xaea89c);
    const Color wallDark = Color::hex(0x8c877d);
    const Color frame = Color::hex(0x3a3d40);
    const Color sill = Color::hex(0xd8d3c8);
    // Rows 0 to 7 are the band over the floor, 8 to 29 the window, 30 and 31 its lintel.
    if (at.y < 7)
        return at.y == 6 ? sill : (at.y < 2 ? wallDark : wall);
    if (at.y == 7)
        return wallDark;
    if (at.x < 4 || at.x > 27 || at.y > 29)
        return at.x == 4 || at.x == 27 ? wallDark : wall;
    if (at.x == 4 || at.x == 27 || at.y == 8 || at.y == 29 || at.x == 16)
        return frame;
    const float chance = speckle(cell, 652);
    const bool blind = speckle(cell, 653) > 0.72f && at.y > 22;
    if (blind)
        return Color::hex(at.y % 2 ? 0xc4b89a : 0xb0a486);
    if (chance > 0.84f)
        return Color::hex(at.y > 24 ? 0xffd890 : 0xf0b860);
    if (chance > 0.78f)
        return Color::hex(0x9ad8e0);
    // Dark glass, the sky's grey caught at its top, a diagonal glint.
    const bool glint = (at.x + at.y) % 13 == 0 && at.x < 14;
    if (glint)
        return Color::hex(0x6a7a84);
    return at.y > 25 ? Color::hex(0x3c4852) : Color::hex(0x1a2228);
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

Shared<Material> towerFace()
{
    const Shared<Texture> picture = Texture::paint(facadeSize.x, facadeSize.y, facadePixel);
    picture->filter = Filter::Point;
    const Shared<Material> material = Material::lit();
    material->name = "Seviye/Pencereler";
    material->setTexture(picture);
    material->setFinish(0, 0.3f);
    return material;
}

/// Paint that shows as it is: no picture under it.
Shared<Material> enamel()
{
    const Shared<Material> material = Material::lit();
    material->name = "Seviye/Emaye";
    material->setFinish(0.2f, 0.55f);
    return material;
}

/// The skyline beyond the city: towers in two rows of distance, as a height in the panorama's
/// rows for each column, 0 where there is none.
float skyline(int x, int row)
{
    const int width = row == 0 ? 9 : 14;
    const int column = (x + row * 5) / width;
    const float chance = speckle({column, row}, 661 + row);
    if (chance < 0.18f)
        return 0;
    const float tall = row == 0 ? 0.03f + 0.07f * chance : 0.015f + 0.04f * chance;
    // A spire now and then on the far row.
    const bool spire = row == 0 && chance > 0.9f && std::abs((x % width) - width / 2) < 1;
    return 0.5f + tall + (spire ? 0.04f : 0);
}

/// Where the court's rift hangs: north, a little east, over the clock tower.
constexpr Vec2 riftCentre{0.525f, 0.64f};

/// The panorama: the skyline black against the dusk with a lit window here and there, torn
/// clouds, and the rift: a ring of cyan light round a golden core with arcs like a clock's hands.
Color skyPixel(int x, int y)
{
    const float u = float(x) / skySize.x;
    const float v = float(y) / skySize.y;
    for (const int row : {1, 0}) {
        const float top = skyline(x, row);
        if (v > 0.46f && v < top) {
            const bool lit = speckle({x / 2, y / 2}, 670 + row) > 0.93f && (x / 2 + y / 2) % 2 == 0;
            if (lit)
                return Color::hex(row ? 0x806a48 : 0xb89858);
            return Color::hex(row ? 0x2a2e34 : 0x1a1d22);
        }
    }
    const Vec2 d{(u - riftCentre.x) * 6.6f, (v - riftCentre.y) * 1.7f};
    const float r = length(d);
    const float angle = std::atan2(d.y, d.x);
    if (r < 0.13f) {
        // The hands of a clock: two bright spokes across the core.
        const float hand =
            std::min(std::abs(std::sin(angle - 0.6f)), std::abs(std::sin(angle + 1.1f)));
        if (r < 0.03f)
            return Color(1, 0.86f, 0.45f, 1);
        if (hand < 0.06f && r < 0.09f)
            return Color(1, 0.78f, 0.35f, 0.95f);
        const float ring = std::abs(r - 0.085f);
        if (ring < 0.008f)
            return Color(0.45f, 0.95f, 1, 1);
        if (ring < 0.02f)
            return Color(0.3f, 0.75f, 0.85f, 0.6f);
        return Color(0.85f, 0.6f, 0.3f, 0.35f * (1 - r / 0.13f));
    }
    if (r < 0.3f)
        return Color(0.35f, 0.7f, 0.78f, 0.3f * (1 - (r - 0.13f) / 0.17f));
    // Torn cloud, in bands, paler toward the rift.
    if (v > 0.52f) {
        const float band =
            blotches({u * 3, v * 2}, 6, 680) + 0.5f * blotches({u * 7, v * 5}, 8, 681);
        if (band > 1.05f)
            return Color(0.46f, 0.38f, 0.44f, 0.5f);
        if (band > 0.95f)
            return Color(0.3f, 0.28f, 0.36f, 0.4f);
    }
    return colors::clear;
}

Shared<Texture> duskPanorama()
{
    const Shared<Texture> picture = Texture::paint(skySize.x, skySize.y, skyPixel);
    picture->filter = Filter::Point;
    picture->mipmaps = false;
    return picture;
}

/// Night overhead; at the horizon the mauve of the last light, warmed by the rift's gold.
Shared<Material> cityDusk()
{
    const Shared<Material> sky = Material::create(Shader::sky());
    sky->set("_Zenith", Color::hex(0x12151f));
    sky->set("_Horizon", Color::hex(0x5a4450));
    sky->set("_Ground", tarmacRamp[1]);
    sky->setTexture(duskPanorama());
    return sky;
}

}  // namespace

void registerCityMaterials()
{
    addSurface("Seviye/Yol", groundSize, tarmacRamp, roadTarmac);
    addSurface("Seviye/Kaldirim", tileSize, slabRamp, pavingSlabs);
    addSurface("Seviye/Tugla", tileSize, brickRamp, brickwork);
    addSurface("Seviye/Cephe", tileSize, renderRamp, paintedRender);
    addSurface("Seviye/Cimen", groundSize, grassRamp, parkGrass);
    resources::add<Material>("Seviye/Pencereler", towerFace);
    resources::add<Material>("Seviye/Emaye", enamel);
    resources::add<Material>("Gok/SehirAksami", cityDusk);
}
