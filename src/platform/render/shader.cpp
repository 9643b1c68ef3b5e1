#include "platform/render/shader.h"

#include "platform/core/embedded.h"
#include "platform/render/detail/programs.h"
#include "platform/scene/clocks.h"
#include "platform/scene/scenes.h"

#include <map>

namespace {

ShaderRecipe skyRecipe()
{
    return {.name = "sky",
            .lighting = Lighting::Sky,
            .source = embedded::file("gradient_sky.glsl"),
            .properties = {{"_Zenith", Color{0.2f, 0.35f, 0.6f}},
                           {"_Horizon", Color{0.7f, 0.72f, 0.75f}},
                           {"_Ground", Color{0.25f, 0.23f, 0.22f}},
                           {"_Tint", Color::grey(0.5f)},
                           {"_Exposure", 1.0f}}};
}

struct Library {
    Library()
    {
        add({.name = "lit"});
        add({.name = "litParticle"});
        add({.name = "unlit", .lighting = Lighting::Unlit});
        add({.name = "unlitParticle", .lighting = Lighting::Unlit});
        add({.name = "sprite",
             .lighting = Lighting::Unlit,
             .blend = Blend::Alpha,
             .cull = Cull::None});
        add(skyRecipe());
        // A scene that no longer draws with a variant lets it go, and the driver all that it
        // keeps for it; a later scene that draws with it again compiles it again.
        scenes::resetWithEachScene(+[] {
            immortal<Library>().forgetUnused();
            immortal<Library>().sifted = false;
        });
    }

    int forgetUnused() const
    {
        int forgotten = 0;
        for (const auto& [name, shader] : shaders) {
            if (const auto& programs = shader->gpuCopy().resource)
                forgotten += programs->forgetUnused();
        }
        return forgotten;
    }

    Shared<Shader> add(ShaderRecipe recipe)
    {
        const auto shader = std::make_shared<Shader>(std::move(recipe));
        return shaders[shader->name()] = shader;
    }

    std::map<std::string, Shared<Shader>, std::less<>> shaders;
    /// Whether the variants kept over the last load have been sifted since.
    bool sifted = true;
};

/// Real seconds of a scene after which what it has drawn with tells what it draws with.
constexpr float siftingSeconds = 5;

}  // namespace

bool gpu::forgetVariantsLeftOver()
{
    Library& library = immortal<Library>();
    if (library.sifted || clocks::realNow() < siftingSeconds)
        return false;
    library.sifted = true;
    return library.forgetUnused() > 0;
}

Shared<Shader> Shader::define(ShaderRecipe recipe)
{
    return immortal<Library>().add(std::move(recipe));
}

Shared<Shader> Shader::find(std::string_view name)
{
    const auto& shaders = immortal<Library>().shaders;
    const auto found = shaders.find(name);
    return found == shaders.end() ? nullptr : found->second;
}

Shader::Shader(ShaderRecipe recipe) : recipe_(std::move(recipe)), source_(recipe_.source)
{
    recipe_.source = source_;

    Properties all;
    all.set(Property::baseColor, colors::white);
    all.set(Property::baseMap, Shared<Texture>());
    all.set(Property::baseMapTiling, Vec4(1, 1, 0, 0));
    all.set(Property::emissionColor, colors::black);
    all.set(Property::emissionMap, Shared<Texture>());
    all.set(Property::metallic, 0.0f);
    all.set(Property::smoothness, 0.3f);
    for (const auto& [property, value] : recipe_.properties)
        all.set(property, value);
    recipe_.properties.assign(all.entries().begin(), all.entries().end());
}

bool Shader::isSupported() const
{
    return !gpuCopy_.resource || !gpuCopy_.resource->hasFailed();
}
