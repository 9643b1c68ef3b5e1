// What damage and outside forces do to the brain: enrage, stagger, stun and pull.
#include "endless/core/sonsuz_davranis.h"
#include "endless/core/sonsuz_mod.h"
#include "enemies/enemy_ai.h"
#include "feedback/effects/effect_shape.h"
#include "feedback/sound/audio_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "player/camera_shake.h"
#include "player/health_system.h"

namespace {

constexpr int finisherDamage = 999'999;
constexpr float swayDegrees = 7;
constexpr float landingSearchRadius = 4;

/// Three sparks that circle over a stunned head.
Ref<Object> createStunRing(Ref<Object> body)
{
    // One material serves the sparks of all rings.
    static const Shared<Material> material = Material::unlit({0.45f, 1, 1});
    const Ref<Object> ring = Object::create("SersemHalka", body);
    for (const float degrees : {0.0f, 120.0f, 240.0f}) {
        const Ref<Object> spark = effectShape(Shape::Cube, material, {.parent = ring});
        spark->setLocalPose(onCircle(degrees * degToRad, 0.38f), euler(45, degrees, 45),
                            Vec3(0.11f));
    }
    // Comes after the sparks are added, so that they take the body's layer too.
    ring->setLayerOfTree(body->layer());
    return ring;
}

float stunRingHeight(const Object& body)
{
    // Measured from the body's origin to 0.35 above the collider's top: an origin at 1 and a top
    // at 3 give 2.35. Without an enabled collider a fixed height is used.
    const Ref<Collider> collider = body.get<Collider>();
    if (!collider || !collider->isEnabled())
        return 2.3f;
    return collider->bounds().max().y - body.position().y + 0.35f;
}

}  // namespace

void EnemyAI::OnDamaged()
{
    OnHasarAldi.raise();
    if (aggroOnDamage)
        ZorlaAggro();
    // Enrage multiplies the speed and the cooldown in place, so the flag must keep it from running
    // twice.
    if (enableEnrage && !enraged && HealthAtMost(enrageHealthFraction))
        Enrage();
}

bool EnemyAI::HealthAtMost(float fraction) const
{
    // The limit itself counts: with a fraction of 0.3 and 200 health it holds from 60 down.
    return static_cast<float>(health->currentHealth) <=
           fraction * static_cast<float>(health->maxHealth);
}

void EnemyAI::Enrage()
{
    enraged = true;
    baseSpeed *= enrageSpeedMultiplier;
    attackCooldown *= enrageCooldownMultiplier;
    // A leap keeps its own agent speed; EndLeap takes up the new one when it is over.
    if (agent && state != State::Leaping)
        agent->speed = HedefHiz();
    CameraShake::Request(0.35f, 0.15f);
}

bool EnemyAI::SendelemeIzinli()
{
    return !SonsuzMod::Aktif() || SonsuzDavranis::InfazAcik();
}

bool EnemyAI::ShouldStagger() const
{
    if (!canBeStaggered || staggered || staggerUsed || !HealthAtMost(staggerHealthFraction))
        return false;
    if (!SendelemeIzinli())
        return false;
    // A least time of zero or less asks for no wait. With 3, an enemy first found wounded at 10
    // can stagger from 13 on. A negative time means that no wound has been seen yet.
    return staggerEnAz <= 0 ||
           (ilkHasarZamani >= 0 && clocks::now() - ilkHasarZamani >= staggerEnAz);
}

/// True while the window takes up the frame.
bool EnemyAI::StepStagger(bool living)
{
    if (!living)
        return false;
    // Must come before ShouldStagger, which measures from this time.
    if (ilkHasarZamani < 0 && health->currentHealth < health->maxHealth)
        ilkHasarZamani = clocks::now();
    if (ShouldStagger())
        EnterStagger();
    if (!staggered)
        return false;

    staggerTimer -= clocks::delta();
    HaltAgent();
    // Set from the kept rotation rather than added to the current one, so the sway stays within 7
    // degrees either way and does not drift.
    object()->setRotation(staggerBaseRot * euler(0, 0, std::sin(clocks::now() * 14) * swayDegrees));
    signals.pulse();
    if (staggerTimer <= 0)
        ExitStagger();
    return true;
}

void EnemyAI::EnterStagger()
{
    // Entering again while staggered only refills the timer. Going further would take a rotation
    // in mid-sway as the base.
    staggerTimer = staggerDuration;
    if (std::exchange(staggered, true))
        return;

    if (const Ref<AudioManager> sound = AudioManager::Instance())
        sound->Play(sound->staggerAlert, 0.7f, 0.08f);
    staggerBaseRot = rotation();
    // A horde would need too many lights.
    if (!SonsuzMod::Aktif())
        signals.addLight(*object());
    signals.show(*object());
}

void EnemyAI::ExitStagger()
{
    staggered = false;
    // Bars ShouldStagger from opening a second window.
    staggerUsed = true;
    object()->setRotation(staggerBaseRot);
    signals.removeLight();
    signals.hide();
    if (OnMesh())
        agent->isStopped = false;
}

void EnemyAI::ExecuteFinisher()
{
    signals.removeLight();
    signals.hide();
    if (!health)
        return;
    // Cleared first, so that invulnerability cannot stand in the way of the finishing blow.
    health->invulnerable = false;
    health->TakeDamage(finisherDamage);
}

void EnemyAI::Sersemlet(float sure)
{
    if (sure <= 0 || !IsLiving())
        return;
    // Stuns do not add up; the later end wins. One that lasts until 12 is not shortened by a stun
    // of 1 second given at 10.
    sersemBitis = std::max(sersemBitis, clocks::now() + sure);
    // Ending the leap gives the agent its normal speed and acceleration back, which a bare change
    // of state would not.
    if (state == State::Leaping)
        EndLeap();
    state = State::Chase;
    HaltAgent();
}

/// True while a stun takes up the frame.
bool EnemyAI::StepStun(bool living)
{
    if (!Sersem() || !living) {
        // The reference is emptied along with the ring, so that the next stun makes a new one.
        if (sersemHalka)
            destroy(std::exchange(sersemHalka, {}));
        return false;
    }
    HaltAgent();
    if (!sersemHalka)
        sersemHalka = createStunRing(object());
    // Asked for on each frame, since the collider's bounds can change or it can be switched off.
    sersemHalka->setLocalPosition({0, stunRingHeight(*object()), 0});
    sersemHalka->rotateLocal(euler(0, 300 * clocks::delta(), 0));
    return true;
}

bool EnemyAI::CekmeBasla()
{
    if (!IsLiving())
        return false;
    cekiliyor = true;
    // The agent is stopped and its path dropped while it is still on the mesh, before it is
    // switched off.
    if (OnMesh()) {
        agent->isStopped = true;
        agent->clearPath();
    }
    if (agent)
        agent->setEnabled(false);
    return true;
}

void EnemyAI::CekmeBitti()
{
    // Cleared even for a dead enemy, whose agent then stays off.
    cekiliyor = false;
    if (!agent || agent->isEnabled() || !IsLiving())
        return;
    // The pull may have left the body off the mesh. The agent is switched on before it is warped
    // to the nearest point; with none within 4 it stays where it is.
    const std::optional<Vec3> landing = navigation::nearestPoint(position(), landingSearchRadius);
    agent->setEnabled(true);
    if (landing)
        agent->warp(*landing);
}
