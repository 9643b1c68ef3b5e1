/*
 * Draws one camera's view into a target: the shadow map first, then solid batches, the sky and
 * transparent batches. `draw` works out the projections, shadow volume, lamps and queue, which the
 * other methods read as members, so none of them can run before it has done so. Compiling comes
 * before the uploads, and these before any drawing. GL state is set per batch and brought back to
 * a known base by `resetRasterState`. Triangles are counted as they are drawn, and the driver is
 * flushed whenever the count passes a budget.
 */
#include "platform/render/detail/scene_pass.h"

#include "platform/core/embedded.h"
#include "platform/render/detail/programs.h"
#include "platform/render/environment.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <bit>

namespace gpu {
namespace {

/// View models get the nearest slice of the depth buffer, which the world all but never reaches.
constexpr float viewModelDepthSlice = 0.05f;
constexpr float viewModelNearClip = 0.01f;
/// In texels of the shadow map: keeps a surface from shading itself.
constexpr float shadowNormalBias = 1.6f;
/// The driver holds every triangle of the draws it was given, binned by the part of the picture
/// that it touches, until it is asked to finish them: a frame that faces a great crowd would hold
/// them all at once. Past this many since it last took them, it is handed the draws so far.
constexpr int trianglesPerHandOver = 40'000;

/// Mirrors `view.glsl`.
struct ViewBlock {
    // A matrix and four-float vectors alone have the same offsets in C++ as under the std140
    // rules; a lone `Vec3` would break that. The spare fourth parts carry values of their own:
    // time in `eye`, the shadow bias in `sunDirection` and the shadow strength in `sunColor`. With
    // no sun, the defaults leave its color black.
    Mat4 worldToShadow;
    Vec4 eye;
    Vec4 sunDirection{0, 1, 0, 0};
    Vec4 sunColor{0};
    Vec4 ambientSky;
    Vec4 ambientEquator;
    Vec4 ambientGround;
    Vec4 fogColor;
    Vec4 fog;
};

LazyProgram depthProgram(bool skinned)
{
    return {Features{.skinned = skinned}.defines() + "#define DEPTH_ONLY\n",
            embedded::file("surface_vertex.glsl"), embedded::file("depth_fragment.glsl")};
}

Vec4 fogTerms(const Fog& fog)
{
    // The four parts are the density, the squared density, and the slope and offset of a linear
    // ramp. Modes that do not use the ramp leave it at a constant 1.
    if (!fog.enabled)
        return {0, 0, 0, 1};
    if (fog.mode == FogMode::Exponential)
        return {fog.density, 0, 0, 1};
    if (fog.mode == FogMode::ExponentialSquared)
        return {0, square(fog.density), 0, 1};
    // Fog from 10 to 60 gives a slope of -0.02 and an offset of 1.2: the ramp is 1 at distance 10
    // and 0 at 60. The floor of 0.01 guards the division when start and end meet.
    const float depth = std::max(fog.end - fog.start, 0.01f);
    return {0, 0, -1 / depth, fog.end / depth};
}

/// See `uBlend` in `surface_fragment.glsl`.
Vec4 blendTerms(Blend blend)
{
    switch (blend) {
    case Blend::Alpha: return {0, 1, 0, 1};
    case Blend::Premultiplied: return {0, 0, 1, 0.5f};
    case Blend::Additive: return {0, 0, 0, 0};
    default: return {1, 1, 0, 1};
    }
}

void setSwitch(GLenum capability, bool on)
{
    (on ? glEnable : glDisable)(capability);
}

// Sets every switch for every batch, so that nothing carries over from the one before.
void setRasterState(const Draw& draw)
{
    const Material& material = *draw.look.material;
    setSwitch(GL_BLEND, material.isTransparent());
    setSwitch(GL_DEPTH_TEST, material.depthTest);
    setSwitch(GL_CULL_FACE, material.cull != Cull::None);
    glCullFace(material.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // Clockwise triangles face front; a mirroring transform reverses their winding, so the rule is
    // reversed with it.
    glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
    // Transparent surfaces are tested against depth but do not write it, so they cannot hide one
    // another.
    glDepthMask(!material.isTransparent());
    glDepthRangef(0, draw.origin.viewModel ? viewModelDepthSlice : 1);
}

void resetRasterState()
{
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clearing the depth buffer obeys this mask too: left off by a transparent batch, it would
    // keep the next clear from working.
    glDepthMask(GL_TRUE);
    glDepthRangef(0, 1);
}

/// The slope and offset that turn the cosine off a light's axis into its share of the light.
Vec2 coneRamp(const Light& light)
{
    // A slope of 0 and an offset of 1 give the full share in every direction.
    if (light.type != LightType::Spot)
        return {0, 1};
    // The angles span the whole cone, hence the halves. A spot angle of 120 and an inner one of 0
    // give cosines of 0.5 and 1, so a slope of 2 and an offset of -1: a cosine of 0.5 gets no
    // light, 0.75 half and 1 all of it. The floor below covers equal angles.
    const float outer = std::cos(light.spotAngle * degToRad / 2);
    const float inner = std::cos(light.innerSpotAngle * degToRad / 2);
    const float slope = 1 / std::max(inner - outer, 0.001f);
    return {slope, -outer * slope};
}

/// Null where the camera draws no sky.
const Material* skyOf(const Camera& camera)
{
    const Shared<Material>& sky = environment().sky;
    if (camera.backdrop != Backdrop::Sky || !sky ||
        sky->shader()->recipe().lighting != Lighting::Sky)
        return nullptr;
    return sky.get();
}

}  // namespace

ScenePass::ScenePass() : rigidDepth_(depthProgram(false)), skinnedDepth_(depthProgram(true))
{
    // Nearest sampling, as filtering would mix the numbers of neighboring bones.
    bindTexture(bonesUnit, bones_);
    setPlainSampling(GL_NEAREST);
}

void ScenePass::draw(const Camera& camera, Target& target, Int2 size)
{
    // The tally runs on across the cameras of a frame, so the budget is measured from where it
    // stands now.
    handedOverAt_ = tally().triangles;
    const float aspect = float(size.x) / float(size.y);
    worldProjection_ = camera.projectionMatrix(aspect) * camera.viewMatrix();
    // View models get a near plane of their own, close enough not to cut what is held before the
    // eye. An orthographic camera uses one projection for both.
    viewModelProjection_ = camera.orthographic
                               ? worldProjection_
                               : glm::perspectiveLH_NO(camera.fieldOfView * degToRad, aspect,
                                                       viewModelNearClip, camera.farClip) *
                                     camera.viewMatrix();
    const Frustum view(worldProjection_);
    shadows_ = ShadowVolume::fit(camera);
    lamps_.choose(camera.position(), view);
    queue_.gather(camera, view,
                  shadows_ ? std::optional(Frustum(shadows_->viewProjection)) : std::nullopt);
    compileMissing(camera);
    uploadQueue();
    uploadView(camera);

    resetRasterState();
    if (shadows_)
        drawShadowMap();
    // Bound only now, because drawing the shadow map binds a target of its own.
    target.drawInto(size);
    clear(camera);
    // One blend function serves every kind of blending; `uBlend` tells the shader which kind a
    // material wants.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Batch& batch : queue_.solidBatches)
        drawShaded(batch);
    // After the solid batches, so that the depth test spares the sky's pixels behind them, and
    // before the transparent ones, which need it beneath them.
    drawSky(camera, aspect);
    for (const Batch& batch : queue_.clearBatches)
        drawShaded(batch);
    resetRasterState();
    // Depth testing stays off for the screen-filling draws that follow.
    glDisable(GL_DEPTH_TEST);
}

/// Every program that the pass lacks is compiled before anything of it is uploaded or drawn, and
/// the compiler let go: what compiling made and dropped is handed back, and the uploads and the
/// driver's lists take those pages, rather than new ones beside what the compiler left scattered.
void ScenePass::compileMissing(const Camera& camera)
{
    // The depth programs are needed only with a shadow map; this picks them by the same test as
    // `drawShadowMap`.
    if (shadows_) {
        for (const Batch& batch : queue_.shadowBatches)
            (batch.first().skinned ? skinnedDepth_ : rigidDepth_).get();
    }
    for (const auto* batches : {&queue_.solidBatches, &queue_.clearBatches}) {
        for (const Batch& batch : *batches) {
            const Draw& draw = batch.first();
            // The arguments must match those in `drawShaded`, or another variant would be compiled
            // in the midst of drawing.
            Programs::prepare(draw.look, draw.skinned, shadows_ && draw.receivesShadows());
        }
    }
    if (const Material* sky = skyOf(camera))
        Programs::prepare({sky}, false, false);
    releaseCompiler();
}

void ScenePass::uploadQueue()
{
    instances_.fill<Instance>(GL_ARRAY_BUFFER, queue_.instances);
    triangles_.fill(queue_.vertices, queue_.indices, GL_STREAM_DRAW);
    if (!queue_.bones.empty())
        uploadBones();
}

void ScenePass::uploadBones()
{
    // Rounds up to whole rows: 200 bones take 2 rows of 128.
    const int rows = (queue_.boneCount() + bonesPerRow - 1) / bonesPerRow;
    // Padded to a full rectangle, since GL reads every row to its end: 200 bones grow to 256
    // entries.
    queue_.bones.resize(std::size_t(rows) * bonesPerRow);
    bindTexture(bonesUnit, bones_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, bonesPerRow * Rows::length(), rows, 0, GL_RGBA,
                 GL_FLOAT, queue_.bones.data());
}

void ScenePass::uploadView(const Camera& camera)
{
    const Ambient& ambient = environment().ambient;
    const Fog& fog = environment().fog;
    ViewBlock block{.eye = {camera.position(), clocks::now()},
                    .ambientSky = {toLinear(ambient.sky) * ambient.intensity, 1},
                    .ambientEquator = {toLinear(ambient.equator) * ambient.intensity, 1},
                    .ambientGround = {toLinear(ambient.ground) * ambient.intensity, 1},
                    .fogColor = {toLinear(fog.color), 1},
                    .fog = fogTerms(fog)};
    if (const Ref<Light> sun = Light::sun()) {
        // Points towards the sun, against the way its light travels.
        block.sunDirection = {-sun->forward(), 0};
        block.sunColor = {toLinear(sun->color) * sun->intensity, sun->shadowStrength};
    }
    if (shadows_) {
        // Maps clip space to texture space: -1 becomes 0 and 1 becomes 1, depth included.
        block.worldToShadow = placement(Vec3(0.5f), {}, Vec3(0.5f)) * shadows_->viewProjection;
        // A texel of 0.05 m gives a bias of 0.08 m, so coarser shadow maps get a larger one.
        block.sunDirection.w = shadows_->texelSize * shadowNormalBias;
    }
    view_.fill<ViewBlock>(GL_UNIFORM_BUFFER, {&block, 1});
    glBindBufferBase(GL_UNIFORM_BUFFER, viewBlockBinding, view_.name());
}

void ScenePass::drawShadowMap()
{
    shadowMap_.drawInto(Int2(shadows_->resolution));
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more so on steep slopes, against surfaces
    // shading themselves.
    glPolygonOffset(1.5f, 4);
    for (const Batch& batch : queue_.shadowBatches) {
        const bool skinned = batch.first().skinned;
        const Program& program = (skinned ? skinnedDepth_ : rigidDepth_).get();
        program.use();
        // The depth programs do not come from `Programs`, which sets this unit for its own
        // variants.
        if (skinned)
            program.set("uBones", bonesUnit);
        program.set("uViewProjection", shadows_->viewProjection);
        drawGeometry(batch);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Left bound for the shaded batches, whose programs read it from this unit.
    shadowMap_.bindTexture(shadowMapUnit);
}

void ScenePass::clear(const Camera& camera) const
{
    const Vec3 color = toLinear(camera.background);
    glClearColor(color.r, color.g, color.b, 1);
    // Depth always goes, so that this camera's scene draws over the earlier ones', whose colors
    // stay when they are its backdrop.
    glClear(GL_DEPTH_BUFFER_BIT |
            (camera.backdrop == Backdrop::EarlierCameras ? 0 : GL_COLOR_BUFFER_BIT));
}

void ScenePass::drawSky(const Camera& camera, float aspect) const
{
    const Material* sky = skyOf(camera);
    if (!sky)
        return;
    const Program* program = Programs::use({sky}, false, false);
    if (!program)
        return;
    // Scales screen coordinates from -1 to 1 into view directions: a field of view of 90 degrees
    // and an aspect of 2 reach 1 up and 2 sideways at depth 1.
    const float halfHeight = std::tan(camera.fieldOfView * degToRad / 2);
    program->set("uScreenToDirection", glm::mat3(placement(Vec3(0), camera.rotation(),
                                                           {halfHeight * aspect, halfHeight, 1})));
    // The last solid batch may have left culling on or the depth range narrowed.
    resetRasterState();
    glDepthMask(GL_FALSE);
    drawScreenTriangle();
}

void ScenePass::drawShaded(const Batch& batch)
{
    // The first draw speaks for the whole batch, so all draws in it must agree on material,
    // skinning, mirroring and whether they are view models.
    const Draw& draw = batch.first();
    const Material& material = *draw.look.material;
    const Program* program =
        Programs::use(draw.look, draw.skinned, shadows_ && draw.receivesShadows());
    if (!program)
        return;
    program->set("uViewProjection",
                 draw.origin.viewModel ? viewModelProjection_ : worldProjection_);
    program->set("uBlend", blendTerms(material.blend));
    program->set("uFogged", material.fogged ? 1.0f : 0.0f);
    if (material.shader()->recipe().lighting == Lighting::Lit)
        setLamps(*program, batch);
    setRasterState(draw);
    drawGeometry(batch);
}

void ScenePass::setLamps(const Program& program, const Batch& batch) const
{
    // The uniforms are set once per batch, so the lamps of all its draws are joined into one set.
    Lamps::Set touching = 0;
    for (const Draw* draw : batch.draws)
        touching |= lamps_.touching(draw->origin.bounds);

    std::array<Vec4, lightsPerDraw> places;
    std::array<Vec4, lightsPerDraw> colors;
    std::array<Vec3, lightsPerDraw> cones;
    int count = 0;
    // Takes the lowest bit and clears it each round: 0b1010 yields lamps 1 and 3. Low bits are the
    // lamps ranked highest, so the ones past `lightsPerDraw` are the least important.
    for (; touching != 0 && count < lightsPerDraw; touching &= touching - 1, ++count) {
        const Light& light = lamps_[std::countr_zero(touching)];
        const Vec2 ramp = coneRamp(light);
        places[count] = {light.position(), 1 / square(light.range)};
        colors[count] = {toLinear(light.color) * light.intensity, ramp.y};
        // Scaling the axis by the slope folds that product into the dot product; the offset
        // travels in the color's fourth part. For a point light the vector is zero.
        cones[count] = light.forward() * ramp.x;
    }
    program.set("uLightCount", count);
    glUniform4fv(program.location("uLightPlace"), count, &places[0].x);
    glUniform4fv(program.location("uLightColor"), count, &colors[0].x);
    glUniform3fv(program.location("uLightCone"), count, &cones[0].x);
}

void ScenePass::drawGeometry(const Batch& batch)
{
    const Draw& draw = batch.first();
    // A draw without a mesh takes its triangles from those uploaded from the queue.
    const MeshBuffers& buffers = draw.mesh ? MeshBuffers::of(*draw.mesh) : triangles_;
    // Binding from the batch's first instance lets the draw itself count instances from zero.
    buffers.bind(instances_, batch.firstInstance);
    if (draw.mesh)
        buffers.drawSubMesh(draw.subMesh, batch.instanceCount);
    else
        drawIndexed(batch.firstIndex, batch.indexCount);
    handOverPastBudget();
}

void ScenePass::handOverPastBudget()
{
    // Shadow and shaded batches share this budget, as the mark is set once per `draw` and then
    // only here.
    if (tally().triangles - handedOverAt_ < trianglesPerHandOver)
        return;
    // Hands the draws over without waiting for them to finish.
    glFlush();
    handedOverAt_ = tally().triangles;
}

}  // namespace gpu
