/// Lights.
#pragma once

#include "platform/scene/component.h"

enum class LightType { Point, Spot, Directional };

/// Spots and the sun shine along their object's +z. Only one directional light counts, the sun.
/// There may be any number of the others: each draw gets the dozen touching it that matter most.
class Light : public BuiltinComponent {
public:
    /// The environment's sun if that is running, else the brightest running directional light.
    static Ref<Light> sun();

    LightType type = LightType::Point;
    Color color = colors::white;
    /// At 1, the sun shows a surface that faces it in its own colour; a lamp does so close up, and
    /// gives a third of that at 2 m and a tenth at 4 m.
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;  ///< The whole cone.
    float innerSpotAngle = 20;
    bool castsShadows = false;  ///< Only the sun can.
    float shadowStrength = 1;
    bool important = false;  ///< Chosen before all lights that are not.

private:
    void onEnable() override;
    void onDisable() override;
};

/// Adds a point light to an object.
Ref<Light> addPointLight(Ref<Object> object, Color color, float intensity, float range);
