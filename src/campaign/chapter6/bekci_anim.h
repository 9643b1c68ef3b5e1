#pragma once
#include "platform/scene/component.h"
class BekciAnim : public Component {
public:
    bool gizli = false;
    Ref<Object> atanKol;
    Ref<Object> AtanKol() const { return atanKol; }
    void Belir(float) {}
    void Konus(bool) {}
    void FirlatPozu(float) {}
    void Goster(bool) {}
};
