/// Fire zone: a finger on it holds the trigger, and aims as it drags.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

#include <optional>

class MobileLookController;
class WeaponSystem;

class AtesBolgesi : public Component, public PressHandler, public DragHandler {
public:
    Ref<WeaponSystem> silah;          ///< When empty, the player's.
    Ref<MobileLookController> bakis;  ///< When empty, the player's.
    bool suruklemeIleNisan = true;    ///< Whether dragging aims.

    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }

private:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;

    void Birak();

    std::optional<int> parmak;  ///< The finger that holds the trigger.
};
