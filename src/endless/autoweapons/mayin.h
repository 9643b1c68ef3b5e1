/// Mine: blinks faster as enemies come near, and explodes when one steps on it.
#pragma once

#include "platform/scene/component.h"

class Renderer;

class Mayin : public Component {
public:
    void Kur(int damage, float blastRadius);

private:
    void onUpdate() override;

    float NearestEnemy() const;
    void Blink(float yakinlik);
    void Patla();

    int hasar = 0;
    float yaricap = 0;
    float omur = 22;        ///< Seconds until it vanishes unexploded,
    float kurulma = 0.35f;  ///< and until it is armed.
    float faz = 0;
    Ref<Renderer> lamba;
    Ref<Object> halka;
};
