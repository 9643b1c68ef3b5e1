/*
 * Turns anchors, pivots, turns and scales into matrices that lead from a rectangle's local space
 * to the screen. A canvas starts the chain: placementOf climbs to it from one object, while walk
 * goes down from a root and hands alpha, touch blocking and clip along by value. Both build a
 * child from its parent through placeWithin, so they agree. Local space has its origin at the
 * pivot.
 */
#include "platform/ui/detail/placement.h"

#include "platform/host/screen.h"
#include "platform/ui/detail/quad.h"

namespace ui::detail {
namespace {

glm::mat3 affine(Vec2 right, Vec2 up, Vec2 origin)
{
    return {Vec3(right, 0), Vec3(up, 0), Vec3(origin, 1)};
}

Placement placeCanvas(const Canvas& canvas)
{
    const float scale = canvas.scaleFactor();
    const Vec2 half = canvas.size() * 0.5f;
    return {Rect::between(-half, half), affine({scale, 0}, {0, scale}, screen::size() * 0.5f)};
}

Placement placeWithin(const Placement& parent, const Object& object)
{
    const UiRect* rect = object.get<UiRect>().get();
    if (!rect)
        return parent;
    // The anchors' span is a fraction of the parent: in one 200 wide, anchors 0.25 and 0.75 with a
    // sizeDelta of 10 give 110.
    const Vec2 size = parent.area.size() * (rect->anchorMax - rect->anchorMin) + rect->sizeDelta;
    const Vec2 corner = -size * rect->pivot;
    const Vec2 right(object.localRotation() * axis::right * object.localScale().x);
    const Vec2 up(object.localRotation() * axis::up * object.localScale().y);
    // The parent's matrix stands on the left, so that the child turns and scales about its own
    // pivot first.
    return {{corner.x, corner.y, size.x, size.y},
            parent.matrix * affine(right, up, pivotWithin(parent.area, *rect))};
}

Rect intersection(Rect a, Rect b)
{
    const Vec2 min = glm::max(a.min(), b.min());
    // Rectangles that do not meet give an empty one at `min`, not a negative size.
    return Rect::between(min, glm::max(min, glm::min(a.max(), b.max())));
}

template <class T>
T* runningOn(const Object& object)
{
    T* component = object.get<T>().get();
    return component && component->isRunning() ? component : nullptr;
}

void walk(const Object& object, Surroundings here, const GraphicVisitor& visit)
{
    if (const UiGroup* group = runningOn<UiGroup>(object)) {
        here.alpha *= clamp01(group->alpha);
        here.blocksTouches &= group->blocksTouches;
    }
    if (Graphic* graphic = runningOn<Graphic>(object))
        visit(*graphic, here);
    // Comes after the visit, so a clip cuts what lies below it but not the graphic on its own
    // object. A turned clip counts as its upright bounds.
    if (runningOn<UiClip>(object)) {
        const Rect bounds = here.placement.toScreen(here.placement.area);
        here.clip = intersection(bounds, here.clip.value_or(bounds));
    }
    for (const Object* child : object.childrenView()) {
        // Either case leaves out the whole branch below the child.
        if (!child->isActive() || child->get<Canvas>())
            continue;
        Surroundings below = here;
        below.placement = placeWithin(here.placement, *child);
        walk(*child, below, visit);
    }
}

}  // namespace

Vec2 Placement::toLocal(Vec2 point) const
{
    return determinant(matrix) == 0 ? Vec2(0) : Vec2(inverse(matrix) * Vec3(point, 1));
}

Rect Placement::toScreen(Rect local) const
{
    Vec2 min(infinity);
    Vec2 max(-infinity);
    for (const Vec2 corner : cornersOf(local)) {
        min = glm::min(min, toScreen(corner));
        max = glm::max(max, toScreen(corner));
    }
    return Rect::between(min, max);
}

bool Placement::contains(Vec2 screenPoint) const
{
    // The determinant is tested here too, since toLocal would answer with the origin, which may
    // well lie in the area.
    return determinant(matrix) != 0 && area.contains(toLocal(screenPoint));
}

Placement placementOf(const Object* object)
{
    if (!object)
        return {};
    if (const Ref<Canvas> canvas = object->get<Canvas>())
        return placeCanvas(*canvas);
    return placeWithin(placementOf(object->parent().get()), *object);
}

Vec2 pivotWithin(Rect parentArea, const UiRect& rect)
{
    // The pivot also picks the point between the anchors: 0 and 1 with a pivot of 0.5 give the
    // parent's middle.
    const Vec2 anchor = rect.anchorMin + (rect.anchorMax - rect.anchorMin) * rect.pivot;
    return parentArea.min() + parentArea.size() * anchor + rect.anchoredPosition;
}

void forEachGraphic(const Object& root, const Placement& placement, const GraphicVisitor& visit)
{
    walk(root, {.placement = placement}, visit);
}

void forEachGraphic(const Canvas& canvas, const GraphicVisitor& visit)
{
    forEachGraphic(*canvas.object(), placeCanvas(canvas), visit);
}

}  // namespace ui::detail
