#include "content/textures/necropolis_materials.h"

#include "content/kit/pixels.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

constexpr Int2 tileSize{32, 32};
constexpr Int2 groundSize{64, 64};
constexpr Int2 skySize{512, 256};
/// Keeps the necropolis's grain apart from the village's.
constexpr int grainSeed = 41;

// A cursed night: the stone is grey with a green cast, the soil almost black, so that the bone
// of the skeletons and the curse's green light stand out from it.
constexpr Ramp soil{Color::hex(0x0b0d0a), Color::hex(0x131710), Color::hex(0x1b2116),
                    Color::hex(0x252c1d), Color::hex(0x313a24), Color::hex(0x3f4a2c)};
constexpr Ramp granite{Color::hex(0x1c1f1f), Color::hex(0x2d3232), Color::hex(0x424848),
                       Color::hex(0x5a615e), Color::hex(0x747c76), Color::hex(0x949c92)};
constexpr Ramp ashlar{Color::hex(0x141714), Color::hex(0x1f2420), Color::hex(0x2c332c),
                      Color::hex(0x3a4339), Color::hex(0x4b5647), Color::hex(0x606d58)};

/// Grave soil: dark earth, tufts of dead grass that catch the light, a stone or a root here and
/// there, and sunken patches where the ground has settled over a grave.
float graveSoil(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(groundSize));
    const float tuft = speckle(pixel / 2, 301) > 0.82f ? 0.22f : 0;
    const float blade = speckle(pixel, 302) > 0.93f ? 0.18f : 0;
    const float stone = speckle(pixel / 3, 303) > 0.96f ? 0.3f : 0;
    const float sunk = blotches(uv, 3, 304) > 0.7f ? -0.16f : 0;
    return 0.35f + 0.18f * blotches(uv, 5, 305) + tuft + blade + stone + sunk +
           0.14f * grit(uv, groundSize, grainSeed);
}

/// Headstone granite: flecked, cracked, patched with lichen, and lit along its top edge.
float headstone(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(tileSize));
    const float fleck = speckle(pixel, 311) > 0.85f ? 0.12f : 0;
    const float lichen = blotches(uv, 4, 312) > 0.72f ? -0.22f : 0;
    const Plate patch = plateAt(uv, 2, 313);
    const float crack = patch.inset < 0.02f && speckle(pixel / 2, 314) > 0.4f ? -0.35f : 0;
    const float lit = pixel.y > 29 ? 0.15f : 0;
    return 0.55f + 0.1f * patch.tone + fleck + lichen + crack + lit +
           0.12f * grit(uv, tileSize, grainSeed);
}

/// The ashlar of crypts and walls: courses of squared blocks with dark joints, moss creeping up
/// from each course's lower edge, a chipped corner here and there.
float cryptStone(Vec2 uv)
{
    constexpr int course = 8;
    constexpr int block = 16;
    const Int2 pixel(uv * Vec2(tileSize));
    const int row = pixel.y / course;
    const int across = (pixel.x + (row % 2) * block / 2) % block;
    const int up = pixel.y % course;
    if (up == 0 || across == 0)
        return 0.04f;
    const Int2 cell{(pixel.x + (row % 2) * block / 2) / block, row};
    const float tone = 0.12f * (speckle(cell, 321) - 0.5f);
    const float moss = up < 3 && speckle(pixel, 322) > 0.4f ? -0.18f : 0;
    const float chip = across < 3 && up > 5 && speckle(cell, 323) > 0.7f ? -0.25f : 0;
    const float lit = up == course - 1 ? 0.14f : 0;
    return 0.52f + tone + moss + chip + lit + 0.12f * grit(uv, tileSize, grainSeed);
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

/// The horizon's hills, as a height in the panorama's rows.
float skyline(float u)
{
    constexpr float tau = 6.2832f;
    return 0.5f + 0.03f + 0.022f * std::sin(u * tau * 2 + 2) + 0.012f * std::sin(u * tau * 9) +
           0.006f * std::sin(u * tau * 23);
}

/// The panorama over the necropolis: a pale moon high in the south-west in a green halo, few
/// stars, and the black hills along the horizon.
Shared<Texture> cursedPanorama()
{
    const Shared<Texture> picture = Texture::paint(skySize.x, skySize.y, [](int x, int y) {
        // Row 0 is the bottom, the nadir; the horizon lies at half the height.
        const float u = float(x) / skySize.x;
        const float v = float(y) / skySize.y;
        if (v < skyline(u) && v > 0.46f)
            return Color::hex(0x050806);
        const Vec2 moon{0.5f + 200.0f / 360, 0.5f + 24.0f / 180};
        const Vec2 d{(u - moon.x) * 2, v - moon.y};
        const float r = length(d);
        if (r < 0.014f) {
            const bool sea = speckle({x / 2, y / 2}, 332) > 0.7f;
            return sea ? Color(0.66f, 0.74f, 0.66f, 1) : Color(0.86f, 0.92f, 0.82f, 1);
        }
        if (r < 0.045f)
            return Color(0.25f, 0.5f, 0.3f, 0.45f * (1 - (r - 0.014f) / 0.031f));
        if (v > 0.6f && speckle({x, y}, 333) > 0.995f)
            return Color(0.75f, 0.85f, 0.8f, 0.5f + 0.5f * speckle({y, x}, 334));
        return colors::clear;
    });
    picture->filter = Filter::Point;
    picture->mipmaps = false;
    return picture;
}

/// Green-black overhead; at the horizon the curse's sickly green glow.
Shared<Material> necropolisNight()
{
    const Shared<Material> sky = Material::create(Shader::sky());
    sky->set("_Zenith", Color::hex(0x030605));
    sky->set("_Horizon", Color::hex(0x17331f));
    sky->set("_Ground", soil[0]);
    sky->setTexture(cursedPanorama());
    return sky;
}

}  // namespace

void registerNecropolisMaterials()
{
    addSurface("Seviye/MezarToprak", groundSize, soil, graveSoil);
    addSurface("Seviye/MezarTasi", tileSize, granite, headstone, 0.15f);
    addSurface("Seviye/KriptTasi", tileSize, ashlar, cryptStone);
    resources::add<Material>("Gok/NekropolGecesi", necropolisNight);
}
