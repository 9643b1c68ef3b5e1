/*
 * Turns and bobs the seal until the player comes within reach or touches its trigger. Both ways
 * end in `Topla`, whose flag lets the pickup happen once.
 */
#include "campaign/chapter3/lanet_muhru.h"

#include "campaign/chapter3/tapinak_kapisi.h"
#include "enemies/enemy_ai.h"
#include "hud/ui_manager.h"
#include "platform/physics/collider.h"
#include "player/camera_shake.h"
#include "player/player_rules.h"
#include "shell/dil.h"

namespace {

constexpr float silinme = 0.05f;  ///< Seconds between the pickup and the seal's going.

}  // namespace

bool LanetMuhru::Erisir(Vec3 fark, float mesafe)
{
    // A player 5 m straight above counts as 2.5 m away, within a reach of 3.
    fark.y *= 0.5f;
    return length(fark) <= mesafe;
}

void LanetMuhru::onCreate()
{
    if (const Ref<Collider> alan = get<Collider>())
        alan->setTrigger(true);
    basPoz = position();
}

void LanetMuhru::onUpdate()
{
    if (alindi)
        return;
    object()->rotateWorld(aroundAxis(donmeHizi * clocks::delta(), axis::up));
    // Offset from the stored position, so the bob cannot drift.
    object()->setPosition(basPoz + Vec3(0, std::sin(2 * clocks::now()) * sallanma, 0));
    if (!oyuncu)
        oyuncu = findByTag("Player");
    if (oyuncu && Erisir(oyuncu->position() - basPoz, toplamaMesafesi))
        Topla();
}

void LanetMuhru::onTriggerEnter(Collider& other)
{
    if (player_rules::isPlayer(other))
        Topla();
}

void LanetMuhru::Topla()
{
    if (std::exchange(alindi, true))
        return;
    UIManager::Announce(Dil::T(mesaj));
    if (acilacakKapi)
        acilacakKapi->Ac();
    for (const Ref<Object>& dusman : uyandirilacakDusmanlar) {
        if (!dusman)
            continue;
        // Switched on before the AI is looked up and sent into the chase.
        if (!dusman->isActiveSelf())
            dusman->setActive(true);
        if (const Ref<EnemyAI> ai = dusman->getInChildren<EnemyAI>())
            ai->ZorlaAggro();
    }
    CameraShake::Request(0.25f, 0.35f);
    // Until then `alindi` keeps the seal still.
    destroy(object(), silinme);
}
