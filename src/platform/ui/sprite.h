#pragma once

#include "platform/core/geometry.h"
#include "platform/core/utility.h"

#include <string>

class Texture;

/// A picture for an `Image`: all or part of a texture.
struct Sprite {
    /// At this density a sliced border's texel is one canvas unit.
    static constexpr float referencePixelsPerUnit = 100;

    /// The whole texture, under its name, with the same border on every side.
    static Shared<Sprite> create(Shared<Texture> texture,
                                 float pixelsPerUnit = referencePixelsPerUnit, float border = 0);
    static Shared<Sprite> create(Shared<Texture> texture, Rect area);
    /// Plain white. An image with no sprite looks the same.
    static Shared<Sprite> white();

    std::string name;
    Shared<Texture> texture;
    Rect area;       ///< In texels.
    Vec4 border{0};  ///< Left, bottom, right, top: the texels that slicing does not stretch.
    float pixelsPerUnit = referencePixelsPerUnit;
};
