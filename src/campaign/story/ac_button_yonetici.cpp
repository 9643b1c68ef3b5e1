/*
 * Looks along the main camera about eight times a second and shows the button while the ray meets
 * something under an interactable. Until an object tagged "Player" is found, each check searches
 * for one instead.
 */
#include "campaign/story/ac_button_yonetici.h"

#include "campaign/story/i_interactable.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace {

constexpr float KontrolAraligi = 0.12f;

}  // namespace

void AcButtonYonetici::onStart()
{
    cg = object()->getOrAdd<UiGroup>();
    player = findByTag("Player");
    Goster(false);
}

void AcButtonYonetici::onUpdate()
{
    if (clocks::now() - sonKontrol < KontrolAraligi)
        return;
    sonKontrol = clocks::now();
    if (player)
        Goster(EtkilesimVarMi());
    else
        player = findByTag("Player");
}

// Hides through alpha and touch flags, so the object stays active and onUpdate can show it again.
void AcButtonYonetici::Goster(bool gorunur)
{
    cg->alpha = gorunur ? saydamlik : 0;
    cg->interactable = gorunur;
    cg->blocksTouches = gorunur;
}

bool AcButtonYonetici::EtkilesimVarMi() const
{
    const Ref<Camera> kamera = Camera::main();
    if (!kamera)
        return false;
    const auto isabet = physics::raycast(kamera->position(), kamera->forward(), bakisMenzili);
    return isabet && isabet->collider->getInParents<IInteractable>();
}
