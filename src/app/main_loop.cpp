/*
 * Drives the game frame by frame: input events first, then changes of focus or minimising, then
 * one step and its drawing.
 */
#include "app/main_loop.h"

#include "app/stand_in_fingers.h"
#include "platform/audio/audio.h"
#include "platform/host/device.h"
#include "platform/host/window.h"
#include "platform/render/render.h"
#include "platform/scene/frame.h"
#include "platform/storage/prefs.h"

void runMainLoop(Window& window)
{
    StandInFingers fingers;
    bool focused = true;
    bool minimised = false;
    float frameSeconds = 1.0f / 60;

    while (!device::wishes().quit) {
        window.pollEvents(fingers);
        // `std::exchange` stores the new state and returns the old one, so the body runs only on a
        // change and `focused` is already current there.
        if (std::exchange(focused, window.focused()) != window.focused())
            frame::notifyFocus(focused);
        if (std::exchange(minimised, window.minimised()) != window.minimised()) {
            frame::notifyPause(minimised);
            audio::setSuspended(minimised);
            prefs::save();
        }

        // Like an app in the background, a minimised game stands still.
        if (!minimised) {
            fingers.update();
            window.capturePointer(focused && fingers.capturesPointer());
            frame::step(frameSeconds);
            render::drawFrame();
        }
        // The time measured here becomes the next step's length; the first step assumes 1/60 s.
        frameSeconds = window.present();
    }
}
