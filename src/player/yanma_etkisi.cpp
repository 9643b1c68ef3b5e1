/*
 * Keeps one burn on an enemy: Tazele sets its strength and length, and Surdur deals the damage in
 * spaced ticks.
 */
#include "player/yanma_etkisi.h"

#include "platform/particles/particle_emitter.h"
#include "player/health_system.h"
#include "player/ozel_silah_efektleri.h"

namespace {

constexpr float yanmaSuresi = 3.5f;
constexpr float tikAraligi = 0.5f;

Ref<Object> AlevYap(Ref<Object> hedef)
{
    // The particles live in world space, so the flames trail behind a moving enemy although the
    // emitter moves with it.
    const auto alev = createParticles("YanmaAlev", hedef, OzelSilahEfektleri::IsiltiMateryali(),
                                      {.worldSpace = true,
                                       .maxParticles = 22,
                                       .lifetime = {0.3f, 0.7f},
                                       .speed = {0.5f, 1.6f},
                                       .size = {0.12f, 0.32f},
                                       .color = {1, 0.55f, 0.12f, 0.9f},
                                       .gravity = -0.5f,
                                       .rate = 18,
                                       .shape = EmitterShape::box({0.5f, 1.4f, 0.4f})});
    alev->object()->setLocalPosition(axis::up);
    return alev->object();
}

}  // namespace

void YanmaEtkisi::Tazele(int hasar)
{
    hs = get<HealthSystem>();
    // A weaker hit prolongs the burn without weakening its ticks.
    tikHasar = std::max(tikHasar, hasar);
    Uzat(yanmaSuresi);
    if (!gorsel)
        gorsel = AlevYap(object());
}

void YanmaEtkisi::Surdur()
{
    // `sonTik` starts at minus infinity, so the first call ticks at once. Tazele leaves it alone,
    // so repeated hits do not speed up the ticks.
    if (clocks::now() - sonTik < tikAraligi)
        return;
    sonTik = clocks::now();
    if (hs && hs->currentHealth > 0)
        hs->TakeDamage(tikHasar);
}
