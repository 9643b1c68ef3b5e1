/// Shaders: how a surface gets its colour.
#pragma once

#include "platform/render/detail/gpu_copy.h"
#include "platform/render/properties.h"

enum class Lighting { Lit, Unlit, Sky };

enum class Blend {
    Opaque,
    Cutout,  ///< Opaque, with holes where alpha is below a half.
    Alpha,
    /// For flames: adds its light where it is faint, and covers what is behind where it is dense.
    Premultiplied,
    Additive,
};

/// Which faces are left out. With `None`, a back face is lit as if it were a front face.
enum class Cull { Back, Front, None };

/// A shader of the game's own is a few lines of GLSL that adjust what the standard ones would draw:
///
///     void surface(inout Surface s) { s.emission += _Rim.rgb * fresnel(s, 3.0); }
///
/// `shaders/surface.glsl` has the `Surface` and its helpers. It arrives filled in from the base
/// colour and map, the vertex colour and the emission; a sky's arrives black, with the direction
/// looked along in `s.position` and panorama coordinates in `s.uv`.
struct ShaderRecipe {
    std::string name;
    Lighting lighting = Lighting::Lit;
    std::string_view source{};  ///< Usually `embedded::file("lava.glsl")`.
    /// Declared for the source as uniforms, with their defaults. Colours reach it linear, with
    /// their alpha as it is; a missing texture is white.
    std::vector<PropertyEntry> properties{};
    /// The same, but no part of a material: `render::globals()` or a renderer's overrides set them.
    std::vector<PropertyEntry> globals{};
    /// What a new material starts with.
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
};

class Shader {
public:
    /// Makes a shader that `find` knows from then on. It is compiled when it is first drawn.
    static Shared<Shader> define(ShaderRecipe recipe);
    /// Null when there is none. The built-in ones go by the names of their functions.
    static Shared<Shader> find(std::string_view name);

    static Shared<Shader> lit() { return find("lit"); }
    static Shared<Shader> unlit() { return find("unlit"); }
    /// These two draw as `lit` and `unlit` do, but can be told apart from them.
    static Shared<Shader> litParticle() { return find("litParticle"); }
    static Shared<Shader> unlitParticle() { return find("unlitParticle"); }
    /// Unlit, alpha-blended and two-sided.
    static Shared<Shader> sprite() { return find("sprite"); }
    /// A gradient of "_Zenith", "_Horizon" and "_Ground" under an optional panorama in "_BaseMap",
    /// times "_Tint" (neutral at 0.5) and "_Exposure".
    static Shared<Shader> sky() { return find("sky"); }

    explicit Shader(ShaderRecipe recipe);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return recipe_.name; }
    /// Its `properties` begin with those that every shader has.
    const ShaderRecipe& recipe() const { return recipe_; }
    /// True until the graphics chip has refused to compile it.
    bool isSupported() const;

    /// For the renderer.
    gpu::Copy<gpu::Programs>& gpuCopy() const { return gpuCopy_; }

private:
    ShaderRecipe recipe_;
    std::string source_;
    mutable gpu::Copy<gpu::Programs> gpuCopy_;
};
