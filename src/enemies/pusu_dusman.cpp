#include "enemies/pusu_dusman.h"

#include "enemies/enemy_ai.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/tween.h"
#include "player/health_system.h"

namespace {

constexpr float quickestRise = 0.05f;
/// Seconds that a body standing all but upright takes to fall back to the floor.
constexpr float fullFall = 0.5f;

/// What has to be turned for the first renderer to turn: a skin follows only its bones.
Ref<Object> findBody(Ref<Object> root)
{
    const Ref<Renderer> renderer = root->getInChildren<Renderer>();
    if (!renderer)
        return root;
    Ref<Object> body = renderer->object();
    if (const auto skin = renderer.as<SkinnedRenderer>(); skin && !skin->bones.empty()) {
        while (body != root && !skin->bones.front()->isWithin(body))
            body = body->parent();
    }
    return body;
}

/// The same shape on another object; empty for a kind of shape that a body does not have.
Ref<Collider> copyShape(const Ref<Collider>& shape, Object& onto)
{
    Ref<Collider> copy;
    if (const auto capsule = shape.as<CapsuleCollider>()) {
        const Ref<CapsuleCollider> it = onto.add<CapsuleCollider>();
        it->setRadius(capsule->radius());
        it->setHeight(capsule->height());
        copy = it;
    } else if (const auto box = shape.as<BoxCollider>()) {
        const Ref<BoxCollider> it = onto.add<BoxCollider>();
        it->setSize(box->size());
        copy = it;
    } else if (const auto sphere = shape.as<SphereCollider>()) {
        const Ref<SphereCollider> it = onto.add<SphereCollider>();
        it->setRadius(sphere->radius());
        copy = it;
    } else {
        return {};
    }
    copy->setCenter(shape->center());
    return copy;
}

LocalPose localPoseOf(const Object& bone)
{
    return {bone.localPosition(), bone.localRotation(), bone.localScale()};
}

}  // namespace

void PusuDusman::onCreate()
{
    govde = findBody(object());
    ayakRot = govde->localRotation();
    ayakPoz = govde->localPosition();
    govdeKokte = object()->toLocalPoint(govde->position());
    govdeKokteRot = conjugate(object()->rotation()) * govde->rotation();
    if (const Ref<Animator> animator = getInChildren<Animator>())
        TakeLimbs(*animator);
    MakeLyingHull();
    Pose(0);
    SetAwake(false);
}

void PusuDusman::onStart()
{
    oyuncu = findByTag("Player");
}

void PusuDusman::onUpdate()
{
    if (!oyuncu)
        return;
    if (const Ref<HealthSystem> health = get<HealthSystem>();
        health && health->currentHealth <= 0) {
        // The body stays as it fell, and shots pass through it as through any other.
        DropLyingHull(false);
        setEnabled(false);
        return;
    }
    if (!rising) {
        if (distance(position(), oyuncu->position()) > uyanmaMesafesi)
            return;
        rising = true;
        audio::playAt(uyanmaSesi, position(), sesSeviyesi);
    }
    Rise();
}

/// One frame of getting up; on the last, the standing hit box, the brain and the agent take over.
void PusuDusman::Rise()
{
    if (t == 0)
        TakeStandingPose();
    t += clocks::delta();
    const float progress = t / std::max(kalkmaSuresi, quickestRise);
    Pose(ease::smooth(progress));
    if (progress >= 1) {
        kalkti = true;
        DropLyingHull(true);
        SetAwake(true);
        setEnabled(false);
    }
}

Sequence PusuDusman::Yigil()
{
    if (!Kalkiyor())
        co_return;
    DropLyingHull(false);
    const float from = upright;
    // The time of a fall grows with the root of its height.
    co_await realTween(fullFall * std::sqrt(from),
                       [&](float k) { Pose(from * (1 - ease::in(k))); });
}

/// From 0, lying, to 1, standing.
void PusuDusman::Pose(float up)
{
    upright = up;
    const float lying = 1 - upright;
    govde->setLocalPose(ayakPoz + axis::down * (yatisYukseklik * lying),
                        ayakRot * euler(yatisAcisi * lying, 0, 0));
    for (const Limb& limb : limbs) {
        limb.bone->setLocalPose(lerp(limb.yatik.position, limb.ayakta.position, upright),
                                blendRotations(limb.yatik.rotation, limb.ayakta.rotation, upright),
                                lerp(limb.yatik.scale, limb.ayakta.scale, upright));
    }
    PlaceLyingHull();
}

void PusuDusman::SetAwake(bool awake)
{
    if (const Ref<Animator> animator = getInChildren<Animator>()) {
        // The rise is its answer to the blows it took lying down: they play no reaction after it.
        if (awake && animator->graph()) {
            for (const AnimationParameter& parameter : animator->graph()->parameters()) {
                if (parameter.type == ParameterType::Trigger)
                    animator->setFloat(parameter.name, 0);
            }
        }
        animator->setEnabled(awake);
    }
    if (const Ref<NavAgent> ajan = get<NavAgent>())
        ajan->setEnabled(awake);
    if (const Ref<EnemyAI> ai = get<EnemyAI>()) {
        ai->setEnabled(awake);
        if (awake)
            ai->ZorlaAggro();
    }
}

/// The bones as they stand now, and as the lying clip has them.
void PusuDusman::TakeLimbs(const Animator& animator)
{
    if (!animator.graph())
        return;
    const auto clips = animator.graph()->clips();
    const auto lying = std::ranges::find_if(
        clips, [](const Shared<AnimationClip>& clip) { return clip->name == yatisKlibi; });
    if (lying == clips.end())
        return;
    for (const AnimationTrack& track : (*lying)->tracks) {
        const Ref<Object> bone = findTrackTarget(*animator.object(), track.target);
        if (!bone || bone == govde)
            continue;
        Limb limb{.bone = bone, .ayakta = localPoseOf(*bone)};
        limb.yatik = limb.ayakta;
        track.sample(0, limb.yatik);
        limbs.push_back(limb);
    }
}

/// The rise ends in the pose that the animator takes up from where its clip was left, which need
/// not be the clip's start: a crowd's animators each start at their own place in it.
void PusuDusman::TakeStandingPose()
{
    const Ref<Animator> animator = getInChildren<Animator>();
    if (!animator || limbs.empty())
        return;
    animator->evaluate();
    for (Limb& limb : limbs)
        limb.ayakta = localPoseOf(*limb.bone);
}

/// The standing hit box is left upright on the root, where it would stand over the feet of the
/// lying body. A copy of it on a child turns with the body instead.
void PusuDusman::MakeLyingHull()
{
    const Ref<Collider> standing = get<Collider>();
    if (!standing || standing->isTrigger())
        return;
    const Ref<Object> hull = Object::create("YatanGovde", object());
    hull->setLayer(object()->layer());
    yatanGovde_ = copyShape(standing, *hull);
    if (!yatanGovde_) {
        destroyNow(hull);
        return;
    }
    ayaktaGovde = standing;
    ayaktaGovde->setEnabled(false);
}

/// Moves the lying hit box as the body has moved from its standing pose.
void PusuDusman::PlaceLyingHull()
{
    if (!yatanGovde_)
        return;
    const Vec3 at = object()->toLocalPoint(govde->position());
    const Quat turn =
        conjugate(object()->rotation()) * govde->rotation() * conjugate(govdeKokteRot);
    yatanGovde_->object()->setLocalPose(at - turn * govdeKokte, turn);
}

void PusuDusman::DropLyingHull(bool risen)
{
    if (!yatanGovde_)
        return;
    yatanGovde_->setEnabled(false);
    destroy(yatanGovde_->object());
    yatanGovde_ = {};
    if (risen && ayaktaGovde)
        ayaktaGovde->setEnabled(true);
}
