/*
 * Checks the arena gate's movement, its obstacle and its on-screen line against the seal and the
 * boss. The seal is taken by standing on it, while the boss's part is played by calling Kapat()
 * and Ac() directly. Either way of opening ends the sealed state for good, so the order in which
 * the two happen matters to what is shown.
 */
#include "campaign/chapter1_2/arena_anahtari.h"
#include "campaign/chapter1_2/arena_kapisi.h"
#include "campaign/chapter1_2/hospital.h"
#include "platform/navigation/nav_obstacle.h"

namespace {

class ArenaGate : public Hospital {
protected:
    void SetUp() override
    {
        Hospital::SetUp();
        addHud();
        Dil::SetKod(1);
        const Ref<Object> frame = Object::create("Kemer");
        // The frame lies 6.2 down, so a shut gate, whose local height is 6.2, has its origin at
        // height 0.
        frame->setPosition({0, -6.2f, 10});
        gate = Object::create("ArenaKapisi", frame)->add<ArenaKapisi>();
        const Ref<Object> seal = Object::create("ArenaAnahtari");
        seal->setPosition({0, 1, -20});
        seal->add<SphereCollider>()->setRadius(0.5f);
        key = seal->add<ArenaAnahtari>([&](ArenaAnahtari& it) { it.arenaKapisi = gate; });
        player->setPosition({0, 0, 0});
        runFrames(2);
    }

    float height() const { return gate->object()->localPosition().y; }
    std::string line() const
    {
        // A hidden label may still hold its old text, so an inactive one counts as empty.
        const Ref<Label> it = gate->MesajYazisi();
        return it && it->object()->isActive() ? it->text : "";
    }

    void takeTheSeal() const
    {
        player->setPosition({0, 0, -20});
        runFrames(2);
    }

    Ref<ArenaKapisi> gate;
    Ref<ArenaAnahtari> key;
};

}  // namespace

TEST_F(ArenaGate, TheSealedLineShowsOnlyNearTheSealedGate)
{
    EXPECT_EQ(line(), "");
    // This is 5 short of the frame's z of 10 and near enough; z 2, which is 8 short, is not.
    player->setPosition({0, 0, 5});
    runFrames(1);
    EXPECT_EQ(line(), "ARENA SEALED - FIND THE SEAL");
    player->setPosition({0, 0, 2});
    runFrames(1);
    EXPECT_EQ(line(), "");
    gate->Kapat();
    player->setPosition({0, 0, 5});
    runFrames(1);
    EXPECT_EQ(line(), "") << "never in the fight";
}

TEST_F(ArenaGate, TheSealedLineGoesWhenTheBossWakesBesideTheSealedGate)
{
    player->setPosition({0, 0, 5});
    runFrames(1);
    ASSERT_EQ(line(), "ARENA SEALED - FIND THE SEAL");
    gate->Kapat();
    runFrames(1);
    EXPECT_EQ(line(), "") << "the fight has begun";
    gate->Ac();
    runSeconds(1);
    EXPECT_EQ(line(), "") << "the gate is open for good";
}

TEST_F(ArenaGate, TheSealOpensItAndTheBossShutsAndOpensItAgain)
{
    EXPECT_FLOAT_EQ(height(), 6.2f);
    EXPECT_TRUE(gate->Engel()->isEnabled());
    EXPECT_EQ(gate->Engel()->size, ArenaKapisi::EngelBoyu);
    takeTheSeal();
    EXPECT_TRUE(key->Alindi());
    EXPECT_EQ(message->text, "ARENA SEAL ACQUIRED");
    EXPECT_EQ(line(), "ARENA SEAL BROKEN");
    // The way is free at once, while the gate still has its 0.85 s of rising ahead.
    EXPECT_FALSE(gate->Engel()->isEnabled());
    runSeconds(0.5f);
    EXPECT_NEAR(height(), 6.2f + 2, 0.1f);
    runSeconds(0.4f);  // 3.4 m at 4 m/s: 0.85 s
    EXPECT_FLOAT_EQ(height(), 9.6f);
    runSeconds(1.7f);
    EXPECT_EQ(line(), "");

    gate->Kapat();
    // In closing too the obstacle comes first, so nobody can path through a gate on its way down.
    EXPECT_TRUE(gate->Engel()->isEnabled());
    runSeconds(1);
    EXPECT_FLOAT_EQ(height(), 6.2f);
    gate->Ac();
    runSeconds(1);
    EXPECT_FLOAT_EQ(height(), 9.6f);
    EXPECT_FALSE(gate->Engel()->isEnabled());
}

TEST_F(ArenaGate, TheBossMayWakeBeforeTheSealIsTakenAndTheSealThenChangesNothing)
{
    gate->Kapat();
    gate->Ac();
    runSeconds(1);
    EXPECT_FLOAT_EQ(height(), 9.6f);
    takeTheSeal();
    EXPECT_EQ(message->text, "ARENA SEAL ACQUIRED");
    // The gate was already opened by the boss, so taking the seal has nothing to announce here.
    EXPECT_EQ(line(), "");
    EXPECT_FLOAT_EQ(height(), 9.6f);
}

TEST_F(ArenaGate, EveryGateGrindsWithTheOneClip)
{
    const Shared<AudioClip> first = ArenaKapisi::GrindKlip();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sampleCount(), 24'255);
    EXPECT_EQ(first->sampleRate(), 22'050);
    Object::create("Diger")->add<ArenaKapisi>();
    runFrames(2);
    // Another gate has started meanwhile, and the shared clip must not have been made anew.
    EXPECT_EQ(ArenaKapisi::GrindKlip(), first);
}
