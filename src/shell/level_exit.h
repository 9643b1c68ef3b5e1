/// The trigger at the end of a level, which completes it when the player walks in.
#pragma once

#include "platform/scene/component.h"

class LevelExit : public Component {
public:
    void onTriggerEnter(Collider& other) override;

private:
    bool tetiklendi = false;
};
