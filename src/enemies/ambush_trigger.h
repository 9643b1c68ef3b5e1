/// A zone that lets hidden enemies loose the first time that the player enters it.
#pragma once

#include "platform/scene/component.h"

class AmbushTrigger : public Component {
public:
    std::vector<Ref<Object>> enemiesToActivate;
    bool playSound = true;
    bool shakeCamera = true;

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;

    bool triggered = false;
};
