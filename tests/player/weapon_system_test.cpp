/*
 * Fires guns on a range and reads the result from the ammunition pools, the dummies' wounds and
 * the sound that can be heard. arm gives the player a list of guns, tap pulls the trigger briefly,
 * and StartFiring holds it. Rounds are shared between guns by AmmoType, while slots, magazines,
 * reloads and the raising of a gun belong to WeaponSystem. Later tests add the screen controls
 * that work the trigger and the reload button. The last one checks the fall-off of pellet damage
 * as a plain function.
 */
#include "content/sounds/sounds.h"
#include "content/weapons/weapon_records.h"
#include "feedback/sound/audio_manager.h"
#include "platform/ui/builder.h"
#include "player/ates_bolgesi.h"
#include "player/firing_range.h"
#include "player/mobile_look_controller.h"
#include "player/reload_butonu_gorunur.h"
#include "player/silah_hasari.h"
#include "support/listening.h"
#include "support/matchers.h"
#include "support/touches.h"

namespace {

using Gun = FiringRange;

TEST_F(Gun, APickedUpWeaponTakesTheThirdSlotUntilItsLastRound)
{
    arm({{},
         {.ammoType = AmmoType::Cell},
         {.unlocked = true, .ammoType = AmmoType::Rift, .ammoPerShot = 30}});
    gun->EquipWeaponIndex(2);
    // The record itself says unlocked, but that does not count: the first two guns form the
    // loadout, and the third has to be found.
    EXPECT_EQ(gun->CurrentIndex(), 0) << "only the loadout starts unlocked";

    gun->UnlockWeapon(1);
    // Picking up a gun already owned still brings rounds, here 20 on top of the 30 that Cell
    // starts with.
    EXPECT_EQ(gun->GetAmmo(AmmoType::Cell), 50);
    EXPECT_EQ(gun->CurrentIndex(), 0);

    gun->UnlockWeapon(2);
    // The find is taken in hand at once, so the first step of the wheel goes round from slot 2 to
    // slot 0.
    for (const int slot : {0, 1, 2}) {
        gun->NextWeapon();
        EXPECT_EQ(gun->AktifSlot(), slot);
    }
    // One shot costs 30 rounds, so a single tap uses the weapon up. It loses its slot and the
    // first gun comes back.
    tap();
    EXPECT_EQ(gun->SlotIndex(2), -1);
    EXPECT_EQ(gun->CurrentIndex(), 0);
}

/// A player started again with what he carried has the same guns, rounds and slots, and holds
/// the gun he held, though the wheel took it up from no slot. A load from another list of guns
/// changes nothing.
TEST_F(Gun, WhatThePlayerCarriedComesBackWithTheGunInHand)
{
    const std::vector<WeaponData> list = {
        {.sarjorKapasite = 6}, {}, {.ammoType = AmmoType::Cell}, {.ammoType = AmmoType::Rift}};
    arm(list);
    gun->UnlockWeapon(2);
    gun->UnlockWeapon(3);
    gun->AddAmmo(AmmoType::Bore, 7);
    gun->EquipWeaponIndex(0);
    tap();
    gun->EquipWeaponIndex(2);
    ASSERT_EQ(gun->SlotIndex(2), 3) << "the newer find holds slot 2";
    // It reads through gun when it is called, so the same lambda serves the first player and the
    // one armed after him.
    const auto pools = [&] {
        std::vector<int> each;
        for (const AmmoType type : WeaponSystem::ammoTypes)
            each.push_back(gun->GetAmmo(type));
        return each;
    };
    const WeaponSystem::Yuk carried = gun->YukuAl();
    const std::vector<int> poolsCarried = pools();

    // The old player has to be gone before arm makes the new one. What was carried is held in a
    // value of its own and outlives him.
    destroyNow(player);
    arm(list);
    gun->YukuVer(carried);
    EXPECT_EQ(gun->CurrentIndex(), 2);
    EXPECT_EQ(gun->SlotIndex(2), 3);
    // The one round fired before is still missing from the magazine of 6.
    EXPECT_EQ(gun->weapons[0].sarjorda, 5);
    EXPECT_TRUE(gun->weapons[2].unlocked && gun->weapons[3].unlocked);
    EXPECT_EQ(pools(), poolsCarried);

    destroyNow(player);
    // Three guns instead of the four that were carried: the load does not fit this list, and even
    // the guns that exist in both stay as they are.
    arm({{}, {}, {.ammoType = AmmoType::Cell}});
    gun->YukuVer(carried);
    EXPECT_EQ(gun->CurrentIndex(), 0);
    EXPECT_FALSE(gun->weapons[2].unlocked);
}

TEST_F(Gun, AnEmptyMagazineReloadsFromWhatIsLeftAndWaitsOutAPause)
{
    // Three shots of 8 rounds empty the magazine and leave 16 of the 40 slugs. 16 / 8 is 2, so the
    // reload can only fill it to 2 of 3.
    arm({{.fireRate = 10, .ammoPerShot = 8, .sarjorKapasite = 3, .reloadSuresi = 1}});
    gun->StartFiring();
    ASSERT_TRUE(runUntil([&] { return gun->DolduruyorMu(); }));
    EXPECT_EQ(slugs(), 16);

    clocks::setScale(0);
    runSeconds(2);
    clocks::setScale(1);
    // The pause of two seconds adds nothing to the reload's one: it is still going after 0.9 and
    // done after 1.1.
    runSeconds(0.9f);
    EXPECT_TRUE(gun->DolduruyorMu());
    runSeconds(0.2f);
    EXPECT_EQ(magazine(), 2);
    // Loading moves no rounds out of the pool; they are taken when a shot is fired.
    EXPECT_EQ(slugs(), 16);
}

TEST_F(Gun, ASwitchCancelsTheReloadAndPutsTheModelBack)
{
    const Ref<Object> model = Object::create("Model");
    arm({{.viewModel = model, .sarjorKapasite = 6}, {}});
    tap();
    // One round is missing, since a manual reload needs something to fill. The check below makes
    // sure the model really was moved before the switch.
    gun->ManuelReload();
    runSeconds(0.6f);
    ASSERT_GT(length(model->localPosition()), 0);

    gun->EquipSlot(1);
    runSeconds(2);
    EXPECT_THAT(model->localPosition(), isNear(Vec3(0)));
    // A reload that ran on after the switch would have filled this to 6.
    EXPECT_EQ(gun->weapons[0].sarjorda, 5);
}

TEST_F(Gun, ASwitchWhileTheGunComesBackUpAfterABossDeathRaisesTheNewGunAlone)
{
    const Ref<Object> first = Object::create("First");
    const Ref<Object> second = Object::create("Second");
    arm({{.viewModel = first}, {.viewModel = second}});
    const Ref<Object> boss = Object::create("Boss");
    // The gun stays lowered while the boss exists, and his removal starts its way back up. The
    // switch below comes 0.1 seconds into that movement.
    gun->BossOlumundeIndir(boss);
    runFrames();
    destroy(boss);
    runSeconds(0.1f);
    ASSERT_TRUE(first->isActive());

    gun->EquipSlot(1);
    runSeconds(1);
    // The first model must not be left half raised, nor may its unfinished movement carry over to
    // the second.
    EXPECT_THAT(first->localPosition(), isNear(Vec3(0)));
    EXPECT_THAT(second->localPosition(), isNear(Vec3(0)));
}

TEST_F(Gun, AfterASwitchAPistolIsReadySoonerThanAHeavyWeapon)
{
    struct Case {
        WeaponData drawn;
        float ready;  ///< Seconds after the switch.
    };
    // The heavy weapon, marked by its blast radius, takes twice as long to draw. The ammunition is
    // read 0.02 seconds before and after the expected moment, which leaves room for a frame of
    // 1/60 second on either side.
    for (const auto& [drawn, ready] :
         {Case{{.ammoType = AmmoType::Cell}, 0.1275f},
          Case{{.ammoType = AmmoType::Cell, .patlamaYaricap = 2}, 0.255f}}) {
        arm({{}, drawn});
        gun->weapons[1].viewModel = Object::create("Model", player);
        gun->EquipSlot(1);
        // The trigger is held from the start, so the first shot leaves as soon as the gun is
        // ready.
        gun->StartFiring();
        runSeconds(ready - 0.02f);
        EXPECT_EQ(gun->GetAmmo(AmmoType::Cell), 30) << ready;
        runSeconds(0.04f);
        EXPECT_EQ(gun->GetAmmo(AmmoType::Cell), 29) << ready;
    }
}

TEST_F(Gun, BeingDisabledInMidBurstSpoilsNeitherTheNextBurstNorTheFlash)
{
    arm({{.burstSayisi = 3}});
    gun->muzzleFlashTemplate = Object::createTemplate("Flash");
    tap();
    ASSERT_TRUE(findObject("Flash(Clone)"));
    // The gun is switched off after the first round of three. The two still owed must not be
    // fired, and the flash has to go with it.
    gun->setEnabled(false);
    EXPECT_FALSE(findObject("Flash(Clone)"));
    runSeconds(1);
    EXPECT_EQ(slugs(), 39);

    gun->setEnabled(true);
    tap();
    runSeconds(1);
    // A whole burst of three: 39 down to 36. A burst still marked as running would block this tap
    // or change its count.
    EXPECT_EQ(slugs(), 36);
}

TEST_F(Gun, AnEmptyGunMakesNoShotSoundAndGivesWayToALoadedOne)
{
    Object::create("Sound")->add<AudioManager>()->rustPistol = testTone(1);
    arm({{}, {.ammoType = AmmoType::Cell}});
    gun->playSounds = false;
    // Adding the negative of what is there empties the pool.
    gun->AddAmmo(AmmoType::Slug, -slugs());
    gun->StartFiring();
    EXPECT_LT(listen()->peak(), 0.001f);
    EXPECT_EQ(gun->CurrentIndex(), 1);

    // The same set-up with a loaded gun is heard, which shows that the silence before was not due
    // to a missing sound.
    gun->StartFiring();
    EXPECT_GT(listen()->peak(), 0.01f);
}

TEST_F(Gun, PelletsSpreadUpAndDownWhicheverWayThePlayerFaces)
{
    arm({{.pellets = 60, .spread = 15}});
    // Facing along x is the hard case. Spread turned about the world's x axis would only spin the
    // pellets round their own path, and neither dummy would be hit.
    player->setRotation(euler(0, 90, 0));
    const auto above = dummy({5, 1, 0});
    const auto below = dummy({5, -1, 0});
    gun->isabetAffi = false;
    tap();
    EXPECT_GT(wounds(above), 0);
    EXPECT_GT(wounds(below), 0);
}

TEST_F(Gun, ARayPassesThreeCorpsesButNotFour)
{
    arm({{.fireRate = 100}});
    const auto target = dummy({0, 0, 20});
    // A body without health still stands in the way of the ray, which may go through three of
    // them. With the fourth, added below, the shot ends before the target.
    for (const float z : {2.0f, 4.0f, 6.0f})
        dummy({0, 0, z})->currentHealth = 0;
    tap();
    EXPECT_EQ(wounds(target), 10);

    dummy({0, 0, 8})->currentHealth = 0;
    tap();
    EXPECT_EQ(wounds(target), 10);
}

TEST_F(Gun, ANearMissIsForgivenToABulletButNotToPellets)
{
    // The high fire rate keeps the wait between two shots from swallowing the second tap.
    arm({{.fireRate = 100}, {.pellets = 2}});
    // The target stands about 4.5 degrees off the line of fire, so the wound comes from the
    // tolerance and not from the ray itself.
    const auto target = dummy({0.83f, 0, 10.5f});
    tap();
    EXPECT_EQ(wounds(target), 10);

    gun->EquipSlot(1);
    tap();
    EXPECT_EQ(wounds(target), 10);
}

TEST_F(Gun, AimAssistFavoursTheEnemyInSightOverANearerOneBehindAWall)
{
    arm({{}});
    gun->aimAssist = true;
    const auto seen = dummy({1.2f, 0, 20});
    const auto hidden = dummy({-1.1f, 0, 20});
    // The hidden enemy is nearer to the aim, about 3.1 degrees against 3.4. The line to him passes
    // x -0.825 at this depth, inside the block, which reaches from -1.5 to -0.5 and leaves the
    // straight line free.
    addBlock({-1, 0, 15}, Vec3(1));
    tap();
    EXPECT_EQ(wounds(seen), 10);
    EXPECT_EQ(wounds(hidden), 0);
}

TEST_F(Gun, APiercingShotWeakensWithEachOfFourMoreTargets)
{
    arm({{.damage = 100, .ozelEfekt = OzelEfekt::Delici}});
    std::vector<Ref<HealthSystem>> line;
    for (int i = 1; i <= 6; ++i)
        line.push_back(dummy({0, 0, float(2 * i)}));
    tap();
    std::vector<int> dealt;
    std::ranges::transform(line, std::back_inserter(dealt), wounds);
    // Each body passed leaves 0.82 of the damage: 100, 82, 67.2, 55.1, 45.2. Four targets beyond
    // the first are the limit, so the sixth gets nothing.
    EXPECT_THAT(dealt, testing::ElementsAre(100, 82, 67, 55, 45, 0));
}

TEST_F(Gun, ABlastFadesOutwardsAndSparesItsDirectTarget)
{
    arm({{.damage = 200, .patlamaYaricap = 4}});
    const auto direct = dummy({0, 0, 10.5f});
    const auto halfWay = dummy({2.5f, 0, 10});
    const auto outside = dummy({-5, 0, 10});
    tap();
    // The direct target also stands within the blast's radius; exactly 200 shows that the blast
    // adds nothing to the hit.
    EXPECT_EQ(wounds(direct), 200);
    EXPECT_EQ(wounds(halfWay), 135);
    EXPECT_EQ(wounds(outside), 0);
}

TEST_F(Gun, DiagnosticsNameTheEnemyThatAMissCameNearestTo)
{
    arm({{}});
    gun->atisTeshisi = true;
    dummy({10, 0, 10})->object()->name = "Dummy";
    std::string heard;
    // Log lines are gathered for as long as the listener lives, so it has to be there before the
    // shot.
    const LogListener listener([&](LogLevel, std::string_view line) { heard += line; });
    tap();
    // The dummy stands as far to the side as ahead, hence 45 degrees. The brackets are escaped
    // because they belong to the text and not to the pattern.
    EXPECT_THAT(heard,
                testing::ContainsRegex("HICBIR SEY \\(-\\).*EN YAKIN: Dummy  sapma 45.0 derece"));
}

TEST_F(Gun, AFlameIgnitesOnceGoesOutOnceAndIsPutOutByAReload)
{
    arm({{.fireRate = 12,
          .sarjorKapasite = 60,
          .ozelEfekt = OzelEfekt::Yakma,
          .reloadSesi = testTone(1, 440, 0)}});
    gun->alevBaslangicSesi = testTone(0.1f, 300);
    gun->alevBitisSesi = testTone(0.1f, 660);
    // Listening also lets the time pass, so a call can serve just to get past a sound, as it does
    // before the reload below.
    const auto heard = [](float seconds) { return listen(seconds)->peak(); };

    gun->StartFiring();
    // The tone lasts 0.1 seconds and fits into the first window; the second must be silent
    // although the trigger is still held.
    EXPECT_GT(heard(0.15f), 0.03f) << "ignition";
    EXPECT_LT(heard(0.3f), 0.001f) << "no second ignition while held";
    gun->StopFiring();
    EXPECT_GT(heard(0.15f), 0.03f) << "shut-off";
    EXPECT_LT(heard(0.3f), 0.001f);

    gun->StartFiring();
    heard(0.3f);
    gun->ManuelReload();
    EXPECT_GT(heard(0.15f), 0.03f) << "a reload puts the flame out";
    EXPECT_LT(heard(0.3f), 0.001f) << "and it stays out while the trigger is held";
}

TEST_F(Gun, EachOfTheThirteenHasItsSoundsAndKeepsUpItsDamageThroughReloads)
{
    // The sounds are registered before the records are read, and the loop below expects both
    // sounds on every gun.
    registerSounds();
    arm(weaponRecords());
    ASSERT_EQ(gun->weapons.size(), 13u);
    gun->muzzlePoint = player;
    WeaponSystem::sinirsizCephane = true;
    for (int index = 0; index < countOf(gun->weapons); ++index) {
        SCOPED_TRACE(gun->WeaponName(index));
        EXPECT_TRUE(gun->weapons[index].atesSesi && gun->weapons[index].reloadSesi);
        const auto target = dummy({0, 0, 4}, 100'000);
        gun->UnlockWeapon(index);
        gun->EquipWeaponIndex(index);
        // 1200 taps stand for 20 seconds at 60 frames a second, so the wounds divided by 20 are
        // damage per second with the reloads included. The target has health enough to outlast
        // them all.
        for (int frame = 0; frame < 20 * 60; ++frame)
            tap();
        EXPECT_THAT(wounds(target) / 20, testing::AllOf(testing::Ge(30), testing::Le(110)));
        // The target goes at once, or it would stand in front of the next gun's.
        destroyNow(target->object());
    }
}

/// The right half of the screen holds the trigger; a pause, automatic fire and a second finger
/// never take it over.
TEST_F(Gun, TheFireZoneFiresForItsFirstFingerAloneAndLetsGoOnAPause)
{
    arm({{}, {}});
    const auto canvas = ui::overlay("Canvas", 0, Vec2(0)).touchable();
    const auto zoneImage = ui::image(canvas, "FireButton", colors::clear).span({0.5f, 0}, {1, 1});
    zoneImage.object()->add<AtesBolgesi>()->silah = gun;
    const Vec2 zone{1000, 300};
    // Tells whether the gun fires in the given time by whether the pool of slugs shrinks.
    const auto firesFor = [&](float seconds) {
        const int before = slugs();
        runSeconds(seconds);
        return slugs() < before;
    };

    pressAt(zone);
    EXPECT_TRUE(firesFor(1));
    pressAt(zone + Vec2(50, 0), 1);
    liftFinger(1);
    EXPECT_TRUE(firesFor(1)) << "the second finger let go of the first one's trigger";

    // One short pause ends the hold. The finger is still down afterwards, yet firing must wait for
    // a new press.
    clocks::setScale(0);
    runFrames();
    clocks::setScale(1);
    EXPECT_FALSE(firesFor(1)) << "a pause leaves the trigger held";
    liftFinger();

    MobileLookController::ManuelAtesKapali = true;
    pressAt(zone, 2);
    EXPECT_FALSE(firesFor(1)) << "the fire zone fought the automatic fire";
    liftFinger(2);
    // The switch is static and would stay on for whatever runs next.
    MobileLookController::ManuelAtesKapali = false;
}

TEST_F(Gun, TheReloadButtonShowsOnlyForAWeaponWithAMagazine)
{
    arm({{.sarjorKapasite = 6}, {.unlocked = true}});
    const Ref<Object> canvas = Object::create("Canvas");
    const Ref<Object> button = Object::create("ReloadButton", canvas);
    canvas->add<ReloadButonuGorunur>();
    runFrames();
    EXPECT_TRUE(button->isActiveSelf());

    gun->EquipWeaponIndex(1);
    clocks::setScale(0);
    // The button is checked every 0.25 seconds of real time: 0.2 is too soon for a change, 0.3 is
    // past it.
    runSeconds(0.2f);
    EXPECT_TRUE(button->isActiveSelf()) << "it is looked at four times a second";
    runSeconds(0.1f);
    EXPECT_FALSE(button->isActiveSelf()) << "a pause kept it from being looked at";
    clocks::setScale(1);
}

TEST(SilahHasari, PelletsFallToAFifthBetweenSevenAndEighteenMetres)
{
    EXPECT_EQ(SilahHasari::Sacma(100, 7), 100);
    // 12.5 is half way from 7 to 18, and 0.6 is half way from the full damage to a fifth.
    EXPECT_EQ(SilahHasari::Sacma(100, 12.5f), 60);
    EXPECT_EQ(SilahHasari::Sacma(100, 40), 20);
    // A fifth of 1 would round to nothing; a pellet that hits deals at least 1.
    EXPECT_EQ(SilahHasari::Sacma(1, 40), 1);
}

}  // namespace
