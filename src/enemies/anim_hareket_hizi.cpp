/*
 * Turns the ground covered per frame into a smoothed, clamped playback rate.
 */
#include "enemies/anim_hareket_hizi.h"

#include "platform/animation/animator.h"

void AnimHareketHizi::onCreate()
{
    an = getInChildren<Animator>();
}

void AnimHareketHizi::onUpdate()
{
    const float seconds = clocks::delta();
    if (!an || seconds <= 0)
        return;
    const float speed = flatDistance(position(), sonPoz) / seconds;
    sonPoz = position();
    yumusak = lerp(yumusak, speed, 1 - std::exp(-10 * seconds));
    // At a smoothed 1.75, with a reference of 3.5, it plays at half speed.
    an->speed = clamp(yumusak / std::max(referansHiz, 0.1f), bostaHiz, tavan);
}
