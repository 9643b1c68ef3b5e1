/*
 * Asks the listeners of `fillOverlay` for the overlay's triangles on each draw, uploads them in
 * one go and draws them run by run, each with its own texture and scissor rectangle. The
 * constructor records the vertex layout once, and `draw` binds it again before filling the
 * buffers. Blending and the scissor test are switched off again at the end.
 */
#include "platform/render/detail/overlay_pass.h"

#include "platform/core/embedded.h"
#include "platform/render/detail/assets.h"

namespace gpu {
namespace {

void clipTo(const Rect& clip, Vec2 screen)
{
    // Clamping the high corner to the low one keeps the size from going negative: a clip from x =
    // -50 to -10 becomes 0 to 0, which draws nothing.
    const Int2 low(round(glm::clamp(clip.min(), Vec2(0), screen)));
    const Int2 high(round(glm::clamp(clip.max(), Vec2(low), screen)));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

OverlayPass::OverlayPass()
    : program_("", embedded::file("overlay_vertex.glsl"), embedded::file("overlay_fragment.glsl"))
{
    glBindVertexArray(layout_);
    // `setAttribute` ties each attribute to the array buffer bound at that moment, so this comes
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
    setAttribute(0, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
    setAttribute(1, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
    setAttribute(2, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
}

void OverlayPass::draw(Int2 size)
{
    batch_.clear();
    render::fillOverlay.raise(batch_);

    const Vec2 screen(size);
    // The index buffer's binding belongs to the vertex array, so the layout is bound before
    // `indices_` is filled.
    glBindVertexArray(layout_);
    vertices_.fill(GL_ARRAY_BUFFER, batch_.vertices());
    indices_.fill(GL_ELEMENT_ARRAY_BUFFER, batch_.indices());
    program_.use();
    program_.set("uScreenSize", screen);
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const OverlayBatch::Run& run : batch_.runs()) {
        clipTo(run.clip.value_or(Rect::between(Vec2(0), screen)), screen);
        Image::bind(0, run.texture, false);
        drawIndexed(run.firstIndex, run.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace gpu
