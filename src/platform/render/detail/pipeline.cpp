#include "platform/render/detail/pipeline.h"

#include "platform/core/heap.h"
#include "platform/host/graphics_context.h"
#include "platform/render/detail/assets.h"
#include "platform/render/detail/programs.h"
#include "platform/render/detail/running.h"
#include "platform/scene/clocks.h"

namespace gpu {
namespace {

Shared<Texture> readBack(const Target& target)
{
    // Reading waits for the draws in any case; finished first, what the driver queued for them
    // is freed before the picture is made, rather than held beside it.
    glFinish();
    Shared<Texture> texture = Texture::create(target.size().x, target.size().y);
    texture->wrap = Wrap::Clamp;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glReadPixels(0, 0, texture->width(), texture->height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->editPixels().data());
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        logError("Drawing failed with GL error {:#x}", error);
    return texture;
}

/// A frame's own lists are taken again by the next, so only a greater drop is handed back: the
/// driver's compiling of a program's variants, copies let go, a crowd gone.
constexpr std::size_t worthHandingBack = std::size_t(4) << 20;
/// Reading the heap's figures walks its free lists, so it is done at most this often.
constexpr float handBackInterval = 1;

/// Called once the cameras are drawn, when every program that the scene needs is compiled: what
/// the driver holds for compiling, and what the frame let go, are freed and handed back before
/// the picture, its upscaled copy and the overlay are made, so that those take the pages that
/// the compiler left rather than new ones. A frame that compiled its crowd's programs stood
/// highest in memory just there.
void letGoOfCompiling()
{
    // What was let go is deleted now, not as the next frame begins: a frame drawn only for a
    // picture may be the last for some time, and the driver holds each program's compiled code
    // until it is deleted.
    deleteAbandoned();
    releaseCompiler();
}

/// What the driver and the frame dropped goes back to the system as the frame ends, rather than
/// counting as the game's until the next frame that compiles.
void handBackAfterDrawing()
{
    // Again after the cameras' release: the overlay may have compiled since.
    letGoOfCompiling();
    struct NextLook {
        float at = 0;
    };
    float& next = immortal<NextLook>().at;
    const float now = clocks::sinceLaunch();
    if (now < next)
        return;
    next = now + handBackInterval;
    heap::handBackPast(worthHandingBack);
}

/// The variants that go are deleted, and their pages handed back, before the frame compiles the
/// ones it lacks and makes its targets: those take the pages, rather than new ones beside them.
void forgetVariantsNotDrawnWith()
{
    if (!forgetVariantsLeftOver())
        return;
    deleteAbandoned();
    heap::handBack();
}

void clearToBlack()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Shared<Texture> Pipeline::drawToTexture(Int2 size)
{
    drawFrame(&offscreen_, size);
    Shared<Texture> picture = readBack(offscreen_);
    handBackAfterDrawing();
    return picture;
}

Shared<Texture> Pipeline::photograph(const Camera& camera, Int2 size)
{
    const UncountedDrawing once;
    cameras_ = {&camera};
    const Target& developed = drawCameras(glm::max(size, 1));
    letGoOfCompiling();
    Shared<Texture> picture = readBack(developed);
    handBackAfterDrawing();
    return picture;
}

void Pipeline::drawFrame(Target* output, Int2 size)
{
    // Bound, and an offscreen one made at a new size, only once the cameras are drawn and the
    // compiler let go (`letGoOfCompiling`), so that a new one takes the pages compiling left.
    const auto bindOutput = [&]() -> GLuint {
        if (!output) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return 0;
        }
        output->drawInto(size);
        return output->framebuffer();
    };
    tally() = {};
    forgetVariantsNotDrawnWith();
    chooseCameras();
    if (cameras_.empty()) {
        bindOutput();
        clearToBlack();
    } else {
        const Int2 scaled = glm::max(Int2(Vec2(size) * clamp01(render::quality().renderScale)), 1);
        const GLuint developed = drawCameras(scaled).framebuffer();
        letGoOfCompiling();
        const GLuint framebuffer = bindOutput();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, developed);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, scaled.x, scaled.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    overlayPass_.draw(size);
    if (!output)
        handBackAfterDrawing();
}

void Pipeline::chooseCameras()
{
    cameras_.clear();
    for (const Camera* camera : running().cameras)
        cameras_.insert(std::ranges::upper_bound(cameras_, camera->order, {}, &Camera::order),
                        camera);

    // A camera with a backdrop of its own hides all before it.
    const auto hiding = std::find_if(cameras_.rbegin(), cameras_.rend(), [](const Camera* camera) {
        return camera->backdrop != Backdrop::EarlierCameras;
    });
    if (hiding != cameras_.rend())
        cameras_.erase(cameras_.begin(), std::prev(hiding.base()));
}

Target& Pipeline::drawCameras(Int2 size)
{
    if (cameras_.front()->backdrop == Backdrop::EarlierCameras) {
        scene_.drawInto(size);
        clearToBlack();
    }
    const std::optional<Grading> grading =
        cameras_.back()->postProcessing ? std::optional(PostVolume::blended()) : std::nullopt;
    // Compiled with the first pass's programs, so that the compiler is let go of once.
    postPass_.prepare(grading);
    for (const Camera* camera : cameras_)
        scenePass_.draw(*camera, scene_, size);
    return postPass_.develop(scene_, grading);
}

Pipeline& pipeline()
{
    graphics_context::ensure();
    deleteAbandoned();
    releaseIdle();
    return immortal<Pipeline>();
}

}  // namespace gpu
