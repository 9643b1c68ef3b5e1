#include "enemies/finishers/finisher_system.h"
#include "platform/ui/builder.h"
#include "support/arena.h"
#include "support/held_axe.h"

namespace {

/// A king on his feet 2.5 m ahead of the player, with a chest bone and his sword in hand, staggered
/// and taken by the finisher.
class KingExecution : public Arena {
protected:
    virtual float ahead() const { return 2.5f; }
    virtual void addScenery() {}

    void SetUp() override
    {
        Arena::SetUp();
        addScenery();
        ui::overlay("Canvas", 0);
        finisher = player->add<FinisherSystem>();
        finisher->weaponHolder = Object::create("Gun", eye);
        giveArmsAndAxe(*finisher, eye);
        king = addEnemy({0, 0, ahead()}, [](Object& root, EnemyAI&) {
            root.name = "IskeletKral_Sinama";
            const Ref<Object> model = root.findChild("Model");
            const Ref<Object> chest = Object::create("Chest", model->findChild("Spine"));
            chest->setLocalPosition({0, 0.5f, 0});
            const Ref<Object> hand = Object::create("Hand.R", chest);
            hand->setLocalPosition({0.4f, -0.3f, 0.2f});
            Object::create("KralKilic", hand);
            model->get<Animator>()->humanBones[HumanBone::Chest] = chest;
        });
        runFrames(2);
        king->EnterStagger();
        runSeconds(0.2f);
        health->currentHealth = health->maxHealth - 10;
        finisher->OnFinisherPressed();
        ASSERT_TRUE(finisher->Infazda());
    }

    int paid() const { return 10 - lost(health) + health->currentArmor; }

    static int named(std::string_view name)
    {
        int count = 0;
        for (const Ref<Object>& root : rootObjects())
            for (const Ref<Object>& it : root->tree())
                count += it->name == name;
        return count;
    }

    void expectCleanedUp()
    {
        EXPECT_TRUE(runUntil([&] { return !finisher->Infazda(); }, 4));
        runSeconds(0.3f);
        EXPECT_EQ(named("InfazBantUst") + named("InfazBantAlt"), 0);
        EXPECT_EQ(named("KralLanetPatlama"), 0);
        EXPECT_EQ(clocks::scale(), 1);
        EXPECT_FALSE(health->invulnerable);
        EXPECT_TRUE(finisher->weaponHolder->isActive());
        EXPECT_FALSE(finisher->finisherArms->isActive());
        EXPECT_EQ(camera->fieldOfView, 60);
    }

    Ref<FinisherSystem> finisher;
    Ref<EnemyAI> king;
};

// He goes down on his knees and sags on the sword: from the first frame to the kill he never rises,
// not even where the ground below him stops his fall.
TEST_F(KingExecution, TheKingSinksToHisKneesAndNeverRisesBeforeHeDies)
{
    const Ref<Object> body = king->object();
    EXPECT_EQ(named("InfazBantUst") + named("InfazBantAlt"), 2);
    float lowest = body->position().y;
    float rise = 0;
    while (finisher->Infazda() && !healthOf(king)->IsDead()) {
        runFrames();
        if (!body)
            break;
        rise = std::max(rise, body->position().y - lowest);
        lowest = std::min(lowest, body->position().y);
    }
    EXPECT_LT(rise, 0.001f);
    EXPECT_LT(lowest, -0.5f);
    EXPECT_EQ(named("KralKilic"), 1);
    expectCleanedUp();
    EXPECT_TRUE(!king || healthOf(king)->IsDead());
    EXPECT_EQ(paid(), 60);
}

// Taken from too near, he is forced back as he kneels, so that he is seen whole and not as the top
// of his crown; a wall behind him stops him short of it.
class KingUpClose : public KingExecution, public testing::WithParamInterface<bool> {
protected:
    float ahead() const override { return 1.4f; }
    void addScenery() override
    {
        if (!GetParam())
            return;
        const Ref<Object> wall = createShape(Shape::Cube, "Duvar");
        wall->setPosition({0, 1.5f, 2.6f});
        wall->setLocalScale({6, 3, 0.2f});
        wall->add<BoxCollider>();
    }
};

TEST_P(KingUpClose, TheKneelForcesHimBackToBeSeenWholeUpToAWallBehindHim)
{
    const bool walled = GetParam();
    const Ref<Object> body = king->object();
    runSeconds(0.5f);
    ASSERT_TRUE(finisher->Infazda());
    const float kneeled = flatDistance(body->position(), eye->position());
    if (walled) {
        EXPECT_GT(kneeled, 1.6f);
        EXPECT_LT(body->position().z, 2.5f - 0.55f);
    } else {
        EXPECT_GT(kneeled, 2.55f);
    }
    expectCleanedUp();
}

INSTANTIATE_TEST_SUITE_P(OpenOrWalled, KingUpClose, testing::Bool());

// Gone at any moment of it, the king is neither paid for nor killed, and what the execution put on
// the screen and into the scene goes with its end, his torn-out sword too.
class KingGone : public KingExecution, public testing::WithParamInterface<int> {};

TEST_P(KingGone, AKingDestroyedMidwayPaysNothingAndLeavesNothingBehind)
{
    runFrames(GetParam());
    ASSERT_TRUE(finisher->Infazda());
    destroy(king->object());
    expectCleanedUp();
    EXPECT_EQ(named("KralKilic"), 0);
    EXPECT_EQ(paid(), 0);
}

// Frames that fall in the kneel, the sword's flight, the stab and the curse's last burst.
INSTANTIATE_TEST_SUITE_P(AtEveryStep, KingGone, testing::Values(4, 45, 75, 110));

// The finisher cancelled while the curse's light burns (as its watchdog or its switching off
// cancels) takes the bands, the flash and the light away at once.
TEST_F(KingExecution, ACancelTakesTheBandsTheFlashAndTheLightAway)
{
    ASSERT_TRUE(runUntil([&] { return named("KralLanetPatlama") == 1; }, 3));
    finisher->setEnabled(false);
    runFrames();
    EXPECT_EQ(named("InfazBantUst") + named("InfazBantAlt"), 0);
    EXPECT_EQ(named("KralLanetPatlama"), 0);
    const Ref<Object> flash = findObject("Canvas/InfazFlas");
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->get<Image>()->color.a, 0);
    EXPECT_FALSE(finisher->Infazda());
}

}  // namespace
