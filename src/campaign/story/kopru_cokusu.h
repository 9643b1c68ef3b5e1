/// Collapsing bridge: when the player steps into its trigger, the bridge segment shakes, then
/// sinks, tilts and is gone.
#pragma once

#include "platform/scene/component.h"

class KopruCokusu : public Component {
public:
    Ref<Object> segment;
    float sarsilmaSuresi = 0.7f;
    float cokmeSuresi = 1.6f;
    float gomulmeDerinligi = 3.2f;  ///< Metres that it sinks.
    float egim = 14;                ///< Degrees that it rolls while it sinks.

    void onTriggerEnter(Collider& other) override;
    /// Gone from the start, as a bridge that fell before the checkpoint that the level starts at.
    void CokmusBasla();

private:
    Sequence Cokus();

    bool _tetiklendi = false;
};
