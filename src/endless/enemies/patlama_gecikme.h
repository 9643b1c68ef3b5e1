/// Delayed blast: a ring that blinks ever faster, then hurts the player and enemies alike.
#pragma once

#include "platform/scene/component.h"

class Line;

class PatlamaGecikme : public Component {
public:
    /// Lights the fuse. `h` is the damage to the player.
    void Kur(int h);

private:
    void onUpdate() override;
    void onDestroy() override;
    void Patla();

    float bas = 0;
    int hasar = 0;
    Ref<Line> halka;
};
