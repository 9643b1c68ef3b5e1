#include "content/textures/temple_materials.h"

#include "content/kit/pixels.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

constexpr Int2 tileSize{32, 32};
constexpr Int2 groundSize{64, 64};
constexpr Int2 skySize{512, 256};
/// Keeps the village's grain apart from the fort's and the hospital's.
constexpr int grainSeed = 23;

// A night of lanterns: warm where the paper light falls, cold blue-grey where it does not.
constexpr Ramp plaster{Color::hex(0x2a2520), Color::hex(0x4a4136), Color::hex(0x6c5f4e),
                       Color::hex(0x8c7d66), Color::hex(0xab9c80), Color::hex(0xcabb9a)};
constexpr Ramp roofTile{Color::hex(0x0f1216), Color::hex(0x181d23), Color::hex(0x232a31),
                        Color::hex(0x2f3740), Color::hex(0x3e4852), Color::hex(0x5a6670)};
constexpr Ramp flagstone{Color::hex(0x18191a), Color::hex(0x25272a), Color::hex(0x33363a),
                         Color::hex(0x42464a), Color::hex(0x52585a), Color::hex(0x676e6a)};
constexpr Ramp earth{Color::hex(0x17110d), Color::hex(0x221912), Color::hex(0x2d2118),
                     Color::hex(0x3a2b1f), Color::hex(0x483627), Color::hex(0x5e4834)};
constexpr Ramp lacquer{Color::hex(0x1a0604), Color::hex(0x4a0e08), Color::hex(0x7a180c),
                       Color::hex(0xa82410), Color::hex(0xd03818), Color::hex(0xf06030)};
constexpr Ramp bamboo{Color::hex(0x141c0e), Color::hex(0x223016), Color::hex(0x34461e),
                      Color::hex(0x4a5e28), Color::hex(0x647a36), Color::hex(0x8aa04c)};

/// Lime plaster between the timbers: blotched with damp, cracked here and there, and lighter under
/// the eaves where the rain never reached it.
float limePlaster(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(tileSize));
    const Plate patch = plateAt(uv, 2, 201);
    const float crack = patch.inset < 0.025f && speckle(pixel / 3, 202) > 0.45f ? -0.3f : 0;
    const float damp = -0.25f * std::max(0.0f, blotches(uv, 3, 203) - 0.5f) * 2;
    const float eaves = pixel.y > 27 ? 0.08f : 0;
    return 0.62f + 0.1f * patch.tone + crack + damp + eaves + 0.12f * grit(uv, tileSize, grainSeed);
}

/// Rows of half-round clay tiles: each run lit on one flank and shadowed in its gutter, each course
/// lapping the one below, and a few cracked or slipped.
float clayTiles(Vec2 uv)
{
    constexpr int run = 8;
    constexpr int course = 8;
    const Int2 pixel(uv * Vec2(tileSize));
    const Int2 cell{pixel.x / run, pixel.y / course};
    const int across = pixel.x % run;
    const int up = pixel.y % course;
    if (across == 0)
        return 0.05f;
    const float round = std::sin(float(across) / run * 3.14159f);
    const float lap = up == course - 1 ? -0.3f : (up == 0 ? 0.15f : 0);
    const float slipped = speckle(cell, 211) > 0.9f ? -0.2f : 0;
    const float flank = across < run / 2 ? 0.1f : -0.05f;
    return 0.25f + 0.45f * round + flank + lap + slipped + 0.1f * grit(uv, tileSize, grainSeed);
}

/// Worn flagstones laid in a crazy paving, with dark joints, moss in them, and pale worn tops.
float flagstones(Vec2 uv)
{
    const Plate stone = plateAt(uv, 3, 221);
    if (stone.inset < 0.02f)
        return 0.04f;
    const float moss = stone.inset < 0.05f ? -0.15f : 0;
    const float worn = 0.12f * stone.facing;
    const Int2 pixel(uv * Vec2(groundSize));
    const float pit = speckle(pixel, 222) > 0.92f ? -0.18f : 0;
    return 0.45f + 0.2f * stone.tone + worn + moss + pit + 0.14f * grit(uv, groundSize, grainSeed);
}

/// Packed earth of a village lane: pebbles, two ruts of cart wheels, and puddled hollows.
float packedEarth(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(groundSize));
    const float pebble = speckle(pixel, 231) > 0.9f ? 0.28f : 0;
    const int lane = pixel.x % 32;
    const float rut = (lane == 9 || lane == 10 || lane == 23 || lane == 24) ? -0.12f : 0;
    const float hollow = blotches(uv, 4, 232) > 0.72f ? -0.15f : 0;
    return 0.45f + 0.2f * blotches(uv, 6, 233) + pebble + rut + hollow +
           0.16f * grit(uv, groundSize, grainSeed);
}

/// Vermilion lacquer over wood, the grain showing through, and worn to the black undercoat at the
/// edges of the tile.
float vermilion(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(tileSize));
    const float grain = 0.08f * std::sin(float(pixel.x) * 1.7f + 4 * blotches(uv, 2, 241));
    const float worn = blotches(uv, 3, 242) > 0.78f ? -0.45f : 0;
    const float lit = pixel.y > 29 ? 0.12f : 0;
    return 0.68f + grain + worn + lit + 0.1f * grit(uv, tileSize, grainSeed);
}

/// Bamboo culms side by side: a lit stripe down each, a dark node ring every so often.
float bambooCulms(Vec2 uv)
{
    constexpr int culm = 8;
    const Int2 pixel(uv * Vec2(tileSize));
    const int across = pixel.x % culm;
    const int stalk = pixel.x / culm;
    const int nodeAt = 4 + int(speckle({stalk, 0}, 251) * 8);
    if ((pixel.y + nodeAt) % 16 == 0)
        return 0.1f;
    if ((pixel.y + nodeAt) % 16 == 1)
        return 0.85f;
    const float round = std::sin(float(across + 0.5f) / culm * 3.14159f);
    return 0.3f + 0.45f * round + 0.08f * grit(uv, tileSize, grainSeed);
}

void addSurface(std::string_view path, Int2 size, const Ramp& ramp, float (*pattern)(Vec2),
                float smoothness = 0)
{
    resources::add<Material>(path, [=] {
        const Shared<Material> material = Material::lit();
        material->name = path;
        material->setTexture(paintRamp(size, ramp, pattern));
        material->setFinish(0, smoothness);
        return material;
    });
}

/// The panorama over the village: stars, a low pale moon in the north-east, and the black ridges
/// of the hills along the horizon. Where it is clear, the gradient shows through.
Shared<Texture> nightPanorama()
{
    const Shared<Texture> picture = Texture::paint(skySize.x, skySize.y, [](int x, int y) {
        // Row 0 is the bottom, the nadir; the horizon lies at half the height.
        const float u = float(x) / skySize.x;
        const float v = float(y) / skySize.y;
        const float ridge = 0.5f + 0.035f + 0.03f * std::sin(u * 6.2832f * 3 + 1) +
                            0.018f * std::sin(u * 6.2832f * 11) +
                            0.008f * std::sin(u * 6.2832f * 29);
        if (v < ridge && v > 0.46f)
            return Color::hex(0x07080c);
        // The moon at yaw 40, 14 degrees up: bright, with a darker sea or two.
        const Vec2 moon{0.5f + 40.0f / 360, 0.5f + 14.0f / 180};
        const Vec2 d{(u - moon.x) * 2, v - moon.y};
        const float r = length(d);
        if (r < 0.016f) {
            const bool sea = speckle({x / 2, y / 2}, 261) > 0.72f;
            return sea ? Color(0.7f, 0.72f, 0.78f, 1) : Color(0.92f, 0.92f, 0.86f, 1);
        }
        if (r < 0.03f)
            return Color(0.32f, 0.34f, 0.42f, 0.5f * (1 - (r - 0.016f) / 0.014f));
        if (v > 0.56f && speckle({x, y}, 262) > 0.992f) {
            const float twinkle = 0.5f + 0.5f * speckle({y, x}, 263);
            return Color(0.8f, 0.82f, 0.95f, twinkle);
        }
        return colors::clear;
    });
    picture->filter = Filter::Point;
    picture->mipmaps = false;
    return picture;
}

/// Deep indigo overhead; at the horizon the dull red of the curse, lit from the temple below it.
Shared<Material> templeNight()
{
    const Shared<Material> sky = Material::create(Shader::sky());
    sky->set("_Zenith", Color::hex(0x04060f));
    sky->set("_Horizon", Color::hex(0x3a1822));
    sky->set("_Ground", earth[0]);
    sky->setTexture(nightPanorama());
    return sky;
}

}  // namespace

void registerTempleMaterials()
{
    addSurface("Seviye/Siva", tileSize, plaster, limePlaster);
    addSurface("Seviye/Kiremit", tileSize, roofTile, clayTiles, 0.3f);
    addSurface("Seviye/KaldirimTasi", groundSize, flagstone, flagstones);
    addSurface("Seviye/Toprak", groundSize, earth, packedEarth);
    addSurface("Seviye/Lake", tileSize, lacquer, vermilion, 0.45f);
    addSurface("Seviye/Bambu", tileSize, bamboo, bambooCulms, 0.25f);
    resources::add<Material>("Gok/TapinakGecesi", templeNight);
}
