/// What waits behind a temple gate's opening: switched off until the gate begins to open. The
/// torii corridor waits so for the cursed seal, or a player who walked into it first would still
/// the village's fights for good and meet the seal's ambush at a solemn walk.
#pragma once

#include "platform/scene/component.h"

#include <vector>

class TapinakKapisi;

class KapiArdi : public Component {
public:
    Ref<TapinakKapisi> kapi;
    std::vector<Ref<Object>> bekleyenler;  ///< Switched on as the gate begins to open.

private:
    void onUpdate() override;
};
