/*
 * Hands the surface to the shared `NavWorld` for baking, and withdraws it when disabled.
 */
#include "platform/navigation/nav_surface.h"

#include "platform/navigation/detail/nav_world.h"

using navigation::detail::NavWorld;

void NavSurface::bake()
{
    NavWorld::instance().bake(*this);
}

void NavSurface::onDisable()
{
    NavWorld::instance().discard(*this);
}
