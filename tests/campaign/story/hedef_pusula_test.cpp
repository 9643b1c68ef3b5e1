/*
 * Checks the compass that names the next target, its distance and the direction to turn. The
 * static helpers are tested on plain numbers first; the other tests place targets and the player
 * by hand, run a frame so that the compass updates, and compare its label.
 */
#include "campaign/story/hedef_pusula.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "support/bare_player.h"

namespace {

class Compass : public BarePlayer {
protected:
    void addControls() override {}

    Ref<HedefPusula> addCompass()
    {
        ui::overlay("Canvas", 0);
        const Ref<HedefPusula> compass = Object::create("Pusula")->add<HedefPusula>();
        runFrames(2);
        return compass;
    }

    // An empty string stands for a hidden compass, whatever text its label still holds.
    static std::string label(Ref<HedefPusula> compass)
    {
        return compass->Kok()->isActive() ? compass->EtiketYazisi()->text : "";
    }
};

}  // namespace

TEST_F(Compass, ItRoundsHalfMetresToEvenAndTurnsClockwiseForTargetsOnTheRight)
{
    // Both halves are needed: rounding up would turn 12.5 into 13, and cutting off would turn 13.5
    // into 13.
    EXPECT_EQ(HedefPusula::Etiket("KEY", 12.5f), "KEY  12m");
    EXPECT_EQ(HedefPusula::Etiket("KEY", 13.5f), "KEY  14m");
    struct Case {
        Vec3 towards;
        float degrees;
    };
    // Height plays no part: a target 3 m up and 5 m ahead still gives 0 degrees.
    for (const Case& c : {Case{{0, 3, 5}, 0}, Case{{4, 0, 0}, 90}, Case{{-4, -2, 0}, -90}}) {
        EXPECT_NEAR(HedefPusula::OkAcisi(axis::forward, c.towards), c.degrees, 0.01f);
    }
    // Straight behind may come out as 180 or -180, so only the size is compared.
    EXPECT_NEAR(std::abs(HedefPusula::OkAcisi(axis::forward, axis::back)), 180, 0.01f);
}

TEST_F(Compass, ItLeadsToTheKeyThenTheLiftThenTheExitAndHidesNearEach)
{
    Dil::SetKod(1);
    const Ref<Object> key = Object::create("AsansorAnahtari");
    key->setPosition({0, 1, 20});
    const Ref<Object> cabin = Object::create("Kabin");
    cabin->setPosition({25, 0.2f, 15.5f});
    const Ref<HedefPusula> compass = addCompass();
    EXPECT_EQ(label(compass), "KEY  20m");
    // The key is now 4 m away, which hides the compass; from z = 14 it is 6 m away and the label
    // returns.
    player->setPosition({0, 0, 16});
    runFrames(1);
    EXPECT_EQ(label(compass), "");
    player->setPosition({0, 0, 14});
    runFrames(1);
    EXPECT_EQ(label(compass), "KEY  6m");
    destroyNow(key);
    runFrames(1);
    EXPECT_EQ(label(compass), "ELEVATOR  25m");
    // Cabin and player rise together, as in a ride; with the player at the cabin, the exit becomes
    // the target.
    cabin->setPosition({25, 4.7f, 15.5f});
    player->setPosition({25, 4.7f, 15.5f});
    runFrames(1);
    EXPECT_EQ(label(compass), "EXIT  35m") << "the exit's own word, not the menu's QUIT";
    Dil::SetKod(2);
    runFrames(1);
    EXPECT_EQ(label(compass), "SALIDA  35m");
}

TEST_F(Compass, WithoutACanvasItShowsNothing)
{
    const Ref<HedefPusula> compass = Object::create("Pusula")->add<HedefPusula>();
    runFrames(2);
    EXPECT_FALSE(compass->isEnabled());
}

TEST_F(Compass, AmongSeveralKeysItLeadsToTheNearestStillLyingThenToTheExit)
{
    Dil::SetKod(1);
    std::vector<Ref<Object>> keys;
    for (const Vec3 at : {Vec3{-30, 0.6f, 0}, Vec3{0, 0.6f, 12}, Vec3{40, 0.6f, 0}}) {
        keys.push_back(Object::create("Anahtar"));
        keys.back()->setPosition(at);
    }
    ui::overlay("Canvas", 0);
    const Ref<HedefPusula> compass = Object::create("Pusula")->add<HedefPusula>([&](auto& it) {
        it.anahtarlar = keys;
        it.cikisNoktasi = {0, 0, 90};
    });
    runFrames(2);
    EXPECT_EQ(label(compass), "KEY  12m");
    destroyNow(keys[1]);
    runFrames(1);
    EXPECT_EQ(label(compass), "KEY  30m") << "the nearer of the two left";
    // From here the key at x = 40 is 10 m away and the one at x = -30 is 60 m away, so the choice
    // follows the player.
    player->setPosition({30, 0, 0});
    runFrames(1);
    EXPECT_EQ(label(compass), "KEY  10m");
    destroyNow(keys[2]);
    destroyNow(keys[0]);
    runFrames(1);
    // With no key left the exit at z = 90 is next: 30 m across and 90 m ahead make 94.9, shown as
    // 95.
    EXPECT_EQ(label(compass), "EXIT  95m");
}
