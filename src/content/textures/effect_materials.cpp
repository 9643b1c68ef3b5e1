#include "content/textures/effect_materials.h"

#include "platform/core/embedded.h"
#include "platform/render/material.h"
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

}  // namespace

void registerEffectMaterials()
{
    resources::add<Material>("PikselEfekt/PE_Parca", debris);
    resources::add<Material>("PikselEfekt/PE_Kivilcim", spark);
    resources::add<Material>("PikselEfekt/PE_Flas", flash);
}
