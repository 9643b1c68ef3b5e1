/// Runner: makes an ordinary zombie small, pale, fast and frail.
#pragma once

#include "platform/scene/component.h"

class KosucuZombi : public Component {
public:
    /// It writes before the brain and the health record their base values.
    static constexpr int executionOrder = -100;

    int can = 30;
    float hiz = 6.2f;
    int hasar = 8;
    float saldiriBekleme = 0.75f;  ///< Seconds between attacks.
    float olcek = 0.88f;
    Color tenTonu{0.72f, 0.78f, 0.74f};  ///< Multiplies the skin's colour.

private:
    void onCreate() override;
    void TintSkin() const;
};
