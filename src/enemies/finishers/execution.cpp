/*
 * Holds the steps that executions share: moving and turning the player, putting the weapons back,
 * stopping the enemy, and short sequences for time and camera. The methods of Execution work on
 * the player's side and the free functions mostly on the enemy or the view. Camera, gauntlet, axe
 * and many components may be missing, and the step concerned is then skipped or falls back on
 * another value.
 */
#include "enemies/finishers/execution.h"

#include "enemies/ayak_yere_bas.h"
#include "feedback/sound/audio_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "player/boss_roles.h"
#include "player/health_system.h"
#include "player/hell_gauntlet.h"
#include "shell/zaman_yonetici.h"

namespace {

constexpr float sinkSpeed = 9.8f;
constexpr float pitchVariation = 0.08f;

// Takes null, so that the result of a lookup can be passed straight in.
void switchOff(Ref<Component> component)
{
    if (component)
        component->setEnabled(false);
}

}  // namespace

void Execution::stepIn(float step) const
{
    const Ref<CharacterController> mover = finisher->get<CharacterController>();
    // The gap must not be zero, or there is no direction to go.
    const Vec3 ahead = normalized(gap());
    // Looks 0.2 beyond the step, with a sphere a little slimmer than the body. Anything in the way
    // cancels the whole move, the downward part included.
    if (mover && !physics::sphereCast(mover->position() + execution::waist, 0.9f * mover->radius(),
                                      ahead, step + 0.2f, execution::engelMask, Triggers::Ignore))
        mover->move(ahead * step + axis::down * sinkSpeed * FinisherSystem::Step());
}

void Execution::setFov(float degrees) const
{
    if (cam)
        cam->fieldOfView = degrees;
}

Sequence Execution::standDown(Quat view, float wide) const
{
    discharge();
    co_await FinisherSystem::Bekle(0.35f, 50);
    putAway();
    const Ref<Object> camera = eye();
    // The camera may go during the wait or the turn, which ends the phase.
    co_await execution::phaseWhile([camera] { return static_cast<bool>(camera); }, 0.2f, 30,
                                   [&](float) {
                                       // At a step of 1/60 s this is 0.2 of what remains, and
                                       // about 0.07 is left after 12 frames. The clamp keeps a
                                       // long step, such as 0.1 s, from overshooting.
                                       const float rate = clamp01(12 * FinisherSystem::Step());
                                       camera->setLocalRotation(
                                           slerp(camera->localRotation(), view, rate));
                                       setFov(lerp(fov(), wide, rate));
                                   });
    // The easing only comes near its goal, so the exact view and field are set at the end.
    if (camera)
        camera->setLocalRotation(view);
    setFov(wide);
}

Vec3 Execution::sight() const
{
    return cam ? cam->forward() : finisher->forward();
}

Vec3 Execution::toView(Vec3 point, Vec3 fallback) const
{
    return cam ? cam->object()->toLocalPoint(point) : fallback;
}

void Execution::lookAt(Vec3 point, float share) const
{
    if (!cam)
        return;
    const Vec3 sight = point - cam->position();
    // A point almost at the camera gives no usable direction, so the view stays as it is.
    if (length(sight) >= 0.01f)
        eye()->setRotation(slerp(cam->rotation(), lookRotation(sight), share));
}

void Execution::placeHands(Vec3 right, Vec3 left) const
{
    arms->ElYerlestir(ArmsRig::Side::Right, right, ArmsRig::IP_R);
    arms->ElYerlestir(ArmsRig::Side::Left, left, ArmsRig::IP_L);
}

void Execution::charge(float level) const
{
    if (finisher->gauntlet)
        finisher->gauntlet->Sarj(level);
}

void Execution::discharge() const
{
    if (finisher->gauntlet)
        finisher->gauntlet->Normale();
}

// Undoes what an execution shows: the arms close and the axe goes before the usual weapon returns.
void Execution::putAway() const
{
    arms->Close();
    if (finisher->axeRig)
        finisher->axeRig->setActive(false);
    if (finisher->weaponHolder)
        finisher->weaponHolder->setActive(true);
}

namespace execution {

// False for an enemy that is gone, inactive or dead. One without a HealthSystem counts as living
// while it is active.
bool Canli(Ref<EnemyAI> enemy)
{
    if (!enemy || !enemy->object()->isActive())
        return false;
    const Ref<HealthSystem> health = enemy->get<HealthSystem>();
    return !health || !health->IsDead();
}

bool isGiant(const EnemyAI& enemy)
{
    // Goes by the start of the object's name, so a suffix does no harm but renaming the giant
    // changes how it is executed.
    return enemy.object()->name.starts_with("IronMaw");
}

// Stops what would otherwise move the bones, so that an execution can pose them itself. The
// enemy's own component stays on, unlike in freeze.
void freezePose(EnemyAI& enemy)
{
    switchOff(enemy.getInChildren<Animator>());
    switchOff(enemy.getInChildren<AyakYereBas>());
}

void freeze(EnemyAI& enemy)
{
    enemy.setEnabled(false);
    if (const Ref<IExecutionSilenced> brain = enemy.get<IExecutionSilenced>())
        brain->InfazdaSustur();
    switchOff(enemy.get<NavAgent>());
    freezePose(enemy);
}

void hideBody(EnemyAI& enemy)
{
    // Only the renderers go off. The object stays active, so Canli can still be true of it.
    for (const Ref<Renderer>& renderer : enemy.getAllInChildren<Renderer>())
        renderer->setEnabled(false);
}

void forfeitDrop(EnemyAI& enemy)
{
    if (const Ref<HealthSystem> health = enemy.get<HealthSystem>())
        health->dropOnDeath = {};
}

Ref<Object> findBone(EnemyAI& enemy, std::string_view name)
{
    Ref<Object> found;
    // The search doesn't stop at a match: of several active nodes with the name, the last in the
    // tree's order is returned, and null if there is none.
    for (const Ref<Object>& node : enemy.object()->tree(Search::ActiveOnly)) {
        if (node->name == name)
            found = node;
    }
    return found;
}

void play(Shared<AudioClip> AudioManager::* clip, float volume)
{
    // The clip is named by a pointer to member, so it is read only once there is a manager to read
    // it from.
    if (const Ref<AudioManager> manager = AudioManager::Instance())
        manager->Play((*manager).*clip, volume, pitchVariation);
}

Sequence hitStop(float scale, float duration, float resumeScale)
{
    ZamanYonetici::AraDegerYaz(scale);
    co_await FinisherSystem::Bekle(duration, 10);
    // The caller chooses the scale to go on with, so a stop inside slow motion can lead back to
    // it.
    ZamanYonetici::AraDegerYaz(resumeScale);
}

Sequence KameraPunch(Ref<Object> eye)
{
    if (!eye)
        co_return;
    // Taken before the kick, as the view to settle back to.
    const Quat view = eye->localRotation();
    eye->rotateLocal(euler(-5, 0, 2.5f));
    co_await phase(0.12f, 15, [&](float) {
        eye->setLocalRotation(slerp(eye->localRotation(), view, FinisherSystem::Step() * 16));
    });
    // Removes what the easing has left of the kick.
    eye->setLocalRotation(view);
}

Sequence returnView(Ref<Object> eye, Quat view, float duration, float rate)
{
    // The lambdas copy eye, view and rate, because this function has returned by the time the
    // phase runs. An empty eye ends it.
    return phaseWhile([=] { return static_cast<bool>(eye); }, duration, 20,
                      [=](float) {
                          eye->setLocalRotation(
                              slerp(eye->localRotation(), view, FinisherSystem::Step() * rate));
                      });
}

}  // namespace execution
