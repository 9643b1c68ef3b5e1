/// The corner map, with its fog and its markers.
#pragma once

#include "platform/scene/component.h"

class MinimapController : public Component {
public:
    /// The mapped square: its least world x and z, and its side.
    Vec2 worldMin{-25, -25};
    float worldSize = 50;
};
