#include "campaign/chapter5/cehennem_cokusu.h"
#include "campaign/chapter5/taht_odasi_gerisi.h"
#include "campaign/chapter5/taht_odasi_kapisi.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/shapes.h"
#include "platform/scene/scenes.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "shell/game_manager.h"
#include "shell/kontrol_noktasi.h"
#include "shell/level_exit.h"
#include "support/bare_player.h"

namespace {

/// The collapse with all its parts, the player at the origin and the HUD's canvas, in English.
class Collapse : public BarePlayer {
protected:
    void addControls() override
    {
        Dil::SetKod(1);
        ui::overlay("Canvas", 0);
        barrier = addBlock({0, 2, 30}, {8, 4, 1})->object();
        plug = addBlock({0, 3, -4.5f}, {4.6f, 6, 1})->object();
        plug->name = "Kapi_Kor";
        const Ref<Object> door = Object::create("Kapi");
        door->setPose({0, 0, -4.5f}, euler(0, 30, 0));
        left = Object::create("KapiKanatL", door);
        left->setLocalPosition({-1.15f, 3, 0});
        right = Object::create("KapiKanatR", door);
        right->setLocalPosition({1.15f, 3, 0});
        exit = Object::create("Cikis");
        exit->add<LevelExit>();
        exit->setActive(false);
        collapse = Object::create("CehennemCokusu")->add<CehennemCokusu>([&](CehennemCokusu& it) {
            it.cikis = exit;
            it.kapiKanatL = left;
            it.kapiKanatR = right;
            it.kaldirilacakBariyer = barrier;
        });
    }

    std::string countdown() const
    {
        const Ref<Object> panel = findObject("Canvas/KacisUI/Sayac");
        return panel ? panel->get<Label>()->text : std::string("(none)");
    }

    Ref<Object> barrier, plug, left, right, exit;
    Ref<CehennemCokusu> collapse;
};

}  // namespace

// Its start clears the way and opens the door: the barrier and the plug go, the exit stands
// switched on at its place as a trigger of its size, and the wings end exactly 2.3 m apart along
// their parent's own axis after 2.2 s, however the door is turned. A second start changes nothing.
TEST_F(Collapse, ItsStartClearsTheWayOpensTheDoorAndPlacesTheExitOnce)
{
    collapse->Baslat();
    EXPECT_FALSE(barrier->isActive());
    EXPECT_FALSE(plug->isActive());
    ASSERT_TRUE(exit->isActive());
    EXPECT_THAT(exit->position(), isNear(CehennemCokusu::CikisKonumu));
    const Ref<BoxCollider> box = exit->get<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_THAT(box->size(), isNear(CehennemCokusu::CikisBoyutu));
    EXPECT_EQ(countdown(), "ESCAPE: 1:15");

    runSeconds(1);
    collapse->Baslat();
    EXPECT_NEAR(collapse->Kalan(), 74, 0.05f);
    runSeconds(1.5f);
    EXPECT_THAT(left->localPosition(), isNear(Vec3{-1.15f - 2.3f, 3, 0}));
    EXPECT_THAT(right->localPosition(), isNear(Vec3{1.15f + 2.3f, 3, 0}));
    EXPECT_EQ(countdown(), "ESCAPE: 1:13");
}

// The text by the seconds left, rounded up, and its colour: steady orange down to 15 s, then
// pulsing between red and yellow twice a second.
TEST(CollapseRules, TheCountdownsTextAndColourFollowTheSecondsLeft)
{
    Dil::SetKod(1);
    const struct {
        float left;
        std::string_view text;
    } texts[] = {
        {75, "ESCAPE: 1:15"}, {60.2f, "ESCAPE: 1:01"}, {0.4f, "ESCAPE: 0:01"}, {0, "ESCAPE: 0:00"}};
    for (const auto& row : texts)
        EXPECT_EQ(CehennemCokusu::SayacMetni(row.left), row.text) << row.left;

    const Color orange{1, 0.45f, 0.15f, 1};
    EXPECT_EQ(CehennemCokusu::SayacRengi(15.2f, 3.1f), orange);
    EXPECT_EQ(CehennemCokusu::SayacRengi(15.2f, 3.3f), orange);
    const auto rgb = [](Color c) { return Vec3{c.r, c.g, c.b}; };
    EXPECT_THAT(rgb(CehennemCokusu::SayacRengi(14.9f, 0)), isNear(Vec3{1, 0.15f, 0.1f}));
    EXPECT_THAT(rgb(CehennemCokusu::SayacRengi(14.9f, 0.25f)), isNear(Vec3{1, 0.8f, 0.2f}));
    EXPECT_THAT(rgb(CehennemCokusu::SayacRengi(14.9f, 0.5f)), isNear(Vec3{1, 0.15f, 0.1f}));

    EXPECT_NEAR(CehennemCokusu::TitremeGucu(75, 75), 0.06f, 1e-6f);
    EXPECT_NEAR(CehennemCokusu::TitremeGucu(0, 75), 0.16f, 1e-6f);
    EXPECT_NEAR(CehennemCokusu::KanatKaymasi(2.2f), 2.3f, 1e-6f);
    EXPECT_NEAR(CehennemCokusu::KanatKaymasi(9), 2.3f, 1e-6f);
}

// Debris rains round the player every 1.15 s while the count runs; the game paused stops it and
// the count together.
TEST_F(Collapse, DebrisFallsRoundThePlayerWhileTheCountRunsAndStopsWithThePause)
{
    collapse->Baslat();
    runSeconds(1.2f);
    const auto debris = [] {
        return std::ranges::count_if(findAll<EnkazCarpma>(),
                                     [](const Ref<EnkazCarpma>& it) { return bool(it); });
    };
    EXPECT_EQ(debris(), 1);
    runSeconds(2.4f);
    EXPECT_EQ(debris(), 3);
    for (const Ref<EnkazCarpma>& cube : findAll<EnkazCarpma>())
        EXPECT_LT(flatDistance(cube->position(), Vec3{0, 0, 3}), 11.5f);

    clocks::setScale(0);
    const float left = collapse->Kalan();
    runSeconds(3);
    EXPECT_EQ(collapse->Kalan(), left);
    EXPECT_EQ(debris(), 3);
    clocks::setScale(1);
}

// Only a cube's first contact counts: one that lands 2.2 m away only shakes the camera, even when
// it then rolls onto the player; one that lands within 2.1 m hurts him by 14.
TEST_F(Collapse, OnlyADebrisCubesFirstContactCanHurtThePlayer)
{
    const auto drop = [](Vec3 at) {
        const Ref<Object> cube = createShape(Shape::Cube, "Enkaz");
        cube->setPosition(at);
        cube->add<BoxCollider>();
        cube->add<RigidBody>()->velocity = {0, -6, 0};
        return cube->add<EnkazCarpma>();
    };
    const Ref<EnkazCarpma> far = drop({2.2f, 0.6f, 0});
    runUntil([&] { return far->vurdu; }, 2);
    ASSERT_TRUE(far->vurdu);
    EXPECT_EQ(health->currentHealth, 100);
    far->object()->setPosition({0.5f, 0.5f, 0});
    runSeconds(0.3f);
    EXPECT_EQ(health->currentHealth, 100);

    const Ref<EnkazCarpma> near = drop({1.6f, 0.6f, 1});
    runUntil([&] { return near->vurdu; }, 2);
    EXPECT_EQ(health->currentHealth, 100 - EnkazCarpma::Hasar);
}

// At zero the panel reads "TOO LATE", and the player is killed by script, shield or not, as the
// panel goes out of the death screen's way. Revived, he is given time to reach the exit, with the
// count and the debris back; reaching it in that time is up to him again.
TEST_F(Collapse, TheTimeOutKillsThePlayerAndARevivalGivesHimTimeToReachTheExit)
{
    collapse->sure = 3;
    health->invulnerable = true;
    collapse->Baslat();
    runSeconds(3.1f);
    EXPECT_FALSE(collapse->Sayiyor());
    EXPECT_EQ(countdown(), "TOO LATE");
    runSeconds(0.7f);
    EXPECT_TRUE(health->IsDead());
    // Nothing of it stands over the death screen.
    const Ref<Object> panel = findObject("Canvas/KacisUI");
    EXPECT_TRUE(!panel || !panel->isActive());
    runSeconds(1.3f);
    EXPECT_EQ(countdown(), "(none)");

    health->Dirilt(100);
    runFrames(2);
    EXPECT_TRUE(collapse->Sayiyor());
    EXPECT_NEAR(collapse->Kalan(), collapse->dirilisSuresi, 0.1f);
    EXPECT_EQ(countdown(), "ESCAPE: 0:30");
    EXPECT_TRUE(exit->isActive());
}

// The death screen holds the game from the moment he falls to the time-out: revived, he runs
// again with the count and the debris at once.
TEST_F(Collapse, ARevivalBehindTheDeathScreenGivesTheCountBackAtOnce)
{
    collapse->sure = 1;
    collapse->Baslat();
    runSeconds(1.7f);
    ASSERT_TRUE(health->IsDead());
    clocks::setScale(0);
    runSeconds(3);
    clocks::setScale(1);
    health->Dirilt(100);
    runFrames(2);
    EXPECT_TRUE(collapse->Sayiyor());
    EXPECT_EQ(countdown(), "ESCAPE: 0:30");
}

// Once the level is complete the collapse is over: the screens after it run time again, and a
// count that went on would end in a death behind them.
TEST_F(Collapse, TheCountStopsAndItsPanelGoesOnceTheLevelIsComplete)
{
    const Ref<GameManager> game = Object::create("GameManager")->add<GameManager>();
    collapse->Baslat();
    runSeconds(1);
    game->OnLevelComplete();
    clocks::setScale(1);
    runSeconds(2);
    EXPECT_FALSE(collapse->Sayiyor());
    EXPECT_EQ(countdown(), "(none)");
    const float left = collapse->Kalan();
    runSeconds(80);
    EXPECT_EQ(collapse->Kalan(), left);
    EXPECT_FALSE(health->IsDead());
}
