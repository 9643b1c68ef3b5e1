/*
 * Treats entering and staying alike: an enemy takes lethal damage on each contact, while the
 * player is hurt at most once per `bagisiklikSuresi` and then moved to a landing point, if there
 * is one.
 */
#include "shell/lav_alani.h"

#include "enemies/enemy_ai.h"
#include "platform/physics/character_controller.h"
#include "player/health_system.h"
#include "shell/guvenli_zemin_takibi.h"

namespace {

constexpr int OlumculHasar = 99999;
constexpr float InisYuksekligi = 0.2f;

}  // namespace

void LavAlani::Temas(Collider& other)
{
    // Contacts come in every frame, but nothing burns while the game stands still.
    if (clocks::delta() == 0)
        return;
    if (const Ref<EnemyAI> dusman = other.getInParents<EnemyAI>()) {
        if (const Ref<HealthSystem> can = dusman->get<HealthSystem>())
            can->TakeDamage(OlumculHasar);
    } else if (other.object()->tag == "Player" && clocks::now() - sonTetik >= bagisiklikSuresi) {
        OyuncuyuYak(other.object());
    }
}

void LavAlani::OyuncuyuYak(Ref<Object> oyuncu)
{
    sonTetik = clocks::now();
    if (const Ref<HealthSystem> can = oyuncu->getInParents<HealthSystem>())
        can->TakeDamage(hasar);

    const Ref<CharacterController> cc = oyuncu->getInParents<CharacterController>();
    // The touching collider may sit on a child, so the controller's object is moved when one is
    // found.
    if (const std::optional<Vec3> inis = InisNoktasi())
        (cc ? cc->object() : oyuncu)->setPosition(*inis + axis::up * InisYuksekligi);
}

std::optional<Vec3> LavAlani::InisNoktasi() const
{
    // Remembered ground comes first, then the fixed point. With neither, the player is hurt but
    // not moved.
    if (const Ref<GuvenliZeminTakibi> takip = GuvenliZeminTakibi::Aktif) {
        if (const std::optional<Vec3> guvenli = takip->SonGuvenli())
            return guvenli;
    }
    return guvenliNokta ? std::optional(guvenliNokta->position()) : std::nullopt;
}
