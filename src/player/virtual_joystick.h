/// The on-screen movement stick. Its own rectangle is the zone that takes the touches.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

class UiRect;

class VirtualJoystick : public Component,
                        public PressHandler,
                        public DragHandler,
                        public HitFilter {
public:
    static inline Ref<VirtualJoystick> Instance;

    Ref<UiRect> background;
    Ref<UiRect> handle;       ///< A child of `background`.
    float handleRange = 110;  ///< The handle's travel at full deflection.
    float deadZone = 0.15f;
    bool dynamicJoystick = true;  ///< The base jumps to where the finger lands.
    float idleAlpha = 0.35f;

    /// x to the right and y forward, at most 1 long.
    Vec2 InputDirection() const { return inputDirection; }
    /// Switches to the player's own layout, a fixed stick of opacity `alpha`, or back to the
    /// scene's.
    void YerlesimUygula(bool ozel, float alpha);
    /// Takes the base's present place as its home.
    void YerlesimMerkeziKaydet();

    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }
    bool acceptsTouchAt(Vec2 screenPoint) const override;

private:
    Vec2 inputDirection{0};
};
