#include "campaign/chapter4/kafatasi_kapisi.h"
#include "campaign/story/key_inventory.h"
#include "hud/ui_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/shapes.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "support/bare_player.h"

namespace {

using KeyType = DoorAndKeySystem::KeyType;

/// The sealed door 10 m ahead of a player who holds no keys, with its two leaves, three sockets and
/// the HUD's message line.
class SkullDoor : public BarePlayer {
protected:
    void addControls() override
    {
        keys = player->add<KeyInventory>();
        const Ref<Object> canvas = ui::overlay("Canvas", 0);
        message = ui::label(canvas, "Mesaj");
        canvas->add<UIManager>([&](UIManager& hud) { hud.messageText = message; });
        Dil::SetKod(1);

        const Ref<Object> root = Object::create("KafatasiKapisi");
        root->setPosition({0, 0, 10});
        door = root->add<KafatasiKapisi>();
        door->solKanat = addBlock({-1.8f, 2, 10}, {3.6f, 4, 0.4f})->object();
        door->sagKanat = addBlock({1.8f, 2, 10}, {3.6f, 4, 0.4f})->object();
        for (int i = 0; i < 3; ++i)
            door->yuvalar.push_back(createShape(Shape::Sphere, "Yuva", root)->get<Renderer>());
        door->yanmisMat = Material::lit(colors::green, 2);
    }

    int lit() const
    {
        return static_cast<int>(std::ranges::count_if(door->yuvalar, [&](const Ref<Renderer>& it) {
            return it->material() == door->yanmisMat;
        }));
    }

    Ref<KeyInventory> keys;
    Ref<Label> message;
    Ref<KafatasiKapisi> door;
};

}  // namespace

// Whichever key comes first lights the first socket; the second is counted aloud; the third opens
// the door with its own message, the leaves sliding 3.6 m apart along their own axes and letting
// the player through.
TEST_F(SkullDoor, KeysInAnyOrderLightTheSocketsInTurnAndTheThirdOpensTheDoor)
{
    keys->AddKey(KeyType::None);
    runFrames(2);
    EXPECT_EQ(lit(), 0);
    keys->AddKey(KeyType::VerdantCore);
    runFrames();
    EXPECT_EQ(lit(), 1);
    EXPECT_EQ(message->text, "SKULL KEY 1/3");
    keys->AddKey(KeyType::AmberSigil);
    runFrames();
    EXPECT_EQ(lit(), 2);
    EXPECT_EQ(message->text, "SKULL KEY 2/3");
    EXPECT_FALSE(door->Acildi());

    const Vec3 left = door->solKanat->position();
    const Vec3 right = door->sagKanat->position();
    keys->AddKey(KeyType::CobaltSeal);
    runFrames();
    EXPECT_TRUE(door->Acildi());
    EXPECT_EQ(lit(), 3);
    EXPECT_EQ(message->text, "SEAL BROKEN - THE GATE IS OPENING!");
    runSeconds(3);
    EXPECT_THAT(door->solKanat->position(), isNear(left - Vec3(3.6f, 0, 0)));
    EXPECT_THAT(door->sagKanat->position(), isNear(right + Vec3(3.6f, 0, 0)));
    EXPECT_FALSE(door->solKanat->get<Collider>()->isEnabled());
    EXPECT_FALSE(door->sagKanat->get<Collider>()->isEnabled());
}

// Near the sealed door the player is told what it needs, again every 5 s while he stays, and a
// player who already holds all three keys when it starts opens it at once, without a count.
TEST_F(SkullDoor, TheSealedDoorWarnsEveryFiveSecondsAndAFullSetOpensItAtOnce)
{
    player->setPosition({0, 0, 5});
    runFrames(2);
    EXPECT_EQ(message->text, "GATE SEALED - 3 SKULL KEYS REQUIRED");
    message->text = "";
    runSeconds(4.8f);
    EXPECT_EQ(message->text, "");
    runSeconds(0.4f);
    EXPECT_EQ(message->text, "GATE SEALED - 3 SKULL KEYS REQUIRED");

    const Ref<Object> second = Object::create("Kapi2");
    const Ref<KafatasiKapisi> other = second->add<KafatasiKapisi>([&](KafatasiKapisi& it) {
        it.solKanat = addBlock({-1.8f, 2, 30}, {3.6f, 4, 0.4f})->object();
        it.sagKanat = addBlock({1.8f, 2, 30}, {3.6f, 4, 0.4f})->object();
    });
    for (const KeyType key : KafatasiKapisi::ANAHTARLAR)
        keys->AddKey(key);
    runFrames(2);
    EXPECT_TRUE(other->Acildi());
}
