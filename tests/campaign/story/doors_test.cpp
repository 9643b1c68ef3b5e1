/*
 * Drives one door through locks, self-closing, refusals and the on-screen button that offers it.
 * The fixture gives the player a key inventory and sets a block door 2 m ahead, and the tests use
 * the door, let time run and then read its height, the messages and the number of audio sources.
 */
#include "campaign/story/ac_button_yonetici.h"
#include "campaign/story/key_inventory.h"
#include "hud/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "shell/zaman_yonetici.h"
#include "support/bare_player.h"

namespace {

using KeyType = DoorAndKeySystem::KeyType;

class Doors : public BarePlayer {
protected:
    void addControls() override
    {
        keys = player->add<KeyInventory>();
        door = addBlock({0, 1, 2}, {2, 2, 0.2f})->object()->add<DoorAndKeySystem>();
    }

    /// How far the door has risen, this long after being used.
    float useAndWait(float duration) const
    {
        // The door's centre starts at y = 1, so a shut door gives 0 and a fully open one, with its
        // centre at y = 4, gives 3.
        door->Interact(player);
        runSeconds(duration);
        return door->position().y - 1;
    }

    Ref<KeyInventory> keys;
    Ref<DoorAndKeySystem> door;
};

}  // namespace

TEST_F(Doors, ALockedExitOpensOnlyToItsOwnKeyAndEndsTheLevel)
{
    Object::create("GameManager")->add<GameManager>();
    door->requiredKey = KeyType::CobaltSeal;
    door->isExitDoor = true;
    keys->AddKey(KeyType::AmberSigil);
    // The wrong key is tried first and stays in the inventory, so the later opening is due to the
    // matching key alone.
    EXPECT_EQ(useAndWait(1), 0);
    keys->AddKey(KeyType::CobaltSeal);
    EXPECT_NEAR(useAndWait(1), 3, 0.01f);
    EXPECT_TRUE(ZamanYonetici::Kilitli("bolumsonu"));
}

TEST_F(Doors, ASelfClosingDoorAnswersAgainOnlyOnceItIsShut)
{
    door->autoClose = true;
    EXPECT_NEAR(useAndWait(5.1f), 1.7f, 0.2f);
    // At 5.1 s the door is on its way down, about 1.7 m up. This use falls in that moment and is
    // ignored, so a second later the door is shut; only the next use raises it again.
    EXPECT_NEAR(useAndWait(1), 0, 0.01f);
    EXPECT_NEAR(useAndWait(1), 3, 0.01f);
}

TEST_F(Doors, TheInteractButtonShowsOnlyWithinReach)
{
    const auto button = ui::button(ui::overlay("Canvas", 0), "AcButton").with<AcButtonYonetici>();
    runSeconds(0.2f);
    EXPECT_EQ(button->get<UiGroup>()->alpha, 1);
    // This puts the player 3 m from the door's centre, out of reach. The faded button must also
    // stop taking touches, or it would block the screen unseen.
    player->setPosition({0, 0, -1});
    runSeconds(0.2f);
    EXPECT_EQ(button->get<UiGroup>()->alpha, 0);
    EXPECT_FALSE(button->get<UiGroup>()->blocksTouches);
}

TEST_F(Doors, ALockedDoorRefusesWithAMessageAndASoundAndAMovingDoorIgnoresEveryone)
{
    const Ref<Object> canvas = ui::overlay("Canvas", 0);
    const Ref<Label> message = ui::label(canvas, "Mesaj");
    canvas->add<UIManager>([&](UIManager& hud) { hud.messageText = message; });
    Dil::SetKod(1);
    const auto sounds = [] { return findAll<AudioSource>().size(); };

    door->requiredKey = KeyType::VerdantCore;
    const Ref<Object> stranger = Object::create("Yabanci");  // no key set at all
    // Sounds are counted as a difference, so sources that already exist do not matter.
    const size_t quiet = sounds();
    door->Interact(stranger);
    EXPECT_EQ(message->text, "Verdant Core required!");
    EXPECT_EQ(sounds(), quiet + 1);
    runSeconds(1);
    EXPECT_EQ(door->position().y, 1);

    door->requiredKey = KeyType::None;
    door->Interact(stranger);
    runSeconds(0.3f);
    const float risen = door->position().y;
    const size_t opening = sounds();
    message->text.clear();
    door->Interact(stranger);
    EXPECT_EQ(sounds(), opening);
    runSeconds(0.2f);
    EXPECT_GT(door->position().y, risen);
    EXPECT_NEAR(useAndWait(1), 3, 0.01f);
    // Open for good: using it again neither sounds nor moves it.
    const size_t settled = sounds();
    EXPECT_NEAR(useAndWait(0.1f), 3, 0.01f);
    EXPECT_EQ(sounds(), settled);
}
