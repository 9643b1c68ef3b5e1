#include "tools/drive/screen_search.h"

#include "platform/host/screen.h"
#include "platform/ui/inspection.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_rect.h"
#include "tools/drive/rolled.h"

#include <span>

std::vector<Ref<UiRect>> rectsEndingWith(std::string_view name)
{
    const std::string pathEnd = fmt::format("/{}", name);
    return rolled::active<UiRect>([&](const Component& rect) {
        // The path ends with the object's own name, so the two ends must agree before the path is
        // worth making.
        const std::string_view own = rect.object()->name;
        return (pathEnd.ends_with(own) || own.ends_with(pathEnd)) &&
               ("/" + rect.object()->path()).ends_with(pathEnd);
    });
}

namespace {

/// How far above `end` lies the object that a search by this path begins from, when the path
/// leads from it down to `end`: their names, and those between, joined by slashes.
std::optional<std::size_t> startAbove(const Object& end, std::string_view path)
{
    std::size_t above = 0;
    for (const Object* at = &end; at; at = at->parent().get(), ++above) {
        if (!path.ends_with(at->name))
            return std::nullopt;
        path.remove_suffix(at->name.size());
        if (path.empty())
            return above;
        if (path.back() != '/')
            return std::nullopt;
        path.remove_suffix(1);
    }
    return std::nullopt;
}

/// Whether `findObject(path)` finds the end at place `a` before the end at place `b`. It tries
/// each object of the walk in turn as the path's start and looks for the rest below it, so the
/// end whose start comes first in the walk wins, and of two below one start the one that comes
/// first itself. Places are as `rolled::placeInWalk` gives them, and a start's place is the first
/// `aStart` (or `bStart`) numbers of its end's.
bool foundBefore(const std::vector<int>& a, std::size_t aStart, const std::vector<int>& b,
                 std::size_t bStart)
{
    const auto aFrom = std::span(a).first(aStart);
    const auto bFrom = std::span(b).first(bStart);
    if (!std::ranges::equal(aFrom, bFrom))
        return std::ranges::lexicographical_compare(aFrom, bFrom);
    return std::ranges::lexicographical_compare(a, b);
}

}  // namespace

Ref<Object> findUiObject(std::string_view path)
{
    std::vector<Ref<Object>> roots;
    std::vector<int> place;
    std::vector<int> bestPlace;
    std::size_t bestStart = 0;
    Object* best = nullptr;
    for (Component* rect : rolled::live(detail::componentType<UiRect>())) {
        Object& end = *rect->object();
        const std::optional<std::size_t> above = startAbove(end, path);
        if (!above)
            continue;
        if (roots.empty())
            roots = rootObjects();
        if (!rolled::placeInWalk(end, roots, place))
            continue;
        const std::size_t start = place.size() - *above;
        if (!best || foundBefore(place, start, bestPlace, bestStart)) {
            best = &end;
            bestPlace = place;
            bestStart = start;
        }
    }
    return best;
}

namespace {

std::vector<Ref<UiRect>> candidates(std::string_view name)
{
    std::vector<Ref<UiRect>> found = rectsEndingWith(name);
    for (const Ref<Label>& label : ui::visibleLabels()) {
        if (label->plainText() == name)
            found.push_back(label->rect());
    }
    return found;
}

bool isOnScreen(Vec2 point)
{
    return Rect::between({}, screen::size()).contains(point);
}

/// A caption is reached through the button that it lies on.
bool reaches(Vec2 point, Ref<Object> target)
{
    const Ref<Object> hit = isOnScreen(point) ? ui::hitAt(point) : nullptr;
    if (!hit)
        return false;
    const Ref<Object> receiver = ui::receiverAt(point);
    return hit->isWithin(target) || (receiver && target->isWithin(receiver));
}

}  // namespace

std::optional<Vec2> tapPointOf(Ref<UiRect> rect)
{
    const Vec2 center = rect->screenBounds().center();
    return reaches(center, rect->object()) ? std::optional(center) : std::nullopt;
}

std::optional<Vec2> findTapPoint(std::string_view name)
{
    for (const Ref<UiRect>& rect : candidates(name)) {
        if (const std::optional<Vec2> point = tapPointOf(rect))
            return point;
    }
    return std::nullopt;
}

std::string whyNotTappable(std::string_view name)
{
    const std::vector<Ref<UiRect>> found = candidates(name);
    if (found.empty())
        return "no active UI object has that name or label";
    const Vec2 center = found.front()->screenBounds().center();
    if (!isOnScreen(center))
        return "it is off the screen";
    const Ref<Object> cover = ui::hitAt(center);
    return cover ? fmt::format("it is covered by {}", cover->path()) : "it takes no touches";
}
