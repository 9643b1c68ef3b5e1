/*
 * Turns a scene's light into a displayable picture, in one screen-filling draw after an optional
 * chain of bloom draws. `develop` runs the bloom first, which leaves its result bound to texture
 * unit 1, and then draws with the final program, which reads the scene from unit 0. `prepare`
 * makes the same choice of programs from the same grading, so calling it earlier moves the
 * compiling out of `develop`.
 */
#include "platform/render/detail/post_pass.h"

#include "platform/core/embedded.h"

namespace gpu {
namespace {

constexpr int mostBloomIterations = 6;
/// How much a gamma of 1 takes off the exponent: enough to open the shadows, not to wash them out.
constexpr float gammaStrength = 0.35f;

LazyProgram screenProgram(std::string_view fragment, std::string_view defines = {})
{
    return {std::string(defines), embedded::file("screen_vertex.glsl"), embedded::file(fragment)};
}

/// The program must be in use.
void filter(const Program& program, const Target& source, Target& target, Int2 size)
{
    target.drawInto(size);
    source.bindTexture(0);
    program.set("uTexel", 1.0f / Vec2(source.size()));
    drawScreenTriangle();
}

Int2 halved(Int2 size)
{
    // Never below one pixel a side: 5 by 1 becomes 2 by 1.
    return glm::max(size / 2, 1);
}

void setGrading(const Program& program, const Grading& grading)
{
    // Texture unit 1, where `drawBloom` leaves its result.
    program.set("uBloom", 1);
    program.set("uBloomIntensity", grading.bloomIntensity);
    // Exposure counts in stops: 1 doubles the light, -1 halves it.
    program.set("uFilter", toLinear(grading.colorFilter) * std::exp2(grading.exposure));
    program.set("uContrast", 1 + grading.contrast / 100);
    program.set("uSaturation", 1 + grading.saturation / 100);
    // A gamma of 1 gives an exponent of 1 / 1.35, about 0.74, and -1 gives 1 / 0.65, about 1.54.
    // The floor of 0.1 rules out a division by zero and caps the exponent at 10.
    program.set("uGamma", 1 / std::max(1 + grading.gamma * gammaStrength, 0.1f));
    program.set("uShadowTone", grading.shadowTone.rgb());
    program.set("uHighlightTone", grading.highlightTone.rgb());
    program.set("uToneBalance", grading.toneBalance / 100);
    program.set("uVignette", grading.vignetteColor.withAlpha(grading.vignette).rgba());
}

bool blooms(const std::optional<Grading>& grading)
{
    return grading && grading->bloomIntensity > 0;
}

}  // namespace

PostPass::PostPass()
    : brightPass_(screenProgram("bloom_down.glsl", "#define BRIGHT_PASS")),
      down_(screenProgram("bloom_down.glsl")), up_(screenProgram("bloom_up.glsl")),
      plain_(screenProgram("grade.glsl")), graded_(screenProgram("grade.glsl", "#define GRADED")),
      gradedWithBloom_(screenProgram("grade.glsl", "#define GRADED\n#define BLOOM"))
{
    // One level more than the iterations, since level 0 holds the bright pass.
    for (int i = 0; i <= mostBloomIterations; ++i)
        levels_.emplace_back(Target::Kind::Light);
}

LazyProgram& PostPass::finalProgram(const std::optional<Grading>& grading)
{
    return blooms(grading) ? gradedWithBloom_ : grading ? graded_ : plain_;
}

void PostPass::prepare(const std::optional<Grading>& grading)
{
    if (blooms(grading)) {
        for (LazyProgram* program : {&brightPass_, &down_, &up_})
            program->get();
    }
    finalProgram(grading).get();
}

Target& PostPass::develop(const Target& scene, const std::optional<Grading>& grading)
{
    // Goes before the final program is put to use, as the bloom draws make their own programs
    // current.
    if (blooms(grading))
        drawBloom(scene, *grading);
    const Program& program = finalProgram(grading).get();
    program.use();
    if (grading)
        setGrading(program, *grading);
    filter(program, scene, picture_, scene.size());
    return picture_;
}

void PostPass::drawBloom(const Target& scene, const Grading& grading)
{
    // With 3 iterations, a scene of 1920 by 1080 fills level 0 at 960 by 540, then levels 1 to 3
    // at 480 by 270, 240 by 135 and 120 by 67. The way up blends level 3 into 2 and 2 into 1. With
    // 1 iteration there is no way up.
    const int last = clamp(roundToInt(grading.bloomIterations), 1, mostBloomIterations);
    const Program& brightPass = brightPass_.get();
    brightPass.use();
    brightPass.set("uThreshold", grading.bloomThreshold);
    filter(brightPass, scene, levels_[0], halved(scene.size()));
    const Program& down = down_.get();
    down.use();
    for (int i = 1; i <= last; ++i)
        filter(down, levels_[i - 1], levels_[i], halved(levels_[i - 1].size()));

    const Program& up = up_.get();
    up.use();
    up.set("uScatter", clamp01(grading.bloomScatter));
    glEnable(GL_BLEND);
    // Each level keeps its own light in the share of one minus the alpha that the program writes,
    // and the smaller level's is added to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The largest level only feeds the others: a glow has no detail that fine.
    for (int i = last - 1; i >= 1; --i)
        filter(up, levels_[i + 1], levels_[i], levels_[i].size());
    glDisable(GL_BLEND);
    // Unit 0 is taken by the scene in the final draw.
    levels_[1].bindTexture(1);
}

}  // namespace gpu
