/*
 * Runs a charge as one sequence: a warning, a straight run, then a short pause after a hit or a
 * long stumble after a miss. onUpdate() starts it when the enemy is alive, aggressive, off
 * cooldown and has a clear run-up. The direction is fixed before the warning, so the player can
 * step out of the line. While it lasts the brain is off and the sequence alone steers the agent,
 * the model and the scale. EndCharge() puts all of these back, however the sequence ends.
 */
#include "enemies/tank_zombi.h"

#include "enemies/enemy_ai.h"
#include "enemies/enemy_model.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "player/camera_shake.h"
#include "player/health_system.h"

namespace {

constexpr float shortestRunUp = 5.5f;
constexpr float greatestRise = 3;
constexpr float swelling = 0.12f;
constexpr float wallGrace = 0.2f;   ///< Seconds of running before a wall can stop it,
constexpr float stuckGrace = 0.4f;  ///< and before standing still can.
constexpr float stuckSpeedShare = 0.25f;
constexpr float pauseAfterHit = 0.4f;
constexpr float walkSpeed = 3;
constexpr float stumbleTilt = 35;
constexpr float knockBackDuration = 0.35f;

void thud()
{
    CameraShake::Request(0.25f, 0.4f);
}

/// The player and other enemies are no obstacle to a charge.
bool isLevel(const std::optional<RayHit>& hit)
{
    // A collider with health among its parents belongs to a character, not to the level.
    return hit && !hit->collider->getInParents<HealthSystem>();
}

/// Throws the player back, on top of his own movement.
Sequence OyuncuSavur(Ref<CharacterController> body, Vec3 direction)
{
    return tween(knockBackDuration, [body, direction](float t) {
        // Over the 0.35 s the push falls from 16 to 2 m/s, and the vertical speed from 2 to 2 - 6
        // * 0.35 = -0.1.
        const Vec3 velocity = withY(direction * lerp(16, 2, t), 2 - 6 * t * knockBackDuration);
        if (body)
            body->move(velocity * clocks::delta());
    });
}

}  // namespace

void TankZombi::onStart()
{
    ai = get<EnemyAI>();
    agent = get<NavAgent>();
    hp = get<HealthSystem>();
    anim = getInChildren<Animator>();
    player = findByTag("Player");
    govdeBasOlcek = object()->localScale();
    if (!hp)
        return;

    // A lethal hit ends the charge before the death begins, so the topple finds the body unswollen.
    const auto endIfDead = [this] {
        if (!IsLiving())
            charge.stop();
    };
    hp->OnDamaged.subscribe(this, endIfDead);
    hp->OnDeath.subscribe(this, endIfDead);
}

void TankZombi::onUpdate()
{
    if (!player || !IsLiving() || charge.isRunning() || (ai && !ai->IsAggro()))
        return;
    // The cooldown counts from the start of the last charge, and a miss can outlast it: 1.4 s of
    // warning, up to 2.5 s of run and 3.5 s of stumble make 7.4 s against 5. The next charge may
    // then follow at once.
    if (clocks::now() - sonCharge >= chargeCooldown && HasRunUp())
        charge = start(Charge());
}

bool TankZombi::IsLiving() const
{
    return hp && !hp->IsDead() && hp->currentHealth > 0;
}

bool TankZombi::OnMesh() const
{
    return agent && agent->isOnMesh();
}

bool TankZombi::HasRunUp() const
{
    const Vec3 toPlayer = player->position() - position();
    const float range = length(toPlayer);
    // Too near leaves no room to build up a charge, and a large height difference cannot be
    // crossed by a level run.
    if (range < shortestRunUp || range > chargeMenzil || std::abs(toPlayer.y) > greatestRise)
        return false;
    return !isLevel(physics::linecast(position() + Vec3(0, 1.2f, 0),
                                      player->position() + Vec3(0, 0.9f, 0), layers::defaultRays,
                                      Triggers::Ignore));
}

void TankZombi::Halt()
{
    if (!OnMesh())
        return;
    agent->isStopped = true;
    agent->clearPath();
}

void TankZombi::SetAnimationSpeed(float speed)
{
    if (anim)
        anim->speed = speed;
}

Sequence TankZombi::Charge()
{
    sonCharge = clocks::now();
    gorsel = enemyModel(*object());
    gorselBasRot = gorsel->localRotation();
    // Set up before the brain goes off, so that an early end also restores it. The model's
    // rotation is read first because EndCharge() writes it back.
    const ScopeGuard finish([this] { EndCharge(); });
    if (ai)
        ai->setEnabled(false);
    Halt();

    const Vec3 yon = normalized(flat(player->position() - position()));
    co_await Telegraph(yon);
    co_await Run(yon);
    SetAnimationSpeed(1);
    if (carpti) {
        if (OnMesh())
            agent->speed = walkSpeed;
        co_await seconds(pauseAfterHit);
    } else
        co_await Tokezle();
}

Sequence TankZombi::Telegraph(Vec3 yon)
{
    if (!uyari) {
        const Ref<Object> lamp = Object::create("TankUyari", object());
        lamp->setLocalPosition({0, 1.5f, 0});
        uyari = addPointLight(lamp, {1, 0.4f, 0.1f}, 3, 6);
    }
    uyari->setEnabled(true);
    // The swelling follows half a sine, peaking at 1.12 times the scale midway and ending where it
    // began. The light swings between 2 and 4 twice a second, whatever the length of the warning,
    // because its phase counts seconds.
    co_await tween(telegrafSuresi, [&](float t) {
        turnTowards(*object(), yon, 8);
        object()->setLocalScale(govdeBasOlcek * (1 + swelling * std::sin(pi * t)));
        uyari->intensity = 2 + pingPong(8 * t * telegrafSuresi, 2);
    });
    object()->setLocalScale(govdeBasOlcek);
    uyari->setEnabled(false);
}

Sequence TankZombi::Run(Vec3 yon)
{
    if (OnMesh()) {
        agent->isStopped = false;
        agent->speed = chargeHizi;
        // The agent must not turn by itself; the loop below sets the rotation to the fixed line.
        agent->angularSpeed = 0;
        agent->acceleration = 60;
    }
    SetAnimationSpeed(1.6f);
    thud();

    carpti = false;
    Vec3 oncekiPoz = position();
    for (float elapsed = 0; elapsed < maxChargeSuresi;) {
        elapsed += clocks::delta();
        // At 60 frames a second a stride is 11 / 60 = 0.18 m, so moving less than about 0.05 m
        // counts as stuck. A frame of zero length compares 0 < 0 and does not.
        const float stride = chargeHizi * clocks::delta();
        if (OnMesh()) {
            agent->move(yon * stride);
            object()->setRotation(lookRotation(yon));
        }
        // Tested before the wall, so a player standing against one is still hit.
        if (Reaches(yon)) {
            Ram(yon);
            co_return;
        }
        // Comparing distances rather than speeds keeps a pause from counting as being stuck.
        const bool stuck = distance(position(), oncekiPoz) < stride * stuckSpeedShare;
        oncekiPoz = position();
        // Leaves carpti false, as running out of time does, so Charge() goes on to the stumble.
        if ((elapsed > wallGrace && FacesWall(yon)) || (elapsed > stuckGrace && stuck))
            co_return;
        co_await nextFrame();
    }
}

bool TankZombi::Reaches(Vec3 yon) const
{
    if (!player)
        return false;
    const Vec3 toPlayer = flat(player->position() - position());
    // Height is ignored here. A cosine above 0.3 accepts a player up to about 72° to either side
    // of the run, but not one already passed.
    return length(toPlayer) < chargeYaricap && dot(normalized(toPlayer), yon) > onKonisi;
}

bool TankZombi::FacesWall(Vec3 yon) const
{
    return isLevel(physics::sphereCast(position() + axis::up, 0.6f, yon, 1.4f, layers::defaultRays,
                                       Triggers::Ignore));
}

void TankZombi::Ram(Vec3 yon)
{
    // Tells Charge() to take the short pause instead of the stumble.
    carpti = true;
    if (const Ref<HealthSystem> playerHp = player->get<HealthSystem>())
        playerHp->TakeDamage(chargeHasari);
    // Started on its own rather than awaited, so the run ends at once while the player is still
    // flying back.
    start(OyuncuSavur(player->get<CharacterController>(), yon));
    thud();
}

Sequence TankZombi::Tokezle()
{
    Halt();
    thud();
    // hp is set here, because a charge starts only while IsLiving() holds. This damage can itself
    // be lethal, hence the check after it.
    hp->TakeDamage(static_cast<int>(carpmaHasari));
    if (!IsLiving())
        co_return;

    co_await tween(0.3f, [&](float t) {
        gorsel->setLocalRotation(gorselBasRot * euler(stumbleTilt * t, 0, 0));
    });
    co_await tween(sersemSuresi, [&](float t) {
        const float dizzy = t * sersemSuresi;
        // Both sines start at 0, so the sway takes over at exactly the 35° where the fall ended.
        // It then rocks between 29° and 41°, at a rate that does not depend on sersemSuresi.
        const Quat sway = euler(stumbleTilt + 6 * std::sin(6 * dizzy), 8 * std::sin(4 * dizzy), 0);
        gorsel->setLocalRotation(gorselBasRot * sway);
    });
    co_await tween(0.4f, [&](float t) {
        // Blends from the current rotation, not from a stored one, so it takes up wherever the
        // sway stopped and reaches the base at t = 1.
        gorsel->setLocalRotation(slerp(gorsel->localRotation(), gorselBasRot, t));
    });
}

void TankZombi::EndCharge()
{
    // The guard can also fire while the enemy is being destroyed, when there is nothing left to
    // restore.
    if (!isAlive())
        return;
    if (uyari)
        uyari->setEnabled(false);
    object()->setLocalScale(govdeBasOlcek);
    if (gorsel)
        gorsel->setLocalRotation(gorselBasRot);
    SetAnimationSpeed(1);
    if (OnMesh()) {
        agent->speed = walkSpeed;
        agent->angularSpeed = 300;
        agent->acceleration = 30;
        agent->isStopped = false;
    }
    // A dead enemy's brain stays off.
    if (ai && IsLiving())
        ai->setEnabled(true);
}
