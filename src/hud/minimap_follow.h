/// Two followers that hold their object straight above the player, looking down.
#pragma once

#include "platform/scene/component.h"

/// Looks for the player once, at the start.
class MinimapFollow : public Component {
public:
    Ref<Object> target;
    float height = 25;
    bool rotateWithPlayer = false;

private:
    void onStart() override;
    void onLateUpdate() override;
};

/// Looks for the player until there is one.
class MinimapTakip : public Component {
public:
    Ref<Object> oyuncu;
    float yukseklik = 18;
    bool oyuncuylaDon = true;

private:
    void onLateUpdate() override;
};
