/*
 * Follows boss templates across level changes by holding a Ref that does not keep its template
 * alive: it turns false once the template is let go.
 */
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "support/driven_game.h"

namespace {

class LeftBehind : public DrivenGame {};

TEST_F(LeftBehind, ABossIsLetGoOnceHisChapterIsLeftAndKeptWhileItIsStartedAgain)
{
    run("load Level4");
    const Ref<Object> king = resources::loadTemplate("Bosses/IskeletKral");
    ASSERT_TRUE(king);
    run("load Level4");
    EXPECT_TRUE(king) << "the chapter started again";

    run("load Level5");
    EXPECT_FALSE(king) << "left behind";
    // Loaded in advance, this template must outlast both a restart of its own level and three
    // seconds of play.
    const Ref<Object> hellKing = resources::loadTemplate("Bosses/KralCehennem");
    run("load Level5\ninvulnerable on\nautoplay 3");
    EXPECT_TRUE(hellKing);
    EXPECT_TRUE(resources::loadTemplate("Bosses/IskeletKral")) << "made anew when wanted";
}

}  // namespace
