/// Finding the part of an enemy that may be posed without turning its collider.
#pragma once

#include "platform/animation/animator.h"

/// The animator's object, else the first child, else the root itself.
inline Ref<Object> enemyModel(Object& root)
{
    if (const Ref<Animator> animator = root.getInChildren<Animator>())
        return animator->object();
    return root.childCount() > 0 ? root.child(0) : Ref<Object>(root);
}
