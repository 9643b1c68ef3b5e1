#include "content/textures/effect_materials.h"

#include "platform/core/embedded.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"

namespace {

/// Debris carries its own shading, so that it keeps its colours and its corners in the dark.
Shared<Material> debris()
{
    return Material::create(Shader::define({.name = "pixelDebris",
                                            .lighting = Lighting::Unlit,
                                            .source = embedded::file("pixel_debris.glsl")}));
}

/// Bright enough to bloom.
Shared<Material> spark()
{
    return Material::create(Shader::unlitParticle(), Color::grey(3));
}

/// A four-pointed glint in a few bands, round a solid core.
Color flashPixel(int x, int y)
{
    constexpr float bands = 5;
    const Vec2 at = abs(Vec2(x, y) - 15.0f) / 15.5f;
    const float halo = clamp01(1.3f - 2.2f * length(at));
    const float rays = clamp01(2 - 2 * (std::sqrt(at.x) + std::sqrt(at.y)));
    return Color::grey(1, square(std::round(std::max(halo, rays) * bands) / bands));
}

Shared<Material> flash()
{
    const Shared<Texture> glint = Texture::paint(31, 31, flashPixel);
    glint->filter = Filter::Point;
    glint->wrap = Wrap::Clamp;
    const Shared<Material> material = Material::particle(Blend::Additive, glint);
    material->setColor(Color::grey(1.8f));
    return material;
}

/// A glowing floor ring seen from above: a bright rim, a band of marks inside it and a dim middle,
/// so that a pickup's ring reads as light on the floor with or without bloom.
Color floorRingPixel(int x, int y)
{
    constexpr float size = 64;
    const Vec2 at = (Vec2(float(x), float(y)) + 0.5f) / (size / 2) - 1.0f;
    const float r = length(at);
    const float marks = std::abs(std::sin(std::atan2(at.y, at.x) * 8)) > 0.6f ? 1.0f : 0.35f;
    const float level = r > 1       ? 0
                        : r > 0.86f ? 1
                        : r > 0.66f ? 0.55f * marks
                        : r > 0.6f  ? 0.8f
                                    : 0.12f;
    return Color::grey(level);
}

Shared<Texture> floorRing()
{
    const Shared<Texture> ring = Texture::paint(64, 64, floorRingPixel);
    ring->filter = Filter::Point;
    ring->wrap = Wrap::Clamp;
    return ring;
}

}  // namespace

void registerEffectMaterials()
{
    resources::add<Material>("PikselEfekt/PE_Parca", debris);
    resources::add<Material>("PikselEfekt/PE_Kivilcim", spark);
    resources::add<Material>("PikselEfekt/PE_Flas", flash);
    resources::add<Texture>("PikselEfekt/PE_ZeminHalkasi", floorRing);
}
