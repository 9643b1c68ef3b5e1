/// The animator: plays an animation graph on the objects below its own.
#pragma once

#include "platform/animation/graph.h"
#include "platform/scene/component.h"

#include <array>
#include <map>
#include <optional>

class Renderer;
class SkinnedRenderer;
enum class RunListAhead;

enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Head,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
};

/// It rewrites what its clips drive in every frame, between the updates and the late updates, even
/// at speed 0; all else keeps its edits. Switched off it holds the pose, and starts afresh in the
/// first state when switched on again. Unknown parameters are ignored, and read as 0.
class alignas(cacheLineSize) Animator : public BuiltinComponent {
    template <class>
    friend class RunList;

    // A crowd's animators lie apart in memory and each is read once a frame, so what the step of a
    // figure that no one sees reads fills the rest of the component's own line and the next: the
    // list's mark, the flags, the clock, the parameters that the drivers set (all in the second
    // line, which is all that a driver reads), its object's address and the seen test's answer
    // and reach. What posing and a fade read follows, and what is read seldom comes last.
    Transient<bool> listed_;
    bool bound_ : 1 = false;
    bool interrupted_ : 1 = false;   ///< The current state was cut short: it raises no more events.
    bool holding_ : 1 = false;       ///< A fade was cut short, and the new one starts from `held_`.
    bool seenLast_ : 1 = true;       ///< At the last test.
    bool hasRenderers_ : 1 = false;  ///< `renderers_` is not empty.
    /// The last seen test read the renderers, and the next, like it, most likely will.
    bool readLast_ : 1 = false;
    /// A trigger that a transition uses may be set. While none is, a graph whose every transition
    /// waits for one has none to test.
    bool mayHaveTrigger_ : 1 = true;

public:
    /// Leaves the bones alone while no camera sees a renderer below it. Time and events run on.
    bool cullsOffScreen = false;
    /// Moves its object by the clips' `travel`.
    bool rootMotion = false;

private:
    /// Half the sides of the smallest box about its place, as wide as it is deep, that has held
    /// every renderer's culling bounds whenever they were read since the figure was last seen:
    /// across and up or down. 0 until they have been read.
    float reach_ = 0;
    float height_ = 0;
    /// `graph_`'s address, on the line that every step reads: the handle lies on a line of its
    /// own, which would be read only to find this. Null while there is no graph, and then the
    /// animator does not step.
    const AnimationGraph* graphAddress_ = nullptr;
    std::uint8_t valueCount_ = 0;
    // A few parameters' values are held here, beside the clock: a crowd's drivers set them and
    // its step reads them in every frame, and kept apart they would be read from memory once
    // more in each. A graph of more keeps them all in `farValues_`.
    static constexpr int heldValues = 5;
    std::array<float, heldValues> heldValues_{};

public:
    float speed = 1;
    /// With `cullsOffScreen`, metres that the renderers below it may stray beyond the reach that
    /// they were measured to have from its place, across and up or down: a figure that was not
    /// seen at its last test and whose box of both about its place lies outside every camera's
    /// view is not seen, and its renderers are not read. Each test of an unseen figure that reads
    /// them measures their reach again, and the first after it was seen measures it afresh. 0
    /// reads them in every test.
    float cullSlack = 0;

private:
    struct Playhead {
        int state = AnimationGraph::none;
        float runs = 0;
    };
    Playhead current_;
    Playhead next_;
    /// Its object, for its place and for asking ahead for it without making a handle, which
    /// reads it.
    const Object* place_ = nullptr;

public:
    /// For checks that `cullSlack` changes nothing: every animator then reads its renderers.
    static inline bool ignoresCullSlack = false;
    /// For checks that the clocks' shortcuts change nothing: every transition is tested in every
    /// step.
    static inline bool takesNoShortcuts = false;
    /// Farther than this from every camera, the bones that only a skin reads are written on every
    /// third frame, from the clips' present time. Bones that carry anything, and the head with all
    /// above it, are written every frame. 0 writes all of them every frame.
    float fullRateDistance = 0;
    /// May be null, and then the animator does nothing.
    const Shared<AnimationGraph>& graph() const { return graph_; }
    /// The same graph's address, which tells whether it is still the same graph, for a driver that
    /// asks in every frame: read beside the parameters' values, where the handle lies apart.
    const AnimationGraph* graphAddress() const { return graphAddress_; }
    void setGraph(Shared<AnimationGraph> graph);

    bool isHumanoid() const { return !humanBones.empty(); }
    /// Empty when the figure has no such bone.
    Ref<Object> bone(HumanBone role) const;

    bool hasParameter(std::string_view name, std::optional<ParameterType> type = {}) const;
    float parameter(std::string_view name) const;
    /// With a `dampTime` it moves one frame's share of the way: call it every frame.
    void setFloat(std::string_view name, float value, float dampTime = 0);
    /// For a parameter set every frame: its place in the graph, which holds until the graph is
    /// swapped, or -1 when there is none.
    int parameterIndex(std::string_view name) const;
    /// The same as by name; -1 is ignored.
    void setFloat(int index, float value, float dampTime = 0);
    /// For a driver that sets parameters in every frame: asks ahead for the line that holds their
    /// values, so that it comes while the driver reads the rest of its figure.
    void prefetchParameters() const { __builtin_prefetch(&heldValues_, 1); }
    /// The address of that line, for asking for it ahead from elsewhere.
    const void* parametersLine() const { return &heldValues_; }
    /// It stays set until a transition takes it.
    void setTrigger(std::string_view name) { setFloat(name, 1); }

    /// During a cross-fade, the state that is being left.
    std::string_view stateName() const { return nameOf(current_); }
    /// The state that is being faded to; empty when there is none.
    std::string_view nextStateName() const { return nameOf(next_); }
    /// Runs through the current state's clip so far: 0.5 is half-way, 2 the end of a second loop.
    float normalizedTime() const { return current_.runs; }
    /// Jumps to a state with no fade, and warns if there is none of that name. The bones follow
    /// later in the frame, or on `evaluate`.
    void play(std::string_view state, float normalizedTime = 0);
    /// Poses the bones now, with no time passing. Works while switched off too.
    void evaluate();

private:
    /// The one or two clips that a state plays just now.
    struct Mix {
        const AnimationGraph::Motion* low;
        const AnimationGraph::Motion* high;
        float weight;  ///< Of `high`.
    };
    /// The stretch of a clip that one frame played.
    struct Played {
        const AnimationClip* clip = nullptr;
        float from = 0;
        float to = 0;
    };
    /// Which bones a pose is wanted for: all, or only those that `readElsewhere_` marks.
    struct Needed {
        const std::vector<bool>& readElsewhere;
        bool allBones;

        bool operator()(std::size_t bone) const { return allBones || readElsewhere[bone]; }
    };
    /// A value for each of the graph's targets; the bones that were not needed hold anything.
    struct Pose {
        std::vector<LocalPose> bones;
        std::vector<float> shapes;

        /// Blends the bones that `needed` picks, and every shape.
        void blendTowards(const Pose& other, float t, const Needed& needed);
    };

    /// A parameter's value, by its place in the graph.
    float& value(int index)
    {
        return valueCount_ <= heldValues ? heldValues_[index] : farValues_[index];
    }
    float value(int index) const
    {
        return valueCount_ <= heldValues ? heldValues_[index] : farValues_[index];
    }
    static void stepAll();
    static void fetchAhead(const Animator& animator, RunListAhead stage);
    /// The box about its place that holds its renderers, with the slack.
    Bounds heldIn(Vec3 place) const;
    /// The cameras' views, which `isSeen` takes once for many animators, are out of date.
    static void forgetViews();
    void onEnable() override;
    void onDisable() override;
    void restart();
    void step(float seconds);
    void takeTransition();
    bool isOpen(const AnimationGraph::Transition& transition) const;
    void fadeTo(int state, float seconds);
    Played advance(Playhead& playhead, float seconds, float weight);
    void raiseEvents(const Played& played);
    bool isFading() const { return next_.state != AnimationGraph::none; }
    const Playhead& newest() const { return isFading() ? next_ : current_; }
    float fadeWeight() const { return isFading() ? clamp01(fadeTime_ / fadeLength_) : 0; }
    std::string_view nameOf(const Playhead& playhead) const;
    Mix mixOf(const Playhead& playhead) const;
    void bind();
    bool isSeen();
    /// Whether this frame may leave the bones that only a skin reads as they are.
    bool defersSkinOnlyBones() const;
    /// Before its bones or its object move: a camera below them would move too.
    void noteMoved() const;
    void sample(const AnimationGraph::Motion& motion, float runs, Pose& pose,
                const Needed& needed) const;
    void sample(const Playhead& playhead, Pose& pose, const Needed& needed) const;
    void sampleAll(Pose& pose, bool allBones) const;
    void pose(bool allBones);
    void write(const Pose& pose, bool allBones);

    int frameOffset_ = 0;  ///< Spreads the far figures' full writes over the frames.
    float fadeTime_ = 0;
    float fadeLength_ = 0;
    /// The first renderer, its object and the line of its bounds, by address: asked for ahead of a
    /// seen test that reads them, without first reading the handles. Only ever fetched ahead, so
    /// they may be stale.
    const Renderer* firstRenderer_ = nullptr;
    const Object* firstRendererObject_ = nullptr;
    const void* firstRendererBounds_ = nullptr;
    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<Object>> bones_;
    /// For each bone: something besides a skin may read it, so it is written every frame.
    std::vector<bool> readElsewhere_;
    std::vector<Ref<SkinnedRenderer>> skins_;
    Pose rest_;
    Pose held_;
    std::vector<float> farValues_;
    Shared<AnimationGraph> graph_;

public:
    /// Empty unless the figure is a humanoid.
    std::map<HumanBone, Ref<Object>> humanBones;
};
