/*
 * Holds an enemy still through its AI, or through its navigation agent if it has none, and sticks
 * a visible nail in it. Calling `Tazele` again renews the time but adds no second nail.
 */
#include "player/civi_etkisi.h"

#include "enemies/enemy_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/light.h"
#include "platform/render/shapes.h"
#include "player/health_system.h"
#include "player/ozel_silah_efektleri.h"

namespace {

constexpr float civiSuresi = 2.6f;

Ref<Object> CiviYap(Ref<Object> hedef, Vec3 nokta)
{
    const Shared<Material> celik = Material::lit({0.68f, 0.7f, 0.74f});
    celik->setFinish(1, 0.75f);
    const Ref<Object> civi = createShape(Shape::Cylinder, "Civi", {}, celik);
    civi->get<Renderer>()->castsShadows = false;
    // Posed before it has a parent, so `nokta` is taken as a world position.
    civi->setLocalPose(nokta, euler(90, rng().range(0, 360), 0), {0.05f, 0.26f, 0.05f});
    civi->setParent(hedef);

    const Ref<Object> isik = Object::create("CiviIsik", civi);
    addPointLight(isik, {1, 0.85f, 0.5f}, 2.5f, 2.5f);
    // Only the flash goes this soon; the nail stays.
    destroy(isik, 0.16f);
    return civi;
}

}  // namespace

void CiviEtkisi::Tazele(Vec3 nokta)
{
    ai = getInParents<EnemyAI>();
    agent = getInParents<NavAgent>();
    Uzat(civiSuresi);
    if (OzelSilahEfektleri::BossMu(getInParents<HealthSystem>())) {
        // The component is gone after this call, so the method must return without touching it.
        destroyNow(this);
        return;
    }

    if (ai) {
        ai->hareketKilidi = true;
    } else if (agent && agent->isOnMesh()) {
        agent->isStopped = true;
        agent->setVelocity(Vec3(0));
    }
    if (!gorsel)
        gorsel = CiviYap(object(), nokta);
}

void CiviEtkisi::Birak()
{
    if (ai)
        ai->hareketKilidi = false;
    if (agent)
        agent->isStopped = false;
}
