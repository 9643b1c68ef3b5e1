/// Keyboard and mouse in the place of fingers. They touch the same HUD controls that a thumb would,
/// so no rule of the game knows of them.
#pragma once

#include "platform/core/ref.h"
#include "platform/input/desk.h"

#include <map>
#include <set>
#include <string>

class Object;

class StandInFingers : public DeskListener {
public:
    static constexpr std::string_view help =
        "WASD walks, the mouse looks, left click fires, right click punches, Space jumps,\n"
        "Shift dashes, Ctrl pounds, R reloads, E interacts, F finishes, Q holds the weapon wheel,\n"
        "Esc goes back. Hold Alt to free the pointer for any other button, such as pause.";

    void onKey(std::string_view key, bool down) override;
    void onMouseMove(Vec2 position, Vec2 delta) override;
    void onFocusLost() override;

    /// Moves the fingers. Call it before each frame.
    void update();

    /// True while the mouse looks about: the stick can be touched, time runs and Alt is up.
    /// Otherwise the mouse is one ordinary finger.
    bool capturesPointer() const { return captured_; }

private:
    bool held(std::string_view key) const { return held_.contains(key); }
    void pressControl(std::string_view key);
    void releaseKey(std::string_view key);
    void steerStick();
    void steerWheel();
    void steerLook();
    void press(int finger, Vec2 point);
    void rest(int finger, Vec2 point);
    void lift(int finger);
    void cancelControls();

    std::set<std::string, std::less<>> held_;
    std::map<int, Vec2> fingers_;  ///< Those that are down, with where each landed or looks.
    Ref<Object> stick_;
    Vec2 pointer_{0};
    Vec2 motion_{0};  ///< Of the captured mouse since the last frame.
    Vec2 wheelOffset_{0};
    int lookIdleFrames_ = 0;
    bool inPlay_ = false;
    bool captured_ = false;
};
