#pragma once

#include "platform/ui/ui_rect.h"

/// Stacks its object's active children from the top down, each as wide as the column. It does so
/// late in every frame.
///
/// A child is as tall as its `ColumnItem` asks or its label needs, whichever is more. With neither
/// it keeps its height.
class ColumnLayout : public UiElement {
public:
    float spacing = 0;
    bool fitsHeight = false;  ///< Makes the column exactly as tall as its children.

    /// Lays out now, for code that wants to read the result at once.
    void apply();

private:
    void onLateUpdate() override { apply(); }
};

class ColumnItem : public UiElement {
public:
    float minHeight = 0;
};
