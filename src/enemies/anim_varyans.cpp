/*
 * Restarts the animator's current state at a random phase, at 0.9 to 1.12 times speed.
 */
#include "enemies/anim_varyans.h"

#include "platform/animation/animator.h"

void AnimVaryans::onStart()
{
    const Ref<Animator> animator = getInChildren<Animator>();
    if (!animator || !animator->graph())
        return;
    animator->play(animator->stateName(), rng().value());
    animator->speed = rng().range(0.9f, 1.12f);
}
