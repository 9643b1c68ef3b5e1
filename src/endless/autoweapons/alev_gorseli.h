/// Flame look: swaying tongues of three nested cones each, over a glowing disc.
#pragma once

#include "platform/scene/component.h"

#include <array>

class Material;

class AlevGorseli {
public:
    struct Style {
        Shared<Material> korMat;                 ///< The disc.
        std::array<Shared<Material>, 3> dilMat;  ///< Outer, middle and inner cone.
        float spread = 0;                        ///< How far out tongues stand, in radii.
        float coreHeight = 0;                    ///< Of the inner cone's base.
    };

    struct Pose {
        float height = 0;
        float tallest = 0;  ///< The limit on a tongue's height.
        float width = 0;
        float sway = 0;      ///< Degrees.
        float lean = 0;      ///< Degrees outwards, for each metre from the middle.
        float nearness = 1;  ///< Multiplies the height after its limit.
    };

    Ref<Object> taban;  ///< The disc.

    void Kur(Ref<Object> kok, float yaricap, int count, const Style& style);
    void Titret(const Pose& pose) const;
    /// Shrinks flames that would fill the view: `least` within `from` metres of the camera, 1
    /// beyond `to`.
    float Nearness(float least, float from, float to) const;

private:
    struct Tongue {
        std::array<Ref<Object>, 3> cones;
        float faz = 0;
        float boyOran = 1;
    };

    std::vector<Tongue> tongues;
};
