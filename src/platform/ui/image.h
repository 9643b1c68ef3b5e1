#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

/// A sprite, or with none a plain rectangle, in the graphic's colour.
class Image : public Graphic {
public:
    enum class Mode {
        Simple,
        Sliced,          ///< The sprite's border keeps its size and its middle stretches.
        FillHorizontal,  ///< `fillAmount` of it, from the left.
        FillClockwise,   ///< `fillAmount` of a full turn, from the top.
        FillAnticlockwise,
    };

    Shared<Sprite> sprite;
    Mode mode = Mode::Simple;
    float fillAmount = 1;  ///< Drawn as if clamped to 0..1.
    bool keepAspect = false;
    float pixelsPerUnitMultiplier = 1;  ///< Higher makes a sliced border thinner.

    void appendQuads(Rect area, float pixelsPerUnit,
                     std::vector<ui::detail::Quad>& quads) const override;
};

/// A window onto a texture.
class TextureImage : public Graphic {
public:
    Shared<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void appendQuads(Rect area, float pixelsPerUnit,
                     std::vector<ui::detail::Quad>& quads) const override;
};
