/*
 * Hides the way on at start, gathers the watched enemies' health, then checks at intervals until a
 * group has been shown and nobody is left alive. Opening is one-way: `acildi` stops the checks and
 * any second opening.
 */
#include "campaign/story/dalga_kapisi.h"

#include "enemies/enemy_ai.h"
#include "feedback/sound/audio_manager.h"
#include "hud/ui_manager.h"
#include "player/health_system.h"
#include "shell/dil.h"

void DalgaKapisi::onStart()
{
    for (const Ref<Object>& gizli : acilacak) {
        if (gizli)
            gizli->setActive(false);
    }
    for (const Ref<Object>& grup : izlenen) {
        if (!grup)
            continue;
        for (const Ref<EnemyAI>& dusman :
             grup->getAllInChildren<EnemyAI>(Search::IncludeInactive)) {
            // Enemies without a health component are left out and cannot hold the gate shut.
            if (const Ref<HealthSystem> can = dusman->get<HealthSystem>())
                dusmanlar.push_back(can);
        }
    }
}

void DalgaKapisi::onUpdate()
{
    if (acildi || clocks::now() < sonraki)
        return;
    sonraki = clocks::now() + tarama;
    // Once seen, the wave stays seen, even if its group is switched off later.
    hazir = hazir || DalgaGorundu();
    if (hazir && HepsiOldu())
        Ac();
}

bool DalgaKapisi::DalgaGorundu() const
{
    return std::ranges::any_of(izlenen,
                               [](const Ref<Object>& grup) { return grup && grup->isActive(); });
}

bool DalgaKapisi::HepsiOldu() const
{
    // Empty references count as dead. With no enemies gathered this is true at once, so the gate
    // opens as soon as a group shows.
    return std::ranges::none_of(dusmanlar,
                                [](const Ref<HealthSystem>& can) { return can && !can->IsDead(); });
}

void DalgaKapisi::Ac()
{
    if (std::exchange(acildi, true))
        return;
    Goster();
    if (!mesaj.empty())
        UIManager::Announce(Dil::T(mesaj));
    if (acilmaSesi)
        AudioManager::PlaySound(acilmaSesi, 0.9f);
}

void DalgaKapisi::AcikBasla()
{
    if (!std::exchange(acildi, true))
        Goster();
}

void DalgaKapisi::Goster() const
{
    for (const Ref<Object>& gizli : acilacak) {
        if (gizli)
            gizli->setActive(true);
    }
}
