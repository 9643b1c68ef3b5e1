/*
 * Loads one yard holding the hospital's interactive pieces and checks that they are wired and
 * placed for play. The lift is followed from its locked state, through the fitting of its two
 * parts, to a ride up. The wards are checked at rest, before their zombies are let out. Each test
 * starts from a fresh load with the player invulnerable, so the zombies cannot end it by killing
 * him.
 */
#include "campaign/chapter1_2/alarm_olayi.h"
#include "campaign/chapter1_2/asansor_anahtari.h"
#include "campaign/chapter1_2/elevator.h"
#include "campaign/chapter1_2/kilitli_oda.h"
#include "campaign/chapter1_2/parca_yuvasi.h"
#include "enemies/enemy_ai.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "support/driven_game.h"

namespace {

/// The staging yard, which lays every piece as a level would.
class HospitalPieces : public DrivenGame {
protected:
    void SetUp() override { run("load HastaneDeneme\ninvulnerable on\nwait 0.2"); }

    static Ref<Elevator> lift() { return findFirst<Elevator>(); }
};

}  // namespace

TEST_F(HospitalPieces, TheCompassFindsTheKeyAndTheCabinByTheirNames)
{
    const Ref<Object> key = findObject("AsansorAnahtari");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->get<AsansorAnahtari>()->tur, AsansorAnahtari::ParcaTuru::Anahtar);
    EXPECT_EQ(findObject("AsansorSigortasi")->get<AsansorAnahtari>()->tur,
              AsansorAnahtari::ParcaTuru::Sigorta);
    // Compares identity, not just presence: the object found by this name must be the very one the
    // lift moves.
    EXPECT_EQ(findObject("Kabin"), lift()->kabin);
    EXPECT_NEAR(lift()->kabin->position().y, 0.2f, 1e-4f);
    EXPECT_NEAR(lift()->ustKatY, 4.7f, 1e-4f);
}

/// Each slot answers a look from the landing while the doors are shut, and its lamp lies in view.
TEST_F(HospitalPieces, BothSlotsAreWithinReachFromTheLandingWithTheDoorsShut)
{
    ASSERT_TRUE(lift()->Kilitli());
    for (const Ref<ParcaYuvasi>& slot : findAll<ParcaYuvasi>()) {
        // The eye stands 1.8 out along world z and 0.3 up, about 1.82 from the slot and so within
        // the 2.6 ray. The ray reports its nearest hit, so a door or frame in front of the slot
        // would fail the comparison.
        const Vec3 eye = slot->position() + Vec3(0, 0.3f, 1.8f);
        const auto hit = physics::raycast(eye, slot->position() - eye, 2.6f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->getInParents<ParcaYuvasi>(), slot);
    }
}

TEST_F(HospitalPieces, AWardsZombiesWaitUnseenWithWhatTheyNeedToComeOut)
{
    for (const Ref<KilitliOda>& ward : findAll<KilitliOda>()) {
        EXPECT_NEAR(flatDistance(ward->cikisNoktasi->position(), ward->position()), 2.5f, 1e-3f);
        // A dot product above 0.99 lets the way out stray no more than about 8 degrees from the
        // ward's forward.
        EXPECT_GT(dot(ward->CikisYonu(), ward->forward()), 0.99f);
        EXPECT_EQ(ward->zombiler.size(), 5u);
        for (const Ref<Object>& zombie : ward->zombiler) {
            EXPECT_FALSE(zombie->isActive());
            EXPECT_TRUE(zombie->get<EnemyAI>());
            EXPECT_TRUE(zombie->get<NavAgent>());
            // The zombie is inactive, so a search without IncludeInactive could miss its audio
            // source.
            EXPECT_TRUE(zombie->getInChildren<AudioSource>(Search::IncludeInactive));
            // A negative dot product means behind the ward's origin, on the far side from the exit
            // point 2.5 ahead of it.
            EXPECT_LT(dot(zombie->position() - ward->position(), ward->forward()), -1)
                << "inside the ward";
        }
    }
    EXPECT_EQ(AlarmOlayi::I()->Odalar().size(), 2u);
    EXPECT_TRUE(AlarmOlayi::I()->sirenKlip) << "the layered siren, not the bare one";
}

TEST_F(HospitalPieces, TheMotorHumsOnlyWhileTheCabinMoves)
{
    const Ref<Elevator> each = lift();
    const Ref<AudioSource> hum = each->kabin->get<AudioSource>();
    ASSERT_TRUE(hum && hum->clip);
    // Puts both parts straight into the pocket, sparing the test the walk to collect them; the two
    // calls below then fit one each.
    each->anahtarCepte = each->sigortaCepte = true;
    each->ParcaTak(true);
    each->ParcaTak(false);
    run("teleport 25 0.2 15.5\nwait 1.2");
    EXPECT_EQ(hum->volume, 0);
    ASSERT_TRUE(each->Buton());
    // The cabin climbs from 0.2 to 4.7. After 2.5 s it must be on its way and humming; 4 s later
    // it has arrived and the hum has faded to nothing.
    run("tap AsansorButon\nwait 2.5");
    EXPECT_GT(each->kabin->position().y, 1);
    EXPECT_GT(hum->volume, 0.2f);
    run("wait 4");
    EXPECT_TRUE(each->UstKatta());
    EXPECT_EQ(hum->volume, 0);
}
