#pragma once
#include "platform/scene/component.h"
class EnemyAI;
class UiRect;
class ZincirKanca : public Component {
public:
    static inline bool acik = false;
    static bool Acik() { return acik; }
    static void Acik(bool a) { acik = a; }
    bool kilit = false;
    Vec3 elKayma{0.3f, -0.3f, 0.5f};
    Ref<EnemyAI> yalnizHedef;
    float beklemeCarpani = 1;
    Event<Ref<EnemyAI>> Cekildi;
    void UIGoster(bool) {}
    void Tanit(float) {}
    void BeklemeSifirla() {}
    Ref<UiRect> ButonRect() const { return {}; }
};
