/// Lava zone: a trigger that kills enemies, and hurts the player and puts him back on safe ground.
#pragma once

#include "platform/scene/component.h"

#include <optional>

class LavAlani : public Component {
public:
    int hasar = 25;
    Ref<Object> guvenliNokta;    ///< Where he lands when no safe ground is remembered.
    float bagisiklikSuresi = 1;  ///< The least time between two hits.

    void onTriggerEnter(Collider& other) override { Temas(other); }
    void onTriggerStay(Collider& other) override { Temas(other); }

private:
    void Temas(Collider& other);
    void OyuncuyuYak(Ref<Object> oyuncu);
    std::optional<Vec3> InisNoktasi() const;

    float sonTetik = -infinity;
};
