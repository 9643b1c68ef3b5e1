#include "campaign/story/cikis_portali.h"
#include "campaign/story/hedef_pusula.h"
#include "support/driven_game.h"

namespace {

class HospitalExit : public DrivenGame {};

}  // namespace

/// The compass's last target is the portal itself, not a point short of it in the atrium.
TEST_F(HospitalExit, TheCompassLeadsToThePortal)
{
    run("load Level2\nwait 0.5");
    const Ref<HedefPusula> compass = findFirst<HedefPusula>();
    const Ref<CikisPortali> portal = findFirst<CikisPortali>();
    ASSERT_TRUE(compass);
    ASSERT_TRUE(portal);
    EXPECT_LT(flatDistance(compass->cikisNoktasi, portal->position()), 0.5f);
    EXPECT_NEAR(compass->cikisNoktasi.y, portal->position().y, 1);
}
