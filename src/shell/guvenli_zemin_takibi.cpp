/*
 * Samples the player's position at short intervals and keeps it in a ring buffer if the ground
 * there passes `GuvendeMi`. `SonGuvenli` then searches the ring for a place to return to.
 */
#include "shell/guvenli_zemin_takibi.h"

#include "platform/navigation/navigation.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"
#include "shell/lav_alani.h"

namespace {

// With 24 slots the ring spans at least 3.6 s of safe standing.
constexpr float KAYIT_ARALIK = 0.15f;
/// A newer place would be the very edge that the player has just stepped off.
constexpr float EN_AZ_YAS = 0.8f;
constexpr float YurunurYakinlik = 1.5f;

void SahneYuklendi(const std::string& /*sahne*/)
{
    if (const Ref<Object> oyuncu = findByTag("Player"))
        oyuncu->getOrAdd<GuvenliZeminTakibi>();
}

}  // namespace

void GuvenliZeminTakibi::Kur()
{
    scenes::followLoads(SahneYuklendi);
}

bool GuvenliZeminTakibi::LavIcinde(Vec3 p)
{
    // The sphere reaches from 0.15 below the feet to 0.75 above them.
    std::array<Ref<Collider>, 8> degenler;
    return std::ranges::any_of(
        physics::overlapSphere(p + axis::up * 0.3f, 0.45f, degenler),
        [](const Ref<Collider>& degen) { return bool(degen->getInParents<LavAlani>()); });
}

// At time 10, with records at 9, 9.15 and 9.3, the last is only 0.7 s old, so 9.15 wins. Empty
// slots have time 0 and can never be picked.
std::optional<Vec3> GuvenliZeminTakibi::SonGuvenli() const
{
    Kayit enYeni;
    for (const Kayit& kayit : tampon) {
        if (kayit.zaman > enYeni.zaman && clocks::now() - kayit.zaman >= EN_AZ_YAS)
            enYeni = kayit;
    }
    return enYeni.zaman > 0 ? std::optional(enYeni.poz) : std::nullopt;
}

void GuvenliZeminTakibi::onUpdate()
{
    sayac -= clocks::delta();
    if (sayac > 0)
        return;
    sayac = KAYIT_ARALIK;
    // Nothing is written while in danger, so the older safe places are not pushed out.
    if (!GuvendeMi())
        return;
    tampon[yaz] = {position(), clocks::now()};
    yaz = (yaz + 1) % KAPASITE;
}

bool GuvenliZeminTakibi::GuvendeMi() const
{
    const Ref<CharacterController> cc = get<CharacterController>();
    return cc && cc->isGrounded() && navigation::nearestPoint(position(), YurunurYakinlik) &&
           !LavIcinde(position());
}
