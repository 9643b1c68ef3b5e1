/// What surrounds a scene: fog, ambient light and sky.
#pragma once

#include "platform/core/color.h"
#include "platform/core/ref.h"
#include "platform/core/utility.h"

class Light;
class Material;

enum class FogMode { ExponentialSquared, Exponential, Linear };

struct Fog {
    bool enabled = false;
    FogMode mode = FogMode::ExponentialSquared;
    Color color = Color::grey(0.5f);
    float density = 0.01f;
    float start = 0;  ///< These two are for linear fog.
    float end = 300;
};

/// The light that comes from above, from the sides and from below.
struct Ambient {
    static constexpr Ambient flat(Color color) { return {color, color, color}; }

    Color sky = Color::grey(0.45f);
    Color equator = Color::grey(0.35f);
    Color ground = Color::grey(0.22f);
    float intensity = 1;
};

struct Environment {
    Fog fog;
    Ambient ambient;
    Shared<Material> sky;  ///< On a shader whose lighting is `Sky`.
    Ref<Light> sun;
};

/// The current scene's. Each load starts it afresh, after the old scene has gone.
Environment& environment();
