/// Materials: a shader, its values, and how it is blended.
#pragma once

#include "platform/render/shader.h"
#include "platform/render/texture.h"

#include <optional>

/// `has` tells whether the shader has a property; setting one that it lacks shows nothing. Draws
/// whose materials differ only in base and emission colour are still instanced together.
class Material : public Properties {
public:
    static constexpr int opaqueQueue = 2000;
    static constexpr int transparentQueue = 3000;

    /// Throws for a null shader.
    explicit Material(Shared<Shader> shader);
    static Shared<Material> create(Shared<Shader> shader, Color color = colors::white);
    /// With an `emission` above 0 it also shines in its colour times that.
    static Shared<Material> lit(Color color = colors::white, float emission = 0);
    /// Two-sided when it is see-through.
    static Shared<Material> unlit(Color color = colors::white, Blend blend = Blend::Opaque);
    static Shared<Material> sprite(Color color = colors::white);
    /// Two-sided, on the unlit particle shader.
    static Shared<Material> particle(Blend blend, Shared<Texture> texture = {});
    /// The grey lit material that new shapes share.
    static const Shared<Material>& standard();
    Shared<Material> copy() const { return std::make_shared<Material>(*this); }

    std::string name;
    /// Only `Opaque` casts a shadow. See-through blends write no depth.
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    /// Lower is drawn first. When not given, it follows from the blend.
    std::optional<int> queue;
    bool depthTest = true;  ///< Off, it shows through walls.
    bool fogged = true;
    bool emissive = false;  ///< The switch without which the emission colour does nothing.

    const Shared<Shader>& shader() const { return shader_; }
    /// Keeps the values that the new shader also has.
    void setShader(Shared<Shader> shader);
    bool isTransparent() const { return blend != Blend::Opaque && blend != Blend::Cutout; }

    Color color() const { return getColor(Property::baseColor); }
    void setColor(Color color) { set(Property::baseColor, color); }
    Shared<Texture> texture() const { return getTexture(Property::baseMap); }
    void setTexture(Shared<Texture> texture) { set(Property::baseMap, std::move(texture)); }
    void setTiling(Vec2 scale, Vec2 offset = Vec2(0));
    Color emission() const { return getColor(Property::emissionColor); }
    /// Also switches `emissive` on.
    void setEmission(Color color);
    void setFinish(float metallic, float smoothness);

private:
    Shared<Shader> shader_;
};
