#include "tools/drive/screen_search.h"

#include "platform/host/screen.h"
#include "platform/ui/inspection.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_rect.h"
#include "tools/drive/rolled.h"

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
