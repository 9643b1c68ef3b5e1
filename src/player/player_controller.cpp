/*
 * Turns stick input and jump requests into one capsule move per frame, followed at times by a snap
 * to the floor or a rescue from a long fall. Each update first reads the ground contact that the
 * previous move left behind, then steers, decides on a jump and moves, and the later steps compare
 * the new contact with the old one. Horizontal and vertical speed are stored apart and outlive the
 * frame, so other code can set either of them. The two public end times switch off steering or
 * gravity for a while without disabling the component.
 */
#include "player/player_controller.h"

#include "campaign/story/i_interactable.h"
#include "endless/core/sonsuz_yukseltmeler.h"
#include "feedback/effects/ag_efekti.h"
#include "feedback/sound/audio_manager.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/player_rules.h"
#include "player/virtual_joystick.h"

namespace {

/// Keeps the capsule pressed to the ground, so that it goes on reporting it.
constexpr float groundPressSpeed = -2;
// Compared with a squared length, so the stick counts as pushed beyond 0.1 of its range.
constexpr float steeringThresholdSquared = 0.01f;
// Squared as well: the body counts as moving above about 0.59 units per second.
constexpr float movingThresholdSquared = 0.35f;
constexpr float snapSlopeAllowance = 5;
constexpr LayerMask groundMask = layers::allBut(layers::ignoreRays, layers::player, layers::enemy);

/// The vertical speed to move by over a frame in which gravity took it from `before` to `after`:
/// their mean, which is exact under a steady pull, so that a jump rises to its height and a fall
/// takes its time at any frame rate. Moving by `after` alone would cut every rise by half a
/// frame's worth of speed.
float fallStep(float before, float after)
{
    // With a pull of -25 and a frame of 0.02 s, a rise of 9.75 becomes 9.25 and the body moves by
    // 9.5.
    return (before + after) / 2;
}

}  // namespace

void PlayerController::onCreate()
{
    controller = get<CharacterController>();
    if (!playerCamera)
        playerCamera = getInChildren<Camera>();
    lastSafePosition = position();
}

void PlayerController::onUpdate()
{
    zeminde = controller->isGrounded();
    if (clocks::now() > yavasBitis)
        hizCarpani = 1;
    Steer(VirtualJoystick::Instance ? VirtualJoystick::Instance->InputDirection() : Vec2(0));

    // Without this, gravity would pile up while the body stands, and stepping off a ledge would
    // start at full falling speed. A positive speed is left alone, so a launch from the ground
    // survives.
    if (zeminde && verticalVelocity < 0)
        verticalVelocity = groundPressSpeed;
    TryJump();
    MoveBody();
    // Only a body that walked off the ground is snapped. A jump has cleared `zeminde` by now, so
    // it is not pulled back down.
    if (zeminde && !controller->isGrounded() && verticalVelocity <= 0)
        SnapToGround();
    UndoLongFall();
}

void PlayerController::Steer(Vec2 stick)
{
    const bool steering = lengthSquared(stick) > steeringThresholdSquared;
    const Vec3 wish = object()->right() * stick.x + forward() * stick.y;
    // Set before the lock is checked, so the direction stays current while steering is locked.
    // During the lock `yatayHiz` keeps whatever it was last set to.
    girdiYonu = steering ? normalized(wish) : Vec3(0);
    if (clocks::now() < SurusKilitBitis)
        return;

    const Vec3 target = wish * (moveSpeed * hizCarpani * SonsuzYukseltmeler::HizCarpan());
    const float rampTime = RampTime(steering);
    // The rate comes from the full speed, not from the target: 8 units per second in 0.1 s gives
    // 80 per second squared. A ramp time near zero would divide by zero, so it gets a rate that
    // reaches the target practically at once.
    const float rate = rampTime > 0.001f ? moveSpeed / rampTime : 99999;
    yatayHiz = moveTowards(yatayHiz, target, rate * clocks::delta());
}

float PlayerController::RampTime(bool steering) const
{
    if (zeminde)
        return steering ? hizlanmaSuresi : yavaslamaSuresi;
    // Less control means a longer ramp: 0.1 s at 0.75 becomes about 0.13 s. The floor of 0.1 keeps
    // the divisor above zero.
    return steering ? hizlanmaSuresi / std::max(havaKontrolu, 0.1f) : havaSurtunmeSuresi;
}

void PlayerController::TryJump()
{
    // A jump needs both timers above zero: one remembers the ground, the other the request. So a
    // press just before landing and one just after a ledge both work.
    koyoteSayac = zeminde ? koyoteSuresi : koyoteSayac - clocks::delta();
    tamponSayac -= clocks::delta();
    if (tamponSayac <= 0 || koyoteSayac <= 0)
        return;

    // Clearing both timers makes one request give one jump, and stops a second one in the air on
    // what is left of the ledge time.
    tamponSayac = koyoteSayac = 0;
    zeminde = false;
    // The launch speed that gravity uses up exactly at the wanted height: 1.9 units at a pull of
    // 25 need the root of 95, about 9.75.
    verticalVelocity = std::sqrt(2 * ziplamaYuksekligi * std::abs(gravity));
    Ziplandi.raise();
    player_rules::playClip(&AudioManager::uiClick, 0.28f);
}

void PlayerController::MoveBody()
{
    const bool weightless = clocks::now() < YercekimsizBitis;
    const float before = verticalVelocity;
    verticalVelocity = weightless ? 0 : verticalVelocity + gravity * clocks::delta();
    const float rise = weightless ? 0 : fallStep(before, verticalVelocity);
    const MoveContacts contacts = controller->move(withY(yatayHiz, rise) * clocks::delta());
    // Without this the body would hang under a ceiling until gravity had used up the rest of the
    // rise.
    if (contacts.above && verticalVelocity > 0)
        verticalVelocity = 0;
}

void PlayerController::SnapToGround()
{
    if (zemineYapismaMesafesi <= 0)
        return;
    const float radius = controller->radius();
    // The centre of the capsule's lower round end. The probe starts there and is a little thinner
    // than the capsule, so that walls at its side are less likely to be taken for ground.
    const Vec3 lowerSphere = position() + rotation() * controller->center() +
                             axis::down * (controller->height() / 2 - radius);
    const auto ground = physics::sphereCast(lowerSphere, 0.9f * radius, axis::down,
                                            zemineYapismaMesafesi, groundMask, Triggers::Ignore);
    const float steepest = controller->slopeLimit + snapSlopeAllowance;
    if (!ground || angleBetween(ground->normal, axis::up) > steepest)
        return;

    controller->move(axis::down * (ground->distance + controller->skinWidth));
    if (controller->isGrounded())
        verticalVelocity = groundPressSpeed;
}

void PlayerController::UndoLongFall()
{
    // Asks the controller again, since `zeminde` still holds the state from before this frame's
    // moves. The depth therefore counts from the last footing, not from the top of a jump.
    if (controller->isGrounded()) {
        lastSafePosition = position();
    } else if (position().y < lastSafePosition.y - fallSafetyDepth) {
        object()->setPosition(lastSafePosition + axis::up * 0.15f);
        verticalVelocity = 0;
    }
}

void PlayerController::Zipla()
{
    tamponSayac = tamponSuresi;
}

void PlayerController::YavaslatmaUygula(float oran, float sure)
{
    const float factor = clamp01(1 - oran);
    // A weaker slow replaces the factor only once the old one has run out, yet it can still
    // prolong it: 0.3 left for 1 s, then 0.6 for 2 s, gives 0.3 for 2 s.
    if (factor < hizCarpani || clocks::now() > yavasBitis)
        hizCarpani = factor;
    yavasBitis = std::max(yavasBitis, clocks::now() + sure);
    AgEfekti::Goster(sure);
}

void PlayerController::TryInteract()
{
    if (!playerCamera)
        return;
    const auto hit = physics::raycast(playerCamera->position(), playerCamera->forward(),
                                      interactRange, interactMask);
    if (!hit)
        return;
    if (const Ref<IInteractable> thing = hit->object()->getInParents<IInteractable>())
        thing->Interact(object());
}

float PlayerController::HizOrani() const
{
    // The clamp matters because `SetYatayHiz` may set more than `moveSpeed`.
    return moveSpeed > 0.01f ? clamp01(length(yatayHiz) / moveSpeed) : 0;
}

bool PlayerController::IsMoving() const
{
    return lengthSquared(yatayHiz) > movingThresholdSquared;
}
