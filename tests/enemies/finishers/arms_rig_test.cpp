#include "enemies/finishers/arms_rig.h"
#include "enemies/finishers/finisher_system.h"
#include "support/bare_player.h"

namespace {

/// Two straight arms pointing along +z from the shoulders, and a camera bone between them.
class Arms : public BarePlayer {
protected:
    void addControls() override {}

    Ref<Object> build(float upperLength, float foreLength, std::string_view leaveOut = "")
    {
        const Ref<Object> rig = Object::create("Kollar", eye);
        Object::create("camera", rig);
        for (const auto& [suffix, x] : {std::pair{".R", 0.2f}, std::pair{".L", -0.2f}}) {
            Ref<Object> parent = rig;
            Vec3 at{x, -0.2f, 0};
            for (const auto& [bone, reach] :
                 {std::pair{"upper_arm", upperLength}, std::pair{"forearm", foreLength},
                  std::pair{"hand", 0.1f}}) {
                const std::string name = std::string(bone) + suffix;
                if (name == leaveOut)
                    continue;
                parent = Object::create(name, parent);
                parent->setPosition(eye->toWorldPoint(at));
                at.z += reach;
            }
        }
        rig->setActive(false);
        return rig;
    }

    ArmsRig arms;
};

TEST_F(Arms, WantAllSixBones)
{
    for (const std::string_view bone : {"forearm.L", "hand.R", "upper_arm.L"}) {
        const Ref<Object> rig = build(0.3f, 0.3f, bone);
        EXPECT_FALSE(arms.Open(rig, eye, {})) << bone;
        EXPECT_FALSE(arms.IsOpen()) << bone;
        EXPECT_FALSE(rig->isActive()) << bone;
        arms.ElYerlestir(ArmsRig::Side::Left, {0, 0, 0.3f}, ArmsRig::IP_L);
        destroyNow(rig);
    }
}

TEST_F(Arms, TakeTheLastOfTwoBonesOfOneName)
{
    const Ref<Object> rig = build(0.3f, 0.3f);
    const Ref<Object> hand = rig->findInTree("hand.R");
    const Ref<Object> second = Object::create("hand.R", hand);
    second->setLocalPosition({0, 0, 0.1f});
    ASSERT_TRUE(arms.Open(rig, eye, {}));
    arms.ElYerlestir(ArmsRig::Side::Right, {0.2f, -0.2f, 0.3f}, ArmsRig::IP_R);
    EXPECT_THAT(second->position(), isNear(eye->toWorldPoint({0.2f, -0.2f, 0.3f}), 0.005f));
}

TEST_F(Arms, BendTheElbowByTheLawOfCosinesAndNeverStraighten)
{
    const Ref<Object> rig = build(0.3f, 0.3f);
    ASSERT_TRUE(arms.Open(rig, eye, {}));
    const Ref<Object> upper = rig->findInTree("upper_arm.R");
    const Ref<Object> fore = rig->findInTree("forearm.R");
    const Ref<Object> hand = rig->findInTree("hand.R");

    const Vec3 target{0.2f, -0.2f, 0.3f};
    arms.ElYerlestir(ArmsRig::Side::Right, target, ArmsRig::IP_R);
    const Vec3 goal = eye->toWorldPoint(target);
    EXPECT_NEAR(angleBetween(fore->position() - upper->position(), goal - upper->position()), 60,
                0.5f);
    EXPECT_THAT(hand->position(), isNear(goal, 0.005f));
    // The elbow goes the way of its hint: out to the right and down.
    EXPECT_GT(eye->toLocalPoint(fore->position()).x, 0.2f);

    arms.ElYerlestir(ArmsRig::Side::Right, {0.2f, -0.2f, 1.5f}, ArmsRig::IP_R);
    EXPECT_LT(distance(upper->position(), hand->position()), 0.59f);
    EXPECT_GT(
        angleBetween(fore->position() - upper->position(), hand->position() - fore->position()), 5);

    arms.Close();
    EXPECT_FALSE(rig->isActive());
    EXPECT_NEAR(distance(upper->position(), hand->position()), 0.6f, 1e-3f);
}

// A hand without fingers jabs all the same, open. The gun dips for the jab and is back up at a
// third of a second, in real time whatever the time scale, and a pause holds both where they are.
TEST_F(Arms, JabOnRealTimeAndLowerTheGunMeanwhile)
{
    const Ref<FinisherSystem> finisher = player->add<FinisherSystem>();
    finisher->finisherArms = build(0.3f, 0.3f);
    runFrames();
    const Ref<Object> hand = finisher->finisherArms->findInTree("hand.R");
    clocks::setScale(0.05f);
    finisher->YumrukSalla({}, false);

    runFrames(6);  // 0.1 s: holding, just short of the straight jab's point
    EXPECT_EQ(FinisherSystem::SilahIndirme(), 1);
    EXPECT_THAT(hand->position(),
                isNear(eye->toWorldPoint(Vec3(0.06f, -0.12f, 0.46f) + 0.3f * Vec3(0, 0.01f, 0.05f)),
                       0.01f));
    clocks::setScale(0);
    runFrames(30);
    EXPECT_EQ(FinisherSystem::SilahIndirme(), 1);
    EXPECT_TRUE(finisher->finisherArms->isActive());

    clocks::setScale(1);
    runFrames(9);  // 0.25 s: the arm is put away as the gun comes up
    EXPECT_FALSE(finisher->finisherArms->isActive());
    EXPECT_NEAR(FinisherSystem::SilahIndirme(), 1 - 0.07f / 0.15f, 1e-3f);
    runFrames();
    EXPECT_LT(FinisherSystem::SilahIndirme(), 0.5f) << "the gun may fire again";
    runFrames(5);
    EXPECT_EQ(FinisherSystem::SilahIndirme(), 0);
}

}  // namespace
