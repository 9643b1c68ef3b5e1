/*
 * Ties the weapon's trigger to one finger: `onPress` records it, and drags and releases by other
 * fingers are ignored. Every way of letting go passes through `Birak`, so firing stops along with
 * the hold.
 */
#include "player/ates_bolgesi.h"

#include "player/mobile_look_controller.h"
#include "player/player_rules.h"
#include "player/weapon_system.h"

void AtesBolgesi::onCreate()
{
    const Ref<Object> player = findByTag(player_rules::tag);
    if (player && !silah)
        silah = player->get<WeaponSystem>();
    if (player && !bakis)
        bakis = player->get<MobileLookController>();
}

void AtesBolgesi::onUpdate()
{
    // After this, the finger must be lifted and pressed again to fire.
    if (parmak && player_rules::controlsSuspended())
        Birak();
}

void AtesBolgesi::onDisable()
{
    // A disabled zone may never see the release, which would leave the gun firing.
    if (parmak)
        Birak();
}

void AtesBolgesi::onPress(const PointerEvent& event)
{
    if (parmak || !silah || MobileLookController::ManuelAtesKapali ||
        player_rules::controlsSuspended())
        return;
    parmak = event.finger;
    silah->StartFiring();
}

void AtesBolgesi::onDrag(const PointerEvent& event)
{
    if (event.finger == parmak && suruklemeIleNisan && bakis)
        bakis->HariciBakis(event.delta.x, event.delta.y);
}

void AtesBolgesi::onRelease(const PointerEvent& event)
{
    // An empty `parmak` equals no finger, so a release after a forced `Birak` does nothing.
    if (event.finger == parmak)
        Birak();
}

void AtesBolgesi::Birak()
{
    parmak.reset();
    if (silah)
        silah->StopFiring();
}
