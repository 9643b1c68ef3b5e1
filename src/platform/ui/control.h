#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

/// The base of buttons, sliders and text fields: it shows its state by tinting a graphic.
class Control : public UiElement, public PressHandler {
public:
    /// They multiply the graphic's colour, and may exceed 1.
    struct Tints {
        Color normal = colors::white;
        Color highlighted = Color::grey(0.96f);  ///< Under the mouse pointer.
        Color pressed = Color::grey(0.78f);
        Color disabled = Color::grey(0.78f, 0.5f);
    };

    bool interactable = true;  ///< False: it does not respond, but still blocks touches.
    Ref<Graphic> target;       ///< What is tinted. Left empty, the object's own graphic.
    Tints tints;
    bool showsTints = true;

    /// Running, `interactable`, and in no group that is not.
    bool isInteractable() const;
    bool isPressed() const { return *fingers_ > 0; }

    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;

protected:
    void onStart() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    Color wantedTint() const;

    Transient<int> fingers_;
};
