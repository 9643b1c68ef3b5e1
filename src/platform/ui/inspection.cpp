#include "platform/ui/inspection.h"

#include "platform/core/text.h"
#include "platform/host/screen.h"
#include "platform/render/texture.h"
#include "platform/ui/detail/paint.h"
#include "platform/ui/detail/placement.h"
#include "platform/ui/pointer.h"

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
/// A text is hidden when this share of it lies under something opaque drawn after it.
constexpr float seenCovering = 0.2f;
/// A graphic that leaves at most this share of the screen clearer than `seenPanelAlpha` is the
/// backdrop of a screen: what was drawn before it is not meant to be read.
constexpr float backdropGaps = 0.1f;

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
    const Canvas* canvas = nullptr;
    const Object* object = nullptr;
    /// For any other graphic, what is drawn of it, on the screen.
    std::vector<detail::Quad> quads{};
    std::optional<Rect> clip{};
    bool opaquePanel = false;  ///< For a label, whether its panel hides what lies behind it.
    bool blocksTouches = false;
};

/// A graphic over the whole screen that lets touches through is an effect, such as a flash, a
/// vignette or a fade, and hides what it hides on purpose and for a moment. One that stops them
/// is the backdrop of a screen.
bool fillsScreen(const Rect& bounds, const Rect& screenRect)
{
    return bounds.width >= screenRect.width * (1 - backdropGaps) &&
           bounds.height >= screenRect.height * (1 - backdropGaps);
}

float cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// How opaque one triangle of a quad is at a point, or nothing when the point is outside it.
std::optional<float> alphaInTriangle(const detail::Quad& quad, std::array<int, 3> corner, Vec2 at)
{
    const Vec2 a = quad.corners[corner[0]], b = quad.corners[corner[1]],
               c = quad.corners[corner[2]];
    const float area = cross(b - a, c - a);
    if (std::abs(area) < 1e-6f)
        return std::nullopt;
    const float u = cross(c - b, at - b) / area;
    const float v = cross(a - c, at - c) / area;
    const float w = 1 - u - v;
    constexpr float edge = -1e-4f;
    if (u < edge || v < edge || w < edge)
        return std::nullopt;
    float alpha = quad.color.a;
    if (quad.texture) {
        const Vec2 uv = u * quad.uvs[corner[0]] + v * quad.uvs[corner[1]] + w * quad.uvs[corner[2]];
        alpha *= quad.texture->sample(uv).a;
    }
    return alpha;
}

/// How much of what lies behind a point a graphic hides.
float opacityAt(const Drawn& drawn, Vec2 at)
{
    if (drawn.clip && !drawn.clip->contains(at))
        return 0;
    float clear = 1;
    for (const detail::Quad& quad : drawn.quads) {
        std::optional<float> alpha = alphaInTriangle(quad, {0, 1, 2}, at);
        if (!alpha)
            alpha = alphaInTriangle(quad, {0, 2, 3}, at);
        if (alpha)
            clear *= 1 - clamp01(*alpha);
    }
    return 1 - clear;
}

/// Points spread evenly over a rectangle, a few pixels apart.
std::vector<Vec2> samplesOf(const Rect& area, float spacing, int most)
{
    const int columns = std::clamp(static_cast<int>(std::ceil(area.width / spacing)), 1, most);
    const int rows = std::clamp(static_cast<int>(std::ceil(area.height / spacing)), 1, most);
    std::vector<Vec2> points;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            points.push_back(area.min() +
                             area.size() * Vec2((column + 0.5f) / columns, (row + 0.5f) / rows));
    }
    return points;
}

/// The graphics seen as panels so far, by their objects: their bounds on the screen and how opaque
/// they are.
using Panels = std::unordered_map<const Object*, std::pair<Rect, float>>;

/// Where a graphic's `local` box lies on the screen, within any clip.
Rect onScreen(const Rect& local, const detail::Surroundings& here)
{
    const Rect bounds = here.placement.toScreen(local);
    return here.clip ? intersection(bounds, *here.clip) : bounds;
}

/// The panel that a label lies on: the nearest panel above it, if the label keeps within it. A
/// label set beside its parent, as a caption is beside a bar, has no panel to stay on.
std::optional<std::pair<Rect, float>> panelAround(const Panels& panels, const Label& label,
                                                  const detail::Surroundings& here)
{
    for (Ref<Object> above = label.object()->parent(); above; above = above->parent()) {
        const auto found = panels.find(above.get());
        if (found == panels.end())
            continue;
        if (within(here.placement.toScreen(here.placement.area), found->second.first))
            return found->second;
        return std::nullopt;
    }
    return std::nullopt;
}

Drawn drawnLabel(const Label& label, const detail::Surroundings& here, const Panels& panels,
                 const Canvas& canvas)
{
    const auto panel = panelAround(panels, label, here);
    return {.bounds = onScreen(label.textBounds(), here),
            .label = &label,
            .panel = panel ? std::optional(panel->first) : std::nullopt,
            .canvas = &canvas,
            .object = label.object().get(),
            .opaquePanel = panel && panel->second >= coveringAlpha};
}

/// Any graphic but a label. One opaque enough is a panel for the labels under it.
Drawn drawnShape(Graphic& graphic, const detail::Surroundings& here, Panels& panels,
                 const Canvas& canvas)
{
    const Rect bounds = onScreen(here.placement.area, here);
    const float alpha = graphic.color.a * graphic.tint.a * here.alpha;
    if (alpha >= seenPanelAlpha)
        panels[graphic.object().get()] = {bounds, alpha};
    Drawn shape{.bounds = bounds,
                .canvas = &canvas,
                .object = graphic.object().get(),
                .clip = here.clip,
                .blocksTouches = graphic.touchable && here.blocksTouches};
    detail::paint(graphic, here, shape.quads);
    return shape;
}

/// Back to front. Panels come before what lies on them, so a label finds its own among them.
std::vector<Drawn> drawnGraphics()
{
    std::vector<Drawn> drawn;
    Panels panels;
    for (const Ref<Canvas>& canvas : detail::runningCanvases()) {
        detail::forEachGraphic(*canvas, [&](Graphic& graphic, const detail::Surroundings& here) {
            if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
                if (isVisible(*label, here))
                    drawn.push_back(drawnLabel(*label, here, panels, *canvas));
                return;
            }
            Drawn shape = drawnShape(graphic, here, panels, *canvas);
            if (!shape.quads.empty())
                drawn.push_back(std::move(shape));
        });
    }
    return drawn;
}

/// The last graphic that fills the screen as a screen's backdrop does, if any.
std::optional<size_t> lastBackdrop(std::span<const Drawn> drawn, const Rect& screenRect)
{
    const std::vector<Vec2> points = samplesOf(screenRect, screenRect.width / 32, 32);
    for (size_t i = drawn.size(); i-- > 0;) {
        if (drawn[i].label || !drawn[i].blocksTouches || !fillsScreen(drawn[i].bounds, screenRect))
            continue;
        const auto gaps = std::ranges::count_if(
            points, [&](Vec2 at) { return opacityAt(drawn[i], at) < seenPanelAlpha; });
        if (static_cast<float>(gaps) <= backdropGaps * static_cast<float>(points.size()))
            return i;
    }
    return std::nullopt;
}

struct Cover {
    const Drawn* most = nullptr;  ///< What hides most of the text.
    bool whole = false;
};

/// The graphic drawn after the text that hides most of it, when together they hide enough.
Cover coverOf(std::span<const Drawn> drawn, size_t text, const Rect& screenRect)
{
    const Rect& bounds = drawn[text].bounds;
    std::vector<const Drawn*> later;
    for (size_t i = text + 1; i < drawn.size(); ++i) {
        if (!drawn[i].label && drawn[i].bounds.overlaps(bounds) &&
            (drawn[i].blocksTouches || !fillsScreen(drawn[i].bounds, screenRect)))
            later.push_back(&drawn[i]);
    }
    if (later.empty())
        return {};
    const std::vector<Vec2> points = samplesOf(bounds, 3, 24);
    std::unordered_map<const Drawn*, int> hiddenBy;
    int hidden = 0;
    for (const Vec2 at : points) {
        float clear = 1;
        const Drawn* most = nullptr;
        float mostAlpha = 0;
        for (const Drawn* cover : later) {
            const float alpha = opacityAt(*cover, at);
            clear *= 1 - alpha;
            if (alpha > mostAlpha) {
                mostAlpha = alpha;
                most = cover;
            }
        }
        if (1 - clear >= coveringAlpha) {
            ++hidden;
            ++hiddenBy[most];
        }
    }
    if (static_cast<float>(hidden) < seenCovering * static_cast<float>(points.size()))
        return {};
    return {std::ranges::max_element(hiddenBy, {}, [](const auto& it) { return it.second; })->first,
            hidden == static_cast<int>(points.size())};
}

/// Whether a graphic stands in a text's place on the panel that holds them both, as a button that
/// shows only now and then stands over a badge: a panel built in its canvas's tree, not the
/// canvas itself.
bool standsInItsPlace(const Drawn& cover, const Drawn& text)
{
    const Ref<Object> panel = cover.object->parent();
    if (cover.canvas != text.canvas || !panel || panel == text.canvas->object())
        return false;
    for (Ref<Object> above = text.object->parent(); above; above = above->parent()) {
        if (above == panel)
            return true;
    }
    return false;
}

/// The branch of its canvas that an object is built in: the canvas object's child above it.
const Object* branchOf(const Object* object, const Canvas& canvas)
{
    const Object* root = canvas.object().get();
    while (object && object->parent().get() != root)
        object = object->parent().get();
    return object;
}

std::string nameOf(const Object& object)
{
    const Ref<Object> parent = object.parent();
    return parent ? fmt::format("{}/{}", parent->name, object.name) : object.name;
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
        return !cover.label && within(crossing, cover.bounds) &&
               std::ranges::all_of(samplesOf(crossing, 3, 8),
                                   [&](Vec2 at) { return opacityAt(cover, at) >= coveringAlpha; });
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

namespace {

/// Whether the object, or one above it in its canvas, takes presses: a button shows itself by the
/// pictures in it as often as by its own.
bool pressable(const Object* object, const Object* canvas)
{
    for (; object; object = object->parent().get()) {
        for (Component* component : object->componentsView()) {
            if (component->isEnabled() && dynamic_cast<PressHandler*>(component))
                return true;
        }
        if (object == canvas)
            return false;
    }
    return false;
}

/// The seen areas; drawn before `from`, if it is given, none.
std::vector<SeenArea> seenAreasFrom(const Object* from)
{
    /// Fainter than this, a control's picture is not there to be pressed.
    constexpr float faintestControl = 0.1f;
    std::vector<SeenArea> areas;
    bool reached = from == nullptr;
    for (const Ref<Canvas>& canvas : detail::runningCanvases()) {
        const Object* root = canvas->object().get();
        detail::forEachGraphic(*canvas, [&](Graphic& graphic, const detail::Surroundings& here) {
            reached = reached || graphic.object().get() == from;
            if (!reached)
                return;
            const auto* label = dynamic_cast<const Label*>(&graphic);
            if (label) {
                if (!isVisible(*label, here))
                    return;
            } else if (graphic.color.a * graphic.tint.a * here.alpha < faintestControl ||
                       !pressable(graphic.object().get(), root)) {
                return;
            }
            Rect bounds =
                here.placement.toScreen(label ? label->textBounds() : here.placement.area);
            if (here.clip)
                bounds = intersection(bounds, *here.clip);
            if (bounds.width > 0 && bounds.height > 0)
                areas.push_back({bounds, canvas->sortOrder, graphic.object().get(), !label});
        });
    }
    return areas;
}

}  // namespace

std::vector<SeenArea> seenAreas()
{
    return seenAreasFrom(nullptr);
}

float backdropOpacity()
{
    const Rect screenRect = Rect::between(Vec2(0), screen::size());
    const std::vector<Drawn> drawn = drawnGraphics();
    const std::optional<size_t> backdrop = lastBackdrop(drawn, screenRect);
    if (!backdrop)
        return 0;
    size_t first = *backdrop;
    while (first > 0 && !drawn[first - 1].label && fillsScreen(drawn[first - 1].bounds, screenRect))
        --first;
    float clearest = 0;
    for (const Vec2 at : samplesOf(screenRect, screenRect.width / 32, 32)) {
        float clear = 1;
        for (size_t i = first; i <= *backdrop; ++i)
            clear *= 1 - opacityAt(drawn[i], at);
        clearest = std::max(clearest, clear);
    }
    return 1 - clearest;
}

std::optional<Rect> seenBounds(const Object& object)
{
    std::optional<Rect> bounds;
    for (const Drawn& shown : drawnGraphics()) {
        const Object* above = shown.object;
        while (above && above != &object)
            above = above->parent().get();
        if (!above)
            continue;
        const bool seen =
            shown.label || std::ranges::any_of(shown.quads, [](const detail::Quad& quad) {
                return quad.color.a > 0;
            });
        if (!seen || shown.bounds.width <= 0 || shown.bounds.height <= 0)
            continue;
        bounds = bounds ? Rect::between(glm::min(bounds->min(), shown.bounds.min()),
                                        glm::max(bounds->max(), shown.bounds.max()))
                        : shown.bounds;
    }
    return bounds;
}

std::vector<SeenArea> seenAreasInFront()
{
    const std::vector<Drawn> drawn = drawnGraphics();
    const std::optional<size_t> backdrop =
        lastBackdrop(drawn, Rect::between(Vec2(0), screen::size()));
    return seenAreasFrom(backdrop ? drawn[*backdrop].object : nullptr);
}

namespace {

/// Where a text stands: cut short, off the screen, or out of the panel that holds it.
void placementFaults(const Drawn& text, const Rect& screenRect, std::vector<std::string>& faults)
{
    const std::string plain = text.label->plainText();
    // A text that merely runs past its rectangle is judged by where it ends up.
    if (text.label->isCut())
        faults.push_back(fmt::format("\"{}\" is cut", plain));
    if (!within(text.bounds, screenRect))
        faults.push_back(fmt::format("\"{}\" leaves the screen", plain));
    else if (text.panel && !within(text.bounds, *text.panel))
        faults.push_back(fmt::format("\"{}\" leaves its panel", plain));
}

/// The texts drawn after the `i`th that cross it with nothing opaque drawn between them.
void overlapFaults(std::span<const Drawn> drawn, size_t i, std::vector<std::string>& faults)
{
    for (size_t j = i + 1; j < drawn.size(); ++j) {
        const Label* over = drawn[j].label;
        if (!over || !crosses(drawn[i].bounds, drawn[j].bounds))
            continue;
        const Rect crossing = intersection(drawn[i].bounds, drawn[j].bounds);
        const std::span<const Drawn> between(drawn.begin() + i + 1, drawn.begin() + j);
        if (!hiddenBetween(between, crossing))
            faults.push_back(fmt::format("\"{}\" overlaps \"{}\"", drawn[i].label->plainText(),
                                         over->plainText()));
    }
}

/// Whether the `i`th text lies behind the backdrop of the screen in front without belonging to
/// that screen: such a text is not meant to be read, however it is covered. Only the backdrop's
/// own screen is read behind it, as a title built before the backdrop that then covers it would be.
bool liesBehindTheScreenInFront(std::span<const Drawn> drawn, size_t i,
                                std::optional<size_t> backdrop)
{
    if (!backdrop || i >= *backdrop)
        return false;
    const Drawn& screenInFront = drawn[*backdrop];
    return drawn[i].canvas != screenInFront.canvas ||
           branchOf(drawn[i].object, *drawn[i].canvas) !=
               branchOf(screenInFront.object, *drawn[i].canvas);
}

/// What is drawn later over the `i`th text, and over the screen in front when the text is a bare
/// caption of another canvas.
void coverFaults(std::span<const Drawn> drawn, size_t i, std::optional<size_t> backdrop,
                 const Rect& screenRect, std::vector<std::string>& faults)
{
    const std::string plain = drawn[i].label->plainText();
    // A text wholly hidden by a piece of its own panel is one that the panel does not show.
    const Cover cover = coverOf(drawn, i, screenRect);
    const bool hiddenByItsOwnPanel = cover.whole &&
                                     (!backdrop || cover.most != &drawn[*backdrop]) && cover.most &&
                                     standsInItsPlace(*cover.most, drawn[i]);
    if (cover.most && !hiddenByItsOwnPanel)
        faults.push_back(
            fmt::format("\"{}\" is covered by {}", plain, nameOf(*cover.most->object)));
    // A caption of another canvas, bare over the screen in front, belongs under it. A pop-up
    // brings its own panel.
    if (backdrop && drawn[i].canvas != drawn[*backdrop].canvas && !drawn[i].opaquePanel)
        faults.push_back(
            fmt::format("\"{}\" is drawn over {}", plain, nameOf(*drawn[*backdrop].object)));
}

}  // namespace

std::vector<std::string> textFaults()
{
    const std::vector<Drawn> drawn = drawnGraphics();
    const Rect screenRect = Rect::between(Vec2(0), screen::size());
    const std::optional<size_t> backdrop = lastBackdrop(drawn, screenRect);
    std::vector<std::string> faults;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].label)
            continue;
        placementFaults(drawn[i], screenRect, faults);
        overlapFaults(drawn, i, faults);
        if (!liesBehindTheScreenInFront(drawn, i, backdrop))
            coverFaults(drawn, i, backdrop, screenRect, faults);
    }
    return faults;
}

float clearWidth(Rect band, std::span<const Rect> obstacles, float margin, float narrowest)
{
    const float middle = band.center().x;
    float half = band.width / 2;
    for (const Rect& obstacle : obstacles) {
        if (obstacle.max().y <= band.min().y || obstacle.min().y >= band.max().y)
            continue;
        if (obstacle.max().x <= middle)
            half = std::min(half, middle - obstacle.max().x - margin);
        else if (obstacle.min().x >= middle)
            half = std::min(half, obstacle.min().x - middle - margin);
    }
    return std::max(2 * half, std::min(narrowest, band.width));
}

}  // namespace ui
