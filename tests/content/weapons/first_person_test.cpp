#include "enemies/finishers/finisher_system.h"
#include "platform/core/text.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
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
        EXPECT_TRUE(gun.viewModel->getInChildren<WeaponPolishRig>() ||
                    SilahMekanik::Al(gun.viewModel)->ParcaVar());
        EXPECT_TRUE(
            resources::load<Sprite>("SilahIkon/" + text::replace(gun.weaponName, " ", "_")));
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
        EXPECT_EQ(name->plainText().substr(0, 3),
                  text::toUpper(guns->weapons[i].weaponName.substr(0, 3)));
        EXPECT_TRUE(name->fits()) << name->text;
    }
}

TEST_F(FirstPerson, TheGauntletFindsAllItsPartsByName)
{
    run("load SonsuzMod\nwait 0.1");
    const Ref<FinisherSystem> finisher = findFirst<FinisherSystem>();
    finisher->YumrukSalla({}, false);
    ASSERT_TRUE(finisher->finisherArms->isActive());
    const HellGauntlet& gauntlet = *finisher->gauntlet;
    EXPECT_TRUE(gauntlet.cekirdek && gauntlet.cekirdekIsik && gauntlet.yumrukIzi);
    EXPECT_TRUE(gauntlet.enerjiAgi && gauntlet.kivilcim && gauntlet.duman);
    EXPECT_EQ(countOf(gauntlet.kristaller), 2);
}

}  // namespace
