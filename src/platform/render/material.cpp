/*
 * Builds materials from a shader's recipe, which supplies the first blend, cull and property
 * values. The factories go through `create`, and some then overrule the recipe. Changing the
 * shader later rebuilds the properties but leaves blend and cull alone.
 */
#include "platform/render/material.h"

#include <stdexcept>

Material::Material(Shared<Shader> shader)
{
    // Comes first because the next two lines read the recipe through `shader_`.
    setShader(std::move(shader));
    blend = shader_->recipe().blend;
    cull = shader_->recipe().cull;
}

Shared<Material> Material::create(Shared<Shader> shader, Color color)
{
    auto material = std::make_shared<Material>(std::move(shader));
    material->setColor(color);
    return material;
}

Shared<Material> Material::lit(Color color, float emission)
{
    Shared<Material> material = create(Shader::lit(), color);
    if (emission > 0)
        material->setEmission(color * emission);
    return material;
}

Shared<Material> Material::unlit(Color color, Blend blend)
{
    Shared<Material> material = create(Shader::unlit(), color);
    material->blend = blend;
    // Needs the blend set above, since `isTransparent` reads it.
    material->cull = material->isTransparent() ? Cull::None : Cull::Back;
    return material;
}

Shared<Material> Material::sprite(Color color)
{
    return create(Shader::sprite(), color);
}

Shared<Material> Material::particle(Blend blend, Shared<Texture> texture)
{
    Shared<Material> material = create(Shader::unlitParticle());
    material->blend = blend;
    material->cull = Cull::None;
    material->setTexture(std::move(texture));
    return material;
}

const Shared<Material>& Material::standard()
{
    static const Shared<Material> material = lit(Color::grey(0.6f));
    return material;
}

void Material::setShader(Shared<Shader> shader)
{
    // Checked before anything changes, so a throw leaves an existing material as it was.
    if (!shader)
        throw std::invalid_argument("A material needs a shader");
    shader_ = std::move(shader);
    // Copies only the `Properties` base, so that the old values outlive `clear`. Going from a
    // shader with A and B to one with B and C keeps B, takes C from the recipe and drops A.
    const Properties before = *this;
    clear();
    for (const auto& [property, standard] : shader_->recipe().properties) {
        const PropertyValue* kept = before.find(property);
        set(property, kept ? *kept : standard);
    }
}

void Material::setTiling(Vec2 scale, Vec2 offset)
{
    set(Property::baseMapTiling, Vec4(scale, offset));
}

void Material::setEmission(Color color)
{
    set(Property::emissionColor, color);
    emissive = true;
}

void Material::setFinish(float metallic, float smoothness)
{
    set(Property::metallic, metallic);
    set(Property::smoothness, smoothness);
}
