/*
 * Each frame carries the children round `merkez`, spins them and adds their bob, all on unscaled
 * time.
 */
#include "shell/menu_yorunge.h"

namespace {

constexpr float SalinimHizi = 0.6f;  ///< Radians a second.
constexpr float FazFarki = 1.7f;     ///< From one child's bob to the next.

}  // namespace

void MenuYorunge::onUpdate()
{
    const float dt = clocks::realDelta();
    for (int i = 0; i < countOf(parcalar); ++i) {
        const Ref<Object> parca = parcalar[i];
        if (!parca)
            continue;
        const float faz = SalinimHizi * clocks::sinceLaunch() + FazFarki * float(i);
        parca->orbit(merkez, axis::up, yorungeHizi * dt);
        parca->rotateLocal(euler(Vec3(donusHizi * dt)));
        // This is the slope of `salinim` * sin(`faz`) times the frame's length, so the steps add
        // up to that wave.
        parca->move(axis::up * (dt * salinim * SalinimHizi * std::cos(faz)));
    }
}
