/// Quest tracker: measures the run for the quest book, five times a second.
#pragma once

#include "platform/scene/component.h"

class HealthSystem;
class SonsuzMod;

class SonsuzGorevTakip : public Component {
private:
    void onStart() override;
    void onUpdate() override;
    void HasarsizSureyiSay();
    void Yokla(const SonsuzMod& run);

    Ref<HealthSystem> oyuncuCan;
    int sonCan = -1;
    float hasarsizSure = 0;  ///< Seconds since the player's health last dropped.
    float yoklamaSayac = 0;
    bool sonOlcumAlindi = false;  ///< The run is over and has had its last measure.
};
