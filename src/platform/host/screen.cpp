/*
 * Holds the latest measures in plain variables that the setters overwrite; nobody is told of a
 * change, so readers ask again.
 */
#include "platform/host/screen.h"

#include <algorithm>

namespace screen {
namespace {

Vec2 surface{1280, 720};
Rect safe{0, 0, 1280, 720};
Vec2 display{1280, 720};
float density = 96;

}  // namespace

int width()
{
    return static_cast<int>(surface.x);
}
int height()
{
    return static_cast<int>(surface.y);
}
Vec2 size()
{
    return surface;
}
Rect safeArea()
{
    return safe;
}
float dpi()
{
    return density;
}
Vec2 displaySize()
{
    return display;
}

void resize(int width, int height)
{
    // At least one pixel each way, so that dividing by the size stays defined: 0 by 0 becomes 1 by
    // 1.
    surface = Vec2(std::max(width, 1), std::max(height, 1));
    // Discards any earlier safe area, so `setSafeArea` must follow `resize`.
    safe = {0, 0, surface.x, surface.y};
}

void setSafeArea(Rect area)
{
    safe = area;
}

void setDisplay(Vec2 size, float dpi)
{
    display = size;
    density = dpi;
}

}  // namespace screen
