/*
 * Checks four times per real second whether the reload button should show, and looks up the button
 * and weapon system again until both are found.
 */
#include "player/reload_butonu_gorunur.h"

#include "player/boss_roles.h"
#include "player/weapon_system.h"

namespace {

constexpr float checkInterval = 0.25f;

}  // namespace

void ReloadButonuGorunur::onUpdate()
{
    // Real time keeps the check going while game time stands still.
    sayac -= clocks::realDelta();
    if (sayac > 0)
        return;
    sayac = checkInterval;
    Tazele();
}

void ReloadButonuGorunur::Tazele()
{
    if (!btn)
        btn = object()->findChild("ReloadButton");
    if (!ws)
        ws = findFirst<WeaponSystem>();
    if (!btn || !ws)
        return;
    const Ref<ISwordDuel> duel = ws->get<ISwordDuel>();
    const WeaponData* weapon = ws->CurrentWeapon();
    btn->setActive(!(duel && duel->Aktif()) && weapon && weapon->sarjorKapasite > 0);
}
