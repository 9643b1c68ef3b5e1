/// Turns an enemy's movement, attacks, wounds and death into its animator's parameters. It sits on
/// the model, beside the animator.
#pragma once

#include "endless/enemies/i_havuz_sifirlanir.h"
#include "platform/scene/component.h"

class EnemyAnimator : public Component, public IHavuzSifirlanir {
public:
    float referansHiz = 2.6f;      ///< The ground speed at which the walk plays at its own rate.
    float tamTepkiBekleme = 1.4f;  ///< Least time between two full hit reactions.
    float tamTepkiMaxHiz = 0.8f;   ///< Any faster, a hit only shakes the bones.
    float agirDarbeOrani = 0.2f;   ///< A hit of this share of its health interrupts an attack.

    void HavuzSifirla() override;
};
