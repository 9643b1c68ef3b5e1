/// Static batching: scenery that never moves, merged into few draws.
#pragma once

#include "platform/render/renderer.h"

/// Draws the opaque mesh renderers below its object as merged meshes, by material and
/// neighbourhood. Add it to the root of finished scenery; it takes what is there when it is first
/// drawn. The objects, their colliders and their materials stay live: a renderer that is hidden,
/// destroyed, moved, overridden or given another mesh or material drops out of its merged mesh.
/// A renderer whose only override is the base map's tiling, over materials that tile it once, is
/// merged with that tiling baked in; it drops out when the tiling changes.
class StaticBatch : public BuiltinComponent {
public:
    /// For the renderer: adds the merged meshes that the list's camera may see.
    void submit(DrawList& list);

private:
    struct Groups;

    void onEnable() override;
    void onDisable() override;
    void gather();

    Transient<Shared<Groups>> groups_;
};
