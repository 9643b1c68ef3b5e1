/*
 * Follows the lift from its missing parts to its one trip upstairs. A part is first carried, as a
 * flag on the lift, and then fitted by a slot's Interact(); the second one unlocks the lift and
 * opens the doors. With the player inside, the button appears, and pressing it shuts the doors for
 * 1 s, raises the cabin by 4.5 over 3 s and opens them again in 1 s. The tests' waits are built on
 * those times, with a little to spare.
 */
#include "campaign/chapter1_2/asansor_anahtari.h"
#include "campaign/chapter1_2/hospital.h"
#include "campaign/story/bolge_uyandirici.h"
#include "platform/physics/character_controller.h"

namespace {

using Tur = ParcaYuvasi::Tur;

class Lift : public Hospital {
protected:
    void SetUp() override
    {
        Hospital::SetUp();
        addHud();
        Dil::SetKod(1);
        lift = addLift();
        keySlot = addSlot(lift, Tur::Anahtar);
        fuseSlot = addSlot(lift, Tur::Sigorta);
        runFrames(2);
    }

    /// Both parts carried and fitted, standing where the test has put the player.
    void unlock()
    {
        // Set before the slots are used, since a slot refuses a part that is not carried.
        lift->anahtarCepte = lift->sigortaCepte = true;
        keySlot->Interact(player);
        fuseSlot->Interact(player);
    }

    // -0.65 when shut and -1.95 when open, a slide of 1.3.
    float leftDoorX() const { return lift->solKapi->localPosition().x; }

    Ref<Elevator> lift;
    Ref<ParcaYuvasi> keySlot;
    Ref<ParcaYuvasi> fuseSlot;
};

}  // namespace

TEST_F(Lift, EitherPartMayComeFirstAndTheLastOneUnlocksIt)
{
    struct Case {
        bool fuseFirst;
        std::string between;
    };
    for (const Case& c :
         {Case{true, "CABIN KEY STILL REQUIRED"}, Case{false, "POWER FUSE STILL REQUIRED"}}) {
        // Fitting cannot be undone, so each order gets a lift of its own.
        const Ref<Elevator> each = addLift();
        const Ref<ParcaYuvasi> first = addSlot(each, c.fuseFirst ? Tur::Sigorta : Tur::Anahtar);
        const Ref<ParcaYuvasi> second = addSlot(each, c.fuseFirst ? Tur::Anahtar : Tur::Sigorta);
        runFrames(1);
        first->Interact(player);
        EXPECT_EQ(message->text, c.fuseFirst ? "POWER FUSE REQUIRED - SEARCH THE MAP"
                                             : "CABIN KEY REQUIRED - SEARCH THE MAP");
        // Trying without the part only shows the message, and the slot stays empty.
        EXPECT_FALSE(first->Takildi());
        each->anahtarCepte = each->sigortaCepte = true;
        first->Interact(player);
        // The timed line hides the standing one, which returns after it has run out.
        EXPECT_EQ(liftLine(each), c.between);
        EXPECT_TRUE(each->Kilitli());
        runSeconds(2.6f);
        EXPECT_EQ(liftLine(each), "LOCKED - KEY REQUIRED") << "back, as he stands near";
        second->Interact(player);
        EXPECT_FALSE(each->Kilitli());
        EXPECT_EQ(liftLine(each), "ELEVATOR UNLOCKED");
        runSeconds(1.1f);
        EXPECT_NEAR(each->solKapi->localPosition().x, -0.65f - 1.3f, 0.001f);
        EXPECT_NEAR(each->sagKapi->localPosition().x, 0.65f + 1.3f, 0.001f);
        runSeconds(1.2f);
        EXPECT_EQ(liftLine(each), "");
        // A fitted slot has done its work.
        message->text.clear();
        second->Interact(player);
        EXPECT_EQ(message->text, "");
        // The cabin is destroyed separately from the lift's own object, so that nothing of this
        // case is left for the next.
        destroyNow(each->kabin);
        destroyNow(each->object());
    }
}

TEST_F(Lift, TheLockedLineShowsOnlyNearTheDoorsAndGivesWayToATimedOne)
{
    player->setPosition({0, 0, 1});
    runFrames(2);
    EXPECT_EQ(liftLine(lift), "LOCKED - KEY REQUIRED");
    player->setPosition({0, 0, -2});
    runFrames(2);
    EXPECT_EQ(liftLine(lift), "");
    player->setPosition({0, 0, 1});
    // He is near and the lift still locked, so both lines apply; the timed one must win.
    lift->anahtarCepte = true;
    keySlot->Interact(player);
    runFrames(2);
    EXPECT_EQ(liftLine(lift), "POWER FUSE STILL REQUIRED");
}

TEST_F(Lift, ItCarriesThePlayerUpOnceEasedOverThreeSeconds)
{
    stepIntoTheLift();
    unlock();
    runSeconds(1.1f);
    pressGoUp(lift);
    // The button goes with the press, so it cannot be pressed twice.
    EXPECT_FALSE(lift->Buton());
    runSeconds(1);  // the doors close
    EXPECT_NEAR(leftDoorX(), -0.65f, 0.001f);
    EXPECT_NEAR(lift->kabin->position().y, 0.2f, 0.01f);
    // 0.75 of 3 s is t = 0.25, and 3t² - 2t³ gives 0.1875 - 0.03125 = 0.15625. Times 4.5 that is
    // about 0.70 above the start.
    runSeconds(0.75f);
    // A quarter of the way through the smooth step, 15.6 % of the height.
    EXPECT_NEAR(lift->kabin->position().y, 0.2f + 4.5f * 0.15625f, 0.1f);
    EXPECT_NEAR(player->position().y - lift->kabin->position().y, 0, 0.01f);
    // Together with the 0.75 s this makes 3.05 s, just past the end of the ride.
    runSeconds(2.3f);
    EXPECT_NEAR(lift->kabin->position().y, 4.7f, 0.001f);
    EXPECT_NEAR(player->position().y, 4.7f, 0.001f);
    runSeconds(1.1f);
    EXPECT_TRUE(lift->UstKatta());
    EXPECT_NEAR(leftDoorX(), -1.95f, 0.001f);
    // Up for good: nothing offers or starts another trip.
    lift->AsansoruCalistir();
    runSeconds(4);
    EXPECT_NEAR(lift->kabin->position().y, 4.7f, 0.001f);
    player->setPosition({0, 4.7f, 0});
    runFrames(2);
    stepIntoTheLift();
    // The cabin now stands 4.5 higher, so his place inside it is raised by as much.
    player->setPosition(liftFloor + Vec3(0, 4.5f, 0));
    runFrames(2);
    EXPECT_TRUE(lift->OyuncuIcerde());
    EXPECT_FALSE(lift->Buton());
}

/// Stepping out while the doors shut used to leave the cabin to rise empty, and the player below
/// with no way up.
TEST_F(Lift, StepOutWhileTheDoorsShutAndTheyOpenAgainForTheNextTry)
{
    stepIntoTheLift();
    unlock();
    runSeconds(1.1f);
    pressGoUp(lift);
    // Halfway through the closing, while there is still time to step out.
    runSeconds(0.5f);
    player->setPosition({0, 0, 3});
    runSeconds(0.6f);
    // The doors have had their full second by now, and without a passenger the cabin must not have
    // left.
    EXPECT_NEAR(lift->kabin->position().y, 0.2f, 0.001f);
    runSeconds(1.1f);
    EXPECT_NEAR(leftDoorX(), -1.95f, 0.001f);
    EXPECT_FALSE(lift->HareketEdiyor());
    // He stands outside, so the button waits until he steps in again.
    EXPECT_FALSE(lift->Buton());
    stepIntoTheLift();
    runFrames(2);
    pressGoUp(lift);
    // 1 s to shut, 3 s to ride and 1 s to open make 5 s.
    runSeconds(5.2f);
    EXPECT_TRUE(lift->UstKatta());
    EXPECT_NEAR(player->position().y, 4.7f, 0.01f);
}

/// The button used to be offered only as the player entered, so one who fitted the last part
/// standing in the cabin was never offered it.
TEST_F(Lift, UnlockingItFromInsideOffersTheButton)
{
    stepIntoTheLift();
    runFrames(2);
    EXPECT_TRUE(lift->OyuncuIcerde());
    EXPECT_FALSE(lift->Buton());
    unlock();
    // No frame runs between the unlocking and this check: the button must be there at once.
    ASSERT_TRUE(lift->Buton());
    EXPECT_EQ(lift->Buton()->findChild("Yazi")->get<Label>()->text, "GO UP");
    pressGoUp(lift);
    runSeconds(5.2f);
    EXPECT_TRUE(lift->UstKatta());
}

/// Enemies crowd the doors and shove the player about as it sets off: he still rides it to the top,
/// inside the cabin.
TEST_F(Lift, AShoveDuringTheRideNeverLeavesThePlayerBelow)
{
    bakeMesh();
    for (const float x : {-1.5f, 0.0f, 1.5f})
        addEnemy({x, 0, 3.6f});
    stepIntoTheLift();
    unlock();
    runSeconds(1.1f);
    pressGoUp(lift);
    runSeconds(1.5f);
    // At 1.5 s the doors have shut and the ride is half a second old, so the shove meets a rising
    // cabin.
    player->move({0, 0, -2.5f});  // thrown out through the shut doors' line
    runSeconds(0.5f);
    // The point tested is 1 above his feet, clear of the zone's lower edge.
    EXPECT_TRUE(lift->tetikBolge->bounds().contains(player->position() + axis::up));
    runSeconds(3.5f);
    EXPECT_TRUE(lift->UstKatta());
    EXPECT_NEAR(player->position().y, 4.7f, 0.01f);
    for (const Ref<EnemyAI>& enemy : findAll<EnemyAI>())
        EXPECT_LT(enemy->position().y, 1) << "enemies stay below";
}

TEST_F(Lift, TheUpperFloorSleepsUntilTheTripWhenAskedToWakeAllAtOnce)
{
    bakeMesh();
    const Ref<Object> upstairs = Object::create("UstKat");
    const Ref<EnemyAI> sleeper = addEnemy({8, 0, 8});
    sleeper->object()->setParent(upstairs);
    // This lift needs its settings before its first frame, and the fixture's has already run, so a
    // separate one is built. That is also why unlock(), which works on the fixture's lift, is not
    // used here.
    const Ref<Elevator> each = addLift();
    each->ustKatZombiKok = upstairs;
    each->toplucaUyandir = true;
    const Ref<ParcaYuvasi> key = addSlot(each, Tur::Anahtar);
    const Ref<ParcaYuvasi> fuse = addSlot(each, Tur::Sigorta);
    runFrames(2);
    EXPECT_FALSE(sleeper->isEnabled());
    // The brain and the agent are both stopped; an agent left running could still carry the
    // sleeper along.
    EXPECT_TRUE(sleeper->get<NavAgent>()->isStopped);
    stepIntoTheLift();
    each->anahtarCepte = each->sigortaCepte = true;
    key->Interact(player);
    fuse->Interact(player);
    runSeconds(1.1f);
    ASSERT_TRUE(each->Buton());
    each->Buton()->get<Button>()->click();
    // At 0.9 s the doors are still closing and all must sleep; at 1.2 s the trip has begun and the
    // sleeper is awake.
    runSeconds(0.9f);
    EXPECT_FALSE(sleeper->isEnabled());
    runSeconds(0.3f);
    EXPECT_TRUE(sleeper->isEnabled());
}

TEST_F(Lift, APartIsTakenOnceAndMaySpringATrap)
{
    bakeMesh();
    const Ref<BolgeUyandirici> trap = Object::create("Tuzak")->add<BolgeUyandirici>(
        [](BolgeUyandirici& zone) { zone.yaricap = 0; });
    addEnemy({10, 0, 10})->object()->setParent(trap->object());
    const Ref<Object> part = Object::create("AsansorAnahtari");
    part->setPosition({0, 1, 2});
    part->add<SphereCollider>()->setRadius(0.5f);
    // Left at its defaults, the part counts as the fuse: it sets sigortaCepte and leaves
    // anahtarCepte alone.
    const Ref<AsansorAnahtari> fuse = part->add<AsansorAnahtari>([&](AsansorAnahtari& it) {
        it.asansor = lift;
        it.tuzakBolge = trap;
    });
    runFrames(2);
    EXPECT_FALSE(lift->sigortaCepte);
    player->setPosition({0, 0, 2});
    runFrames(2);
    EXPECT_TRUE(fuse->Alindi());
    EXPECT_TRUE(lift->sigortaCepte);
    EXPECT_FALSE(lift->anahtarCepte);
    EXPECT_TRUE(trap->Uyandi());
    // The note has to outlive the part, which is gone after 0.4 s while the text stays on for up
    // to 2.6 s.
    const Ref<Object> note = canvas->findChild("AnahtarMesaj");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->get<Label>()->text, "POWER FUSE ACQUIRED - INSERT IT INTO THE ELEVATOR BOX");
    runSeconds(0.4f);
    // A Ref turns false once its object is destroyed, which the checks here and on the note rely
    // on.
    EXPECT_FALSE(part);
    runSeconds(2.2f);
    EXPECT_FALSE(note);
}
