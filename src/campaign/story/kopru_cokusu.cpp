/*
 * Collapses a bridge segment once, when the player enters the trigger. Cokus runs over many
 * frames: it turns on the navigation obstacle, shakes the segment, sinks and tilts it, and at last
 * deactivates it. CokmusBasla goes straight to that end state, and it sets the same flag, so a
 * later entry starts nothing.
 */
#include "campaign/story/kopru_cokusu.h"

#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"

namespace {

constexpr float SarsintiHizi = 55;
constexpr float SarsintiBoyu = 0.06f;
/// Past this share of its easing the segment can no longer be stood on.
constexpr float DusmeEsigi = 0.45f;

}  // namespace

void KopruCokusu::onTriggerEnter(Collider& other)
{
    if (_tetiklendi || other.object()->tag != "Player")
        return;
    _tetiklendi = true;
    start(Cokus());
}

void KopruCokusu::CokmusBasla()
{
    _tetiklendi = true;
    if (segment)
        segment->setActive(false);
}

Sequence KopruCokusu::Cokus()
{
    if (!segment)
        co_return;
    // Enemies' paths go round it from now on.
    if (const Ref<NavObstacle> engel = segment->getInChildren<NavObstacle>(Search::IncludeInactive))
        engel->setEnabled(true);
    const Vec3 bas = segment->position();
    const Quat basRot = segment->rotation();

    float t = 0;
    while (t < sarsilmaSuresi) {
        t += clocks::delta();
        // The shake grows with time: halfway through, its height is at most 0.06 * 0.5 = 0.03.
        segment->setPosition(
            bas + axis::up * (std::sin(SarsintiHizi * t) * SarsintiBoyu * (t / sarsilmaSuresi)));
        co_await nextFrame();
    }

    const Ref<Collider> zemin = segment->get<Collider>();
    t = 0;
    while (t < cokmeSuresi) {
        t += clocks::delta();
        const float s = smoothLerp(0, 1, t / cokmeSuresi);
        // Squaring s makes the sinking lag behind the tilt: at s = 0.5 the segment has half its
        // tilt but a quarter of its depth.
        segment->setPose(bas - axis::up * (s * s * gomulmeDerinligi),
                         basRot * aroundAxis(s * egim, axis::forward));
        if (s > DusmeEsigi && zemin && zemin->isEnabled())
            zemin->setEnabled(false);
        co_await nextFrame();
    }
    segment->setActive(false);
}
