// How a gun in the hands moves its parts, lifts for a reload and throws its casings.
#include "player/kovan_sistemi.h"
#include "player/silah_mekanik.h"
#include "player/silah_sunumu.h"
#include "player/weapon_polish_rig.h"
#include "support/frames.h"
#include "support/matchers.h"

#include <gtest/gtest.h>

namespace {

// Makes a named child at a position in its parent's space. The names matter, because SilahMekanik
// picks out the moving parts of a model by them.
Ref<Object> part(Ref<Object> parent, std::string name, Vec3 position = Vec3(0))
{
    const Ref<Object> child = Object::create(std::move(name), parent);
    child->setLocalPosition(position);
    return child;
}

// Names can match more than one kind of part. "Slide_Clip" has to count as the magazine and not as
// a slide, and a fuse makes a launcher only where there is no bolt.
TEST(SilahMekanik, AClipNamedSlideIsTheMagazineAndAFuseBesideABoltMakesNoLauncher)
{
    const Ref<Object> holder = Object::create("Weapon Holder");
    const Ref<Object> model = part(holder, "Gun");
    const Ref<Object> magazine = part(model, "Slide_Clip", {0, -0.1f, 0});
    part(model, "Bolt");
    part(model, "fuse");
    const Ref<SilahMekanik> mechanics = SilahMekanik::Al(model);
    ASSERT_TRUE(mechanics->ParcaVar());

    // ReloadFaz takes the progress of the reload from 0 to 1 and poses the parts for that moment,
    // so a test can jump to any point without running frames.
    mechanics->ReloadFaz(0.3f);
    EXPECT_FALSE(magazine->isActiveSelf());
    EXPECT_EQ(mechanics->EkRotX(), 0) << "a magazine gun does not tilt like a launcher";
    EXPECT_FALSE(model->findInTree("BombaMermi"));

    mechanics->ReloadFaz(0.52f);
    EXPECT_TRUE(magazine->isActiveSelf());
    // The magazine is visible again but still 0.075 below its seat at -0.1, on its way up.
    EXPECT_THAT(magazine->localPosition(), isNear({0, -0.175f, 0}));

    // Sifirla in the middle of a reload must put the part back at its authored place, not at zero.
    mechanics->Sifirla();
    EXPECT_THAT(magazine->localPosition(), isNear({0, -0.1f, 0}));
}

TEST(SilahMekanik, ALauncherTiltsAndPushesItsBombInUntilItDisappears)
{
    const Ref<Object> model = Object::create("Tube");
    part(model, "Fuse_Cap");
    const Ref<SilahMekanik> mechanics = SilahMekanik::Al(model);
    // The model has no such part of its own: the bomb is made for a launcher and stays hidden
    // outside a reload.
    const Ref<Object> bomb = model->findInTree("BombaMermi");
    ASSERT_TRUE(bomb);
    EXPECT_FALSE(bomb->isActiveSelf());

    mechanics->ReloadFaz(0.5f);
    EXPECT_FLOAT_EQ(mechanics->EkRotX(), -16);
    EXPECT_TRUE(bomb->isActiveSelf());
    mechanics->ReloadFaz(0.86f);
    EXPECT_FALSE(bomb->isActiveSelf()) << "it has gone into the tube";

    // The reset comes at 0.86, before the reload has finished, so the tilt has to be cleared here
    // and not by the last phase.
    mechanics->Sifirla();
    EXPECT_EQ(mechanics->EkRotX(), 0);
    EXPECT_FALSE(bomb->isActiveSelf());
}

TEST(SilahMekanik, ABoltKickedByRapidFireStaysWithinItsTravelAndAReloadHoldsIt)
{
    const Ref<Object> model = Object::create("Gun");
    const Ref<Object> bolt = part(model, "bolt");
    const Ref<SilahMekanik> mechanics = SilahMekanik::Al(model);
    // Five shots with no frame between them would add up to far more than one stroke if the kicks
    // were simply summed. The bolt may stand at most 0.03 from its rest.
    for (int shot = 0; shot < 5; ++shot)
        mechanics->AtesCycle();
    runFrames();
    const float travel = length(bolt->localPosition());
    EXPECT_GT(travel, 0.01f);
    EXPECT_LE(travel, 0.03f + 1e-5f);

    mechanics->ReloadFaz(0.1f);
    // Several frames pass after one reload call, since a kick still springing back could move the
    // bolt again in any of them.
    runFrames(3);
    EXPECT_THAT(bolt->localPosition(), isNear(Vec3(0))) << "the reload owns the bolt";
}

TEST(WeaponPolishRig, EachReloadDropsOneMagazineAndAShotDuringItKicksOnlyTheBody)
{
    const Ref<Object> model = Object::create("Gun");
    const Ref<Object> body = part(model, "Body");
    const Ref<Object> slide = part(body, "Slide");
    const Ref<Object> magazine = part(body, "Magazine");
    // The parts are handed over inside add, so the rig has them from its set-up on. The slide and
    // the magazine are children of the body it moves.
    const Ref<WeaponPolishRig> rig = body->add<WeaponPolishRig>([&](WeaponPolishRig& it) {
        it.movingUpper = slide;
        it.feedBlock = magazine;
    });
    runFrames();

    // Plays the two moments that matter: the magazine pulled 0.03 down early in the reload, then
    // back in its seat later on. The rig reads the magazine's own position, so the order of moving
    // it and calling ReloadFaz counts.
    const auto reload = [&] {
        magazine->setLocalPosition({0, -0.03f, 0});
        rig->ReloadFaz(0.2f);
        magazine->setLocalPosition(Vec3(0));
        rig->ReloadFaz(0.6f);
    };
    reload();
    const Ref<Object> fallen = findObject("DusenSarjor");
    ASSERT_TRUE(fallen);
    // The reload stands at 0.6 and has not been reset, so it still owns the slide. The shot may
    // turn the body but must leave the slide at rest.
    rig->Atis();
    runFrames(2);
    EXPECT_THAT(slide->localPosition(), isNear(Vec3(0)));
    EXPECT_GT(angleBetween(body->forward(), axis::forward), 0.5f);

    rig->Sifirla();
    runSeconds(1);
    EXPECT_FALSE(fallen->isActiveSelf()) << "it has fallen away";
    // The dropped magazine is kept and shown again, so the reference taken after the first reload
    // stays good for the second.
    reload();
    EXPECT_TRUE(fallen->isActiveSelf()) << "the second reload drops it again";
}

TEST(WeaponPolishRig, ABreakActionGunDropsNoMagazine)
{
    const Ref<Object> body = Object::create("Body");
    const Ref<Object> magazine = part(body, "Magazine");
    const Ref<WeaponPolishRig> rig = body->add<WeaponPolishRig>([&](WeaponPolishRig& it) {
        it.breakAction = true;
        it.feedBlock = magazine;
    });
    // The magazine is moved further than the 0.03 that makes the other gun drop one, so
    // breakAction alone can be what prevents it.
    magazine->setLocalPosition({0, -0.05f, 0});
    rig->ReloadFaz(0.3f);
    // Inactive objects are searched too, so a magazine made but left hidden would also fail the
    // test.
    EXPECT_FALSE(findObject("DusenSarjor", Search::IncludeInactive));
}

TEST(SilahSunumu, AReloadLowersEachGunByItsOwnPoseAndBumpsAsTheMagazineSeats)
{
    const WeaponData hush{.weaponName = "Hush"};
    const SilahSunumu::Poz seat = SilahSunumu::ReloadPozu(hush, 0.71f);
    // Each sum is the lowered pose plus the bump as the magazine seats: -0.067 in height and
    // -0.034 in depth.
    EXPECT_THAT(seat.position, isNear({0.03f, -0.058f - 0.009f, -0.02f - 0.014f}));
    // Two directions at right angles settle a rotation completely; with one, a turn about that
    // direction would go unnoticed.
    for (const Vec3 direction : {axis::forward, axis::up})
        EXPECT_THAT(seat.rotation * direction, isNear(euler(-7.5f, -8, -16) * direction));

    const WeaponData tube{.weaponName = "Zivo Tube"};
    EXPECT_THAT(SilahSunumu::ReloadPozu(tube, 0.5f).position, isNear({0.04f, -0.046f, -0.02f}));
    // At both ends the pose has to be exactly the rest, or the gun would jump as a reload begins
    // or finishes.
    for (const float end : {0.0f, 1.0f}) {
        const SilahSunumu::Poz rest = SilahSunumu::ReloadPozu(tube, end);
        EXPECT_THAT(rest.position, isNear(Vec3(0)));
        EXPECT_THAT(rest.rotation * axis::up, isNear(axis::up));
    }
}

TEST(SilahSunumu, NoReloadRaisesAGunOrDrawsItTowardsTheCrosshair)
{
    for (const char* name : {"Rust Pistol", "Coil Spitter", "Iron Judge", "Red Tithe", "Grave Bore",
                             "Ash Repeater", "Rift Cannon", "Twin Fang", "Zivo Tube", "Tostoparlak",
                             "Nail Driver", "Flamethrower", "Hush"}) {
        SCOPED_TRACE(name);
        const WeaponData gun{.weaponName = name};
        // The two ends are left out because the offset is zero there, and these comparisons are
        // strict.
        for (const float k : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            const Vec3 offset = SilahSunumu::ReloadPozu(gun, k).position;
            EXPECT_LT(offset.y, 0);
            EXPECT_GT(offset.x, 0);
        }
    }
}

TEST(KovanSistemi, TheEleventhCasingIsTheFirstThrownAgainAndAPauseFreezesThem)
{
    const Ref<Object> gun = Object::create("Gun");
    const Ref<KovanSistemi> casings = KovanSistemi::Al();
    // Ten casings fill the pool. The gun is then moved 20 units away, so the position of child 0
    // tells whether the eleventh throw took the oldest casing, while child 1 must still lie where
    // the gun first stood.
    for (int shot = 0; shot < 10; ++shot)
        casings->At(gun, 1);
    gun->setPosition({20, 0, 0});
    casings->At(gun, 1);
    const Ref<Object> first = casings->object()->child(0);
    EXPECT_GT(first->position().x, 19);
    EXPECT_LT(casings->object()->child(1)->position().x, 1);

    clocks::setScale(0);
    const Vec3 held = first->position();
    // runSeconds goes on running frames with the clock's scale at zero, so both the flight and the
    // age of a casing have to follow game time.
    runSeconds(2);
    EXPECT_THAT(first->position(), isNear(held));
    EXPECT_TRUE(first->isActiveSelf()) << "a paused casing does not age";
}

}  // namespace
