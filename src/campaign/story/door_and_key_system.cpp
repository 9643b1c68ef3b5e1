/*
 * Moves a door between two positions fixed at creation, using coroutines that run over many
 * frames. Interact checks the state and the key, then starts OpenRoutine, which slides the door
 * up, marks it open, reports an exit door to the game manager and, with autoClose, waits and runs
 * CloseRoutine. Both routines slide through Kay, whose isMoving flag makes Interact ignore presses
 * meanwhile.
 */
#include "campaign/story/door_and_key_system.h"

#include "campaign/story/key_inventory.h"
#include "feedback/sound/procedural_sfx.h"
#include "hud/ui_manager.h"
#include "platform/audio/audio.h"
#include "shell/dil.h"
#include "shell/game_manager.h"

namespace {

constexpr float VarisPayi = 0.01f;

}  // namespace

std::string_view DoorAndKeySystem::GetKeyDisplayName(KeyType key)
{
    switch (key) {
    case KeyType::AmberSigil: return "Amber Sigil";
    case KeyType::CobaltSeal: return "Cobalt Seal";
    case KeyType::VerdantCore: return "Verdant Core";
    default: return {};
    }
}

void DoorAndKeySystem::onCreate()
{
    // Both ends are worked out here once, so a later change to openHeight or to the object's place
    // does not move them.
    closedPos = position();
    openPos = closedPos + axis::up * openHeight;
}

void DoorAndKeySystem::AcikBasla()
{
    // Relies on openPos, so it may run only after onCreate.
    if (isExitDoor || isMoving)
        return;
    object()->setPosition(openPos);
    isOpen = true;
}

void DoorAndKeySystem::Interact(Ref<Object> interactor)
{
    if (isMoving || isOpen)
        return;
    if (requiredKey == KeyType::None || AnahtariVar(*interactor))
        start(OpenRoutine());
    else
        Reddet();
}

bool DoorAndKeySystem::AnahtariVar(const Object& interactor) const
{
    const Ref<KeyInventory> anahtarlar = interactor.get<KeyInventory>();
    return anahtarlar && anahtarlar->HasKey(requiredKey);
}

void DoorAndKeySystem::Reddet() const
{
    UIManager::Announce(Dil::T("{0} gerekli!", GetKeyDisplayName(requiredKey)));
    if (playSounds)
        audio::playAt(ProceduralSfx::Denied(), position(), 0.8f);
}

Sequence DoorAndKeySystem::OpenRoutine()
{
    co_await Kay(openPos);
    isOpen = true;
    if (isExitDoor && GameManager::Instance)
        GameManager::Instance->OnLevelComplete();
    // Without autoClose the door stays open for good, as Interact ignores an open one.
    if (autoClose) {
        co_await seconds(autoCloseDelay);
        co_await CloseRoutine();
    }
}

Sequence DoorAndKeySystem::CloseRoutine()
{
    co_await Kay(closedPos);
    isOpen = false;
}

Sequence DoorAndKeySystem::Kay(Vec3 hedef)
{
    isMoving = true;
    if (playSounds)
        audio::playAt(ProceduralSfx::Door(), position(), 0.9f);
    // With openHeight 3 and openSpeed 4 a slide takes about 0.75 s. moveTowards stops at the
    // target instead of passing it, so the loop ends even after a long frame.
    while (distance(position(), hedef) > VarisPayi) {
        object()->setPosition(moveTowards(position(), hedef, openSpeed * clocks::delta()));
        co_await nextFrame();
    }
    isMoving = false;
}
