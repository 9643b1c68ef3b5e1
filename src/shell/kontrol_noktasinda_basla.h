/// Start at the checkpoint: moves the player there as the scene starts, if it has one.
#pragma once

#include "platform/scene/component.h"

class KontrolNoktasindaBasla : public Component {
private:
    void onStart() override;
};
