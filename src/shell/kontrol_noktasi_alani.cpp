/*
 * Turns the player's first entry into a saved checkpoint for the current scene, followed by an
 * optional message and a pickup sound.
 */
#include "shell/kontrol_noktasi_alani.h"

#include "feedback/sound/audio_manager.h"
#include "hud/ui_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "shell/dil.h"
#include "shell/kontrol_noktasi.h"

void KontrolNoktasiAlani::onTriggerEnter(Collider& other)
{
    if (_kaydedildi || other.object()->tag != "Player")
        return;
    // Nothing here clears it, so walking back in neither saves again nor repeats the message.
    _kaydedildi = true;
    KontrolNoktasi::Kaydet(scenes::currentName(),
                           dogmaNoktasi ? dogmaNoktasi->position() : position());

    if (mesajGoster)
        UIManager::Announce(Dil::T(mesaj));
    if (const Ref<AudioManager> ses = AudioManager::Instance())
        ses->Play(ses->pickupWeapon, 0.5f, 0.08f);
}
