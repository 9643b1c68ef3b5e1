#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

class DeskListener;
union SDL_Event;

/// The game's one resizable window. It keeps `screen` and `device::facts` true, follows
/// `device::wishes`, and injects touches and typing.
class Window {
public:
    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Delivers all that happened since the last call.
    void pollEvents(DeskListener& desk);

    /// A captured pointer is hidden and cannot leave the window.
    void capturePointer(bool captured);

    /// Shows what was drawn, waits out the frame cap and returns the frame's length in seconds.
    float present();

    bool focused() const { return focused_; }
    bool minimised() const { return minimised_; }

private:
    void followWishes();
    void dispatch(const SDL_Event& event, DeskListener& desk);
    void onWindowEvent(const SDL_Event& event, DeskListener& desk);
    void onFingerEvent(const SDL_Event& event);

    std::chrono::steady_clock::time_point frameStart_;
    std::chrono::steady_clock::time_point frameDue_;
    std::vector<std::int64_t> fingers_;  ///< The system's finger ids; the index is the game's id.
    bool focused_ = true;
    bool minimised_ = false;
    bool fullScreen_ = false;
};
