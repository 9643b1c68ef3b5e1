/*
 * Holds quality, global values and the last counts in one shared state, and has the pipeline draw
 * a frame to the window or a texture. Loose copies are written straight into the frame's shared
 * lists, as draws that each cover a range of instances. The counts are stored after each drawing,
 * or zeroed when drawing is off.
 */
#include "platform/render/render.h"

#include "platform/host/screen.h"
#include "platform/render/detail/assets.h"
#include "platform/render/detail/loose_draws.h"
#include "platform/render/detail/pipeline.h"
#include "platform/scene/frame.h"

namespace render {
namespace {

struct State {
    Quality quality;
    Properties globals;
    Counts counts;
    bool drawing = true;
};

Int2 screenSize()
{
    // At least 1 by 1, even when the screen reports a size of 0.
    return glm::max(Int2(screen::width(), screen::height()), 1);
}

Counts tallied()
{
    Counts counts = gpu::tally();
    counts.heldBytes = gpu::heldBytes();
    return counts;
}

}  // namespace

Quality& quality()
{
    return immortal<State>().quality;
}

Properties& globals()
{
    return immortal<State>().globals;
}

void drawInstances(Shared<Mesh> mesh, Shared<Material> material, std::span<const Mat4> matrices,
                   int subMesh, int layer)
{
    // One writer for the whole loop, so the copies lie side by side in one draw.
    Instances copies(std::move(mesh), std::move(material), subMesh, layer);
    for (const Mat4& matrix : matrices)
        copies.add(matrix);
}

Instances::Instances(Shared<Mesh> mesh, Shared<Material> material, int subMesh, int layer)
    : mesh_(std::move(mesh)), material_(std::move(material)), subMesh_(subMesh), layer_(layer)
{
}

void Instances::add(const Mat4& matrix)
{
    // Without a mesh or material the copy is dropped and `count()` does not rise.
    if (!mesh_ || !material_)
        return;
    // A draw covers one unbroken range: with first 10 and count 3, its next copy must land at 13.
    // The tests on `draw_` come first because the lists may have been cleared since, and the index
    // would then lie outside them.
    gpu::LooseDraws& loose = gpu::looseDraws();
    // Another draw may have come between two copies: this one then starts afresh after it.
    if (draw_ < 0 || draw_ != countOf(loose.draws) - 1 ||
        loose.draws[draw_].firstInstance + loose.draws[draw_].instanceCount !=
            countOf(loose.instances)) {
        frame::addSystem(Stage::Input, [] { gpu::looseDraws().clear(); });
        draw_ = countOf(loose.draws);
        loose.draws.push_back({mesh_, material_, subMesh_, countOf(loose.instances), 0, layer_});
    }
    loose.instances.push_back({matrix});
    ++loose.draws[draw_].instanceCount;
    ++count_;
}

Counts drawFrame()
{
    // Returns before the pipeline is touched, and zeroes the counts so that `lastCounts` does not
    // report an older frame.
    if (!isDrawing())
        return immortal<State>().counts = {};
    gpu::pipeline().drawToWindow(screenSize());
    return immortal<State>().counts = tallied();
}

Shared<Texture> screenshot()
{
    if (!isDrawing()) {
        immortal<State>().counts = {};
        return blankPicture(screenSize());
    }
    // Drawn before the tally is taken, so that the counts cover this picture.
    Shared<Texture> picture = gpu::pipeline().drawToTexture(screenSize());
    immortal<State>().counts = tallied();
    return picture;
}

Counts lastCounts()
{
    return immortal<State>().counts;
}

void setDrawing(bool on)
{
    immortal<State>().drawing = on;
}

bool isDrawing()
{
    return immortal<State>().drawing;
}

Shared<Texture> blankPicture(Int2 size)
{
    const Int2 side = glm::max(size, 1);
    return Texture::create(side.x, side.y, colors::black);
}

}  // namespace render
