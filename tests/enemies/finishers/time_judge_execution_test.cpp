#include "enemies/finishers/finisher_system.h"
#include "enemies/finishers/zaman_yargici.h"
#include "platform/physics/collider.h"
#include "platform/render/shapes.h"
#include "platform/ui/builder.h"
#include "support/arena.h"
#include "support/held_axe.h"

namespace {

/// Stands in for the judge: it counts the hooks the execution calls, and makes plain shards.
class JudgeHooks : public Component, public IZamanYargici {
public:
    std::vector<std::string> calls;

    void InfazBasladi() override { calls.push_back("Basladi"); }
    Ref<Object> InfazGogus() override { return object()->findInTree("Chest"); }
    void InfazCan(float) override { calls.push_back("Can"); }
    void InfazCarpma(float) override { calls.push_back("Carpma"); }
    void InfazGeriSar() override { calls.push_back("GeriSar"); }
    Ref<Object> InfazKirintisi(Vec3 konum, float boyut, Color) override
    {
        const Ref<Object> k = createShape(Shape::Cube, "ZamanKirintisi");
        k->setPosition(konum);
        k->setLocalScale(Vec3(boyut));
        return k;
    }
};

/// The judge 7 m ahead of the player with a chest bone, staggered and taken by the finisher.
class JudgeExecution : public Arena {
protected:
    void SetUp() override
    {
        Arena::SetUp();
        ui::overlay("Canvas", 0);
        finisher = player->add<FinisherSystem>();
        finisher->weaponHolder = Object::create("Gun", eye);
        finisher->range = 10;
        giveArmsAndAxe(*finisher, eye);
        judge = addEnemy({0, 0, 7}, [](Object& root, EnemyAI&) {
            root.name = "Rumetadra";
            const Ref<Object> model = root.findChild("Model");
            const Ref<Object> chest = Object::create("Chest", model->findChild("Spine"));
            chest->setLocalPosition({0, 1.4f, 0});
            model->get<Animator>()->humanBones[HumanBone::Chest] = chest;
            root.add<JudgeHooks>();
        });
        hooks = judge->get<JudgeHooks>();
        runFrames(2);
        judge->EnterStagger();
        runSeconds(0.2f);
        health->currentHealth = health->maxHealth - 10;
        finisher->OnFinisherPressed();
        ASSERT_TRUE(finisher->Infazda());
    }

    static int named(std::string_view name)
    {
        int count = 0;
        for (const Ref<Object>& root : rootObjects())
            for (const Ref<Object>& it : root->tree())
                count += it->name == name;
        return count;
    }

    /// Nothing that the run made stays, and the player has all back.
    void expectCleanedUp()
    {
        EXPECT_TRUE(runUntil([&] { return !finisher->Infazda(); }, 5));
        runSeconds(0.3f);
        for (const char* made : {"ZamanDurduFiltresi", "InfazZinciri", "InfazZincirEl",
                                 "InfazKanca", "ZamanKirintisi", "InfazBantUst"})
            EXPECT_EQ(named(made), 0) << made;
        EXPECT_EQ(clocks::scale(), 1);
        EXPECT_FALSE(health->invulnerable);
        EXPECT_TRUE(finisher->weaponHolder->isActive());
        EXPECT_EQ(camera->fieldOfView, 60);
    }

    int paid() const { return 10 - lost(health) + health->currentArmor; }

    Ref<FinisherSystem> finisher;
    Ref<EnemyAI> judge;
    Ref<JudgeHooks> hooks;
};

}  // namespace

// The hooks come in their order, he is dragged to 2.6 m before the player, and the run ends in
// his death with its reward and without his drop.
TEST_F(JudgeExecution, HeIsDraggedToHisKneesAndDiesWithTheHooksInOrder)
{
    healthOf(judge)->dropOnDeath = Object::createTemplate("Drop");
    ASSERT_TRUE(
        runUntil([&] { return flatDistance(judge->position(), eye->position()) < 2.7f; }, 2));
    ASSERT_TRUE(runUntil([&] { return healthOf(judge)->IsDead(); }, 5));
    EXPECT_EQ(hooks->calls,
              (std::vector<std::string>{"Basladi", "Can", "Carpma", "GeriSar", "Can", "Carpma"}));
    EXPECT_FALSE(healthOf(judge)->dropOnDeath);
    EXPECT_EQ(paid(), 60);
    expectCleanedUp();
}

// The end of his drag is set on the ground below it, not on what only the rays pass by: a body on
// the layer that rays skip, where he comes to kneel, does not hold him up.
TEST_F(JudgeExecution, HeKneelsOnTheGroundNotOnWhatRaysPassBy)
{
    const Ref<Object> passedBy = Object::create("Gecilen");
    passedBy->setLayer(layers::ignoreRays);
    passedBy->setPosition({0, 0.5f, 2.6f});
    passedBy->add<BoxCollider>()->setSize({3, 1, 3});
    ASSERT_TRUE(
        runUntil([&] { return flatDistance(judge->position(), eye->position()) < 2.7f; }, 2));
    runSeconds(0.3f);
    EXPECT_NEAR(judge->position().y, -0.3f, 0.05f);
}

// Gone in the middle of the run, he is not read again: no reward, and the run's clean-up still
// takes away all that it made.
TEST_F(JudgeExecution, AJudgeWhoVanishesMidRunIsNotReadAndEverythingGoes)
{
    ASSERT_TRUE(runUntil([&] { return named("ZamanKirintisi") > 0; }, 3));
    destroy(judge->object());
    expectCleanedUp();
    EXPECT_EQ(paid(), 0);
}

// The watchdog's cancel, as after a frozen run, takes away what the run had made.
TEST_F(JudgeExecution, TheWatchdogsCancelTakesAwayWhatTheRunMade)
{
    ASSERT_TRUE(runUntil([&] { return named("ZamanKirintisi") > 0; }, 3));
    finisher->setEnabled(false);
    runFrames(1);
    for (const char* made :
         {"ZamanDurduFiltresi", "InfazZinciri", "InfazZincirEl", "ZamanKirintisi"})
        EXPECT_EQ(named(made), 0) << made;
}
