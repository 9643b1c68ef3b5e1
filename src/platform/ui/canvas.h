/// Canvases, which are the roots of interfaces, and the components that act on a whole branch.
#pragma once

#include "platform/ui/ui_rect.h"

/// Draws the graphics of its tree over the scene, parents first and siblings in order. Its
/// rectangle is always the whole screen, whatever lies above it in the tree, even another canvas.
/// Disabling it hides the tree and leaves the objects active.
class Canvas : public UiElement {
public:
    int sortOrder = 0;       ///< Higher is drawn later and touched first. Ties: the newer.
    bool touchable = false;  ///< Without this, nothing in the tree takes or blocks a touch.
    Vec2 referenceSize{0};   ///< The screen that it is laid out for. Zero: units are pixels.
    float match = 0;         ///< Scale with the screen's width (0), height (1) or in between.

    /// Pixels per canvas unit.
    float scaleFactor() const;
    /// The screen in canvas units.
    Vec2 size() const;

private:
    void onEnable() override;
    void onDisable() override;
};

/// Fades, greys out or opens to touches its object's whole tree. Nested groups multiply.
class UiGroup : public BuiltinComponent {
public:
    float alpha = 1;            ///< An invisible tree still takes touches.
    bool interactable = true;   ///< False: its controls do not respond, but still block.
    bool blocksTouches = true;  ///< False: touches pass through the tree.
};

/// Cuts everything below its object to its rectangle, for drawing and for touches.
class UiClip : public UiElement {};
