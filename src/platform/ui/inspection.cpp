#include "platform/ui/inspection.h"

#include "platform/core/text.h"
#include "platform/host/screen.h"
#include "platform/ui/detail/placement.h"

#include <fmt/format.h>

#include <unordered_map>

namespace ui {
namespace {

constexpr float faintestLegibleAlpha = 0.02f;
/// A panel at least this opaque hides the text behind it.
constexpr float coveringAlpha = 0.6f;
/// A text stays on a panel or button that is at least this opaque.
constexpr float seenPanelAlpha = 0.3f;
/// Lines may touch by the font's own leading and descent; a crossing is seen when it is this many
/// pixels wide and this share of the lower text's height deep.
constexpr float seenCrossing = 3;
constexpr float seenCrossingShare = 0.3f;

bool isVisible(const Label& label, const detail::Surroundings& here)
{
    if (label.color.a * label.tint.a * here.alpha < faintestLegibleAlpha ||
        text::isBlank(label.plainText()))
        return false;
    const Rect bounds = here.placement.toScreen(label.textBounds());
    return bounds.height > 0 && bounds.overlaps(Rect::between(Vec2(0), screen::size())) &&
           (!here.clip || bounds.overlaps(*here.clip));
}

Rect intersection(const Rect& a, const Rect& b)
{
    return Rect::between(glm::max(a.min(), b.min()), glm::min(a.max(), b.max()));
}

bool within(const Rect& inner, const Rect& outer)
{
    constexpr float slack = 1;
    return all(greaterThanEqual(inner.min(), outer.min() - slack)) &&
           all(lessThanEqual(inner.max(), outer.max() + slack));
}

/// What is drawn, back to front, as far as the faults of texts go.
struct Drawn {
    Rect bounds;  ///< On the screen, within any clip.
    const Label* label = nullptr;
    std::optional<Rect> panel{};  ///< For a label, the graphic nearest above it that is seen.
};

/// Back to front. Panels come before what lies on them, so a label finds its own among them.
std::vector<Drawn> drawnGraphics()
{
    std::vector<Drawn> drawn;
    std::unordered_map<const Object*, Rect> panels;
    // A label set beside its parent, as a caption is beside a bar, has no panel to stay on.
    const auto panelAround = [&](const Label& label,
                                 const detail::Surroundings& here) -> std::optional<Rect> {
        for (Ref<Object> above = label.object()->parent(); above; above = above->parent()) {
            const auto found = panels.find(above.get());
            if (found == panels.end())
                continue;
            if (within(here.placement.toScreen(here.placement.area), found->second))
                return found->second;
            return std::nullopt;
        }
        return std::nullopt;
    };
    for (const Ref<Canvas>& canvas : detail::runningCanvases()) {
        detail::forEachGraphic(*canvas, [&](Graphic& graphic, const detail::Surroundings& here) {
            const auto* label = dynamic_cast<const Label*>(&graphic);
            const Rect local = label ? label->textBounds() : here.placement.area;
            Rect bounds = here.placement.toScreen(local);
            if (here.clip)
                bounds = intersection(bounds, *here.clip);
            const float alpha = graphic.color.a * graphic.tint.a * here.alpha;
            if (label && isVisible(*label, here))
                drawn.push_back({bounds, label, panelAround(*label, here)});
            else if (!label && alpha >= seenPanelAlpha)
                panels[graphic.object().get()] = bounds;
            if (!label && alpha >= coveringAlpha)
                drawn.push_back({bounds});
        });
    }
    return drawn;
}

bool crosses(const Rect& a, const Rect& b)
{
    const Rect both = intersection(a, b);
    const float deepEnough =
        std::max(seenCrossing, seenCrossingShare * std::min(a.height, b.height));
    return both.width >= seenCrossing && both.height >= deepEnough;
}

/// Whether something opaque drawn between the two texts hides where they cross.
bool hiddenBetween(std::span<const Drawn> between, const Rect& crossing)
{
    return std::ranges::any_of(between, [&](const Drawn& cover) {
        return !cover.label && within(crossing, cover.bounds);
    });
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

std::vector<std::string> textFaults()
{
    const std::vector<Drawn> drawn = drawnGraphics();
    const Rect screenRect = Rect::between(Vec2(0), screen::size());
    std::vector<std::string> faults;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Label* label = drawn[i].label;
        if (!label)
            continue;
        const std::string text = label->plainText();
        // A text that merely runs past its rectangle is judged by where it ends up.
        if (label->isCut())
            faults.push_back(fmt::format("\"{}\" is cut", text));
        if (!within(drawn[i].bounds, screenRect))
            faults.push_back(fmt::format("\"{}\" leaves the screen", text));
        else if (drawn[i].panel && !within(drawn[i].bounds, *drawn[i].panel))
            faults.push_back(fmt::format("\"{}\" leaves its panel", text));
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Label* over = drawn[j].label;
            if (!over || !crosses(drawn[i].bounds, drawn[j].bounds))
                continue;
            const Rect crossing = intersection(drawn[i].bounds, drawn[j].bounds);
            const std::span<const Drawn> between(drawn.begin() + i + 1, drawn.begin() + j);
            if (!hiddenBetween(between, crossing))
                faults.push_back(fmt::format("\"{}\" overlaps \"{}\"", text, over->plainText()));
        }
    }
    return faults;
}

}  // namespace ui
