/// A player of modest skill. It reads the scene freely, but acts through touches alone.
#pragma once

#include "platform/scene/object.h"

#include <functional>
#include <map>
#include <optional>

class MobileLookController;

class Bot {
public:
    /// Plays for that much real time, or until the player dies or completes the level. `step` runs
    /// one frame. No finger is left down.
    void play(float seconds, const std::function<void()>& step);

private:
    /// Clear of the ids that scripts and the stand-in fingers use.
    enum Finger { Tap = 80, Stick, Look, Fire };

    void act();
    void answerScreen();
    void walk(Vec2 deflection);
    void turn(const MobileLookController& controller, Vec2 angles);
    void holdTrigger(bool held);
    void tap(std::optional<Vec2> point);
    /// Puts the finger down unless it is; true if it already was.
    bool hold(Finger finger, Vec2 point);
    void lift(Finger finger);
    void liftAll();

    std::map<Finger, Vec2> fingers_;  ///< Those that are down, with where each landed or looks.
    int frame_ = 0;
};
