/// Stretcher zombie: lies still until the player comes close or hurts it, then gets up. It switches
/// its own brain and agent, so level scripts leave those alone.
#pragma once

#include "platform/scene/component.h"

class SedyeZombi : public Component {
public:
    float uyanmaMesafesi = 4.5f;  ///< The horizontal distance that wakes it.
    float kalkisSuresi = 1.1f;    ///< Seconds to get up.
    bool hasarlaUyan = true;      ///< Whether damage wakes it.
    float yatisAcisi = 90;
    float yatisYuksekligi = 0.55f;  ///< The height of the stretcher.

    /// Wakes it, once.
    void Uyan();

private:
    void onStart() override;
    void onUpdate() override;
    bool IsDead() const;
    void SetAwake(bool awake);
    Sequence Kalk();

    Ref<Object> gorsel;
    Ref<Object> player;
    Quat ayaktaRot;  ///< The model's rotation when it stands.
    bool uyandi = false;
};
