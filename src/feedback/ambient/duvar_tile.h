/// Wall tiling: repeats the texture on one wall, so that one material serves walls of any size.
#pragma once

#include "platform/scene/component.h"

class DuvarTile : public Component {
public:
    float tileX = 1;
    float tileY = 1;

    /// Runs at the start; call it again after changing the numbers.
    void Uygula();

    /// Gives an object whose mesh is laid out in metres a picture that repeats every
    /// `tekrarBoyu` metres, across and up alike.
    static Ref<DuvarTile> Ekle(Object& nesne, float tekrarBoyu);

private:
    void onStart() override { Uygula(); }
};
