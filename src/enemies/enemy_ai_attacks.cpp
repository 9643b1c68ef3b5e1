// How the brain hurts the player: by touch, by blow, by shot and by leap.
#include "endless/core/sonsuz_mod.h"
#include "endless/enemies/sonsuz_varyant.h"
#include "enemies/enemy_ai.h"
#include "enemies/fire_budget.h"
#include "hud/hasar_yon_gostergesi.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "player/health_system.h"
#include "player/player_controller.h"
#include "player/projectile.h"

namespace {

// Seconds. This and the next stand in for the attack cooldown when a shot is refused by the budget
// or broken off by a stun.
constexpr float retryAfterRefusal = 0.35f;
constexpr float retryAfterStun = 0.6f;
constexpr float shotReach = 1.25f;  ///< Of the attack range; beyond it a wound-up shot is dropped.
constexpr float longestLead = 1.2f;
constexpr float viewMargin = 0.05f;

constexpr float leapAcceleration = 80;
constexpr float leapCrouchPace = 0.25f;
constexpr float leapRecoveryPace = 0.35f;
constexpr float leapRecovery = 0.45f;

FireBudget hordeFire;

/// The share of the player's motion that a shot allows for.
float leadFactor()
{
    // Outside the endless mode a shot allows for half the player's motion. In it the share is
    // three quarters, or none with the variant off.
    if (!SonsuzMod::Aktif())
        return 0.5f;
    return SonsuzVaryant::Acik ? 0.75f : 0;
}

const Shared<Material>& windUpMaterial()
{
    // Made on the first call and then shared by every glow.
    static const Shared<Material> material = [] {
        const Shared<Material> made = Material::lit({1, 0.35f, 0.12f});
        made->name = "TelegrafKure";
        made->setEmission({4, 1.4f, 0.4f, 4});
        return made;
    }();
    return material;
}

}  // namespace

void EnemyAI::DamagePlayer(int amount)
{
    // Callers have checked `player` before they come here. If it has no health, neither the damage
    // nor the direction indicator follows.
    const Ref<HealthSystem> victim = player->get<HealthSystem>();
    if (!victim) {
        logWarning("{}: Player kök objesinde HealthSystem yok! Hasar verilemiyor.", enemyName);
        return;
    }
    victim->TakeDamage(amount);
    HasarYonGostergesi::Goster(position());
}

void EnemyAI::TouchPlayer(float distance)
{
    // A touch damage below 1 turns this attack off. The cooldown starts only when a touch lands,
    // so the first contact hurts at once.
    if (touchDamage < 1 || distance > touchRange || clocks::now() < nextTouchTime)
        return;
    nextTouchTime = clocks::now() + touchCooldown;
    DamagePlayer(touchDamage);
    ZorlaAggro();
}

void EnemyAI::StartAttack(float distance)
{
    // Set before the style is chosen, so that a refused shot can replace it with a shorter wait.
    nextAttackTime = clocks::now() + attackCooldown;
    OnSaldiriAni.raise();

    if (attackStyle == AttackStyle::Ranged) {
        RequestShot();
    } else if (attackStyle == AttackStyle::Leap && distance >= leapMinMesafe) {
        RequestLeap();
    } else if (!hasarAnimasyonla) {
        // With `hasarAnimasyonla` set, a melee blow waits for MeleeHasarUygula, which
        // EnemyAnimator calls at the hit frame.
        DamagePlayer(attackDamage);
    }
}

void EnemyAI::MeleeHasarUygula()
{
    if (!player || !IsLiving() || attackStyle != AttackStyle::Melee)
        return;
    // The distance is measured again, as the player may have moved since the swing began. The
    // smaller limit wins: with an attack range of 2 and a touch range of 1 the blow reaches 2.2,
    // not 2.6.
    const float reach = std::min(attackRange + 0.6f, touchRange + 1.2f);
    if (distance(position(), player->position()) <= reach)
        DamagePlayer(attackDamage);
}

void EnemyAI::RequestShot()
{
    if (atesHazirlaniyor)
        return;
    const Ref<SonsuzMod> run = SonsuzMod::Instance;
    const auto baseRate = static_cast<float>(esZamanliAtesTavani);
    // Without a run no budget is asked. In one, all shooters draw on the same budget, at a rate
    // that depends on the run's time, and a refused one tries again in 0.35 seconds.
    if (!run || hordeFire.request(hordeFireRate(baseRate, run->Sure), clocks::now()))
        start(WindUp());
    else
        nextAttackTime = clocks::now() + retryAfterRefusal;
}

Sequence EnemyAI::WindUp()
{
    if (!telegrafKure) {
        telegrafKure = createShape(Shape::Sphere, "TelegrafKure", object(), windUpMaterial());
        // A glow, like every effect: it casts no shadow.
        telegrafKure->get<Renderer>()->castsShadows = false;
    }
    telegrafKure->setActive(true);
    atesHazirlaniyor = true;
    // Runs on every way out of the sequence, be it a shot, a stun or death. Otherwise the flag
    // would stay set and RequestShot would turn down each later shot.
    const ScopeGuard finish([this] {
        atesHazirlaniyor = false;
        if (telegrafKure)
            telegrafKure->setActive(false);
    });

    // Settled once, at the start: looking at or away from the enemy later does not change it. With
    // no duration the loop is skipped, and with it the division by zero.
    const float duration = menzilliHazirlik + (InPlayersView() ? 0 : gorusDisiEkHazirlik);
    for (float elapsed = 0; elapsed < duration && IsLiving();) {
        elapsed += clocks::delta();
        if (Sersem()) {
            nextAttackTime = clocks::now() + retryAfterStun;
            co_return;
        }
        telegrafKure->setPosition(Muzzle());
        // Grows evenly from 0.05 to 0.42; halfway through it is 0.235.
        telegrafKure->setLocalScale(0.05f + 0.37f * clamp01(elapsed / duration));
        co_await nextFrame();
    }
    // The loop also ends on death, and the player may have moved or found cover, so everything is
    // tested again before firing.
    if (HasShot())
        Shoot();
}

Vec3 EnemyAI::Muzzle() const
{
    return firePoint ? firePoint->position() : Eyes();
}

bool EnemyAI::InPlayersView() const
{
    // With no camera or player to judge by, the enemy counts as seen and gets no extra wind-up.
    const Ref<Camera> camera = Camera::main();
    if (!camera || !player)
        return true;
    // The viewport runs from 0 to 1, so with the margin -0.05 to 1.05 passes. The depth test keeps
    // out points behind the camera.
    const Vec3 seen = camera->worldToViewport(Eyes());
    const auto onScreen = [](float at) { return at > -viewMargin && at < 1 + viewMargin; };
    return seen.z > 0 && onScreen(seen.x) && onScreen(seen.y);
}

bool EnemyAI::HasShot() const
{
    if (!IsLiving() || !player ||
        distance(position(), player->position()) > shotReach * attackRange)
        return false;
    // A line that meets nothing is clear, and so is one that first meets part of the player.
    // Anything else blocks the shot.
    const auto hit = physics::linecast(Muzzle(), PlayersChest(), layers::all, Triggers::Ignore);
    return !hit || hit->object()->isWithin(player);
}

Vec3 EnemyAI::AimPoint(Vec3 origin, float shotSpeed) const
{
    const Vec3 target = PlayersChest();
    const Ref<PlayerController> legs = player->get<PlayerController>();
    if (!legs)
        return target;
    // The floor of 1 keeps a still projectile from dividing by zero. At a distance of 20 and a
    // speed of 10 the flight takes 2 seconds, cut to 1.2; a player running at 5 is then led by 3
    // at a factor of one half.
    const float flight = distance(origin, target) / std::max(shotSpeed, 1.0f);
    return target + flat(legs->YatayHiz()) * leadFactor() * std::min(flight, longestLead);
}

void EnemyAI::Shoot()
{
    if (!projectilePrefab) {
        logWarning("{}: Projectile Prefab boş! Inspector'dan mermi prefabını sürükle.", enemyName);
        return;
    }
    // A multiplier of zero or less counts as 1. The aim and the projectile must use the same
    // speed, or the lead would be wrong.
    const float speed =
        projectilePrefab->get<Projectile>()->speed * (mermiHizCarpani > 0 ? mermiHizCarpani : 1);
    const Vec3 origin = Muzzle();
    Vec3 direction = normalized(AimPoint(origin, speed) - origin);
    if (atisSapmasi > 0) {
        const float pitch = rng().range(-atisSapmasi, atisSapmasi);
        const float yaw = rng().range(-atisSapmasi, atisSapmasi);
        direction = euler(pitch, yaw, 0) * direction;
    }

    const Ref<Projectile> shot =
        clone(projectilePrefab, origin, lookRotation(direction))->get<Projectile>();
    // Set on the clone alone; on the prefab the multiplier would build up from shot to shot.
    shot->speed = speed;
    shot->Init(attackDamage, direction, false);
}

void EnemyAI::RequestLeap()
{
    if (leapHazirlaniyor)
        return;
    // The last leap may still be in its recovery.
    leap.stop();
    // Were the old sequence left running, its guard would set the pace back to 1 in the middle of
    // the new leap.
    leap = start(Leap());
}

Sequence EnemyAI::Leap()
{
    const ScopeGuard finish([this] {
        leapHazirlaniyor = false;
        leapPace = 1;
    });

    leapHazirlaniyor = true;
    leapPace = leapCrouchPace;
    // The enemy keeps turning to the player while it crouches. A stun or death here calls the leap
    // off, and the guard restores the pace.
    for (float elapsed = 0; elapsed < leapTelegrafSuresi;) {
        if (!IsLiving() || Sersem())
            co_return;
        elapsed += clocks::delta();
        if (player)
            turnTowards(*object(), player->position() - position(), 6);
        co_await nextFrame();
    }
    // The loop tests for life before it waits, so a death during the last wait shows only here.
    if (!IsLiving())
        co_return;

    LockOn();
    leapPace = leapRecoveryPace;
    // Covers the flight as well as the recovery: a leap of 0.5 seconds holds the slow pace for 1
    // second. StepLeap ends the flight itself, on its own clock.
    co_await seconds(leapDuration + 0.05f + leapRecovery);
}

void EnemyAI::LockOn()
{
    leapKilitHedef = player ? player->position() : position() + forward() * 6.0f;
    if (agent && agent->isEnabled()) {
        agent->speed = leapSpeedMultiplier * baseSpeed;
        agent->acceleration = leapAcceleration;
        agent->setDestination(leapKilitHedef);
    }
    // StepLeap measures the way covered and the time left from these two.
    leapBaslangic = position();
    leapEndTime = clocks::now() + leapDuration;
    leapHazirlaniyor = false;
    state = State::Leaping;
}

void EnemyAI::StepLeap(float distance)
{
    // A share of 0 keeps to the point locked at take-off, and 1 follows the player fully. Each
    // step blends from the locked point, so the pull does not build up.
    if (OnMesh())
        agent->setDestination(lerp(leapKilitHedef, player->position(), clamp01(leapTakipOrani)));

    // The blow counts only after the least distance from the take-off point. It lands once at
    // most, since EndLeap leaves the leaping state.
    const bool lands = length(position() - leapBaslangic) >= leapMinYol && distance <= leapHitRange;
    if (lands)
        DamagePlayer(attackDamage);
    if (lands || clocks::now() >= leapEndTime)
        EndLeap();
}

void EnemyAI::EndLeap()
{
    // Undoes what LockOn set on the agent. Sersemlet comes here too, when a stun cuts a leap
    // short.
    if (agent) {
        agent->speed = HedefHiz();
        agent->acceleration = baseAcceleration;
    }
    state = State::Chase;
}
