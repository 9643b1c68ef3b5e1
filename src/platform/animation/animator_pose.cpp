#include "platform/animation/animator.h"
#include "platform/core/text.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/clocks.h"
#include "platform/scene/scenes.h"

#include <algorithm>

namespace {

/// Working space that all animators share, so that a steady frame allocates nothing.
enum class Use { Result, Arriving, Blended };

template <class Pose>
Pose& scratch(Use use)
{
    return immortal<std::array<Pose, 3>>()[static_cast<std::size_t>(use)];
}

/// The running cameras' views, and the objects that carry them.
struct Views {
    std::vector<CameraView> views;
    std::vector<const Object*> holders;
    std::vector<Vec3> eyes;
    bool taken = false;
};

Views& views()
{
    return immortal<Views>();
}

Views& takenViews()
{
    Views& seen = views();
    if (!seen.taken) {
        Camera::takeViews(seen.views);
        seen.holders.clear();
        seen.eyes.clear();
        for (const CameraView& view : seen.views) {
            seen.eyes.push_back(view.eye->position());
            for (const Object* above = view.eye; above; above = above->parent().get())
                seen.holders.push_back(above);
        }
        seen.taken = true;
    }
    return seen;
}

/// Whether anything but a skin may read this part's place: it or something below it carries a
/// component, or it is the head or above it.
bool isReadElsewhere(const Object& part, const Object* head)
{
    if (&part == head || !part.componentsView().empty() ||
        text::containsIgnoreCase(part.name, "head"))
        return true;
    return std::ranges::any_of(part.childrenView(),
                               [&](const Object* child) { return isReadElsewhere(*child, head); });
}

bool overlapsAView(const Views& seen, const Bounds& around)
{
    return std::ranges::any_of(
        seen.views, [&](const CameraView& view) { return view.frustum.overlaps(around); });
}

/// Wholly inside a running camera's view that would draw one of the running renderers.
bool isInsideAView(const Views& seen, std::span<const Ref<Renderer>> renderers,
                   const Bounds& around)
{
    // A little to spare, so that no box in it can round to just outside.
    constexpr float spare = 0.01f;
    const Bounds within{around.center, around.extents + spare};
    return std::ranges::any_of(seen.views, [&](const CameraView& view) {
        return view.frustum.holds(within) &&
               std::ranges::any_of(renderers, [&](const Ref<Renderer>& renderer) {
                   return renderer && renderer->isRunning() &&
                          layers::contains(view.cullingMask, renderer->object()->layer());
               });
    });
}

/// Far figures write their skin-only bones on one frame in this many.
constexpr int farFrames = 3;

}  // namespace

void Animator::Pose::blendTowards(const Pose& other, float t, const Needed& needed)
{
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!needed(i))
            continue;
        const LocalPose& to = other.bones[i];
        bones[i] = {lerpUnclamped(bones[i].position, to.position, t),
                    blendRotations(bones[i].rotation, to.rotation, t),
                    lerpUnclamped(bones[i].scale, to.scale, t)};
    }
    for (std::size_t i = 0; i < shapes.size(); ++i)
        shapes[i] = lerpUnclamped(shapes[i], other.shapes[i], t);
}

void Animator::evaluate()
{
    if (!graph_)
        return;
    if (!bound_)
        bind();
    pose(true);
}

void Animator::pose(bool allBones)
{
    // A crowd's bones lie apart in memory, out of the cache: ask for all of them before the clips
    // are sampled, so that they come while it works and many wait at once.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (const Object* it = bones_[i].get(); it && (allBones || readElsewhere_[i]))
            it->prefetchPose();
    }
    Pose& pose = scratch<Pose>(Use::Result);
    sampleAll(pose, allBones);
    write(pose, allBones);
}

void Animator::bind()
{
    bones_.clear();
    skins_.clear();
    rest_ = {};
    for (const AnimationGraph::Target& target : graph_->targets_) {
        const Ref<Object> bone = bones_.emplace_back(findTrackTarget(*object(), target.name));
        LocalPose& rest = rest_.bones.emplace_back();
        if (bone)
            rest = {bone->localPosition(), bone->localRotation(), bone->localScale()};
    }
    for (const AnimationGraph::ShapeTarget& target : graph_->shapeTargets_) {
        const Ref<Object> holder = findTrackTarget(*object(), target.name);
        const auto skin = skins_.emplace_back(holder ? holder->get<SkinnedRenderer>() : nullptr);
        rest_.shapes.push_back(skin ? skin->shapeWeight(target.key) : 0);
    }
    held_ = rest_;
    const Object* head = bone(HumanBone::Head).get();
    readElsewhere_.clear();
    for (const Ref<Object>& bone : bones_)
        readElsewhere_.push_back(bone && isReadElsewhere(*bone, head));
    // Counted from each scene's start, so that the far figures' beat never depends on how many
    // figures an earlier scene had.
    static scenes::Counter figures;
    frameOffset_ = figures.next() % farFrames;
    renderers_ = getAllInChildren<Renderer>(Search::IncludeInactive);
    hasRenderers_ = !renderers_.empty();
    firstRenderer_ = hasRenderers_ ? renderers_.front().get() : nullptr;
    firstRendererObject_ = firstRenderer_ ? firstRenderer_->object().get() : nullptr;
    const auto* skin = dynamic_cast<const SkinnedRenderer*>(firstRenderer_);
    firstRendererBounds_ = skin ? static_cast<const void*>(&skin->fixedBounds) : firstRenderer_;
    reach_ = height_ = 0;
    seenLast_ = true;
    bound_ = true;
}

void Animator::forgetViews()
{
    views().taken = false;
}

bool Animator::isSeen()
{
    if (!hasRenderers_)
        return true;
    const Views& seen = takenViews();
    if (cullSlack <= 0 || ignoresCullSlack) {
        readLast_ = true;
        seenLast_ = std::ranges::any_of(renderers_, [&](const Ref<Renderer>& renderer) {
            return renderer && renderer->isVisibleIn(seen.views);
        });
        if (!seenLast_)
            reach_ = height_ = 0;
        return seenLast_;
    }

    // Most of a crowd stands well out of view, or well inside it, and stays so: its place alone
    // says so, and its renderers' bounds, each apart in memory, are left unread. A box that holds
    // every renderer's box fails the frustum's test by the same plane as each box in it, and a box
    // wholly inside a view holds only boxes that overlap it, so the answer is the one the boxes
    // would give. A figure is far taller than it is wide, so its box is narrower than tall.
    const Vec3 here = place_->positionUnkept();
    if (reach_ > 0) {
        const Bounds around = heldIn(here);
        if (seenLast_ ? isInsideAView(seen, renderers_, around) : !overlapsAView(seen, around)) {
            readLast_ = false;
            return seenLast_;
        }
    }
    readLast_ = true;
    // Every box is read, also after one is seen, so that the reach holds all of them.
    bool visible = false;
    for (const Ref<Renderer>& renderer : renderers_) {
        if (!renderer || !renderer->isRunning())
            continue;
        const Bounds box = renderer->cullingBounds();
        const Vec3 far = abs(box.center - here) + box.extents;
        reach_ = std::max({reach_, far.x, far.z});
        height_ = std::max(height_, far.y);
        visible = visible || renderer->isVisibleIn(seen.views, box);
    }
    // Out of view it is measured afresh.
    if (seenLast_ && !visible)
        reach_ = height_ = 0;
    seenLast_ = visible;
    return visible;
}

Bounds Animator::heldIn(Vec3 place) const
{
    const float across = reach_ + cullSlack;
    return {place, {across, height_ + cullSlack, across}};
}

bool Animator::defersSkinOnlyBones() const
{
    if (fullRateDistance <= 0 || (scenes::frame() + frameOffset_) % farFrames == 0)
        return false;
    // A skin whose bounds follow the pose reads every bone, and those bounds may be asked for.
    for (const Ref<Renderer>& renderer : renderers_) {
        const auto* skin = dynamic_cast<const SkinnedRenderer*>(renderer.get());
        if (skin && !skin->fixedBounds)
            return false;
    }
    const Vec3 here = object()->positionUnkept();
    const float nearest = fullRateDistance * fullRateDistance;
    return std::ranges::none_of(takenViews().eyes,
                                [&](Vec3 eye) { return lengthSquared(eye - here) <= nearest; });
}

void Animator::noteMoved() const
{
    Views& seen = views();
    if (seen.taken && std::ranges::find(seen.holders, object().get()) != seen.holders.end())
        seen.taken = false;
}

void Animator::sample(const AnimationGraph::Motion& motion, float runs, Pose& pose,
                      const Needed& needed) const
{
    // Parts that no clip drives are never written, so only what this clip leaves needs the rest;
    // and a bone that this frame does not write needs nothing.
    pose.bones.resize(rest_.bones.size());
    for (const int target : motion.restTargets) {
        if (needed(target))
            pose.bones[target] = rest_.bones[target];
    }
    pose.shapes = rest_.shapes;
    // Every target that the clip drives is sampled, needed or not: the table works them out many
    // at once, and what is not needed is neither blended nor written.
    const float phase = motion.clip->phaseAfter(runs);
    motion.keys.sample(phase, pose.bones);
    for (std::size_t i = 0; i < motion.shapeTargets.size(); ++i)
        pose.shapes[motion.shapeTargets[i]] = motion.clip->shapeTracks[i].sample(phase);
}

void Animator::sample(const Playhead& playhead, Pose& pose, const Needed& needed) const
{
    // A damped parameter only ever nears its target; the last of the way is not worth a second
    // clip.
    constexpr float leastWeight = 0.01f;
    const Mix mix = mixOf(playhead);
    const bool allHigh = mix.weight > 1 - leastWeight;
    sample(allHigh ? *mix.high : *mix.low, playhead.runs, pose, needed);
    if (!allHigh && mix.weight > leastWeight) {
        Pose& high = scratch<Pose>(Use::Blended);
        sample(*mix.high, playhead.runs, high, needed);
        pose.blendTowards(high, mix.weight, needed);
    }
}

void Animator::sampleAll(Pose& pose, bool allBones) const
{
    const Needed needed{readElsewhere_, allBones};
    if (isFading() && holding_)
        pose = held_;
    else
        sample(current_, pose, needed);
    if (isFading()) {
        Pose& arriving = scratch<Pose>(Use::Arriving);
        sample(next_, arriving, needed);
        pose.blendTowards(arriving, fadeWeight(), needed);
    }
}

void Animator::write(const Pose& pose, bool allBones)
{
    // The graph by its address, which the step has read already.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Object* bone = bones_[i].get();
        if (!bone || !(allBones || readElsewhere_[i]))
            continue;
        const AnimationGraph::Target& target = graphAddress_->targets_[i];
        const LocalPose& wanted = pose.bones[i];
        bone->setLocalPose(target.moves ? wanted.position : bone->localPosition(),
                           target.turns ? wanted.rotation : bone->localRotation(),
                           target.scales ? wanted.scale : bone->localScale());
    }
    for (std::size_t i = 0; i < skins_.size(); ++i) {
        if (skins_[i])
            skins_[i]->setShapeWeight(graphAddress_->shapeTargets_[i].key, pose.shapes[i]);
    }
}
