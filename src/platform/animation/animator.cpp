#include "platform/animation/animator.h"

#include "platform/scene/frame.h"
#include "platform/scene/run_list.h"

void Animator::setGraph(Shared<AnimationGraph> graph)
{
    graph_ = std::move(graph);
    graphAddress_ = graph_.get();
    bound_ = false;
    const int count = graph_ ? countOf(graph_->parameters_) : 0;
    if (count > std::numeric_limits<decltype(valueCount_)>::max())
        throw std::length_error("An animation graph has too many parameters");
    valueCount_ = static_cast<decltype(valueCount_)>(count);
    mayHaveTrigger_ = true;
    heldValues_ = {};
    farValues_.clear();
    for (int i = 0; i < valueCount_; ++i) {
        if (valueCount_ > heldValues)
            farValues_.push_back(graph_->parameters_[i].initial);
        else
            heldValues_[i] = graph_->parameters_[i].initial;
    }
    restart();
}

Ref<Object> Animator::bone(HumanBone role) const
{
    const auto found = humanBones.find(role);
    return found == humanBones.end() ? nullptr : found->second;
}

bool Animator::hasParameter(std::string_view name, std::optional<ParameterType> type) const
{
    const int index = graph_ ? graph_->findParameter(name) : AnimationGraph::none;
    return index != AnimationGraph::none && (!type || graph_->parameters_[index].type == type);
}

float Animator::parameter(std::string_view name) const
{
    return hasParameter(name) ? value(graph_->findParameter(name)) : 0;
}

void Animator::setFloat(std::string_view name, float value, float dampTime)
{
    setFloat(parameterIndex(name), value, dampTime);
}

int Animator::parameterIndex(std::string_view name) const
{
    return graph_ ? graph_->findParameter(name) : AnimationGraph::none;
}

namespace {

/// The share of the way that one frame of damping moves. A crowd's drivers damp by the same time
/// in every frame, so the last answer is kept.
float dampedShare(float dampTime)
{
    static float seconds = -1;
    static float damping = -1;
    static float share = 0;
    if (clocks::delta() != seconds || dampTime != damping) {
        seconds = clocks::delta();
        damping = dampTime;
        share = 1 - std::exp(-seconds / damping);
    }
    return share;
}

/// Asks ahead for every cache line from `begin` up to, not including, `end`.
void askForLines(const void* begin, const void* end)
{
    for (auto* line = static_cast<const char*>(begin); line < end; line += cacheLineSize)
        __builtin_prefetch(line);
}

}  // namespace

void Animator::setFloat(int index, float wanted, float dampTime)
{
    if (index < 0 || index >= valueCount_)
        return;
    // A branch, never a choice of both: the far values' list lies lines away, out of the cache,
    // and a crowd's drivers set held values only.
    float& stored =
        __builtin_expect(valueCount_ <= heldValues, 1) ? heldValues_[index] : farValues_[index];
    stored = dampTime > 0 ? lerp(stored, wanted, dampedShare(dampTime)) : wanted;
    if (stored != 0 && graphAddress_->isTrigger(index))
        mayHaveTrigger_ = true;
}

void Animator::play(std::string_view state, float normalizedTime)
{
    const int index = graph_ ? graph_->findState(state) : AnimationGraph::none;
    if (index == AnimationGraph::none) {
        logWarning("{} has no animation state \"{}\"", object()->path(), state);
        return;
    }
    current_ = {index, normalizedTime};
    next_ = {};
}

void Animator::stepAll()
{
    forgetViews();
    RunList<Animator>::forEach(
        [](Animator& animator) {
            if (animator.graphAddress_)
                animator.step(clocks::delta() * animator.speed);
        },
        fetchAhead);
    forgetViews();
}

void Animator::fetchAhead(const Animator& animator, RunListAhead stage)
{
    // Each stage reads only what the one before asked for, so that a crowd's figures wait for
    // memory many at once rather than one after another.
    const Object& place = *animator.place_;
    const auto* self = reinterpret_cast<const char*>(&animator);
    switch (stage) {
    case RunListAhead::Far:
        // What every step reads: the animator's first two lines.
        __builtin_prefetch(self);
        __builtin_prefetch(self + cacheLineSize);
        break;
    case RunListAhead::Middle:
        place.prefetchPlace();
        if (animator.seenLast_) {
            // A figure seen at the last test is most likely posed: the rest of the animator up to
            // the end of its renderers' list, the line of its bones' list, which the next stage
            // reads, and the rest pose and the skins.
            askForLines(self + 2 * cacheLineSize, &animator.renderers_ + 1);
            __builtin_prefetch(&animator.bones_);
            __builtin_prefetch(&animator.skins_);
            __builtin_prefetch(&animator.rest_.shapes);
        } else if (animator.readLast_) {
            // A figure out of view but near its edge reads its renderers' bounds again, and
            // nothing of posing.
            __builtin_prefetch(&animator.firstRenderer_);
            __builtin_prefetch(&animator.renderers_);
        }
        break;
    case RunListAhead::Near:
        place.prefetchParentPlace();
        if ((animator.seenLast_ || animator.readLast_) && animator.firstRenderer_) {
            // Most figures have one renderer: what the seen test reads of it and of its object,
            // straight from their addresses. These are only asked for, never read: a renderer
            // or its object may have gone since the animator bound them.
            __builtin_prefetch(animator.firstRenderer_);
            __builtin_prefetch(animator.firstRendererBounds_);
            __builtin_prefetch(animator.firstRendererObject_);
        }
        if (animator.seenLast_ && animator.hasRenderers_) {
            // The seen test reads each renderer's handle before the renderer; the first renderer
            // was asked for by its address above.
            __builtin_prefetch(animator.renderers_.data());
            for (std::size_t i = 1; i < animator.renderers_.size(); ++i)
                __builtin_prefetch(animator.renderers_[i].get());
            // Posing reads the handles of every bone before it asks for the bones themselves.
            askForLines(animator.bones_.data(), animator.bones_.data() + animator.bones_.size());
        } else if (animator.readLast_) {
            __builtin_prefetch(animator.renderers_.data());
        }
        break;
    }
}

void Animator::onEnable()
{
    place_ = object().get();
    RunList<Animator>::add(*this);
    frame::addSystem(Stage::Animation, stepAll);
}

void Animator::onDisable()
{
    RunList<Animator>::leave(*this);
    restart();
}

void Animator::restart()
{
    current_ = {.state = graph_ ? 0 : AnimationGraph::none};
    next_ = {};
    for (int i = 0; i < valueCount_; ++i) {
        if (graph_->parameters_[i].type == ParameterType::Trigger)
            value(i) = 0;
    }
}

void Animator::step(float seconds)
{
    if (!bound_)
        bind();
    takeTransition();

    Played leaving;
    Played arriving;
    if (rootMotion)
        noteMoved();
    if (isFading()) {
        fadeTime_ += std::abs(seconds);
        leaving = advance(current_, seconds, 1 - fadeWeight());
        arriving = advance(next_, seconds, fadeWeight());
        if (fadeTime_ >= fadeLength_)
            current_ = std::exchange(next_, {});
    } else {
        arriving = advance(current_, seconds, 1);
    }
    if (!cullsOffScreen || isSeen()) {
        noteMoved();
        pose(!defersSkinOnlyBones());
    }

    const bool leaves = leaving.clip && !interrupted_ && !leaving.clip->events.empty();
    if (!leaves && arriving.clip->events.empty())
        return;
    // A listener may swap the graph, which owns the clips.
    const Shared<AnimationGraph> graph = graph_;
    if (leaves)
        raiseEvents(leaving);
    raiseEvents(arriving);
}

void Animator::takeTransition()
{
    // Most frames of most figures set no trigger, and then a graph whose every transition waits
    // for one has nothing to test.
    if (mayHaveTrigger_ || !graphAddress_->waitsForTriggers_ || takesNoShortcuts) {
        bool pending = false;
        for (const AnimationGraph::Transition& transition : graphAddress_->transitions_) {
            if (!isOpen(transition)) {
                pending = pending || (transition.trigger != AnimationGraph::none &&
                                      value(transition.trigger) != 0);
                continue;
            }
            if (transition.trigger != AnimationGraph::none)
                value(transition.trigger) = 0;
            fadeTo(transition.to, transition.fade);
            interrupted_ = true;
            return;
        }
        mayHaveTrigger_ = pending;
    }
    const AnimationGraph::State& state = graphAddress_->states_[newest().state];
    if (state.then != AnimationGraph::none && newest().runs >= state.settings.exitTime) {
        fadeTo(state.then, state.settings.exitFade);
        interrupted_ = false;
    }
}

bool Animator::isOpen(const AnimationGraph::Transition& transition) const
{
    constexpr int none = AnimationGraph::none;
    const int state = newest().state;
    // With no trigger to use up, a transition into the present state would restart it for ever.
    if (transition.trigger == none ? transition.to == state : value(transition.trigger) == 0)
        return false;
    if (transition.from == none ? graphAddress_->states_[state].settings.isFinal
                                : transition.from != state)
        return false;
    return transition.condition == none ||
           roundToInt(value(transition.condition)) == transition.equals;
}

void Animator::fadeTo(int state, float seconds)
{
    constexpr float shortestFade = 1e-6f;
    const bool cutsFadeShort = isFading();
    if (cutsFadeShort) {
        sampleAll(held_, true);
        current_ = next_;
    }
    holding_ = cutsFadeShort;
    next_ = {.state = state};
    fadeTime_ = 0;
    fadeLength_ = std::max(seconds, shortestFade);
}

Animator::Played Animator::advance(Playhead& playhead, float seconds, float weight)
{
    const AnimationGraph::State& state = graphAddress_->states_[playhead.state];
    seconds *= state.settings.speed;
    if (state.speedBy != AnimationGraph::none)
        seconds *= value(state.speedBy);

    // Blending rates rather than lengths keeps a long idle from dragging a brisk walk.
    const Mix mix = mixOf(playhead);
    const AnimationClip& low = *mix.low->clip;
    const AnimationClip& high = *mix.high->clip;
    const float from = playhead.runs;
    playhead.runs += seconds * lerp(mix.low->rate, mix.high->rate, mix.weight);
    if (rootMotion) {
        const Vec3 travel = lerp(low.travel, high.travel, mix.weight) * seconds * weight;
        object()->move(transformVector(object()->worldMatrix(), travel));
    }
    return {mix.weight > 0.5f ? &high : &low, from, playhead.runs};
}

void Animator::raiseEvents(const Played& played)
{
    for (const AnimationEvent& event : played.clip->events) {
        float due = event.time / played.clip->length;
        if (played.clip->loops)
            due += std::ceil(played.from - due);
        if (due < played.from || due >= played.to || !isAlive())
            continue;
        // A listener may do anything, cameras included.
        forgetViews();
        object()->notify([&](Component& listener) { listener.onAnimationEvent(event.name); });
    }
}

std::string_view Animator::nameOf(const Playhead& playhead) const
{
    if (playhead.state == AnimationGraph::none)
        return {};
    return graph_->states_[playhead.state].settings.name;
}

Animator::Mix Animator::mixOf(const Playhead& playhead) const
{
    const AnimationGraph::State& state = graphAddress_->states_[playhead.state];
    const float by = state.blendBy == AnimationGraph::none ? 0 : value(state.blendBy);
    const AnimationGraph::Motion* low = &state.motions.front();
    while (low != &state.motions.back() && low[1].value <= by)
        ++low;
    const AnimationGraph::Motion* high = low == &state.motions.back() ? low : low + 1;
    return {low, high, inverseLerp(low->value, high->value, by)};
}
