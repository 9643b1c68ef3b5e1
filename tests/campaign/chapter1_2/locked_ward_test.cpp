/*
 * Follows a locked ward from shut to released. Its zombies are inactive until Ac() raises the
 * door; they then walk out to their places and stand with their brains off, until Coz() puts them
 * all outside and sends them after the player. Opening needs an alarm in the scene, and walking
 * needs a baked floor, so the fixture provides both before a test adds its ward.
 */
#include "campaign/chapter1_2/hospital.h"

namespace {

class Ward : public Hospital {
protected:
    void SetUp() override
    {
        Hospital::SetUp();
        addAlarm();
        bakeMesh();
    }
};

}  // namespace

TEST_F(Ward, ItsZombiesLineUpInARowBeforeTheDoorAndLeaveItByTwoRanks)
{
    const Vec3 P{0, 0, 0};
    const Vec3 F{0, 0, 1};
    // Places are 0.7 m apart from -1.05 and alternate between 1.7 m and 2.4 m ahead. The fifth
    // simply continues to 1.75, so the row is not centred again for larger wards.
    const float sideways[] = {-1.05f, -0.35f, 0.35f, 1.05f, 1.75f};
    const float ahead[] = {1.7f, 2.4f, 1.7f, 2.4f, 1.7f};
    for (int k = 0; k < 5; ++k) {
        const Vec3 place = KilitliOda::BeklemeYeri(P, F, k);
        EXPECT_NEAR(place.x, sideways[k], 1e-5f) << k;
        EXPECT_NEAR(place.z, ahead[k], 1e-5f) << k;
    }
    // The second component holds z, not y. SalmaYeri counts from 1, unlike BeklemeYeri, hence the
    // i - 1 below.
    const Vec2 released[] = {{-0.8f, 2.5f}, {0, 1.6f}, {0.8f, 2.5f}};
    for (int i = 1; i <= 3; ++i) {
        const Vec3 spot = KilitliOda::SalmaYeri(P, F, i);
        EXPECT_NEAR(spot.x, released[i - 1].x, 1e-5f) << i;
        EXPECT_NEAR(spot.z, released[i - 1].y, 1e-5f) << i;
    }
}

TEST_F(Ward, OpenedItsDoorRisesAndItsZombiesWalkOutToStandAndWait)
{
    const Ref<KilitliOda> ward = addWard({0, 0, 10}, 180, 4);
    runFrames(2);
    for (const Ref<Object>& zombie : ward->zombiler)
        EXPECT_FALSE(zombie->isActive());
    EXPECT_FLOAT_EQ(ward->icIsik->intensity, 0.6f);

    ward->Ac();
    // A second call must change nothing: the door still rises just once, by 3 m from 1.5 to 4.5.
    ward->Ac();
    EXPECT_FLOAT_EQ(ward->icIsik->intensity, 1.4f);
    runSeconds(0.75f);
    EXPECT_NEAR(ward->kapi->localPosition().y, 4.5f, 0.001f);
    runSeconds(6);
    ASSERT_EQ(ward->Bekleyenler().size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const Ref<Object>& zombie = ward->zombiler[k];
        EXPECT_TRUE(zombie->isActive());
        EXPECT_FALSE(zombie->get<EnemyAI>()->isEnabled());
        const Vec3 place = KilitliOda::BeklemeYeri(ward->position(), ward->forward(), k);
        EXPECT_LT(flatDistance(zombie->position(), place), 0.6f) << k;
    }
}

TEST_F(Ward, ItsReleaseSendsEveryZombieOutAndAfterThePlayer)
{
    const Ref<KilitliOda> ward = addWard({0, 0, 10}, 180, 3);
    runFrames(2);
    ward->Ac();
    runSeconds(0.75f);  // the door is up; the first zombie is out, the others inside
    ward->Coz();
    const Vec3 D = ward->CikisYonu();
    for (const Ref<Object>& zombie : ward->zombiler) {
        EXPECT_TRUE(zombie->isActive());
        // The zombies begin 2 m behind the door, so those still inside must be moved out by the
        // release itself. Its spots lie 1.6 m or 2.5 m ahead, both past this bound.
        EXPECT_GT(dot(D, zombie->position() - ward->position()), 1.5f);
        EXPECT_TRUE(zombie->get<EnemyAI>()->IsAggro());
    }
    // The rest of the opening lets no zombie stand still after the release.
    runSeconds(2);
    for (const Ref<Object>& zombie : ward->zombiler) {
        EXPECT_TRUE(zombie->get<EnemyAI>()->isEnabled());
        EXPECT_FALSE(zombie->get<NavAgent>()->isStopped);
    }
}

TEST_F(Ward, AZombieThatNeverComesToItsPlaceIsWaitedForSixSecondsAtMost)
{
    const Ref<KilitliOda> ward = addWard({0, 0, 10}, 180, 1);
    const Ref<NavAgent> held = ward->zombiler[0]->get<NavAgent>();
    runFrames(2);
    ward->Ac();
    runSeconds(0.8f);
    held->isStopped = true;  // something holds it where it stands
    // 6.5 s after the opening the wait still holds; 0.8 s later it has run out. Counted from when
    // the door is up, at about 0.75 s, six seconds fall between the two checks.
    runSeconds(5.7f);
    EXPECT_FLOAT_EQ(held->speed, 1.9f) << "still walking out";
    runSeconds(0.8f);
    EXPECT_FLOAT_EQ(held->speed, 3.5f) << "standing, ready to run";
    EXPECT_FALSE(ward->zombiler[0]->get<EnemyAI>()->isEnabled());
}

TEST_F(Ward, WithoutAnAlarmItStaysShut)
{
    // The alarm from SetUp must go before the ward is added, so that the ward never meets one.
    destroyNow(AlarmOlayi::I()->object());
    const Ref<KilitliOda> ward = addWard({0, 0, 10}, 180, 2);
    runSeconds(1);
    EXPECT_FALSE(ward->Acildi());
    EXPECT_FALSE(ward->zombiler[0]->isActive());
}
