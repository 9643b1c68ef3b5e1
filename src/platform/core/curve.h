/// Values and colours that change along a parameter, such as a particle's age.
#pragma once

#include "platform/core/color.h"

#include <vector>

/// A curve through keys sorted by time. It is level beyond its ends, and 0 with no keys.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    std::vector<Key> keys;

    Curve() = default;
    /// Eases from key to key unless they give slopes.
    Curve(std::initializer_list<Key> list) : keys(list) {}

    /// Straight lines through (time, value) points.
    static Curve linear(std::initializer_list<Vec2> points);
    static Curve constant(float value) { return {Key{.value = value}}; }

    float at(float time) const;
};

/// Colour and opacity, each blended between its own keys, which are sorted by time.
struct Gradient {
    struct ColorKey {
        float time = 0;
        Color color;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    std::vector<ColorKey> colorKeys{};  ///< White when empty.
    std::vector<AlphaKey> alphaKeys{};  ///< When empty, the colour keys' own alpha is used.

    static Gradient between(Color from, Color to) { return {.colorKeys = {{0, from}, {1, to}}}; }

    Color at(float time) const;
};
