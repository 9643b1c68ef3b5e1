/*
 * Polls a zone trigger each frame until it reports both fired and cleared, then drops the barrier,
 * which is held by the boss and looked up through him each time.
 */
#include "campaign/chapter6/meydan_kapisi.h"

#include "campaign/chapter6/bolge_tetik.h"
#include "campaign/chapter6/rumetadra.h"
#include "hud/ui_manager.h"
#include "player/camera_shake.h"

Ref<Object> MeydanKapisi::Bariyer() const
{
    return boss ? boss->arenaBariyeri : Ref<Object>{};
}

void MeydanKapisi::onStart()
{
    if (const Ref<Object> bariyer = Bariyer())
        bariyer->setActive(true);
}

void MeydanKapisi::onUpdate()
{
    if (acildi || !muhafizTetigi || !muhafizTetigi->Tetiklendi() || !muhafizTetigi->Temizlendi())
        return;
    acildi = true;
    if (const Ref<Object> bariyer = Bariyer())
        bariyer->setActive(false);
    CameraShake::Request(0.4f, 0.2f);
    UIManager::Announce("MÜHÜR KIRILDI");
}
