#include "platform/ui/inspection.h"

#include "platform/core/text.h"
#include "platform/host/screen.h"
#include "platform/ui/detail/placement.h"

namespace ui {
namespace {

constexpr float faintestLegibleAlpha = 0.02f;

bool isVisible(const Label& label, const detail::Surroundings& here)
{
    if (label.color.a * label.tint.a * here.alpha < faintestLegibleAlpha ||
        text::isBlank(label.plainText()))
        return false;
    const Rect bounds = here.placement.toScreen(label.textBounds());
    return bounds.height > 0 && bounds.overlaps(Rect::between(Vec2(0), screen::size())) &&
           (!here.clip || bounds.overlaps(*here.clip));
}

}  // namespace

std::vector<Ref<Label>> visibleLabels()
{
    std::vector<Ref<Label>> labels;
    for (const Ref<Canvas>& canvas : detail::runningCanvases()) {
        detail::forEachGraphic(*canvas, [&](Graphic& graphic, const detail::Surroundings& here) {
            if (auto* label = dynamic_cast<Label*>(&graphic); label && isVisible(*label, here))
                labels.emplace_back(label);
        });
    }
    return labels;
}

std::vector<std::string> visibleTexts()
{
    std::vector<std::string> texts;
    for (const Ref<Label>& label : visibleLabels())
        texts.push_back(label->plainText());
    return texts;
}

}  // namespace ui
