/*
 * Carries each stone round merkez while it tumbles about its own axes, at speeds independent of
 * the frame rate, passing over stones that are gone.
 */
#include "endless/arenas/zaman_parcalari.h"

namespace {

// Degrees a second.
constexpr float yorungeHizi = 9;
constexpr float donusHizi = 22;

}  // namespace

void ZamanParcalari::onUpdate()
{
    for (const Ref<Object>& parca : parcalar) {
        if (!parca)
            continue;
        parca->orbit(merkez, axis::up, yorungeHizi * clocks::delta());
        parca->rotateLocal(euler(Vec3(donusHizi * clocks::delta())));
    }
}
