/*
 * Runs a loop of walking, vanishing and waiting, held in two deadlines. Arriving in `Yuru` sets
 * `gizliBitis` and `flasSonu`, hides the figure and puts it back at the start. Until `gizliBitis`
 * passes, `onUpdate` animates only the portal; then it shows the figure and walks again.
 */
#include "feedback/ambient/menu_portal_yuruyus.h"

#include "platform/animation/animator.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace {

constexpr float flashDuration = 0.4f;
constexpr float flashPeak = 3.5f;

}  // namespace

void MenuPortalYuruyus::onStart()
{
    if (adam) {
        adam->setPosition(baslangic);
        an = adam->getInChildren<Animator>();
    }
    if (an) {
        an->rootMotion = false;
        an->speed = animHizi;
    }
    if (portalIsik) {
        // The resting intensity is kept because the light's own value is overwritten every frame.
        isikTaban = portalIsik->intensity;
        portal = portalIsik->object()->parent();
    }
}

void MenuPortalYuruyus::onUpdate()
{
    PortaliOynat();
    if (!adam || clocks::now() < gizliBitis)
        return;
    // Resetting to -1 makes the figure reappear once for each wait, not on every walking frame.
    if (std::exchange(gizliBitis, -1) > 0)
        Goster(true);
    Yuru();
}

void MenuPortalYuruyus::PortaliOynat()
{
    if (girdap)
        girdap->rotateLocal(euler(0, 0, donusHizi * clocks::delta()));
    if (icDisk)
        icDisk->rotateLocal(euler(0, 0, icDonusHizi * clocks::delta()));
    if (portalIsik) {
        // Brightness starts at 3.5 times the base; with 0.2 seconds left it is 2.25 times.
        const float flash = lerp(1, flashPeak, (flasSonu - clocks::now()) / flashDuration);
        portalIsik->intensity = flash * (1 + 0.18f * std::sin(2.3f * clocks::now())) * isikTaban;
    }
}

void MenuPortalYuruyus::Yuru()
{
    const Vec3 yol = flat(Vec3(portal ? portal->position().x : baslangic.x, 0, hedefZ) - baslangic);
    if (length(yol) < 0.01f)
        return;

    const Vec3 yon = normalized(yol);
    // With an animator, the speed follows the clip's pace and the figure's scale, so the feet
    // don't slide: 0.93 * 0.6 at scale 1 is 0.558.
    const float speed = an ? klipAdimHizi * an->speed * adam->worldScale().x : hiz;
    const Vec3 next = withY(adam->position() + yon * speed * clocks::delta(), baslangic.y);
    adam->setPose(next, lookRotation(yon));
    // Progress is measured along the path from the start, so a long frame that oversteps the end
    // still counts as arriving.
    if (dot(next - baslangic, yon) < length(yol))
        return;

    gizliBitis = clocks::now() + bekleme;
    flasSonu = clocks::now() + flashDuration;
    Goster(false);
    adam->setPosition(baslangic);
}

void MenuPortalYuruyus::Goster(bool gorunur)
{
    for (const Ref<Renderer>& renderer : adam->getAllInChildren<Renderer>(Search::IncludeInactive))
        renderer->setEnabled(gorunur);
}
