/// From rectangles' fields to places on the screen, and the walk that drawing, touching and
/// inspecting share.
#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace ui::detail {

/// A rectangle in its local space, and the way from there to the screen.
struct Placement {
    Rect area;
    glm::mat3 matrix{1};

    Vec2 toScreen(Vec2 point) const { return Vec2(matrix * Vec3(point, 1)); }
    /// Zero when the rectangle has been scaled to nothing.
    Vec2 toLocal(Vec2 point) const;
    Rect toScreen(Rect local) const;
    bool contains(Vec2 screenPoint) const;
    float pixelsPerUnit() const { return length(Vec2(matrix[1])); }
};

/// An object with no rectangle has its parent's placement.
Placement placementOf(const Object* object);
/// Where the pivot lies in the local space of a parent with this area.
Vec2 pivotWithin(Rect parentArea, const UiRect& rect);

/// A placement with what the object inherits from above.
struct Surroundings {
    Placement placement;
    float alpha = 1;
    bool blocksTouches = true;
    std::optional<Rect> clip{};  ///< On the screen.
};

using GraphicVisitor = std::function<void(Graphic&, const Surroundings&)>;

/// Visits the running graphics of a tree from back to front. The visitor must not change the tree.
void forEachGraphic(const Object& root, const Placement& placement, const GraphicVisitor& visit);
void forEachGraphic(const Canvas& canvas, const GraphicVisitor& visit);

/// From back to front.
std::vector<Ref<Canvas>> runningCanvases();

}  // namespace ui::detail
