#include "content/textures/hell_materials.h"

#include "content/kit/pixels.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

constexpr Int2 tileSize{32, 32};
constexpr Int2 groundSize{64, 64};
/// Keeps hell's grain apart from the other places'.
constexpr int grainSeed = 41;

// Blue-black glass, its lit facets violet-grey: cold against the lava, so that the route's glow
// stands out from it.
constexpr Ramp obsidian{Color::hex(0x0c0a12), Color::hex(0x18141f), Color::hex(0x241e2e),
                        Color::hex(0x342c40), Color::hex(0x4a4058), Color::hex(0x74688a)};
// The floor is darker and duller still, and ash-dusted in its cracks.
constexpr Ramp hellFloor{Color::hex(0x0a0708), Color::hex(0x130d0e), Color::hex(0x1c1415),
                         Color::hex(0x271b1a), Color::hex(0x352521), Color::hex(0x4a3329)};

/// Shards of volcanic glass: each plate one tone, a bright lit rim along the edge towards the
/// light and a thin dark crack between plates.
float glassShards(Vec2 uv)
{
    const Plate shard = plateAt(uv, 3, 411);
    if (shard.inset < 0.02f)
        return 0.02f;
    const float rim = shard.inset < 0.07f && shard.facing > 0 ? 0.45f : 0;
    const float shadow = shard.inset < 0.07f && shard.facing < 0 ? -0.12f : 0;
    return 0.22f + 0.22f * shard.tone + rim + shadow + 0.1f * grit(uv, tileSize, grainSeed);
}

/// Large cracked flags of dull obsidian, with ash settled in the cracks and a few glints.
float crackedFloor(Vec2 uv)
{
    const Plate flag = plateAt(uv, 4, 421);
    const Int2 pixel(uv * Vec2(groundSize));
    if (flag.inset < 0.025f)
        return 0.6f + 0.2f * speckle(pixel, 422);
    const float glint = speckle(pixel, 423) > 0.96f ? 0.35f : 0;
    const float dust = 0.2f * std::max(0.0f, blotches(uv, 3, 424) - 0.4f);
    return 0.25f + 0.2f * flag.tone + 0.08f * flag.facing + glint + dust +
           0.12f * grit(uv, groundSize, grainSeed);
}

void addSurface(std::string_view path, Int2 size, const Ramp& ramp, float (*pattern)(Vec2),
                float smoothness)
{
    resources::add<Material>(path, [=] {
        const Shared<Material> material = Material::lit();
        material->name = path;
        material->setTexture(paintRamp(size, ramp, pattern));
        material->setFinish(0.1f, smoothness);
        return material;
    });
}

Shared<Material> heartOfHell()
{
    const Shared<Material> sky = Material::create(Shader::sky());
    sky->set("_Zenith", Color::hex(0x100614));
    sky->set("_Horizon", Color::hex(0x5a1a0c));
    sky->set("_Ground", hellFloor[1]);
    return sky;
}

}  // namespace

void registerHellMaterials()
{
    addSurface("Seviye/Obsidyen", tileSize, obsidian, glassShards, 0.55f);
    addSurface("Seviye/CehennemZemin", groundSize, hellFloor, crackedFloor, 0.2f);
    resources::add<Material>("Gok/CehennemKalbi", heartOfHell);
}
