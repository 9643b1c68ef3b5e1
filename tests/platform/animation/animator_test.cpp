/*
 * Drives animators through small graphs frame by frame and reads back what shows: the arm's x, the
 * state names, the parameters and the events raised. The clips put the arm at places of their own,
 * so one number tells which state or blend posed it and how far its clock had run. Tests on the
 * fixture start with its graph already set; some add cameras to see when a pose is skipped, others
 * compare two figures that must agree. The last test replays random input with a static switch on
 * and off, which each play must clear again.
 */
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/shapes.h"
#include "support/frames.h"
#include "support/matchers.h"

namespace {

using testing::ElementsAre;

class EventLog : public Component {
public:
    std::vector<std::string> names;

    void onAnimationEvent(std::string_view name) override { names.emplace_back(name); }
};

/// Slides "Arm" along x for a second.
Shared<AnimationClip> slide(std::string name, float from, float to, bool loops = false)
{
    // The event bears the clip's own name, so the log tells which clip raised it. The keys span
    // the clip: half-way through a slide from 10 to 20 the arm is at 15.
    return std::make_shared<AnimationClip>(AnimationClip{
        .name = name,
        .loops = loops,
        .tracks = {{.target = "Arm", .positions = {{from, 0, 0}, {to, 0, 0}}}},
        .events = {{0.5f, name}},
    });
}

// Holds a model whose arm hangs two levels down, with an animator that starts in "Move". Idle
// holds the arm at 0, Walk at 4 and Kick at 30, Attack slides from 10 to 20 and Death ends at -9.
class AnAnimator : public testing::Test {
protected:
    AnAnimator()
    {
        // A state without a name goes by its clip's. A transition without `.from` is not tied to
        // one state, and the first in the list that holds is taken: Strike leads to Kick while
        // Kind is 1, and otherwise to Attack. Putting Attack first would hide Kick.
        animator->setGraph(AnimationGraph::create(
            {{.name = "Move",
              .blendBy = "Speed",
              .blend = {{0, slide("Idle", 0, 0, true)}, {2, slide("Walk", 4, 4, true)}},
              .speedBy = "Rate"},
             {.clip = slide("Attack", 10, 20), .then = "Move"},
             {.clip = slide("Kick", 30, 30), .then = "Move"},
             {.clip = slide("Death", -5, -9), .isFinal = true}},
            {{.to = "Death", .trigger = "Die"},
             {.to = "Kick", .trigger = "Strike", .when = {"Kind", 1}},
             {.to = "Attack", .trigger = "Strike", .fade = 0.2f}}));
    }

    float armX() const { return arm->localPosition().x; }

    // The order matters: the later members are made from `model`, and all of them exist before the
    // constructor's body sets the graph.
    Ref<Object> model = Object::create("Model");
    Ref<Object> arm = Object::create("Arm", Object::create("Body", model));
    Ref<EventLog> events = model->add<EventLog>();
    Ref<Animator> animator = model->add<Animator>();
};

TEST_F(AnAnimator, BlendsByADampedParameter)
{
    // Speed 0.5 lies a quarter of the way from Idle's 0 to Walk's 2, so the arm is at 0.25 * 4 =
    // 1.
    animator->setFloat("Speed", 0.5f);
    runFrames();
    EXPECT_FLOAT_EQ(armX(), 1);
    // Damped over 0.5 s, one frame of a 60th of a second covers about 1/30 of the way from 0.5 to
    // 9, which gives 0.78. The call itself moves the value, with no frame run in between.
    animator->setFloat("Speed", 9, 0.5f);
    EXPECT_NEAR(animator->parameter("Speed"), 0.78f, 0.01f);
    // Speed 9 lies past the last blend entry, which then counts in full: 4, not an extrapolated
    // 18.
    animator->setFloat("Speed", 9);
    runFrames();
    EXPECT_FLOAT_EQ(armX(), 4);
    EXPECT_TRUE(animator->hasParameter("Kind", ParameterType::Integer));
    EXPECT_FALSE(animator->hasParameter("Strike", ParameterType::Float));
}

TEST_F(AnAnimator, FadesToATriggeredStateAndBack)
{
    // Kind is still 0, which leaves Attack. After 0.1 s its 0.2 s fade is half done: Idle gives 0,
    // Attack a tenth of the way in gives 11, and the mix is 5.5. Until the fade ends, the old
    // state remains `stateName`.
    animator->setTrigger("Strike");
    runSeconds(0.1f);
    EXPECT_EQ(animator->stateName(), "Move");
    EXPECT_EQ(animator->nextStateName(), "Attack");
    EXPECT_NEAR(armX(), 5.5f, 0.01f);
    // After 1.2 s in all, Attack has ended and gone back to Move through `.then`. Idle has not
    // reached its own event yet, so the log holds one name.
    runSeconds(1.1f);
    EXPECT_EQ(animator->stateName(), "Move");
    EXPECT_THAT(events->names, ElementsAre("Attack"));

    animator->setFloat("Kind", 1);
    animator->setTrigger("Strike");
    runFrames();
    EXPECT_EQ(animator->nextStateName(), "Kick");
}

TEST_F(AnAnimator, PlaysTheSameWithMoreParametersThanItHoldsItself)
{
    // The same graph with four more parameters than the animator keeps beside its clock, the
    // condition's and the trigger's last.
    animator->setGraph(AnimationGraph::create(
        {{.name = "Move",
          .blendBy = "Speed",
          .blend = {{0, slide("Idle", 0, 0, true)}, {2, slide("Walk", 4, 4, true)}},
          .speedBy = "Rate"},
         {.clip = slide("Attack", 10, 20), .then = "Move"},
         {.clip = slide("Kick", 30, 30), .then = "Move"}},
        {{.to = "Kick", .trigger = "Strike", .when = {"Kind", 1}},
         {.to = "Attack", .trigger = "Strike", .fade = 0.2f}},
        {{"A"}, {"B"}, {"C"}, {"D", ParameterType::Float, 3}}));
    EXPECT_EQ(animator->parameter("D"), 3);
    // Nothing declares Rate, yet it starts at 1, not 0: it scales Move's speed, and 0 would freeze
    // the state.
    EXPECT_EQ(animator->parameter("Rate"), 1);
    animator->setFloat("Speed", 0.5f);
    runFrames();
    EXPECT_FLOAT_EQ(armX(), 1);
    animator->setFloat("Speed", 9, 0.5f);
    EXPECT_NEAR(animator->parameter("Speed"), 0.78f, 0.01f);

    animator->setFloat("Kind", 1);
    animator->setTrigger("Strike");
    runFrames();
    EXPECT_EQ(animator->nextStateName(), "Kick");
    // Taking the transition uses up the trigger, while a plain parameter such as Kind keeps its
    // value.
    EXPECT_EQ(animator->parameter("Strike"), 0);
    EXPECT_EQ(animator->parameter("Kind"), 1);
}

TEST_F(AnAnimator, CutsAFadeShortWithoutAJump)
{
    animator->setTrigger("Strike");
    runSeconds(0.1f);
    // Death cuts in with the fade to Attack half done. At speed 0 the clocks stand still, so a
    // change in the arm's place could come only from the switch: the new fade has to start from
    // the mixed 5.5, not from Move's 0 or Attack's 11. Transitions are taken even at speed 0.
    animator->setTrigger("Die");
    animator->speed = 0;
    runFrames();
    EXPECT_EQ(animator->nextStateName(), "Death");
    EXPECT_NEAR(armX(), 5.5f, 0.01f);
}

TEST_F(AnAnimator, DropsTheEventsOfAnInterruptedStateAndStaysInAFinalOneUntilReused)
{
    // Attack starts just short of its event at 0.5 and is left for Death before it gets there.
    // Both triggers are set at once; Death's transition stands first and wins, and Strike cannot
    // lead out of a final state.
    animator->play("Attack", 0.45f);
    animator->setTrigger("Die");
    animator->setTrigger("Strike");
    runSeconds(2);
    EXPECT_THAT(events->names, ElementsAre("Death"));
    EXPECT_FLOAT_EQ(armX(), -9);

    // Switching the model off and on starts the graph afresh. A leftover Strike would have
    // finished its 0.2 s fade by 0.3 s and made Attack the state, so the name also shows that no
    // trigger is left pending.
    model->setActive(false);
    model->setActive(true);
    runSeconds(0.3f);
    EXPECT_EQ(animator->stateName(), "Move");
}

TEST_F(AnAnimator, RaisesALoopsEventOnceEachTimeRound)
{
    // At rate 2 the one-second loop goes round three times in 1.5 s and passes its event once in
    // each. Walk has no weight at Speed 0 and raises nothing.
    animator->setFloat("Rate", 2);
    runSeconds(1.5f);
    EXPECT_THAT(events->names, ElementsAre("Idle", "Idle", "Idle"));
}

TEST_F(AnAnimator, RewritesOnlyWhatItDrivesEvenAtSpeedZero)
{
    animator->speed = 0;
    animator->play("Attack", 0.5f);
    animator->evaluate();
    EXPECT_FLOAT_EQ(armX(), 15);
    // The next frame puts the position back although no time passes, because the clip has a
    // position track. No track drives the scale, so what was written there from outside stays.
    arm->setLocalPose({1, 2, 3}, {}, Vec3(0.001f));
    runFrames();
    EXPECT_FLOAT_EQ(armX(), 15);
    EXPECT_EQ(arm->localScale(), Vec3(0.001f));

    animator->setEnabled(false);
    runFrames();
    EXPECT_FLOAT_EQ(armX(), 15);
}

TEST_F(AnAnimator, PutsBackAtRestWhatAStatesClipLeaves)
{
    const Ref<Object> leg = Object::create("Leg", model);
    // Set before the new graph, this place becomes the arm's rest, to which it returns under a
    // clip that has no position track.
    arm->setLocalPosition({1, 0, 0});
    const auto reach = std::make_shared<AnimationClip>(
        AnimationClip{.tracks = {{.target = "Arm", .positions = {{5, 0, 0}}}}});
    // Turn drives the arm's rotation and the leg's scale, Reach only the arm's position, so each
    // switch has to undo what the other clip left: x goes 5, 1, 5 and the leg's scale 1, 2, 1.
    const auto turn = std::make_shared<AnimationClip>(
        AnimationClip{.tracks = {{.target = "Arm", .rotations = {euler(0, 90, 0)}},
                                 {.target = "Leg", .scales = {Vec3(2)}}}});
    animator->setGraph(
        AnimationGraph::create({{.name = "Reach", .clip = reach}, {.name = "Turn", .clip = turn}}));
    runFrames();
    EXPECT_FLOAT_EQ(armX(), 5);

    animator->play("Turn");
    runFrames();
    EXPECT_FLOAT_EQ(armX(), 1);
    EXPECT_NEAR(arm->localEuler().y, 90, 0.01f);
    EXPECT_EQ(leg->localScale(), Vec3(2));

    animator->play("Reach");
    runFrames();
    EXPECT_FLOAT_EQ(armX(), 5);
    EXPECT_NEAR(arm->localEuler().y, 0, 0.01f);
    EXPECT_EQ(leg->localScale(), Vec3(1));
}

TEST_F(AnAnimator, DrivesItsOwnBonesOnceCloned)
{
    runFrames();
    const Ref<Object> copy = clone(model);
    // The original has already driven its own arm by now. The copy must find the arm in its own
    // tree, or Kick's 30 would show on the original.
    copy->get<Animator>()->play("Kick");
    runFrames();
    EXPECT_FLOAT_EQ(copy->findInTree("Arm")->localPosition().x, 30);
    EXPECT_FLOAT_EQ(armX(), 0);
}

TEST_F(AnAnimator, KeepsTimeButNotPoseOffScreen)
{
    createShape(Shape::Cube, "Skin", model);
    const Ref<Object> eye = Object::create("Eye");
    eye->add<Camera>();
    // Cameras look along +z, so from z 10 the figure at the origin is behind the eye, and from z
    // -10 it is in front. The clock runs on unseen: at 0.7 s Attack puts the arm at 10 + 7 = 17.
    eye->setPosition({0, 0, 10});
    animator->cullsOffScreen = true;
    animator->play("Attack");
    runSeconds(0.6f);
    EXPECT_FLOAT_EQ(armX(), 0);
    EXPECT_THAT(events->names, ElementsAre("Attack"));
    eye->setPosition({0, 0, -10});
    runSeconds(0.1f);
    EXPECT_NEAR(armX(), 17, 0.01f);
}

TEST_F(AnAnimator, KnowsAFigureDeepInViewSeenByItsPlaceUntilNothingOfItWouldBeDrawn)
{
    const Ref<Renderer> skin = createShape(Shape::Cube, "Skin", model)->get<Renderer>();
    const Ref<Camera> camera = Object::create("Eye")->add<Camera>();
    camera->object()->setPosition({0, 0, -10});
    animator->cullsOffScreen = true;
    animator->cullSlack = 2;
    animator->play("Attack");
    // The first frames read the box and measure its reach; the later ones go by the place alone.
    runFrames(3);
    // Attack moves the arm in each frame of its one second, so an unchanged place means that the
    // pose was skipped. The test's twelve frames take a fifth of that second; many more would run
    // past the clip's end and break this reading.
    const auto posedOnNextFrame = [&] {
        const float before = armX();
        runFrames();
        return armX() != before;
    };
    EXPECT_TRUE(posedOnNextFrame());

    struct Case {
        std::string_view what;
        std::function<void(bool)> hide;
    };
    const Case cases[] = {
        {"switched off", [&](bool hidden) { skin->setEnabled(!hidden); }},
        {"out of the camera's layers",
         [&](bool hidden) {
             camera->cullingMask = hidden ? layers::allBut(layers::world) : layers::all;
         }},
    };
    for (const Case& hidden : cases) {
        hidden.hide(true);
        // Asked twice, for the frame of the change and for the one after it, so that neither a
        // late answer nor a short-lived one passes.
        EXPECT_FALSE(posedOnNextFrame()) << hidden.what;
        EXPECT_FALSE(posedOnNextFrame()) << hidden.what;
        hidden.hide(false);
        EXPECT_TRUE(posedOnNextFrame()) << hidden.what;
        EXPECT_TRUE(posedOnNextFrame()) << hidden.what;
    }
}

TEST_F(AnAnimator, SeesThroughACameraThatAnEarlierAnimatorMoved)
{
    // This animator carries the camera on its arm, and the other is seen only once it has moved.
    arm->add<Camera>();
    createShape(Shape::Cube, "Skin", model)->setPosition({0, 0, 5});
    animator->cullsOffScreen = true;
    animator->play("Kick");

    // The second figure's cube is out of view from x 0 but straight ahead once Kick has put the
    // camera at x 30. Its animator is made after the first and must see the moved camera within
    // the same frame; judged by the old view, its arm would stay at 0 instead of 15.
    const Ref<Object> other = Object::create("Other");
    const Ref<Object> otherArm = Object::create("Arm", other);
    createShape(Shape::Cube, "Skin", other)->setPosition({30, 0, 5});
    const Ref<Animator> seen = other->add<Animator>();
    seen->setGraph(animator->graph());
    seen->cullsOffScreen = true;
    seen->speed = 0;
    seen->play("Attack", 0.5f);
    runFrames();
    EXPECT_FLOAT_EQ(armX(), 30);
    EXPECT_FLOAT_EQ(otherArm->localPosition().x, 15);
}

/// Sends another object to a place on an animation event.
class Sender : public Component {
public:
    Ref<Object> what;
    Vec3 to{0};

    void onAnimationEvent(std::string_view) override { what->setPosition(to); }
};

/// A figure known unseen by its place alone, 30 m to the right of a camera at the origin, posed
/// half-way through an attack when seen.
class AFigureKnownUnseenByItsPlace : public AnAnimator {
protected:
    // Needs a camera to exist already, since the frames run here judge the figure against it. The
    // check at the end proves the starting point, as a posed arm would be at 15. A failed
    // `ASSERT_FLOAT_EQ` leaves only this function, not the test that called it.
    void watch()
    {
        other->setPosition({30, 0, 5});
        createShape(Shape::Cube, "Skin", other);
        seen->setGraph(animator->graph());
        seen->cullsOffScreen = true;
        seen->cullSlack = 2;
        seen->speed = 0;
        seen->play("Attack", 0.5f);
        // The first frames read its box and measure its reach; the later ones go by its place.
        runFrames(4);
        ASSERT_FLOAT_EQ(otherArmX(), 0);
    }

    float otherArmX() const { return otherArm->localPosition().x; }

    Ref<Object> other = Object::create("Other");
    Ref<Object> otherArm = Object::create("Arm", other);
    Ref<Animator> seen = other->add<Animator>();
};

TEST_F(AFigureKnownUnseenByItsPlace, IsSeenInTheFrameThatAnEarlierFigureTurnsTheViewOntoIt)
{
    arm->add<Camera>();
    watch();
    animator->play("Kick");
    runFrames();
    EXPECT_FLOAT_EQ(armX(), 30);
    EXPECT_FLOAT_EQ(otherArmX(), 15);
}

TEST_F(AFigureKnownUnseenByItsPlace, IsSeenInTheFrameThatAnEarlierFiguresEventBringsItIntoView)
{
    Object::create("Eye")->add<Camera>();
    const Ref<Sender> sender = model->add<Sender>();
    sender->what = other;
    sender->to = {0, 0, 5};
    watch();
    // From 0.49, one frame passes Attack's event at 0.5, and the sender moves the second figure
    // before the camera ahead of that figure's own turn. The four frames in `watch` are too few to
    // reach Idle's event, which would move it early.
    animator->play("Attack", 0.49f);
    runFrames();
    EXPECT_FLOAT_EQ(otherArmX(), 15);
}

TEST_F(AnAnimator, TravelsOnlyWithRootMotion)
{
    const auto walk = slide("Walk", 0, 0, true);
    walk->travel = {0, 0, 2};
    animator->setGraph(AnimationGraph::create({{.clip = walk}}));
    // The first second runs without root motion and must leave the model in place; the next one
    // moves it by `travel` once. So z ends at 2, not 4.
    runSeconds(1);
    animator->rootMotion = true;
    runSeconds(1);
    EXPECT_THAT(model->position(), isNear({0, 0, 2}));
}

TEST(AnAnimationClip, PosesBonesAndShapeKeysWithNoAnimator)
{
    const Ref<Object> root = Object::create("Root");
    const Ref<Object> hand = Object::create("Hand", Object::create("Arm", root));
    const auto skin = root->add<SkinnedRenderer>();
    // The second rotation key is a negated quaternion, which stands for the same 90 degree turn.
    // Reading 45 half-way shows that the blend takes the short way round. A track whose target is
    // not in the tree is passed over.
    const AnimationClip clip{.length = 2,
                             .tracks = {{.target = "Arm/Hand", .rotations = {{}, -euler(0, 90, 0)}},
                                        {.target = "Missing", .positions = {axis::up}}},
                             .shapeTracks = {{.weights = {0, 100}}}};
    clip.sampleOnto(*root, 1);
    EXPECT_NEAR(hand->localEuler().y, 45, 0.01f);
    EXPECT_FLOAT_EQ(skin->shapeWeight(0), 50);
    // Past its length of 2 s, a clip that does not loop holds its last key.
    clip.sampleOnto(*root, 5);
    EXPECT_NEAR(hand->localEuler().y, 90, 0.01f);
}

TEST(AnAnimationGraph, RefusesUnknownAndEmptyStates)
{
    EXPECT_THROW(AnimationGraph::create({{.clip = slide("A", 0, 1), .then = "B"}}),
                 std::invalid_argument);
    EXPECT_THROW(AnimationGraph::create({{.name = "A"}}), std::invalid_argument);
}

}  // namespace

/// A figure whose clip slides three parts: a bare limb, a head, and a hand that holds something.
struct Figure {
    Ref<Object> model;
    Ref<Animator> animator;

    Figure(Shared<AnimationGraph> graph, float x, float fullRateDistance)
        : model(Object::create("Figure"))
    {
        model->setPosition({x, 0, 0});
        createShape(Shape::Cube, "Skin", model);
        Object::create("Arm", model);
        Object::create("Head", model);
        // The component on Muzzle is what the hand holds; Arm has nothing below it and so counts
        // as bare.
        Object::create("Muzzle", Object::create("Hand", model))->add<EventLog>();
        animator = model->add<Animator>();
        animator->cullsOffScreen = true;
        animator->fullRateDistance = fullRateDistance;
        animator->setGraph(std::move(graph));
    }

    float x(std::string_view part) const { return model->findInTree(part)->localPosition().x; }
};

TEST(AFarAnimator, WritesBareLimbsLessOftenButKeepsTheirPaceAndAllElseExact)
{
    AnimationClip clip{.name = "Sway", .loops = true};
    for (const char* part : {"Arm", "Head", "Hand"})
        clip.tracks.push_back({.target = part, .positions = {{0, 0, 0}, {60, 0, 0}}});
    const auto graph =
        AnimationGraph::create({{.clip = std::make_shared<AnimationClip>(clip)}}, {});
    const Ref<Object> eye = Object::create("Eye");
    eye->add<Camera>();
    eye->setPosition({0, 0, -10});
    // Ten from the eye, `far` is beyond its full-rate distance of 5. `near`, with 0, follows in
    // every frame and is the measure for the other.
    const Figure far(graph, 0, 5);
    const Figure near(graph, 1, 0);

    int armWrites = 0;
    for (int i = 0; i < 12; ++i) {
        runFrames();
        EXPECT_EQ(far.x("Head"), near.x("Head"));
        EXPECT_EQ(far.x("Hand"), near.x("Hand"));
        // The arm moves by 1 a frame, so the two are equal only in a frame that writes the far
        // arm, and only if it is written for the present moment. One frame in three gives 4 of 12.
        armWrites += far.x("Arm") == near.x("Arm");
        EXPECT_EQ(far.animator->normalizedTime(), near.animator->normalizedTime());
    }
    EXPECT_EQ(armWrites, 4);

    // Near again, or seen from near, every bone follows every frame.
    eye->setPosition({0, 0, -3});
    for (int i = 0; i < 3; ++i) {
        runFrames();
        EXPECT_EQ(far.x("Arm"), near.x("Arm"));
    }
}

TEST(AFarAnimator, KeepsTheBonesItWritesExactThroughBlendsAndCutFades)
{
    // Each clip slides the three parts by its own amount, so that a part left out of a sample, a
    // blend or a held pose would show in the part's place.
    const auto sway = [](std::string name, float reach) {
        AnimationClip clip{.name = std::move(name), .loops = true};
        const std::pair<const char*, float> parts[] = {{"Arm", 1}, {"Head", 2}, {"Hand", 3}};
        for (const auto& [part, scale] : parts)
            clip.tracks.push_back(
                {.target = part, .positions = {{0, 0, 0}, {reach * scale, 0, 0}}});
        return std::make_shared<AnimationClip>(clip);
    };
    const auto graph =
        AnimationGraph::create({{.name = "Move",
                                 .blendBy = "Speed",
                                 .blend = {{0, sway("Slow", 10)}, {2, sway("Fast", 70)}}},
                                {.clip = sway("Lunge", -40)}},
                               {{.to = "Lunge", .trigger = "Go", .fade = 0.3f},
                                {.from = "Lunge", .to = "Move", .trigger = "Back", .fade = 0.3f}});
    const Ref<Object> eye = Object::create("Eye");
    eye->add<Camera>();
    eye->setPosition({0, 0, -10});
    const Figure far(graph, 0, 5);
    const Figure near(graph, 1, 0);
    const auto both = [&](auto&& change) {
        change(*far.animator);
        change(*near.animator);
    };

    both([](Animator& animator) { animator.setFloat("Speed", 0.7f); });
    int armWrites = 0;
    for (int i = 0; i < 15; ++i) {
        if (i == 4)
            both([](Animator& animator) { animator.setTrigger("Go"); });
        // Back is taken two frames into the 0.3 s fade, while Lunge is still only the coming
        // state. The second fade has run for nine frames, 0.15 s, when the loop ends, so Move is
        // then still the next state.
        if (i == 6)
            both([](Animator& animator) { animator.setTrigger("Back"); });
        runFrames();
        EXPECT_EQ(far.x("Head"), near.x("Head")) << "frame " << i;
        EXPECT_EQ(far.x("Hand"), near.x("Hand")) << "frame " << i;
        armWrites += far.x("Arm") == near.x("Arm");
    }
    EXPECT_EQ(armWrites, 5);
    // The second fade cut the first short, so the held pose was blended from.
    EXPECT_EQ(far.animator->nextStateName(), "Move");
}

namespace {

/// What a figure shows after each frame of a random play: its states, its clock and its arm, to
/// the bit, and the events raised so far.
struct Shown {
    std::string states;
    // Floats are kept as their bits, so equality allows no tolerance, tells 0 from -0 and lets a
    // NaN equal itself.
    std::uint32_t runs = 0;
    std::uint32_t armX = 0;
    std::size_t events = 0;

    bool operator==(const Shown&) const = default;
};

// Plays one random course and returns what showed after each frame. No draw depends on what the
// animator does, so two calls with one seed get the same input whichever way the switch is set.
std::vector<Shown> playAtRandom(int seed, bool everyTransitionTested)
{
    Animator::takesNoShortcuts = everyTransitionTested;
    Random random(seed);
    const Ref<Object> model = Object::create("Model");
    const Ref<Object> arm = Object::create("Arm", model);
    const Ref<EventLog> events = model->add<EventLog>();
    const Ref<Animator> animator = model->add<Animator>();
    std::vector<AnimationTransition> transitions{
        {.to = "Death", .trigger = "Die"},
        {.from = "Attack", .to = "Kick", .trigger = "Hop", .when = {"Kind", 1}},
        {.to = "Kick", .trigger = "Strike", .when = {"Kind", 1}},
        {.to = "Attack", .trigger = "Strike", .fade = 0.2f}};
    // Half the plays have a transition that no trigger waits for.
    if (seed % 2 == 1)
        transitions.push_back({.from = "Kick", .to = "Attack", .when = {"Kind", 2}});
    animator->setGraph(AnimationGraph::create(
        {{.name = "Move",
          .blendBy = "Speed",
          .blend = {{0, slide("Idle", 0, 1, true)}, {2, slide("Walk", 4, 7, true)}},
          .speedBy = "Rate"},
         {.clip = slide("Attack", 10, 20), .then = "Move"},
         {.clip = slide("Kick", 30, 33), .then = "Move", .exitTime = 0.6f},
         {.clip = slide("Death", -5, -9), .isFinal = true}},
        transitions));

    // Damping moves by the last frame's length: the play starts from a frame of its own.
    runFrames();
    const std::array<std::string_view, 3> triggers{"Die", "Hop", "Strike"};
    std::vector<Shown> shown;
    for (int frame = 0; frame < 240; ++frame) {
        // One roll picks at most one action: 8% a trigger, 8% Kind, 24% a damped Speed, 5% Rate,
        // 2% a jump by `play` and 2% a restart. In the other 51% the frame just runs.
        const float roll = random.value();
        if (roll < 0.08f)
            animator->setTrigger(random.pick(triggers));
        else if (roll < 0.16f)
            animator->setFloat("Kind", static_cast<float>(random.rangeInt(0, 3)));
        else if (roll < 0.4f)
            animator->setFloat("Speed", random.range(0, 3), random.value() * 0.2f);
        else if (roll < 0.45f)
            animator->setFloat("Rate", random.range(0, 2));
        else if (roll < 0.47f)
            animator->play(random.chance(0.5f) ? "Kick" : "Move", random.value());
        else if (roll < 0.49f) {
            model->setActive(false);
            model->setActive(true);
        }
        // About one frame in ten has no length, so the clock also meets a standstill among its
        // uneven steps.
        frame::step(random.chance(0.1f) ? 0 : random.range(0.005f, 0.05f));
        shown.push_back({fmt::format("{}>{}", animator->stateName(), animator->nextStateName()),
                         std::bit_cast<std::uint32_t>(animator->normalizedTime()),
                         std::bit_cast<std::uint32_t>(arm->localPosition().x),
                         events->names.size()});
    }
    // The model outlives this call; switched off, it is not animated during the next play.
    model->setActive(false);
    Animator::takesNoShortcuts = false;
    return shown;
}

TEST(AnAnimatorsClock, PlaysAsItWouldTestingEveryTransitionInEveryStep)
{
    int moves = 0;
    for (int seed = 0; seed < 60; ++seed) {
        const std::vector<Shown> plain = playAtRandom(seed, true);
        ASSERT_EQ(playAtRandom(seed, false), plain) << "seed " << seed;
        // A fade counts as two moves, one when its target appears as the next state and one when
        // it ends.
        for (std::size_t i = 1; i < plain.size(); ++i)
            moves += plain[i].states != plain[i - 1].states;
    }
    // Worth comparing only if the plays move between states often.
    EXPECT_GT(moves, 1000);
}

}  // namespace
