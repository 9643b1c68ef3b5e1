/*
 * Plays levels by script, then reads the live weapon and finisher components to check what the
 * player sees in first person. Each test loads its own scene with `run`, changes guns or throws a
 * punch, and then looks at the view models, labels and arms that result. Most of the checks read
 * fields directly; the reload test compares screenshots, so it needs a game that draws.
 */
#include "enemies/finishers/finisher_system.h"
#include "platform/core/text.h"
#include "platform/render/material.h"
#include "platform/render/render.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "player/hell_gauntlet.h"
#include "player/silah_mekanik.h"
#include "player/weapon_hands.h"
#include "player/weapon_polish_rig.h"
#include "player/weapon_system.h"
#include "support/driven_game.h"

namespace {

using FirstPerson = DrivenGame;

TEST_F(FirstPerson, EveryGunHasMovingPartsAMuzzleAndAnIconAndLiesInTheHand)
{
    run("load SonsuzMod\nautoplay 3\ninvulnerable on");
    const Ref<WeaponSystem> guns = findFirst<WeaponSystem>();
    // Scripts that take the gun from the player find both by name under the camera.
    EXPECT_EQ(guns->hands->viewCamera->findChild("WeaponHands"), guns->hands->object());
    EXPECT_TRUE(guns->hands->viewCamera->findChild("Weapon Holder"));
    for (int i = 0; i < countOf(guns->weapons); ++i) {
        const WeaponData& gun = guns->weapons[i];
        SCOPED_TRACE(gun.weaponName);
        guns->UnlockWeapon(i);
        guns->EquipWeaponIndex(i);
        run("wait 0.4");
        ASSERT_TRUE(gun.viewModel->isActive());
        EXPECT_TRUE(gun.muzzleAnchor);
        // Either kind of mechanism will do: a polish rig among the children, or a SilahMekanik
        // that reports parts. The second is asked for only where the first is missing.
        EXPECT_TRUE(gun.viewModel->getInChildren<WeaponPolishRig>() ||
                    SilahMekanik::Al(gun.viewModel)->ParcaVar());
        // Icon files have underscores for spaces: "Rust Pistol" is looked up as
        // SilahIkon/Rust_Pistol.
        EXPECT_TRUE(
            resources::load<Sprite>("SilahIkon/" + text::replace(gun.weaponName, " ", "_")));
        // Profiles run parallel to the weapons, so index i must mean the same gun in both. The
        // grip is kept in the view model's space and has to be turned into a world point before it
        // is measured against the hand.
        const Vec3 grip = gun.viewModel->toWorldPoint(guns->hands->profiles[i].right);
        EXPECT_LT(distance(guns->hands->handR->position(), grip), 0.16f);
    }
}

TEST_F(FirstPerson, EveryGunsNameFitsTheSlotThatItIsPickedUpInto)
{
    run("load GozArenasi\nwait 0.5");
    const Ref<WeaponSystem> guns = findFirst<WeaponSystem>();
    for (int i = 2; i < countOf(guns->weapons); ++i) {
        guns->UnlockWeapon(i);
        guns->EquipWeaponIndex(i);
        run("wait 0.3");
        const Ref<Label> name = findObject("Slot2")->getInChildren<Label>();
        // Three letters tell whether the label has changed to this gun, as "COI" does for Coil
        // Spitter, and leave the rest of the name free to be shortened.
        EXPECT_EQ(name->plainText().substr(0, 3),
                  text::toUpper(guns->weapons[i].weaponName.substr(0, 3)));
        EXPECT_TRUE(name->fits()) << name->text;
    }
}

/// The share of the middle fifth of the screen, across and up, that the arms cover: the picture
/// with them against the same frame without them.
float armsOverTheMiddle(WeaponHands& hands)
{
    // No frame runs between the two pictures, so only the arms can differ. The mesh must be
    // switched on again, since the caller goes on playing with the same hands.
    const Shared<Texture> with = render::screenshot();
    hands.mesh->setEnabled(false);
    const Shared<Texture> without = render::screenshot();
    hands.mesh->setEnabled(true);
    const Int2 size = with->size();
    int covered = 0;
    int all = 0;
    // At 640 by 360 this is x from 256 to 383 and y from 144 to 215, 9216 pixels in all.
    for (int y = size.y * 2 / 5; y < size.y * 3 / 5; ++y)
        for (int x = size.x * 2 / 5; x < size.x * 3 / 5; ++x, ++all) {
            const Color a = with->pixel(x, y);
            const Color b = without->pixel(x, y);
            // The comparison is added as 0 or 1. A change of 0.01 in each channel sums to 0.03 and
            // is not counted; 0.1 in one channel alone is.
            covered += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.06f;
        }
    return float(covered) / float(all);
}

TEST_F(FirstPerson, ASidearmsReloadKeepsTheArmsClearOfTheCrosshair)
{
    options.size = {640, 360};
    run("load GozArenasi\nwait 1");
    if (!render::isDrawing())
        GTEST_SKIP() << "the measure needs pictures";
    const WeaponSystem& guns = *findFirst<WeaponSystem>();
    WeaponHands& hands = *guns.hands;
    for (const char* gun : {"Rust Pistol", "Coil Spitter", "Iron Judge", "Red Tithe"}) {
        SCOPED_TRACE(gun);
        run(fmt::format("arm {}\nwait 0.6\ntouch 2 down FireButton\nwait 0.3\n"
                        "touch 2 up FireButton\nwait 0.3\ntap ReloadButton",
                        gun));
        // This has to stop the test: with no reload running, the loop would take no sample and the
        // mean would be 0 divided by 0.
        ASSERT_TRUE(guns.DolduruyorMu());
        float most = 0;
        float sum = 0;
        int frames = 0;
        for (; guns.DolduruyorMu(); run("wait 0.1"), ++frames) {
            const float share = armsOverTheMiddle(hands);
            most = std::max(most, share);
            sum += share;
        }
        EXPECT_GT(frames, 5);
        // The gun goes down and out to the right, and the left hand works beneath it: the arms
        // once crossed three quarters of the middle at the end of a reload.
        EXPECT_LT(sum / float(frames), 0.2f);
        // The worst sample has a looser limit than the mean, so the arms may cross the middle
        // briefly but not stay there.
        EXPECT_LT(most, 0.4f);
    }
}

TEST_F(FirstPerson, TheGauntletFindsAllItsPartsByName)
{
    run("load SonsuzMod\nwait 0.1");
    const Ref<FinisherSystem> finisher = findFirst<FinisherSystem>();
    finisher->YumrukSalla({}, false);
    // The arms must be out before the gauntlet's parts are looked at, so a punch that did not
    // start ends the test here.
    ASSERT_TRUE(finisher->finisherArms->isActive());
    const HellGauntlet& gauntlet = *finisher->gauntlet;
    EXPECT_TRUE(gauntlet.cekirdek && gauntlet.cekirdekIsik && gauntlet.yumrukIzi);
    EXPECT_TRUE(gauntlet.enerjiAgi && gauntlet.kivilcim && gauntlet.duman);
    EXPECT_EQ(countOf(gauntlet.kristaller), 2);
}

}  // namespace
