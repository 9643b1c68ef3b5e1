/// The on-screen movement stick. Its own rectangle is the zone that takes the touches.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

#include <optional>

class UiGroup;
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
    /// The scene's own layout, to go back to.
    struct SceneLayout {
        bool dynamic = true;
        float alpha = 1;
        Vec2 anchorMin{0};
        Vec2 anchorMax{0};
        Vec2 size{0};
        Vec2 position{0};
    };

    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;

    void Birak();
    void Deflect(Vec2 deflection);

    Vec2 inputDirection{0};
    Ref<UiRect> zone;
    Ref<UiGroup> group;
    Vec2 homePos{0};
    Vec2 basisEkranNoktasi{0};  ///< Where the finger came down.
    std::optional<int> parmak;
    bool ozelYerlesim = false;
    SceneLayout ilk;
};
