/// Readable letters: on a window so small that a text's canvas would draw its letters under
/// `enAz` pixels, the text grows to that size; elsewhere it keeps the size it was given.
#pragma once

#include "platform/scene/component.h"

class OkunurYazi : public Component {
public:
    float enAz = 11;  ///< The fewest pixels to its font's size.

private:
    void onCreate() override;
    void onUpdate() override { Uygula(); }
    void Uygula();

    int boyut = 0;  ///< The size it was given, in its canvas's units.
};
