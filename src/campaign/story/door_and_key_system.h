/// A door that slides straight up when used, and may ask for a key.
#pragma once

#include "campaign/story/i_interactable.h"
#include "platform/scene/component.h"

#include <string_view>

class DoorAndKeySystem : public Component, public IInteractable {
public:
    enum class KeyType { None, AmberSigil, CobaltSeal, VerdantCore };

    KeyType requiredKey = KeyType::None;
    bool isExitDoor = false;  ///< Opening it fully completes the level.
    float openHeight = 3;
    float openSpeed = 4;  ///< Metres a second, both ways.
    bool autoClose = false;
    float autoCloseDelay = 4;
    bool playSounds = true;

    /// Only a closed door at rest answers. The key is not used up.
    void Interact(Ref<Object> interactor) override;

    /// The same in every language; empty for `None`.
    static std::string_view GetKeyDisplayName(KeyType key);

    bool IsOpen() const { return isOpen; }
    /// Stands open from the start, without a sound, as a door opened before the checkpoint that
    /// the level starts at. An exit door stays shut: opening it ends the level.
    void AcikBasla();

private:
    void onCreate() override;

    bool AnahtariVar(const Object& interactor) const;
    void Reddet() const;
    Sequence OpenRoutine();
    Sequence CloseRoutine();
    Sequence Kay(Vec3 hedef);

    Vec3 closedPos{0};
    Vec3 openPos{0};
    bool isOpen = false;  ///< From fully open until fully closed.
    bool isMoving = false;
};
