#include "content/textures/acid_look.h"

#include "content/kit/pixels.h"
#include "content/kit/shapes.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

constexpr Int2 pictureSize{32, 32};
constexpr float radius = 0.46f;
/// Metres that one repeat of the surface's picture covers.
constexpr float surfaceTile = 1.6f;

constexpr Ramp acid{Color::hex(0x061605), Color::hex(0x0d2c08), Color::hex(0x1a4c0e),
                    Color::hex(0x35801a), Color::hex(0x78c838), Color::hex(0xd4ff8c)};

/// Deep green pockets under lines of bright scum that the slow swirl draws out into rings, with a
/// few flecks where small bubbles burst.
float acidSurface(Vec2 uv)
{
    const Int2 pixel(uv * Vec2(pictureSize));
    const float depth = blotches(uv, 2, 201);
    const float body = 0.2f + 0.3f * depth;
    // The scum gathers along the edges of the pockets.
    const float edge = blotches(uv, 4, 202);
    const float scum = edge > 0.55f && edge < 0.66f ? 0.4f : (edge >= 0.66f ? 0.15f : 0);
    const bool fleck = speckle(pixel, 203) > 0.975f;
    return body + scum + (fleck ? 0.5f : 0) + 0.04f * grit(uv, pictureSize, 204);
}

Shared<Material> surface()
{
    // Dark and wet under its own light, so that its scum and its glints read; the pool's own
    // brighter acid shows round it as a glowing rim.
    const Shared<Material> lit = Material::lit({0.5f, 0.62f, 0.46f});
    lit->name = "Asit/Yuzey";
    lit->setTexture(paintRamp(pictureSize, acid, acidSurface));
    lit->setEmission({0.06f, 0.2f, 0.03f});
    // Wet: the lights round it glint on it.
    lit->setFinish(0, 0.92f);
    return lit;
}

Shared<Material> bubble()
{
    const Shared<Material> lit = Material::lit({0.6f, 1, 0.35f}, 1.6f);
    lit->name = "Asit/Kabarcik";
    lit->setFinish(0, 0.95f);
    return lit;
}

Shared<Mesh> surfaceMesh()
{
    // The middle stands a little proud of the rim, so that the light runs over it.
    return lathe({{radius, 0}, {radius * 0.7f, 0.006f}, {0, 0.01f}}, 20)
        .mesh("AsitYuzey", surfaceTile);
}

}  // namespace

void registerAcidLook()
{
    resources::add<Material>("Asit/Yuzey", surface);
    resources::add<Material>("Asit/Kabarcik", bubble);
    resources::add<Mesh>("Asit/Yuzey", surfaceMesh);
}
