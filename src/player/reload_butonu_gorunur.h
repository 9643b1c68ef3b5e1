/// Reload-button visibility: shows its child "ReloadButton" only while the weapon in hand has a
/// magazine and no `ISwordDuel` is running.
#pragma once

#include "platform/scene/component.h"

class WeaponSystem;

class ReloadButonuGorunur : public Component {
public:
    Ref<WeaponSystem> ws;  ///< When empty, the scene's.
};
