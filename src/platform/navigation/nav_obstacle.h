/// A hole in the navigation mesh that can be opened and closed.
#pragma once

#include "platform/scene/component.h"

/// Carves an upright box out of the mesh while it is enabled, so that paths lead round it. It
/// follows its object's position, yaw and scale. Changes show by the next navigation query.
class NavObstacle : public BuiltinComponent {
public:
    static constexpr int executionOrder = BuiltinComponent::executionOrder + 2;

    Vec3 center{0};
    Vec3 size{1};

private:
    void onEnable() override;
};
