/// Wall tiling: repeats the texture on one wall, so that one material serves walls of any size.
#pragma once

#include "platform/scene/component.h"

class DuvarTile : public Component {
public:
    float tileX = 1;
    float tileY = 1;

    /// Runs at the start; call it again after changing the numbers.
    void Uygula();

private:
    void onStart() override { Uygula(); }
};
