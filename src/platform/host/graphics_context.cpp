#include "platform/host/graphics_context.h"

#include "platform/host/detail/sdl.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace {

/// The software renderer draws on a thread for each core that the process may run on, and while
/// it does, what it has sorted of each pass into tiles outlives the pass: 5 to 25 MB more in a
/// level, from one frame to the next, by how the threads were timed against the game's, so that
/// the game's memory depended on the machine's cores and load. Drawn on the calling thread, each
/// pass is drawn as it is handed over and its tiles let go with it, the same pictures to the
/// pixel. Set before any thread starts, as the driver reads it when it is opened; a value that
/// the environment already gives is kept. Other drivers do not read it.
[[maybe_unused]] const bool drawsOnOneThread = setenv("LP_NUM_THREADS", "0", 0) == 0;

SDL_Window* surface = nullptr;
SDL_GLContext context = nullptr;
bool visible = false;

[[noreturn]] void fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Moves the context, made on first use, onto a new window.
void createSurface(const char* title, int width, int height, Uint32 flags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    SDL_Window* fresh = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         width, height, flags | SDL_WINDOW_OPENGL);
    if (!fresh)
        fail("cannot open an OpenGL ES 3.0 window");
    if (!context)
        context = SDL_GL_CreateContext(fresh);
    if (!context || SDL_GL_MakeCurrent(fresh, context) != 0)
        fail("cannot start OpenGL ES 3.0");
    if (surface)
        SDL_DestroyWindow(surface);
    surface = fresh;
}

void startOffscreenVideo()
{
    // Without a window nobody reads the quit event that SDL would make of Ctrl-C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("cannot draw offscreen");
}

}  // namespace

void graphics_context::ensure()
{
    if (visible || surface)
        return;
    startOffscreenVideo();
    // Without a window every picture is drawn into a target of the renderer's own and read back
    // from there, so the hidden window only carries the context: its own buffers, at the screen's
    // size, would be pictures that nothing ever draws.
    createSurface("", 1, 1, SDL_WINDOW_HIDDEN);
}

bool graphics_context::exists()
{
    return context != nullptr;
}

void sdl::openWindow(const std::string& title, int width, int height)
{
    // Left to itself SDL falls back on a driver that shows nothing.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no display to open a window on");
    createSurface(title.c_str(), width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    visible = true;
}

bool sdl::hasWindow()
{
    return visible;
}

SDL_Window* sdl::window()
{
    return surface;
}
