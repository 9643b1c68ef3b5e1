/// Movement watchers: they turn the player's state, read once a frame, into the moments that the
/// camera and the gun react to.
#pragma once

#include "platform/core/ref.h"

#include <optional>

class PlayerController;
class UltraHareket;

/// Watches for landings.
class InisIzleyici {
public:
    /// In the frame of a landing, the fastest downward speed of that fall. No player never falls.
    std::optional<float> Poll(Ref<PlayerController> player);

private:
    bool oncekiZemin = true;
    float havaDikey = 0;
};

/// Watches for dashes and pound impacts. Those from before its first look do not count.
class UltraIzleyici {
public:
    struct News {
        bool dash = false;
        bool impact = false;
    };

    News Poll(Ref<UltraHareket> ultra);

private:
    bool hazir = false;
    float sonAtilma = 0;
    float sonCakilmaInis = 0;
};
