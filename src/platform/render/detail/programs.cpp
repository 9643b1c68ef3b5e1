/*
 * Builds a shader's source from its recipe and a set of features, compiles each combination on
 * first demand and keeps it in a map. `use` and `prepare` find their variant by the same route, so
 * preparing with the same arguments guarantees that `use` finds it already compiled. `use` then
 * sets the material's uniforms on top. Every lookup also notes the features as used, unless an
 * `UncountedDrawing` is alive, and `forgetUnused` drops the variants without such a note.
 */
#include "platform/render/detail/programs.h"

#include "platform/core/embedded.h"
#include "platform/render/detail/assets.h"

namespace gpu {
namespace {

// These two vary between instances, so they get no uniform: `declarations` and `setUniform` both
// pass them over.
bool isPerInstance(Property property)
{
    return property == Property::baseColor || property == Property::emissionColor;
}

std::string declarations(std::span<const PropertyEntry> entries)
{
    // Indexed by the alternative that a `PropertyValue` holds, so the order must follow the
    // variant's; a color and a vector are both a `vec4`.
    constexpr std::array typeByIndex{"float", "vec4", "vec4", "sampler2D"};
    std::string text;
    for (const auto& [property, value] : entries) {
        if (!isPerInstance(property))
            text += fmt::format("uniform {} {};\n", typeByIndex.at(value.index()), property.name());
    }
    return text;
}

std::string definesOf(const ShaderRecipe& recipe)
{
    return fmt::format("{}{}{}", recipe.lighting == Lighting::Lit ? "#define LIT\n" : "",
                       recipe.lighting == Lighting::Sky ? "#define SKY\n" : "",
                       recipe.source.empty() ? "" : "#define CUSTOM\n");
}

std::string fragmentOf(const ShaderRecipe& recipe)
{
    const bool sky = recipe.lighting == Lighting::Sky;
    return fmt::format("{}{}{}{}\n#line 1\n{}\n{}", embedded::file("view.glsl"),
                       declarations(recipe.properties), declarations(recipe.globals),
                       embedded::file("surface.glsl"), recipe.source,
                       embedded::file(sky ? "sky_fragment.glsl" : "surface_fragment.glsl"));
}

const Texture* textureOf(const PropertyValue* value)
{
    // `get_if` accepts a null pointer, so a property that was not found gives null, as does one
    // that is no texture.
    const auto* texture = std::get_if<Shared<Texture>>(value);
    return texture ? texture->get() : nullptr;
}

Vec4 numbersOf(const PropertyValue& value)
{
    // Colors become linear while their alpha stays as it is, a single number fills all four parts,
    // and a texture gives zeros.
    if (const auto* color = std::get_if<Color>(&value))
        return {toLinear(*color), color->a};
    if (const auto* number = std::get_if<float>(&value))
        return Vec4(*number);
    const auto* vector = std::get_if<Vec4>(&value);
    return vector ? *vector : Vec4(0);
}

/// The uniform has the type of the default, whatever was set.
void setUniform(const Program& program, const PropertyEntry& declared, const PropertyValue* given,
                int& unit)
{
    // A uniform that the compiler dropped has a negative location; passing it over also saves its
    // texture unit.
    const std::string& name = declared.property.name();
    if (isPerInstance(declared.property) || program.location(name) < 0)
        return;
    const PropertyValue& value = given ? *given : declared.value;
    // The declared type picks the branch, so a vector given for a `float` uniform passes on its x
    // alone.
    if (std::holds_alternative<Shared<Texture>>(declared.value)) {
        Image::bind(unit, textureOf(&value));
        program.set(name, unit++);
    } else if (std::holds_alternative<float>(declared.value)) {
        program.set(name, numbersOf(value).x);
    } else {
        program.set(name, numbersOf(value));
    }
}

bool& countsUses()
{
    struct Counting {
        bool counts = true;
    };
    return immortal<Counting>().counts;
}

}  // namespace

// Puts back the value it found rather than true, so that an inner one ending does not switch
// counting on while an outer one lives.
UncountedDrawing::UncountedDrawing() : counted_(std::exchange(countsUses(), false)) {}

UncountedDrawing::~UncountedDrawing()
{
    countsUses() = counted_;
}

std::string Features::defines() const
{
    std::string text = fmt::format("#define MAX_LIGHTS {}\n#define BONES_PER_ROW {}\n",
                                   lightsPerDraw, bonesPerRow);
    for (const auto& [wanted, name] :
         {std::pair(skinned, "SKINNED"), std::pair(shadowed, "SHADOWED"),
          std::pair(cutout, "CUTOUT"), std::pair(baseMap, "BASE_MAP"),
          std::pair(emissionMap, "EMISSION_MAP")}) {
        if (wanted)
            text += fmt::format("#define {}\n", name);
    }
    return text;
}

const Program* Programs::variantFor(const Look& look, bool skinned, bool shadowed)
{
    const Shader& shader = *look.material->shader();
    const ShaderRecipe& recipe = shader.recipe();
    // Only lit shaders can ask for shadows, so the others do not compile a second variant for a
    // scene with a shadow map.
    const Features features{.skinned = skinned,
                            .shadowed = shadowed && recipe.lighting == Lighting::Lit,
                            .cutout = look.material->blend == Blend::Cutout,
                            .baseMap = textureOf(look.find(Property::baseMap)) != nullptr,
                            .emissionMap = textureOf(look.find(Property::emissionMap)) != nullptr};
    return shader.gpuCopy().ensure().variant(recipe, features);
}

void Programs::prepare(const Look& look, bool skinned, bool shadowed)
{
    variantFor(look, skinned, shadowed);
}

const Program* Programs::use(const Look& look, bool skinned, bool shadowed)
{
    const Program* program = variantFor(look, skinned, shadowed);
    if (!program)
        return nullptr;
    const ShaderRecipe& recipe = look.material->shader()->recipe();

    // Uniforms are set on the program in use, so this precedes them.
    program->use();
    int unit = firstMaterialUnit;
    for (const PropertyEntry& declared : recipe.properties)
        setUniform(*program, declared, look.find(declared.property), unit);
    for (const PropertyEntry& declared : recipe.globals) {
        // The look's own value wins, then the global one, and `setUniform` falls back to the
        // declared default.
        const PropertyValue* own = look.find(declared.property);
        setUniform(*program, declared, own ? own : render::globals().find(declared.property), unit);
    }
    return program;
}

int Programs::forgetUnused()
{
    const auto forgotten = std::erase_if(
        variants_, [&](const auto& variant) { return !used_.contains(variant.first); });
    // Emptied so that the next call judges only by what is drawn from here on.
    used_.clear();
    return int(forgotten);
}

const Program* Programs::variant(const ShaderRecipe& recipe, Features features)
{
    // Noted before the search, so that a variant found in the map counts just as a new one does.
    if (countsUses())
        used_.insert(features);
    // Map nodes stay put as others are added, so a returned pointer holds until its variant is
    // erased.
    if (const auto found = variants_.find(features); found != variants_.end())
        return &found->second;
    // After one failure no further variant is tried, though those already compiled are still
    // returned above.
    if (failed_)
        return nullptr;
    try {
        const char* vertex =
            recipe.lighting == Lighting::Sky ? "screen_vertex.glsl" : "surface_vertex.glsl";
        // The program is built inside the map; should its constructor throw, no entry is left
        // behind.
        const Program& program = variants_
                                     .try_emplace(features, features.defines() + definesOf(recipe),
                                                  embedded::file(vertex), fragmentOf(recipe))
                                     .first->second;
        // These units are the same for every draw, so they are set once, while the program is new.
        program.use();
        program.set("uBones", bonesUnit);
        program.set("uShadowMap", shadowMapUnit);
        return &program;
    } catch (const std::runtime_error& failure) {
        logError("The shader \"{}\" does not compile: {}", recipe.name, failure.what());
        failed_ = true;
        return nullptr;
    }
}

}  // namespace gpu
