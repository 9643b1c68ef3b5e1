/*
 * Checks what a level does when the player touches lava or falls out of it: how much health it
 * costs and where he is put back. The fixture supplies a large floor with a navigation surface and
 * trigger zones, and the tests place the player by hand and let time run.
 */
#include "platform/navigation/nav_surface.h"
#include "shell/dusus_kurtarici.h"
#include "shell/guvenli_zemin_takibi.h"
#include "shell/kontrol_noktasi_alani.h"
#include "shell/lav_alani.h"
#include "support/bare_player.h"

namespace {

class LevelSafety : public BarePlayer {
protected:
    void addControls() override
    {
        floor->setLocalScale({40, 1, 40});
        Object::create("Navigation")->add<NavSurface>();
    }

    template <class Zone>
    static Ref<Zone> addZone(Vec3 center)
    {
        const Ref<BoxCollider> box = addColliderAt<BoxCollider>(center, Vec3(2));
        box->setTrigger(true);
        return box->object()->add<Zone>();
    }

    void standAt(Vec3 feet, float duration) const
    {
        // He is set just above the spot and then moved down, so that the controller touches the
        // floor and counts as grounded.
        player->setPosition(feet + axis::up * 0.1f);
        player->get<CharacterController>()->move(axis::down);
        runSeconds(duration);
    }
};

}  // namespace

TEST_F(LevelSafety, LavaReturnsThePlayerToWhereHeStoodAMomentBeforeTheEdge)
{
    GuvenliZeminTakibi::Kur();
    addZone<LavAlani>({10, 0, 0});
    standAt({3, 0, 0}, 1);
    // Half a second at 8 is too recent to be trusted as safe ground, so the lava must send him
    // back to 3, where he stood for a full second.
    standAt({8, 0, 0}, 0.5f);
    standAt({10, 0, 0}, 0.1f);
    EXPECT_EQ(lost(health), 25);
    EXPECT_THAT(player->position(), isNear({3, 0.2f, 0}, 0.1f));
}

TEST_F(LevelSafety, WithNowhereToGoLavaBurnsOnceASecond)
{
    GuvenliZeminTakibi::Kur();
    addZone<LavAlani>({0, 0, 0});
    // In 2.5 s he burns on contact and again after one and two seconds: 3 times 25 is 75.
    standAt({0, 0, 0}, 2.5f);
    EXPECT_EQ(lost(health), 75);
    EXPECT_FALSE(GuvenliZeminTakibi::Aktif->SonGuvenli());
}

TEST_F(LevelSafety, AFallEndsAtTheLastCheckpointAndTheNextOneWaits)
{
    player->add<DususKurtarici>()->esikY = 5;
    addZone<KontrolNoktasiAlani>({6, 0, 0});
    standAt({6.5f, 0, 0}, 0.1f);
    EXPECT_EQ(lost(health), 0);

    // The first fall ends at 6, the zone's centre, and not at 6.5 where he stood. The second comes
    // 0.1 s later, too soon for another rescue, so he stays at -10.
    for (const Vec3 expected : {Vec3(6, 0, 0), Vec3(0, -10, 0)}) {
        player->setPosition({0, -10, 0});
        runSeconds(0.1f);
        EXPECT_THAT(player->position(), isNear(expected));
        EXPECT_EQ(lost(health), 12);
    }
}
