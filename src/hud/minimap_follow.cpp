/*
 * Each late update places the follower at its target's position raised by a height, pitched 90
 * degrees to look down, and takes over the target's heading only when asked.
 */
#include "hud/minimap_follow.h"

namespace {

void hover(Object& follower, const Object& target, float height, bool turns)
{
    const float heading = turns ? target.eulerAngles().y : 0;
    follower.setPose(target.position() + axis::up * height, euler(90, heading, 0));
}

}  // namespace

void MinimapFollow::onStart()
{
    // A target that was set beforehand is kept.
    if (!target)
        target = findByTag("Player");
}

void MinimapFollow::onLateUpdate()
{
    if (target)
        hover(*object(), *target, height, rotateWithPlayer);
}

void MinimapTakip::onLateUpdate()
{
    if (!oyuncu)
        oyuncu = findByTag("Player");
    if (oyuncu)
        hover(*object(), *oyuncu, yukseklik, oyuncuylaDon);
}
