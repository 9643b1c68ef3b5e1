/*
 * Registers the obstacle with the shared `NavWorld` whenever it is enabled.
 */
#include "platform/navigation/nav_obstacle.h"

#include "platform/navigation/detail/nav_world.h"

void NavObstacle::onEnable()
{
    navigation::detail::NavWorld::instance().add(*this);
}
