#include "endless/loot/sonsuz_kasa.h"
#include "endless/loot/sonsuz_kasa_rulet.h"
#include "endless/screens/sonsuz_tus_rehberi.h"
#include "platform/scene/scenes.h"
#include "support/driven_game.h"

namespace {

class Leaving : public DrivenGame {};

}  // namespace

/// A crate's roulette shows no button while it spins, and back does nothing then: the way out is
/// to wait for it, as a player would. The run has begun, since its set-up can be left by back.
TEST_F(Leaving, WaitsOutAScreenThatHasNothingToPressForAWhile)
{
    run("load SonsuzMod\nautoplay 2");
    const Ref<SonsuzKasa> chest =
        SonsuzKasa::Olustur(findByTag("Player")->position() + Vec3{0, 0, 2}, 3, true);
    ASSERT_TRUE(chest);
    chest->Ac();
    run("wait 0.1");
    ASSERT_TRUE(SonsuzKasaRulet::Acik());

    const std::string moves = run("leave");
    EXPECT_THAT(moves, testing::HasSubstr("leave: wait"));
    EXPECT_EQ(scenes::currentName(), "MainMenu");
}

/// The controls guide of a first endless run holds the game until it is tapped away, anywhere.
TEST_F(Leaving, TapsAGuideAway)
{
    run("load SonsuzMod\nautoplay 2");
    SonsuzTusRehberi::Goster();
    run("wait 0.5");
    ASSERT_TRUE(findObject("TusRehberi/Perde"));

    EXPECT_THAT(run("leave"), testing::HasSubstr("leave: tap TusRehberi/Perde"));
    EXPECT_EQ(scenes::currentName(), "MainMenu");
}
