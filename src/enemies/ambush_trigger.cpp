/*
 * Makes its object's collider a trigger, wakes the listed enemies on the player's first entry, and
 * removes itself half a second later.
 */
#include "enemies/ambush_trigger.h"

#include "feedback/sound/procedural_sfx.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "player/camera_shake.h"

void AmbushTrigger::onCreate()
{
    if (const Ref<Collider> zone = get<Collider>())
        zone->setTrigger(true);
}

void AmbushTrigger::onTriggerEnter(Collider& other)
{
    // The tag is tested first, so another body's entry does not spend the single firing.
    if (other.object()->tag != "Player" || std::exchange(triggered, true))
        return;
    for (const Ref<Object>& enemy : enemiesToActivate) {
        if (enemy)
            enemy->setActive(true);
    }
    if (playSound)
        audio::playAt(ProceduralSfx::Door(), other.position());
    if (shakeCamera)
        CameraShake::Request(0.3f, 0.1f);
    destroy(object(), 0.5f);
}
