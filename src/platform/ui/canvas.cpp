/*
 * Relates screen pixels to canvas units and keeps one process-wide list of enabled canvases.
 * Enabling a canvas adds it to the list and hooks up touch dispatch and overlay painting;
 * disabling it only takes it off the list.
 */
#include "platform/ui/canvas.h"

#include "platform/host/screen.h"
#include "platform/render/overlay.h"
#include "platform/scene/frame.h"
#include "platform/ui/detail/dispatch.h"
#include "platform/ui/detail/paint.h"

namespace {

struct CanvasList {
    std::vector<Ref<Canvas>> running;
};

}  // namespace

float Canvas::scaleFactor() const
{
    if (referenceSize.x <= 0 || referenceSize.y <= 0)
        return 1;
    // Blending geometrically keeps the scale when one side doubles and the other halves.
    const Vec2 ratio = screen::size() / referenceSize;
    // With `match` 0.5, ratios of 4 and 1 give 2 * 1 = 2.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

Vec2 Canvas::size() const
{
    return screen::size() / scaleFactor();
}

void Canvas::onEnable()
{
    immortal<CanvasList>().running.emplace_back(this);
    frame::addSystem(Stage::Interface, ui::detail::dispatchTouches);
    render::fillOverlay.subscribe(ui::detail::paintCanvases);
}

void Canvas::onDisable()
{
    std::erase(immortal<CanvasList>().running, Ref<Canvas>(this));
}

std::vector<Ref<Canvas>> ui::detail::runningCanvases()
{
    // Sorting a copy leaves the shared list in the order of enabling.
    std::vector<Ref<Canvas>> canvases = immortal<CanvasList>().running;
    std::ranges::sort(canvases, {},
                      [](Ref<Canvas> it) { return std::pair(it->sortOrder, it.id()); });
    return canvases;
}
