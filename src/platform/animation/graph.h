/// Animation graphs: the states that an animator can be in, and what moves it between them.
#pragma once

#include "platform/animation/clip.h"
#include "platform/animation/key_table.h"

#include <span>

enum class ParameterType { Float, Integer, Trigger };

struct AnimationParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float initial = 0;
};

struct AnimationState {
    struct BlendPoint {
        float value = 0;
        Shared<AnimationClip> clip;
    };

    std::string name{};  ///< When empty, the clip's.
    Shared<AnimationClip> clip{};
    /// In place of `clip`: a float parameter, and clips by rising value, which play in step.
    std::string blendBy{};
    std::vector<BlendPoint> blend{};
    float speed = 1;
    std::string speedBy{};  ///< A float parameter, at first 1, that multiplies the speed.

    /// The state to go on to after `exitTime` runs of the clip. Without one it stays.
    std::string then{};
    float exitTime = 0.9f;
    float exitFade = 0.15f;
    bool isFinal = false;  ///< Transitions from any state do not leave it: for death.
};

/// Taken when its trigger is set and its condition holds. Earlier transitions win.
struct AnimationTransition {
    struct Condition {
        std::string parameter{};
        int equals = 0;
    };

    std::string from{};  ///< When empty, any state.
    std::string to{};
    std::string trigger{};
    Condition when{};
    float fade = 0.1f;  ///< Seconds.
};

/// Immutable, and shared by all the animators of a kind:
///
///     AnimationGraph::create(
///         {{.name = "Move", .blendBy = "Speed", .blend = {{0, idle}, {2.6f, walk}}},
///          {.clip = attack, .then = "Move"},
///          {.clip = death, .isFinal = true}},
///         {{.to = "Death", .trigger = "Die"}, {.to = "Attack", .trigger = "Strike"}});
class AnimationGraph {
public:
    /// It starts in the first state. Parameters follow from their use, a condition's being an
    /// integer; list only those that are unused or differ. Throws for an unknown or empty state.
    static Shared<AnimationGraph> create(std::vector<AnimationState> states,
                                         const std::vector<AnimationTransition>& transitions = {},
                                         std::vector<AnimationParameter> parameters = {});

    /// Each once, in the order of the states.
    std::span<const Shared<AnimationClip>> clips() const { return clips_; }
    std::span<const AnimationParameter> parameters() const { return parameters_; }

private:
    friend class Animator;

    static constexpr int none = -1;

    struct Target {
        std::string name;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };
    struct ShapeTarget {
        std::string name;
        int key = 0;

        bool operator==(const ShapeTarget&) const = default;
    };
    /// A clip, with the index of the target that each of its tracks drives.
    struct Motion {
        float value = 0;
        const AnimationClip* clip = nullptr;
        /// Runs through the clip a second at speed 1: its length's reciprocal, worked out once.
        float rate = 0;
        std::vector<int> targets{};
        std::vector<int> shapeTargets{};
        /// The targets that its tracks leave, wholly or in part, at their rest pose: the others
        /// are overwritten in every part that the graph moves, turns or scales.
        std::vector<int> restTargets{};
        /// The clip's samples by target, for posing.
        KeyTable keys{};
    };
    struct State {
        AnimationState settings;
        std::vector<Motion> motions{};
        int blendBy = none;
        int speedBy = none;
        int then = none;
    };
    struct Transition {
        int from = none;
        int to = none;
        int trigger = none;
        int condition = none;
        int equals = 0;
        float fade = 0;
    };

    int findState(std::string_view name) const;
    int findParameter(std::string_view name) const;
    int requireState(std::string_view name) const;
    int declare(const std::string& name, ParameterType type, float initial = 0);
    void addState(AnimationState settings);
    Motion bind(const AnimationState::BlendPoint& point);
    void findRestTargets(Motion& motion) const;

    /// The parameters that some transition's trigger uses, by index; every one from the 64th on
    /// is taken to be one.
    bool isTrigger(int parameter) const
    {
        return parameter >= 64 || (triggers_ >> parameter & 1) != 0;
    }

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::uint64_t triggers_ = 0;
    /// Every transition waits for a trigger: while none is set, none can be taken.
    bool waitsForTriggers_ = true;
    std::vector<AnimationParameter> parameters_;
    std::vector<Shared<AnimationClip>> clips_;
    std::vector<Target> targets_;
    std::vector<ShapeTarget> shapeTargets_;
};
