/// The component that gives a scene its navigation mesh.
#pragma once

#include "platform/scene/component.h"

/// Bakes the mesh as it is enabled, which in a loading scene is before any game logic is created.
/// One per scene, on any object.
///
/// It bakes the enabled, solid colliders of active objects that are static or lie below a static
/// one. Leave doors and gates unmarked, and give them a `NavObstacle`.
class NavSurface : public BuiltinComponent {
public:
    /// After the colliders, and before the agents and obstacles.
    static constexpr int executionOrder = BuiltinComponent::executionOrder + 1;

    float agentRadius = 0.5f;  ///< The mesh keeps this far from walls and drops.
    float agentHeight = 2;     ///< The least headroom.
    float stepHeight = 0.45f;
    float slopeLimit = 45;
    float cellSize = 0.25f;  ///< Finer finds narrower gaps; baking time goes with its square.

    /// Trees that are baked although they are not static, such as a bridge that will fall.
    std::vector<Ref<Object>> included;
    /// Trees that are left out although they are static, such as a distant skyline.
    std::vector<Ref<Object>> excluded;

    /// Bakes again, after the level or the fields above have changed. Agents lose their paths.
    void bake();

private:
    void onEnable() override { bake(); }
    void onDisable() override;
};
