/*
 * Builds an animation graph from plain descriptions, turning the names that they refer to each
 * other by into indexes. Each state's clips are bound first, which gathers the clips, targets and
 * parameters that the whole graph shares. Only then are the follow-on states, the rest targets and
 * the transitions worked out, since they look things up in those finished lists. The lists only
 * grow while the graph is built, so an index once handed out stays right. Bad input throws, and no
 * graph is returned.
 */
#include "platform/animation/graph.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// The index of the first item whose key is `wanted`, or -1.
int indexOf(const auto& list, const auto& wanted, auto key)
{
    // Of several items with the same key the first wins, so a state whose name repeats an earlier
    // one's is never found by that name.
    const auto found = std::ranges::find(list, wanted, key);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// The index of the item with the same key as `item`, which is added if there is none.
template <class Item, class Key = std::identity>
int findOrAdd(std::vector<Item>& list, Item item, Key key = {})
{
    if (const int index = indexOf(list, std::invoke(key, item), key); index >= 0)
        return index;
    list.push_back(std::move(item));
    return countOf(list) - 1;
}

}  // namespace

Shared<AnimationGraph> AnimationGraph::create(std::vector<AnimationState> states,
                                              const std::vector<AnimationTransition>& transitions,
                                              std::vector<AnimationParameter> parameters)
{
    if (states.empty())
        throw std::invalid_argument("An animation graph needs a state");

    // The caller's parameters go in before any state declares its own, so they take the first
    // indexes and keep the type and initial value given.
    auto graph = std::make_shared<AnimationGraph>();
    graph->parameters_ = std::move(parameters);
    for (AnimationState& state : states)
        graph->addState(std::move(state));
    // A second pass, as a state may go on to one listed after it, and the rest targets depend on
    // what the clips of all states drive.
    for (State& state : graph->states_) {
        if (!state.settings.then.empty())
            state.then = graph->requireState(state.settings.then);
        for (Motion& motion : state.motions)
            graph->findRestTargets(motion);
    }
    for (const AnimationTransition& transition : transitions) {
        graph->transitions_.push_back({
            .from = transition.from.empty() ? none : graph->requireState(transition.from),
            .to = graph->requireState(transition.to),
            .trigger = graph->declare(transition.trigger, ParameterType::Trigger),
            .condition = graph->declare(transition.when.parameter, ParameterType::Integer),
            .equals = transition.when.equals,
            .fade = transition.fade,
        });
        // One transition without a trigger is enough to clear `waitsForTriggers_`. A trigger at
        // index 64 or above has no bit to set here; `isTrigger` answers true for all of those.
        const int trigger = graph->transitions_.back().trigger;
        if (trigger == none)
            graph->waitsForTriggers_ = false;
        else if (trigger < 64)
            graph->triggers_ |= std::uint64_t{1} << trigger;
    }
    return graph;
}

int AnimationGraph::findState(std::string_view name) const
{
    return indexOf(states_, name, [](const State& it) -> auto& { return it.settings.name; });
}

int AnimationGraph::findParameter(std::string_view name) const
{
    return indexOf(parameters_, name, &AnimationParameter::name);
}

int AnimationGraph::requireState(std::string_view name) const
{
    const int state = findState(name);
    if (state == none)
        throw std::invalid_argument(fmt::format("No animation state is named \"{}\"", name));
    return state;
}

int AnimationGraph::declare(const std::string& name, ParameterType type, float initial)
{
    // An unnamed parameter is one not in use: a transition without a condition gets `none`, and no
    // parameter is added.
    if (name.empty())
        return none;
    // A name already known keeps its first type and initial value; those passed here count only
    // for a new one.
    return findOrAdd(parameters_, {name, type, initial}, &AnimationParameter::name);
}

void AnimationGraph::addState(AnimationState settings)
{
    // A state with a single clip becomes a blend of one point, so the rest of the graph deals with
    // motions alone. A missing clip is caught by the check in the loop.
    if (settings.blend.empty())
        settings.blend = {{0, settings.clip}};

    State state{.settings = std::move(settings)};
    for (const AnimationState::BlendPoint& point : state.settings.blend) {
        // `bind` divides by the length, so a clip of no length must not reach it.
        if (!point.clip || point.clip->length <= 0) {
            throw std::invalid_argument(
                fmt::format("The animation state \"{}\" has nothing to play", state.settings.name));
        }
        state.motions.push_back(bind(point));
    }
    // Needs the loop above, which leaves at least one motion, each with a clip.
    if (state.settings.name.empty())
        state.settings.name = state.motions.front().clip->name;
    state.blendBy = declare(state.settings.blendBy, ParameterType::Float);
    state.speedBy = declare(state.settings.speedBy, ParameterType::Float, 1);
    states_.push_back(std::move(state));
}

AnimationGraph::Motion AnimationGraph::bind(const AnimationState::BlendPoint& point)
{
    // The graph's share in the clip keeps it alive for the raw pointer in the motion.
    findOrAdd(clips_, point.clip);
    // A clip of 2 seconds gives a rate of 0.5.
    Motion motion{.value = point.value, .clip = point.clip.get(), .rate = 1 / point.clip->length};
    for (const AnimationTrack& track : point.clip->tracks) {
        // One index is added for each track, so `targets[i]` belongs to `tracks[i]`. Tracks with
        // the same target name, in this clip or another, share an index.
        motion.targets.push_back(findOrAdd(targets_, {.name = track.target}, &Target::name));
        // Fetched after `findOrAdd`, which may move the whole vector. The flags add up over every
        // clip bound.
        Target& target = targets_[motion.targets.back()];
        target.moves |= !track.positions.empty();
        target.turns |= !track.rotations.empty();
        target.scales |= !track.scales.empty();
    }
    for (const ShapeTrack& track : point.clip->shapeTracks)
        motion.shapeTargets.push_back(findOrAdd(shapeTargets_, {track.target, track.key}));
    motion.keys = KeyTable(*motion.clip, motion.targets);
    return motion;
}

// If one clip moves and turns a target and this one only turns it, the target is listed here:
// nothing in this motion would overwrite the place that the other left.
void AnimationGraph::findRestTargets(Motion& motion) const
{
    // Only the parts that some clip drives are ever written to the bones.
    struct Parts {
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };
    std::vector<Parts> driven(targets_.size());
    for (std::size_t i = 0; i < motion.targets.size(); ++i) {
        const AnimationTrack& track = motion.clip->tracks[i];
        Parts& parts = driven[motion.targets[i]];
        parts.moves |= !track.positions.empty();
        parts.turns |= !track.rotations.empty();
        parts.scales |= !track.scales.empty();
    }
    motion.restTargets.clear();
    for (int i = 0; i < countOf(targets_); ++i) {
        const Target& target = targets_[i];
        const Parts& parts = driven[i];
        if ((target.moves && !parts.moves) || (target.turns && !parts.turns) ||
            (target.scales && !parts.scales))
            motion.restTargets.push_back(i);
    }
}
