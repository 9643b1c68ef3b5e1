/*
 * Places the props that pace a level in an arena and checks when they act: wake zones, wave gates,
 * a collapsing bridge, a guide beacon and a door. The tests move the player, call or wound
 * something, let time run and read the result from the prop and from the enemies. Enemies belong
 * to a zone or a wave by being its children, so they are parented before the prop is put to work.
 * An enemy counts as awake when its EnemyAI is enabled.
 */
#include "campaign/story/bolge_uyandirici.h"
#include "campaign/story/dalga_kapisi.h"
#include "campaign/story/door_and_key_system.h"
#include "campaign/story/guide_beacon.h"
#include "campaign/story/kopru_cokusu.h"
#include "content/props/campaign_props.h"
#include "enemies/pusu_dusman.h"
#include "enemies/sedye_zombi.h"
#include "hud/ui_manager.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/navigation.h"
#include "platform/render/light.h"
#include "platform/ui/builder.h"
#include "shell/dil.h"
#include "support/arena.h"

namespace {

class LevelProps : public Arena {
protected:
    /// A zone with one enemy at each of the offsets from `centre`.
    Ref<BolgeUyandirici> addZone(Vec3 centre, float radius, const std::vector<Vec3>& offsets)
    {
        const Ref<BolgeUyandirici> zone = addWakeZone(centre, radius);
        for (const Vec3 offset : offsets)
            addEnemy(centre + offset)->object()->setParent(zone->object());
        return zone;
    }

    static int awake(Ref<BolgeUyandirici> zone)
    {
        return static_cast<int>(
            std::ranges::count_if(zone->getAllInChildren<EnemyAI>(),
                                  [](const Ref<EnemyAI>& it) { return it->isEnabled(); }));
    }
};

}  // namespace

TEST_F(LevelProps, AZoneWakesByDistanceOnlyWithinItsRadiusAndThreeMetresOfHeight)
{
    addBlock({30, 2, 9}, {4, 4, 4});
    struct Case {
        Vec3 enemy;
        bool wakes;
    };
    const Case cases[] = {
        {{-11, 0, 0}, false},
        {{30, 4, 9}, false},  // 9.5 m away, on a block 4 m up
        {{-9, 0, 0}, true},
    };
    // Each zone is removed before the next case, so that one zone at a time is there to answer.
    for (const Case& c : cases) {
        const Ref<BolgeUyandirici> zone = addZone(c.enemy, 10, {Vec3(0)});
        runSeconds(1);
        EXPECT_EQ(zone->Uyandi(), c.wakes) << c.enemy.x;
        EXPECT_EQ(awake(zone), c.wakes ? 1 : 0);
        destroyNow(zone->object());
    }
}

TEST_F(LevelProps, AZoneCalledOrHurtWakesItsEnemiesOneAfterAnother)
{
    // At a radius of 1 only a call or a wound wakes it, however near the player stands.
    const std::vector<Vec3> five{{-2, 0, 1}, {-1, 0, 1}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}};
    const Ref<BolgeUyandirici> called = addZone({0, 0, 2}, 1, five);
    const Ref<BolgeUyandirici> hurt = addZone({0, 0, -4}, 1, {Vec3(0)});
    runSeconds(1);
    EXPECT_EQ(awake(called) + awake(hurt), 0);

    // The first enemy wakes within the call itself, with no frame in between.
    called->ZorlaUyandir();
    EXPECT_EQ(awake(called), 1);
    runSeconds(0.75f);
    // Steps of 0.2 s fit both checks: three more by 0.6 s, and the fifth at 0.8 s, between 0.75
    // and 0.85.
    EXPECT_EQ(awake(called), 4);
    runSeconds(0.1f);
    EXPECT_EQ(awake(called), 5);

    // The wounded enemy is still asleep, so the zone has to learn of the wound through its health.
    healthOf(hurt->getInChildren<EnemyAI>())->TakeDamage(1);
    EXPECT_TRUE(hurt->Uyandi());
    EXPECT_EQ(awake(hurt), 1);
}

TEST_F(LevelProps, AStretcherZombieThatRisesEarlyKeepsItsBrain)
{
    // With a radius of 1 the zone cannot wake by distance, so the patient's rising is its own
    // doing.
    const Ref<BolgeUyandirici> zone = addWakeZone({0, 0, 3}, 1);
    const Ref<EnemyAI> patient =
        addEnemy({0, 0, 3}, [](Object& root, EnemyAI&) { root.add<SedyeZombi>(); });
    patient->object()->setParent(zone->object());
    // The player stands by the stretcher: it gets up within the zone's first three seconds.
    runSeconds(1.5f);
    ASSERT_TRUE(patient->isEnabled());
    // This look comes at 3.5 s, past the zone's first three seconds: the patient is still awake,
    // though the zone itself has not woken.
    runSeconds(2);
    EXPECT_TRUE(patient->isEnabled());
    EXPECT_FALSE(zone->Uyandi());
}

TEST_F(LevelProps, ACalledZoneLeavesALyingAmbusherToRiseByItself)
{
    const Ref<BolgeUyandirici> zone = addWakeZone({0, 0, 20}, 1);
    const Ref<EnemyAI> lying =
        addEnemy({0, 0, 20}, [](Object& root, EnemyAI&) { root.add<PusuDusman>(); });
    lying->object()->setParent(zone->object());
    runSeconds(0.5f);
    // The call wakes the zone, but an ambusher's brain must stay off until it gets up by its own
    // rule.
    zone->ZorlaUyandir();
    runSeconds(1);
    EXPECT_FALSE(lying->isEnabled());
    // Six metres from the ambusher, and still far outside the zone's radius.
    player->setPosition({0, 0.1f, 14});
    runSeconds(1);
    EXPECT_TRUE(lying->isEnabled() && lying->IsAggro());
}

TEST_F(LevelProps, AWaveGateOpensOnceItsShownWaveIsDead)
{
    const Ref<Object> canvas = ui::overlay("Canvas", 0);
    const Ref<Label> message = ui::label(canvas, "Mesaj");
    canvas->add<UIManager>([&](UIManager& hud) { hud.messageText = message; });
    Dil::SetKod(1);

    const Ref<Object> wave = Object::create("Dalga");
    const Ref<EnemyAI> first = addEnemy({10, 0, 10});
    const Ref<EnemyAI> second = addEnemy({12, 0, 10});
    first->object()->setParent(wave);
    second->object()->setParent(wave);
    // Hidden, the wave has not come yet. Its gate must not take the lack of active enemies for a
    // victory.
    wave->setActive(false);
    const Ref<Object> empty = Object::create("BosDalga");
    empty->setActive(false);
    const Ref<Object> never = Object::create("GelmeyenDalga");
    never->setActive(false);

    const Ref<DalgaKapisi> gate = addWaveGate({0, 0, 6}, 0, 4, {wave});
    const Ref<DalgaKapisi> emptyGate = addWaveGate({8, 0, 6}, 0, 4, {empty});
    const Ref<DalgaKapisi> waiting = addWaveGate({-8, 0, 6}, 0, 4, {never});
    const Ref<Object> bars = gate->object()->findChild("Parmaklik");
    runSeconds(1);
    // All three waves are still hidden, the empty one too, so no gate may be open.
    EXPECT_FALSE(gate->Acildi() || emptyGate->Acildi() || waiting->Acildi());

    wave->setActive(true);
    empty->setActive(true);
    runSeconds(0.55f);
    // A wave without enemies counts as dead as soon as it is shown.
    EXPECT_TRUE(emptyGate->Acildi());
    EXPECT_FALSE(gate->Acildi());
    // One killed, one destroyed outright: both count as dead.
    healthOf(first)->TakeDamage(99999);
    destroyNow(second->object());
    runSeconds(0.55f);
    EXPECT_TRUE(gate->Acildi());
    EXPECT_TRUE(emptyGate->Acildi());
    EXPECT_EQ(message->text, "EXIT OPENED");
    EXPECT_TRUE(gate->object()->findChild("ParmaklikIndir")->isActive());
    runSeconds(1);
    EXPECT_FALSE(bars->isActive());
    // A gate whose wave never comes stays shut, without any time limit that would open it.
    runSeconds(30);
    EXPECT_FALSE(waiting->Acildi());
}

TEST_F(LevelProps, ABridgeShakesThenSinksSlowlyAtFirstAndIsGone)
{
    // Half a metre thick and centred at -0.25, the deck has its top level with the floor.
    const Ref<KopruCokusu> bridge = addCollapsingBridge({0, -0.25f, 8}, 0, {3, 0.5f, 4});
    const Ref<Object> segment = bridge->segment;
    const Ref<Collider> deck = segment->get<Collider>();
    runSeconds(0.5f);
    // Nobody has stepped on it yet, so it must not have moved.
    EXPECT_NEAR(segment->position().y, -0.25f, 1e-4f);

    player->setPosition({0, 0, 8});
    runFrames(2);
    // The obstacle is on within two frames of the step, while the bridge still stands, so that
    // enemies stop planning their way over it early.
    EXPECT_TRUE(segment->getInChildren<NavObstacle>(Search::IncludeInactive)->isEnabled());
    // 0.7 s of shaking and 0.8 s of sinking. Depth grows with the square of time: half the time
    // gives a quarter of 3.2 m, so the deck is near -1.05.
    runSeconds(0.7f + 0.8f);
    // Half way through the sinking, a quarter of the depth.
    EXPECT_NEAR(segment->position().y, -0.25f - 3.2f / 4, 0.15f);
    EXPECT_LT(segment->eulerAngles().z, 14);
    EXPECT_GT(segment->eulerAngles().z, 4);
    // The deck stops carrying while it is still visible.
    EXPECT_FALSE(deck->isEnabled());
    runSeconds(1);
    EXPECT_FALSE(segment->isActive());
}

TEST_F(LevelProps, ABeaconPulsesAndFadesAwayNearThePlayer)
{
    const Ref<GuideBeacon> beacon = addGuideBeacon({0, 0, 0}, {0.3f, 0.8f, 1}, 6);
    const Ref<Light> lamp = beacon->get<Light>();
    const Ref<Renderer> beam = beacon->get<Renderer>();
    struct Case {
        float distance;
        float visible;
    };
    // Hidden up to the given 6 m, then growing evenly to full at 11 m: at 8.5 m it is (8.5 - 6) /
    // 5, a half.
    for (const Case c : {Case{5, 0}, Case{8.5f, 0.5f}, Case{11, 1}, Case{30, 1}}) {
        player->setPosition({0, 0, c.distance});
        runFrames(2);
        // Worked out from the same clock as the beacon's own, 1.4 pulses a second with the sine
        // moved to 0..1. In the middle of a pulse the full light is 2.5 and the beam's alpha 0.25.
        const float pulse = clamp01((std::sin(clocks::now() * 1.4f * tau) + 1) / 2);
        EXPECT_NEAR(lamp->intensity, c.visible * lerp(1.6f, 3.4f, pulse), 0.05f) << c.distance;
        EXPECT_NEAR(beam->material()->color().a, c.visible * lerp(0.16f, 0.34f, pulse), 0.01f);
        // Unseen, the beam is switched off and not drawn with zero alpha.
        EXPECT_EQ(beam->isEnabled(), c.visible > 0);
    }
}

/// A shut door stands in the enemies' way as it stands in the player's; once it has risen, they
/// walk through.
TEST_F(LevelProps, EnemiesPathThroughADoorOnlyOnceItIsOpen)
{
    // A wall across the floor, with the door in its only gap.
    addBlock({-16.5f, 2, 0}, {30, 4, 0.5f});
    // The walls end at x = -1.5 and x = 1.5, which leaves a gap of 3 m for the door.
    addBlock({16.5f, 2, 0}, {30, 4, 0.5f});
    const Ref<DoorAndKeySystem> door = addDoor({0, 0, 0}, 0);
    // Baked once, with the walls and the shut door in place. Nothing is baked again later, so
    // opening the door has to free the way in this same mesh.
    bakeMesh();
    runFrames(2);
    const auto throughTheDoor = [] {
        const Vec3 beyond{0, 0, 8};
        const NavPath path = navigation::findPath({0, 0, -8}, beyond);
        // The last corner is checked too, since a path that ends short of the goal is no way
        // through.
        return path.status == PathStatus::Complete && distance(path.corners.back(), beyond) < 0.5f;
    };
    EXPECT_FALSE(throughTheDoor());
    door->Interact(player);
    runSeconds(3);
    // Risen above the height of the 4 m walls, the door is out of the way before the path is asked
    // for again.
    ASSERT_GT(door->position().y, 4);
    EXPECT_TRUE(throughTheDoor());
}
