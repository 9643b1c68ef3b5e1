#pragma once
#include "platform/scene/component.h"
class ZincirCizici : public Component {
public:
    Ref<Object> basT, sonT;
    Vec3 basYerelKayma{0}, sonYerelKayma{0}, bas{0};
    float sarkma = 0, dalga = 0;
    bool gorunur = false;
    Vec3 BasNoktasi() const { return basT ? basT->toWorldPoint(basYerelKayma) : bas; }
};
