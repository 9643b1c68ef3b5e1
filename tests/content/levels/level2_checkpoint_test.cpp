#include "campaign/chapter1_2/alarm_gerisi.h"
#include "campaign/chapter1_2/alarm_lambasi.h"
#include "campaign/chapter1_2/alarm_olayi.h"
#include "campaign/chapter1_2/asansor_anahtari.h"
#include "campaign/chapter1_2/elevator.h"
#include "campaign/chapter1_2/kilitli_oda.h"
#include "campaign/chapter1_2/parca_yuvasi.h"
#include "campaign/story/kontrol_noktasi_gerisi.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scenes.h"
#include "shell/kontrol_noktasi.h"
#include "support/driven_game.h"

namespace {

class HospitalCheckpoint : public DrivenGame {
protected:
    void TearDown() override { KontrolNoktasi::Temizle(); }

    static Ref<Elevator> lift() { return findFirst<Elevator>(); }
};

}  // namespace

/// The hospital's one checkpoint stands upstairs, before the arena gate. Started there, the level
/// has been played that far: the alarm has sounded, the wards stand open with their zombies gone,
/// the parts are in the lift's slots and the cabin is up, its ride spent. Started from the
/// beginning, none of it has happened.
TEST_F(HospitalCheckpoint, StartedAgainUpstairsTheHospitalIsAsThePlayerLeftIt)
{
    run("load Level2\nwait 0.5");
    const Ref<AlarmGerisi> behind = findFirst<AlarmGerisi>();
    ASSERT_TRUE(behind);
    const Vec3 spawn = behind->get<KontrolNoktasiGerisi>()->konum;
    EXPECT_GT(spawn.y, AlarmOlayi::KatSiniri) << "the checkpoint lies upstairs";

    ASSERT_TRUE(AlarmOlayi::I());
    EXPECT_FALSE(AlarmOlayi::I()->Tetiklendi());
    EXPECT_TRUE(lift()->Kilitli());
    EXPECT_FALSE(lift()->UstKatta());
    const float shutLeft = lift()->solKapi->localPosition().x;
    const float belowCabin = lift()->kabin->position().y;
    EXPECT_NEAR(belowCabin, lift()->altKatY, 1e-3f);
    EXPECT_EQ(findAll<AsansorAnahtari>().size(), 2u);
    const std::vector<Ref<KilitliOda>> freshWards = findAll<KilitliOda>();
    ASSERT_EQ(freshWards.size(), 4u);
    for (const Ref<KilitliOda>& ward : freshWards) {
        EXPECT_FALSE(ward->Acildi());
        EXPECT_FALSE(ward->zombiler.empty());
    }

    KontrolNoktasi::Kaydet(scenes::currentName(), spawn);
    run("load Level2\nwait 1.5");
    EXPECT_LT(distance(findByTag("Player")->position(), spawn), 0.5f);

    const Ref<AlarmOlayi> alarm = AlarmOlayi::I();
    ASSERT_TRUE(alarm);
    EXPECT_TRUE(alarm->Tetiklendi());
    EXPECT_FALSE(alarm->Suruyor()) << "no cinematic plays";
    EXPECT_FALSE(findObject("SinematikKamera"));
    ASSERT_TRUE(alarm->SirenKaynagi());
    EXPECT_TRUE(alarm->SirenKaynagi()->isPlaying());
    EXPECT_FLOAT_EQ(alarm->SirenSeviye(), alarm->sirenSes * 0.5f);
    ASSERT_FALSE(alarm->Lambalar().empty());
    for (const Ref<AlarmLambasi>& beacon : alarm->Lambalar())
        EXPECT_TRUE(beacon->aktif);

    const std::vector<Ref<KilitliOda>> wards = findAll<KilitliOda>();
    ASSERT_EQ(wards.size(), 4u);
    for (const Ref<KilitliOda>& ward : wards) {
        EXPECT_TRUE(ward->Acildi());
        EXPECT_TRUE(ward->Cozuldu());
        EXPECT_TRUE(ward->zombiler.empty());
        EXPECT_NEAR(ward->kapi->localPosition().y, ward->kapiAcikOfset.y, 0.05f) << "door up";
    }

    EXPECT_FALSE(lift()->Kilitli());
    EXPECT_TRUE(lift()->UstKatta());
    EXPECT_TRUE(lift()->AnahtarVar());
    EXPECT_TRUE(lift()->SigortaVar());
    EXPECT_NEAR(lift()->kabin->position().y, lift()->ustKatY, 1e-3f);
    EXPECT_NEAR(lift()->solKapi->localPosition().x, shutLeft - lift()->kapiAcilma, 1e-3f);
    for (const Ref<ParcaYuvasi>& slot : findAll<ParcaYuvasi>())
        EXPECT_TRUE(slot->Takildi());
    EXPECT_TRUE(findAll<AsansorAnahtari>(Search::IncludeInactive).empty()) << "taken long ago";
    // The ride is spent: stepping into the cabin offers no button.
    EXPECT_FALSE(lift()->Buton());
}
