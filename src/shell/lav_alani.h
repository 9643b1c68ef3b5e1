/// Lava zone: a trigger that kills enemies, and hurts the player and puts him back on safe ground.
#pragma once

#include "platform/scene/component.h"

class LavAlani : public Component {
public:
    int hasar = 25;
    Ref<Object> guvenliNokta;    ///< Where he lands when no safe ground is remembered.
    float bagisiklikSuresi = 1;  ///< The least time between two hits.

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};
