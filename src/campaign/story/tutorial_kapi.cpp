/*
 * Opens a door once: the first Interact sets the flag, starts the rise and calls `acildi`; later
 * uses return at once.
 */
#include "campaign/story/tutorial_kapi.h"

#include "feedback/sound/audio_manager.h"
#include "player/camera_shake.h"

void TutorialKapi::Interact(Ref<Object>)
{
    if (std::exchange(acik, true))
        return;
    start(Ac());
    if (acildi)
        acildi();
}

Sequence TutorialKapi::Ac()
{
    if (const Ref<AudioManager> ses = AudioManager::Instance())
        ses->Play(ses->pickupWeapon, 0.7f, 0.08f);
    CameraShake::Request(0.25f, 0.12f);
    const Vec3 kapali = position();
    const Vec3 acikYer = kapali + axis::up * ACILMA_YUKSEKLIGI;
    // Capturing by reference works because the awaiting sequence keeps both points alive.
    co_await realTween(ACILMA_SURESI, [&](float t) {
        object()->setPosition(lerp(kapali, acikYer, ease::smooth(t)));
    });
}
