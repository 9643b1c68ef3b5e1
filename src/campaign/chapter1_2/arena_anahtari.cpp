/*
 * A pickup that spins and bobs about its starting point until the player enters its trigger. Al
 * then unlocks the linked gate, plays a sound, announces the line, hides the object and destroys
 * it a moment later.
 */
#include "campaign/chapter1_2/arena_anahtari.h"

#include "campaign/chapter1_2/arena_kapisi.h"
#include "feedback/sound/audio_manager.h"
#include "hud/ui_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "player/player_rules.h"
#include "shell/dil.h"

namespace {

constexpr float YokOlma = 0.3f;

}  // namespace

void ArenaAnahtari::onStart()
{
    basPos = position();
    if (const Ref<Collider> carpisma = get<Collider>())
        carpisma->setTrigger(true);
}

void ArenaAnahtari::onUpdate()
{
    if (alindi)
        return;
    object()->rotateWorld(aroundAxis(donusHizi * clocks::delta(), axis::up));
    // The height is worked out from basPos and not from the current position, so the bob never
    // drifts: it stays within salinimYuksekligi of the start.
    object()->setPosition(
        withY(basPos, basPos.y + salinimYuksekligi * std::sin(clocks::now() * salinimHizi)));
}

void ArenaAnahtari::onTriggerEnter(Collider& other)
{
    if (!alindi && player_rules::isPlayer(other))
        Al();
}

void ArenaAnahtari::Al()
{
    // Set before anything else: the object lives on for YokOlma seconds, and a second contact in
    // that time must not take it again.
    alindi = true;
    if (arenaKapisi)
        arenaKapisi->KilidiAc();
    if (AudioManager::Instance())
        AudioManager::PlaySound(AudioManager::Instance()->pickupWeapon, 1);
    UIManager::Announce(Dil::T(alindiMetni));
    for (const Ref<Renderer>& gorunus : getAllInChildren<Renderer>())
        gorunus->setEnabled(false);
    for (const Ref<Light>& isik : getAllInChildren<Light>())
        isik->setEnabled(false);
    if (const Ref<Collider> carpisma = get<Collider>())
        carpisma->setEnabled(false);
    destroy(object(), YokOlma);
}
