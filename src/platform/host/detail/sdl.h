/// The process's one SDL window, visible or offscreen, with its OpenGL ES context.
#pragma once

#include <SDL.h>

#include <string>

namespace sdl {

/// Throws when there is no display or no OpenGL ES 3.
void openWindow(const std::string& title, int width, int height);

/// True once a window that a player can see is open.
bool hasWindow();

SDL_Window* window();

}  // namespace sdl
