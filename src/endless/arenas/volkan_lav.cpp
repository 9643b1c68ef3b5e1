/*
 * Twice a second, burns the player and then each active enemy on the spawner's list, wherever the
 * map reports enough lava. The damage is a share of full health, so it weighs alike on weak and
 * strong. The player also gets a shake, and a warning that is held back for four seconds after the
 * last.
 */
#include "endless/arenas/volkan_lav.h"

#include "endless/arenas/sonsuz_volkan_harita.h"
#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "hud/ui_manager.h"
#include "player/camera_shake.h"
#include "player/health_system.h"
#include "shell/dil.h"

namespace {

constexpr float TIK = 0.5f;
constexpr float OYUNCU_ORAN = 0.07f;
constexpr float DUSMAN_ORAN = 0.05f;
constexpr float erimisEsik = 0.5f;
constexpr float uyariAraligi = 4;

/// Takes a share of the full health of whoever is alive in the lava. Returns whether it did.
bool Yak(const Object& kurban, float oran)
{
    if (SonsuzVolkanHarita::LavEtkisi(kurban.position()) <= erimisEsik)
        return false;
    const Ref<HealthSystem> can = kurban.get<HealthSystem>();
    if (!can || can->IsDead())
        return false;
    // At least 1, as a small share would round to nothing: 5 per cent of 8 is 0.4.
    can->TakeDamage(std::max(1, roundToInt(oran * float(can->maxHealth))));
    return true;
}

}  // namespace

void VolkanLav::onStart()
{
    spawner = findFirst<SonsuzSpawner>();
}

void VolkanLav::onUpdate()
{
    const Ref<SonsuzMod> kosu = SonsuzMod::Instance;
    if (!kosu || kosu->Bitti || !kosu->Oyuncu())
        return;
    sayac -= clocks::delta();
    if (sayac > 0)
        return;
    // Set afresh, not added to, so a long frame burns once and does not catch up.
    sayac = TIK;

    OyuncuyuYak(*kosu->Oyuncu());
    // By index: a death may change the list.
    for (int i = 0; spawner && i < countOf(spawner->canlilar); ++i) {
        if (const Ref<Object> dusman = spawner->canlilar[i]; dusman && dusman->isActive())
            Yak(*dusman, DUSMAN_ORAN);
    }
}

void VolkanLav::OyuncuyuYak(Object& oyuncu)
{
    if (!Yak(oyuncu, OYUNCU_ORAN))
        return;
    CameraShake::Request(0.25f, 0.2f);
    if (clocks::now() - sonUyari > uyariAraligi && UIManager::Instance) {
        sonUyari = clocks::now();
        UIManager::Instance->ShowMessage(Dil::T("LAV! ÇIK!"));
    }
}
