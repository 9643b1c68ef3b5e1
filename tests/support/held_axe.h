/// The player's arms and axe as the game dresses them, and a measure of how well the one holds the
/// other.
#pragma once

#include "content/weapons/arms.h"
#include "enemies/finishers/finisher_system.h"

/// Gives the finisher the game's own arms and axe, hidden under the camera.
inline void giveArmsAndAxe(FinisherSystem& finisher, Ref<Object> eye)
{
    finisher.finisherArms = finisher.armsHolder = Object::create("FinisherArms", eye);
    weapons::buildFinisherArms(finisher.finisherArms);
    finisher.axeRig = Object::create("Axe", eye);
    weapons::buildAxe(finisher.axeRig);
    finisher.finisherArms->setActive(false);
    finisher.axeRig->setActive(false);
}

/// How far the haft's grip lies from the inside of the right fist, taken as the middle of the
/// four fingers' first and second joints; the largest float when the arms are not shown.
inline float fistFromHaft(const FinisherSystem& finisher)
{
    if (!finisher.finisherArms->isActive())
        return std::numeric_limits<float>::max();
    Vec3 inside{0};
    for (const char* finger : {"f_index", "f_middle", "f_ring", "f_pinky"}) {
        for (int joint : {1, 2})
            inside += finisher.finisherArms->findInTree(fmt::format("{}.0{}.R", finger, joint))
                          ->position() /
                      8.0f;
    }
    return distance(inside, finisher.axeRig->toWorldPoint(ArmsRig::haftGrip));
}
