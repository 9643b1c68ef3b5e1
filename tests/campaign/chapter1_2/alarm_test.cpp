/*
 * Plays the hospital's alarm from its trigger to its aftermath. It is started either directly
 * through Tetikle() or by fitting the Sigorta part into a lift's slot, and Suruyor() stays true
 * until the cinematic is over. The tests then advance the game by frames or seconds and look at
 * the lamps, wards, enemies, sounds and the player's health at chosen moments, so their waits add
 * up along one timeline.
 */
#include "campaign/chapter1_2/alarm_lambasi.h"
#include "campaign/chapter1_2/alarm_ses.h"
#include "campaign/chapter1_2/hospital.h"
#include "platform/audio/audio_source.h"

namespace {

using Tur = ParcaYuvasi::Tur;

class Alarm : public Hospital {
protected:
    void SetUp() override
    {
        Hospital::SetUp();
        addHud();
        // With code 1 the messages come out in the English that the tests compare against.
        Dil::SetKod(1);
        alarm = addAlarm();
    }

    /// Sets the alarm off as the player would, fitting the fuse, and runs it to its end.
    void fitTheFuseAndWait(Ref<Elevator> lift)
    {
        const Ref<ParcaYuvasi> slot = addSlot(lift, Tur::Sigorta);
        runFrames(2);
        // The slot takes a part only if the lift's flag says it is carried, so this must precede
        // Interact.
        lift->sigortaCepte = true;
        slot->Interact(player);
        ASSERT_TRUE(alarm->Tetiklendi());
        // The limit makes an alarm that never ends fail here instead of hanging. A failed ASSERT
        // leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(runUntil([&] { return !alarm->Suruyor(); }, 30));
    }

    Ref<AlarmOlayi> alarm;
};

}  // namespace

TEST_F(Alarm, OnlyThePowerFuseSetsItOffAndOnlyOnce)
{
    const Ref<Elevator> lift = addLift();
    const Ref<ParcaYuvasi> key = addSlot(lift, Tur::Anahtar);
    const Ref<ParcaYuvasi> fuse = addSlot(lift, Tur::Sigorta);
    runFrames(2);
    // Both parts are carried, so the key really is fitted and still must not set the alarm off.
    lift->anahtarCepte = lift->sigortaCepte = true;
    key->Interact(player);
    EXPECT_FALSE(alarm->Tetiklendi());
    fuse->Interact(player);
    EXPECT_TRUE(alarm->Tetiklendi());
    runFrames(1);
    // Counted a frame after the trigger, so whatever the first event has started by then is
    // already in the baseline.
    const auto sources = findAll<AudioSource>().size();
    alarm->Tetikle();
    fuse->Interact(player);
    runSeconds(1.2f);
    // One crackle and one siren: no second event began.
    EXPECT_EQ(findAll<AudioSource>().size(), sources + 1);
}

TEST_F(Alarm, ThePowerLightsEveryPointLampAtLeastDimly)
{
    // Switched off and at 0.4, this lamp is below the floor of 1.2 and must end exactly on it. The
    // other one, at 3, is above it and keeps its value.
    const Ref<Light> dim = addPointLight(Object::create("Lamba"), colors::white, 0.4f, 8);
    dim->setEnabled(false);
    const Ref<Light> bright = addPointLight(Object::create("Lamba"), colors::white, 3, 8);
    alarm->Tetikle();
    runSeconds(0.5f);
    EXPECT_TRUE(dim->isEnabled());
    // Halfway through, the value is bounded only from above: the lamp may still be rising but must
    // not overshoot.
    EXPECT_LE(dim->intensity, 1.2f);
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(dim->intensity, 1.2f);
    EXPECT_FLOAT_EQ(bright->intensity, 3);
}

TEST_F(Alarm, TheCameraStandsBackFromAWardAsFarAsItsWallsAllow)
{
    struct Case {
        std::optional<float> wall;
        float distance, aside;
    };
    // A wall at 3 gives 2.55, which is 0.85 of the way to it. The same share of 1 would be 0.85,
    // yet 1.5 is expected, so the distance has a lower bound. With no wall the camera stands 3.5
    // back and also moves further aside.
    for (const Case& c :
         {Case{1, 1.5f, 0.35f}, Case{3, 2.55f, 0.35f}, Case{std::nullopt, 3.5f, 0.95f}}) {
        const auto [distance, aside] = AlarmOlayi::KameraUzakligi(c.wall);
        EXPECT_FLOAT_EQ(distance, c.distance);
        EXPECT_FLOAT_EQ(aside, c.aside);
    }
}

TEST_F(Alarm, TheCinematicShowsTheGroundFloorNearestFirstThenGlidesUpstairs)
{
    // Along the ground this ward is about 10.2 from the origin, nearer than the one at 20, yet it
    // must come last: the floor counts before the distance.
    const Ref<KilitliOda> upper = addWard({2, 6, 10}, 0, 0);
    const Ref<KilitliOda> far = addWard({20, 0.5f, 0}, -90, 0);
    const Ref<KilitliOda> near = addWard({-8, 0.5f, 0}, 90, 0);
    runFrames(2);
    EXPECT_EQ(AlarmOlayi::Sirala(alarm->Odalar(), Vec3(0)),
              (std::vector<Ref<KilitliOda>>{near, far, upper}));

    alarm->Tetikle();
    // The checks fall at 1.45 s (first ward open), 3.55 s (second), 5.75 s (upper floor
    // announced), 7.55 s (its ward open) and 10.05 s (all over). Changing one wait shifts all the
    // later ones.
    runSeconds(0.95f + 0.4f + 0.1f);  // the power, then the bars
    EXPECT_EQ(message->text, "QUARANTINE WARDS OPENING");
    ASSERT_TRUE(canvas->findChild("SinBantUst"));
    EXPECT_TRUE(near->Acildi());
    EXPECT_FALSE(far->Acildi());
    runSeconds(2.1f);
    EXPECT_TRUE(far->Acildi());
    runSeconds(2.2f);
    EXPECT_EQ(message->text, "UPPER FLOOR WARDS...");
    EXPECT_FALSE(upper->Acildi());
    runSeconds(1.8f);
    EXPECT_TRUE(upper->Acildi());
    runSeconds(2.5f);
    // The bars and the cinematic's camera must both be gone at the end, or the player would not
    // get his own view back.
    EXPECT_FALSE(canvas->findChild("SinBantUst"));
    EXPECT_FALSE(findObject("SinematikKamera"));
    EXPECT_TRUE(upper->Cozuldu());
}

TEST_F(Alarm, TheWardsZombiesComeOutAndFightOnceThePlayerHasHadRoomToBreathe)
{
    bakeMesh();
    const Ref<KilitliOda> ward = addWard({0, 0, 12}, 180, 4);
    const Ref<EnemyAI> close = addEnemy({3, 0, 0}, harmless);
    // A disabled brain cannot walk, so any change in these enemies' places comes from the
    // push-back.
    const auto asleep = [](Object& /*enemy*/, EnemyAI& brain) { brain.setEnabled(false); };
    // At 8 it is already beyond the 7 that the push-back clears, so it must stay put.
    const Ref<EnemyAI> far = addEnemy({-8, 0, 0}, asleep);
    // Two centimetres away there is hardly a direction to push along, which is why the player's
    // facing decides instead.
    const Ref<EnemyAI> onTop = addEnemy({0, 0, 0.02f}, asleep);
    runFrames(2);
    for (const Ref<Object>& zombie : ward->zombiler)
        EXPECT_FALSE(zombie->isActive());

    const Ref<Elevator> lift = addLift();
    const Ref<ParcaYuvasi> slot = addSlot(lift, Tur::Sigorta);
    runFrames(2);
    lift->sigortaCepte = true;
    slot->Interact(player);
    runSeconds(1.5f);
    // Frozen: enemies stand, the player neither moves nor suffers.
    EXPECT_FALSE(close->isEnabled());
    health->TakeDamage(10);
    EXPECT_EQ(health->currentHealth, health->maxHealth);
    ASSERT_TRUE(runUntil([&] { return !alarm->Suruyor(); }, 20));

    // It began 3 away and is set out to 7.
    EXPECT_NEAR(flatDistance(close->position(), player->position()), 7, 0.3f);
    EXPECT_NEAR(flatDistance(onTop->position(), player->position()), 7, 0.3f);
    EXPECT_GT(onTop->position().z, 6) << "pushed along the player's facing";
    EXPECT_NEAR(far->position().x, -8, 0.01f);
    EXPECT_TRUE(close->isEnabled());
    for (const Ref<Object>& zombie : ward->zombiler) {
        EXPECT_TRUE(zombie->isActive());
        EXPECT_TRUE(zombie->get<EnemyAI>()->IsAggro());
        EXPECT_LT(zombie->position().z, 12 - 0.6f) << "out of the ward";
    }
    // The protection outlasts the cinematic: right after the end a hit still does nothing, and 2.6
    // s later the same hit takes its 10.
    health->TakeDamage(10);
    EXPECT_EQ(health->currentHealth, health->maxHealth);
    runSeconds(2.6f);
    health->TakeDamage(10);
    EXPECT_EQ(health->currentHealth, health->maxHealth - 10);
    // They come for him.
    const float before = flatDistance(ward->zombiler[0]->position(), player->position());
    runSeconds(1.5f);
    EXPECT_LT(flatDistance(ward->zombiler[0]->position(), player->position()), before - 1);
}

/// The push-back measures along the ground, so it used to drag a sleeper on the floor above down
/// through the ceiling. Only enemies on the player's own floor are pushed.
TEST_F(Alarm, TheUpperFloorsSleepersStayWhereTheyAre)
{
    bakeMesh();
    addBlock({0, 4, 30}, {20, 1, 20});  // the floor above, its top at 4.5
    const Ref<Object> upstairs = Object::create("UstKat");
    std::vector<Ref<EnemyAI>> sleepers;
    // With the player at z 20, the first sleeper is about 3.6 away along the ground, inside the 7
    // of the push-back, so only its height spares it. The second is 8 away.
    for (const Vec3 feet : {Vec3{3, 4.5f, 22}, Vec3{0, 4.5f, 28}}) {
        sleepers.push_back(addEnemy(feet));
        sleepers.back()->object()->setParent(upstairs);
    }
    player->setPosition({0, 0, 20});
    const Ref<Elevator> lift = addLift();
    lift->ustKatZombiKok = upstairs;
    fitTheFuseAndWait(lift);
    EXPECT_NEAR(sleepers[0]->position().y, 4.5f, 0.1f);
    // Height is left out of this distance; the line before has checked it.
    EXPECT_NEAR(flatDistance(sleepers[0]->position(), {3, 0, 22}), 0, 0.1f);
    EXPECT_NEAR(sleepers[1]->position().z, 28, 0.1f);
    for (const Ref<EnemyAI>& sleeper : sleepers)
        EXPECT_FALSE(sleeper->isEnabled());
}

TEST_F(Alarm, TheSirenRisesAndSettlesAtHalfAndTheMusicDucksOnlyMeanwhile)
{
    const Ref<AudioSource> music = Object::create("Muzik")->add<AudioSource>([](AudioSource& it) {
        it.loop = true;
        it.volume = 0.5f;
    });
    // A spatial source, unlike the music, so the ducking must pass it by even though it loops at
    // the same volume.
    const Ref<AudioSource> machine =
        Object::create("Makine")->add<AudioSource>([](AudioSource& it) {
            it.loop = true;
            it.volume = 0.5f;
            it.makeSpatial(1, 10);
        });
    addWard({0, 0, 12}, 180, 0);
    const Ref<AlarmLambasi> beacon = Object::create("Lamba")->add<AlarmLambasi>();
    runFrames(2);
    alarm->Tetikle();
    runSeconds(1.6f);
    const Ref<AudioSource> siren = alarm->SirenKaynagi();
    ASSERT_TRUE(siren);
    EXPECT_TRUE(siren->isPlaying());
    EXPECT_EQ(siren->clip, AlarmSes::SirenLoop());
    EXPECT_FLOAT_EQ(alarm->SirenSeviye(), 0.7f);
    // Ducked to 0.12 of its own volume: 0.5 becomes 0.06.
    EXPECT_FLOAT_EQ(music->volume, 0.5f * 0.12f);
    EXPECT_FLOAT_EQ(machine->volume, 0.5f);
    EXPECT_TRUE(beacon->aktif);
    ASSERT_TRUE(runUntil([&] { return !alarm->Suruyor(); }, 20));
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
    runSeconds(1.6f);
    // Half of the 0.7 it had during the cinematic; the siren goes on at that level while the music
    // is back at full.
    EXPECT_FLOAT_EQ(alarm->SirenSeviye(), 0.35f);
    EXPECT_TRUE(siren->isPlaying());
}

TEST_F(Alarm, ABeaconTurnsTwoOpposedBeamsAndPulsesWithinItsRange)
{
    const Ref<Object> lamp = Object::create("Lamba");
    // The lamp has its light before the beacon is added, and the beacon takes charge of it: off at
    // first, pulsing later.
    const Ref<Light> glow = addPointLight(lamp, colors::white, 1, 5);
    const Ref<AlarmLambasi> beacon = lamp->add<AlarmLambasi>();
    runFrames(2);
    EXPECT_FALSE(glow->isEnabled()) << "dark until the alarm";
    EXPECT_EQ(alarm->Lambalar(), (std::vector<Ref<AlarmLambasi>>{beacon}));
    beacon->Baslat();
    const auto& beams = beacon->Huzmeler();
    ASSERT_TRUE(beams[0] && beams[1]);
    EXPECT_NEAR(angleBetween(flat(beams[0]->forward()), flat(beams[1]->forward())), 180, 0.1f);
    // The beams point 36 degrees below the horizontal, so the forward vector's y is about -0.588.
    EXPECT_NEAR(beams[0]->forward().y, -std::sin(glm::radians(36.0f)), 0.001f);
    EXPECT_EQ(beams[0]->type, LightType::Spot);
    // These start outside the expected ranges, so the first sample replaces them all.
    float lowest = 10, highest = 0, lowBeam = 10, highBeam = 0;
    for (int i = 0; i < 150; ++i) {
        runFrames(1);
        lowest = std::min(lowest, glow->intensity);
        highest = std::max(highest, glow->intensity);
        // Dividing by 14 turns the beam's peak into 1, so the expected range of 0.64 to 1 stands
        // for about 8.96 to 14.
        lowBeam = std::min(lowBeam, beams[1]->intensity / 14);
        highBeam = std::max(highBeam, beams[1]->intensity / 14);
    }
    // Sampling once a frame may just miss the turning points, hence the tolerance.
    EXPECT_NEAR(lowest, 1.8f, 0.05f);
    EXPECT_NEAR(highest, 3.2f, 0.05f);
    EXPECT_NEAR(lowBeam, 0.64f, 0.01f);
    EXPECT_NEAR(highBeam, 1.0f, 0.01f);
}

TEST_F(Alarm, ItsSoundsAreMadeOnceAtTheirLengths)
{
    EXPECT_EQ(AlarmSes::KapiAcilma()->sampleCount(), 52'921);
    EXPECT_EQ(AlarmSes::SirenLoop()->sampleCount(), 88'200);
    EXPECT_EQ(AlarmSes::Elektrik()->sampleCount(), 22'050);
    // Two calls must return the same clip, not two equal ones.
    EXPECT_EQ(AlarmSes::KapiAcilma(), AlarmSes::KapiAcilma());
    EXPECT_GT(AlarmSes::Elektrik()->rms(), 0.05f);
}

/// The cinematic and the breathing room used to clear the player's invulnerability whoever held
/// it, such as a finisher still running or a cheat.
TEST_F(Alarm, AnInvulnerabilityHeldByAnotherOutlastsTheAlarm)
{
    health->invulnerable = true;
    fitTheFuseAndWait(addLift());
    // Longer than the 2.6 s after which the alarm's own protection is over, so what remains is the
    // flag set above.
    runSeconds(3);
    EXPECT_TRUE(health->invulnerable);
}
