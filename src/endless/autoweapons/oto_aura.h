/// Aura: a humming ring round the player that wears down the enemies within it.
#pragma once

#include "platform/scene/component.h"

class AudioSource;

class OtoAura : public Component {
public:
    int seviye = 1;

private:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    void HalkaKur();
    void DonguKur();

    float tikSayac = 0;
    Ref<Object> halka;
    Ref<Object> ic;
    Ref<AudioSource> auraKaynak;
};
