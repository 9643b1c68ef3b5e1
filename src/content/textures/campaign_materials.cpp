#include "content/textures/campaign_materials.h"

#include "content/kit/pixels.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

constexpr Int2 tileSize{32, 32};
constexpr Int2 groundSize{64, 64};
/// Keeps the campaign's grain apart from the arenas'.
constexpr int grainSeed = 5;

constexpr Ramp rustyIron{Color::hex(0x1d1819), Color::hex(0x2c2426), Color::hex(0x3b3030),
                         Color::hex(0x4c3b36), Color::hex(0x5f4a40), Color::hex(0x7d624f)};
/// Dull enough that a boulder of it never outshines the lamps and the eye.
constexpr Ramp sulphur{Color::hex(0x2c2412), Color::hex(0x443718), Color::hex(0x5c4a1f),
                       Color::hex(0x766028), Color::hex(0x927833), Color::hex(0xb09a4a)};
constexpr Ramp ash{Color::hex(0x1c1616), Color::hex(0x262020), Color::hex(0x302827),
                   Color::hex(0x3a302e), Color::hex(0x463935), Color::hex(0x56443d)};
constexpr Ramp basalt{Color::hex(0x17151a), Color::hex(0x222027), Color::hex(0x2d2a32),
                      Color::hex(0x38343c), Color::hex(0x45404a), Color::hex(0x575060)};
constexpr Ramp bloodStone{Color::hex(0x1e0f10), Color::hex(0x2e1616), Color::hex(0x40201d),
                          Color::hex(0x522a24), Color::hex(0x68362c), Color::hex(0x844a38)};
constexpr Ramp bone{Color::hex(0x4a4035), Color::hex(0x655848), Color::hex(0x82735c),
                    Color::hex(0x9c8b70), Color::hex(0xb5a283), Color::hex(0xd3c29e)};
constexpr Ramp wood{Color::hex(0x2e1a10), Color::hex(0x4a2c18), Color::hex(0x6a4224),
                    Color::hex(0x8a5a30), Color::hex(0xa8743e), Color::hex(0xc8965a)};
constexpr Ramp ember{Color::hex(0x2a0804), Color::hex(0x5e1406), Color::hex(0x9b2a08),
                     Color::hex(0xd04a0c), Color::hex(0xf27a18), Color::hex(0xffc040)};

/// Riveted plates, four to a tile, with a bright upper lip and rust running down from the rivets.
float ironPlates(Vec2 uv)
{
    constexpr int plate = 16;
    const Int2 pixel(uv * Vec2(tileSize));
    const Int2 within = pixel % plate;
    if (within.x == 0 || within.y == 0)
        return 0.02f;
    const bool rivet = (within.x == 2 || within.x == plate - 2) && (within.y % 5 == 2);
    if (rivet)
        return 0.95f;
    const float lip = within.y == plate - 1 ? 0.25f : (within.y == 1 ? -0.15f : 0);
    const float streak = (within.x == 2 || within.x == plate - 2) && within.y < 12 ? -0.12f : 0;
    return 0.42f + 0.22f * speckle(pixel / plate, 3) + lip + streak +
           0.18f * grit(uv, tileSize, grainSeed);
}

/// Crusted rock with bright crystal seams.
float sulphurRock(Vec2 uv)
{
    const Plate plate = plateAt(uv, 3, 4);
    if (plate.inset < 0.05f)
        return 0.95f;
    const float lip = plate.inset < 0.12f ? 0.2f * plate.facing : 0;
    return 0.3f + 0.3f * plate.tone + lip + 0.25f * grit(uv, tileSize, grainSeed);
}

/// Loose ash over cinders, with a few embers' worth of brighter grains.
float ashGround(Vec2 uv)
{
    const float drift = blotches(uv, 4, 11);
    const float cinder = speckle(Int2(uv * Vec2(groundSize)), 9) > 0.93f ? 0.35f : 0;
    const Plate slab = plateAt(uv, 4, 2);
    const float crack = slab.inset < 0.04f ? -0.25f : 0;
    return 0.3f + 0.35f * drift + cinder + crack + 0.2f * grit(uv, groundSize, grainSeed);
}

/// Columns of cooled basalt, seen from the side.
float basaltColumns(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(tileSize));
    const int column = pixel.x / 8;
    const int shifted = (pixel.y + column * 5) % 12;
    if (pixel.x % 8 == 0 || shifted == 0)
        return 0.05f;
    const float lit = pixel.x % 8 == 1 ? 0.25f : 0;
    return 0.38f + 0.25f * speckle({column, (pixel.y + column * 5) / 12}, 6) + lit +
           0.2f * grit(uv, tileSize, grainSeed);
}

/// Big dressed blocks with a worn lit edge.
float masonry(Vec2 uv)
{
    constexpr Int2 block{16, 10};
    Int2 pixel(uv * Vec2(tileSize));
    pixel.x = (pixel.x + (pixel.y / block.y % 2) * block.x / 2) % tileSize.x;
    const Int2 within{pixel.x % block.x, pixel.y % block.y};
    if (within.x == 0 || within.y == 0)
        return 0.03f;
    const float lit = within.y == block.y - 1 ? 0.3f : (within.x == 1 ? 0.15f : 0);
    return 0.35f + 0.3f * speckle(pixel / block, 8) + lit + 0.22f * grit(uv, tileSize, grainSeed);
}

/// Ribs and knuckles packed together.
float bonePile(Vec2 uv)
{
    const Plate knuckle = plateAt(uv, 5, 7);
    return 0.25f + 0.55f * clamp01(knuckle.inset * 6) + 0.15f * knuckle.facing +
           0.15f * grit(uv, tileSize, grainSeed);
}

/// Boards side by side, each with its own tone, a lit edge, grain that wanders along it and a
/// butt joint where two lengths meet, with a nail either side.
float woodBoards(Vec2 uv)
{
    constexpr int board = 8;
    const Int2 pixel(uv * Vec2(tileSize));
    const int column = pixel.x / board;
    const int across = pixel.x % board;
    const int joint = 4 + int(speckle({column, 0}, 21) * 24);
    if (across == 0 || pixel.y == joint)
        return 0.02f;
    if ((across == 2 || across == board - 2) && (pixel.y == joint + 2 || pixel.y == joint - 2))
        return 0.9f;
    const float lit = across == 1 ? 0.28f : (across == board - 1 ? -0.12f : 0);
    // Grain: dark lines along the board that drift a little across it as they run.
    const float wander = 1.6f * std::sin(float(pixel.y) * 0.4f + float(column) * 2.3f);
    const float line = std::abs(std::fmod(float(across) + wander + 8, 3.0f) - 1.5f);
    const float grain = line < 0.5f ? -0.14f : 0;
    const bool knot = speckle({column, pixel.y / 6}, 23) > 0.94f && across > 2 && across < 6;
    return 0.45f + 0.3f * speckle({column, 1}, 22) + lit + grain - (knot ? 0.25f : 0) +
           0.12f * grit(uv, tileSize, grainSeed);
}

/// Molten cracks between dark crusts.
float emberCrust(Vec2 uv)
{
    const Plate crust = plateAt(uv, 3, 12);
    return crust.inset < 0.06f ? 1 - crust.inset * 6 : 0.1f + 0.15f * crust.tone;
}

/// Named after its path, such as "Seviye/Kul": the footsteps tell ash from rock by that name.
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

Shared<Material> crimsonSky()
{
    const Shared<Material> sky = Material::create(Shader::sky());
    sky->set("_Zenith", Color::hex(0x2a0509));
    sky->set("_Horizon", Color::hex(0xa02818));
    sky->set("_Ground", ash[1]);
    return sky;
}

/// Nearly black overhead, and at the horizon the dull wine of smoke lit from below: darker and
/// cooler than anything that burns in front of it.
Shared<Material> ashDusk()
{
    const Shared<Material> sky = Material::create(Shader::sky());
    sky->set("_Zenith", Color::hex(0x0b0910));
    sky->set("_Horizon", Color::hex(0x4a2130));
    sky->set("_Ground", ash[1]);
    return sky;
}

}  // namespace

void registerCampaignMaterials()
{
    addSurface("Seviye/DemirLevha", tileSize, rustyIron, ironPlates, 0.4f, 0.25f);
    addSurface("Seviye/KukurtKaya", tileSize, sulphur, sulphurRock);
    addSurface("Seviye/Kul", groundSize, ash, ashGround);
    addSurface("Seviye/Bazalt", tileSize, basalt, basaltColumns);
    addSurface("Seviye/KanTasi", tileSize, bloodStone, masonry);
    addSurface("Seviye/Kemik", tileSize, bone, bonePile);
    addSurface("Seviye/Tahta", tileSize, wood, woodBoards);
    resources::add<Material>("Seviye/Kor", [] {
        const Shared<Material> material = Material::lit();
        material->setTexture(paintRamp(tileSize, ember, emberCrust));
        // A glow that marks a hazard without outshining what moves over it.
        material->setEmission(Color{0.95f, 0.3f, 0.09f});
        return material;
    });
    resources::add<Material>("Gok/Kizil", crimsonSky);
    resources::add<Material>("Gok/KulAlacasi", ashDusk);
}
