/// Arrows: a fan shot at the nearest enemy, each piercing several.
#pragma once

#include "platform/scene/component.h"

class OtoOk : public Component {
public:
    int seviye = 1;

    static int Adet(int level) { return level / 2 + 1; }
    /// How many enemies one arrow may strike.
    static int Delme(int level) { return level + 1; }

private:
    void onUpdate() override;
    static Sequence Ucus(Vec3 baslangic, Vec3 yon, int hasar, int delme);

    float sonraki = 0;
};
