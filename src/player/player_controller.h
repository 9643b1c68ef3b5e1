/// The player's body: walks, jumps and falls by the `CharacterController` beside it. It never
/// turns; the look controller does that. While it is disabled nothing moves the body.
#pragma once

#include "platform/scene/component.h"

class Camera;
class CharacterController;

class PlayerController : public Component {
public:
    float moveSpeed = 8;
    float gravity = -25;
    float hizlanmaSuresi = 0.1f;         ///< Seconds to full speed on the ground.
    float yavaslamaSuresi = 0.08f;       ///< Seconds to rest on the ground.
    float havaSurtunmeSuresi = 1.2f;     ///< Seconds to rest in the air.
    float zemineYapismaMesafesi = 0.5f;  ///< Reach of the ground snap; 0 switches it off.
    float ziplamaYuksekligi = 1.9f;      ///< Height of a jump.
    float havaKontrolu = 0.75f;          ///< Share of the steering that is left in the air.
    float koyoteSuresi = 0.12f;          ///< How long after a ledge a jump is still allowed.
    float tamponSuresi = 0.12f;          ///< How long a jump request stays valid.
    float fallSafetyDepth = 12;          ///< A longer fall is undone.
    float interactRange = 2.6f;
    LayerMask interactMask = layers::all;
    Ref<Camera> playerCamera;  ///< When empty, the first camera among the children.

    float SurusKilitBitis = -1;   ///< Until this game time the stick does not steer.
    float YercekimsizBitis = -1;  ///< Until this game time the vertical speed is held at 0.

    /// Raised once a jump has set the vertical speed, which a listener may change.
    Event<> Ziplandi;

    /// Asks for a jump, which happens as soon as the ground allows.
    void Zipla();
    /// Takes away the share `oran` of the speed for `sure` seconds. It never softens a stronger
    /// slow.
    void YavaslatmaUygula(float oran, float sure);
    /// Uses the `IInteractable` that the camera looks at, if one is in reach.
    void TryInteract();

    /// Horizontal speed as a share of `moveSpeed`, in 0..1.
    float HizOrani() const;
    bool IsMoving() const;
    bool Zeminde() const { return zeminde; }
    bool Havada() const { return !zeminde; }
    Vec3 YatayHiz() const { return yatayHiz; }
    void SetYatayHiz(Vec3 hiz) { yatayHiz = hiz; }
    float DikeyHiz() const { return verticalVelocity; }
    void SetDikeyHiz(float hiz) { verticalVelocity = hiz; }
    /// The stick's unit direction in the world; zero without input.
    Vec3 GirdiYonu() const { return girdiYonu; }

private:
    void onCreate() override;
    void onUpdate() override;

    void Steer(Vec2 stick);
    float RampTime(bool steering) const;
    void TryJump();
    void MoveBody();
    void SnapToGround();
    void UndoLongFall();

    Ref<CharacterController> controller;
    Vec3 yatayHiz{0};
    float verticalVelocity = 0;
    Vec3 girdiYonu{0};
    bool zeminde = false;
    float hizCarpani = 1;   ///< The share of the speed that a slow has left.
    float yavasBitis = -1;  ///< When that slow ends.
    float koyoteSayac = 0;
    float tamponSayac = 0;
    Vec3 lastSafePosition{0};
};
