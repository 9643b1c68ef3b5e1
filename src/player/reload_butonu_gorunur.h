/// Reload-button visibility: shows its child "ReloadButton" only while the weapon in hand has a
/// magazine and no `ISwordDuel` is running.
#pragma once

#include "platform/scene/component.h"

class WeaponSystem;

class ReloadButonuGorunur : public Component {
public:
    Ref<WeaponSystem> ws;  ///< When empty, the scene's.

private:
    void onUpdate() override;

    void Tazele();

    Ref<Object> btn;
    float sayac = 0;  ///< Real seconds until the next check.
};
