#include "campaign/story/bolum_cikis_karti.h"
#include "campaign/story/dalga_kapisi.h"
#include "campaign/story/door_and_key_system.h"
#include "campaign/story/key_inventory.h"
#include "campaign/story/kopru_cokusu.h"
#include "campaign/story/onboarding_system.h"
#include "campaign/story/zincir_cizici.h"
#include "campaign/story/zincir_diregi.h"
#include "campaign/story/zincir_kapisi.h"
#include "campaign/story/zincir_rehberi.h"
#include "content/props/direk_isareti.h"
#include "content/scenes/route.h"
#include "enemies/ayak_yere_bas.h"
#include "enemies/enemy_ai.h"
#include "hud/magaza_ui.h"
#include "hud/minimap_controller.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/light.h"
#include "platform/render/post_volume.h"
#include "platform/render/renderer.h"
#include "platform/storage/prefs.h"
#include "player/health_system.h"
#include "player/magaza_silah_pickup.h"
#include "player/ozel_silahlar.h"
#include "player/pickup_system.h"
#include "player/silah_pickup.h"
#include "player/weapon_system.h"
#include "shell/altin.h"
#include "shell/game_manager.h"
#include "shell/kontrol_noktasi.h"
#include "shell/kontrol_noktasi_alani.h"
#include "shell/level_exit.h"
#include "support/driven_game.h"
#include "support/matchers.h"

#include <fmt/ranges.h>

namespace {

class Level1Vitrin : public DrivenGame {
protected:
    void SetUp() override { run("load Level1_Vitrin\nwait 0.1"); }

    static Vec3 start() { return findByTag("Player")->position(); }

    /// Walks into the checkpoint beyond the gate and starts the level again from the pause menu.
    void restartAtTheCheckpoint()
    {
        run("teleport 0 0.1 80\nwait 0.5\ntap DuraklatButonu\nwait 0.3\ntap RESTART");
    }
};

/// Nowhere on the way may the player be cut off: once its gates are open, every waypoint, and
/// every jump's landing, can also be walked to from the start. What is interacted with is reached
/// within arm's length.
TEST_F(Level1Vitrin, EveryWaypointCanBeWalkedToFromTheStartOnceTheGatesAreOpen)
{
    const Ref<Route> route = findFirst<Route>();
    ASSERT_TRUE(route);
    ASSERT_GT(route->waypoints.size(), 20u);
    for (const Ref<NavObstacle>& gate : findAll<NavObstacle>())
        gate->object()->setActive(false);
    findFirst<NavSurface>()->bake();
    for (std::size_t i = 0; i < route->waypoints.size(); ++i) {
        const Vec3 goal = route->waypoints[i].position;
        const float reach = route->waypoints[i].act == Route::Act::Interact ? 2.6f : 1.2f;
        SCOPED_TRACE(testing::Message()
                     << "waypoint " << i << " at " << goal.x << ", " << goal.y << ", " << goal.z);
        const NavPath path = navigation::findPath(start(), goal);
        ASSERT_EQ(path.status, PathStatus::Complete);
        EXPECT_LT(distance(path.corners.back(), goal), reach);
    }
}

/// Every enemy, the ambushers that wait hidden included, stands on the navigation mesh, not in the
/// rock: the eye floats, and is left out; those that hold a ledge may stay on it.
TEST_F(Level1Vitrin, EveryEnemyStandsWhereItCanMove)
{
    int seen = 0;
    for (const Ref<EnemyAI>& enemy : findAll<EnemyAI>(Search::IncludeInactive)) {
        if (enemy->object()->name.starts_with("IronMaw"))
            continue;
        ++seen;
        const Vec3 at = enemy->position();
        SCOPED_TRACE(testing::Message()
                     << enemy->object()->name << " at " << at.x << ", " << at.y << ", " << at.z);
        const std::optional<Vec3> ground = navigation::nearestPoint(at, 2);
        ASSERT_TRUE(ground);
        EXPECT_LT(distance(*ground, at), 0.8f);
    }
    EXPECT_GT(seen, 30);
}

/// Whatever the baked mesh's height under it, a walker's feet rest on the floor; the priest keeps
/// its hover.
TEST_F(Level1Vitrin, EveryWalkersFeetRestOnTheFloor)
{
    run("wait 1");
    int seen = 0;
    for (const Ref<EnemyAI>& enemy : findAll<EnemyAI>(Search::IncludeInactive)) {
        const std::string& name = enemy->object()->name;
        if (name.starts_with("IronMaw"))
            continue;
        SCOPED_TRACE(name);
        const bool hovers = name.starts_with("VoidPriest");
        EXPECT_EQ(bool(enemy->get<AyakYereBas>()), !hovers);
        if (hovers || !enemy->object()->isActive())
            continue;
        const std::optional<RayHit> floor = physics::raycast(
            enemy->position() + axis::up, axis::down, 3, layers::only(layers::world));
        ASSERT_TRUE(floor);
        const Bounds body = enemy->getInChildren<SkinnedRenderer>()->bounds();
        EXPECT_NEAR(body.min().y, floor->point.y, 0.02f);
        ++seen;
    }
    EXPECT_GT(seen, 3);
}

/// Each chain runs over the walls and rocks between its post and the gate, never through them.
TEST_F(Level1Vitrin, NoChainPassesThroughTheScenery)
{
    const std::vector<Ref<ZincirDiregi>> posts = findAll<ZincirDiregi>();
    ASSERT_EQ(posts.size(), 4u);
    for (const Ref<ZincirDiregi>& post : posts) {
        SCOPED_TRACE(post->object()->name);
        ASSERT_TRUE(post->zincir && post->kapi);
        const std::vector<Vec3>& points = post->zincir->noktalar;
        const Ref<Object> gateFrame = post->kapi->object()->parent();
        for (std::size_t i = 1; i < points.size(); ++i) {
            for (const auto& [from, to] :
                 {std::pair(points[i - 1], points[i]), std::pair(points[i], points[i - 1])}) {
                const auto hit =
                    physics::linecast(from, to, layers::only(layers::world), Triggers::Ignore);
                if (!hit || hit->object()->isWithin(post->object()) ||
                    hit->object()->isWithin(gateFrame))
                    continue;
                ADD_FAILURE() << "through " << hit->object()->name << " at " << hit->point.x << ", "
                              << hit->point.y << ", " << hit->point.z;
            }
        }
    }
}

/// A chain hangs well over the head of a player who walks beneath it, wherever the ground under
/// it can be walked to once the gates are open; only where it drops down the gate's face to its
/// hook may it come lower.
TEST_F(Level1Vitrin, NoChainHangsAtHeadHeightOverGroundThatCanBeWalkedTo)
{
    constexpr float headroom = 2.5f;  // Well over a standing player's 1.8 m.
    for (const Ref<NavObstacle>& gate : findAll<NavObstacle>())
        gate->object()->setActive(false);
    findFirst<NavSurface>()->bake();
    const auto walkedTo = [from = start()](Vec3 ground) {
        const NavPath path = navigation::findPath(from, ground);
        return path.status == PathStatus::Complete && distance(path.corners.back(), ground) < 0.3f;
    };
    int overWalkedGround = 0;
    for (const Ref<ZincirDiregi>& post : findAll<ZincirDiregi>()) {
        SCOPED_TRACE(post->object()->name);
        const std::vector<Vec3>& points = post->zincir->noktalar;
        const Vec3 hook = post->kapi->zincirKanca->position();
        for (std::size_t i = 1; i < points.size(); ++i) {
            for (float u = 0; u < 1; u += 0.25f) {
                const Vec3 at = lerp(points[i - 1], points[i], u);
                if (std::abs(at.z - hook.z) < 1.5f && std::abs(at.x - hook.x) < 5)
                    continue;
                const auto below = physics::raycast(at, axis::down, 30, layers::only(layers::world),
                                                    Triggers::Ignore);
                if (!below)
                    continue;
                const std::optional<Vec3> ground = navigation::nearestPoint(below->point, 0.4f);
                if (!ground || flatDistance(*ground, below->point) >= 0.3f || !walkedTo(*ground))
                    continue;
                ++overWalkedGround;
                EXPECT_GE(at.y - below->point.y, headroom)
                    << "over " << below->object()->name << " at " << at.x << ", " << at.y << ", "
                    << at.z;
            }
        }
    }
    EXPECT_GT(overWalkedGround, 0) << "no chain passes over ground that can be walked to";
}

/// Once the eye is dead its north gate opens, and enemies can then path through it.
TEST_F(Level1Vitrin, TheArenasNorthGateBlocksPathsOnlyWhileItStands)
{
    const Ref<Object> gate = findObject("BossArena/ArenaKapi_Kuzey");
    ASSERT_TRUE(gate);
    const auto reachesTheExit = [] {
        const Vec3 beyond{0, 0, 145};
        const NavPath path = navigation::findPath({8, 0, 112}, beyond);
        return path.status == PathStatus::Complete && !path.corners.empty() &&
               distance(path.corners.back(), beyond) < 1.2f;
    };
    run("wait 0.2");
    EXPECT_FALSE(reachesTheExit());
    gate->setActive(false);
    run("wait 0.5");
    EXPECT_TRUE(reachesTheExit());
}

/// A sealed door's key lies where the player can walk to it while every door still stands shut.
TEST_F(Level1Vitrin, EachSealedDoorsKeyIsReachedWithTheDoorsShut)
{
    run("wait 0.2");
    int sealed = 0;
    for (const Ref<DoorAndKeySystem>& door : findAll<DoorAndKeySystem>()) {
        if (door->requiredKey == DoorAndKeySystem::KeyType::None)
            continue;
        ++sealed;
        SCOPED_TRACE(DoorAndKeySystem::GetKeyDisplayName(door->requiredKey));
        const std::vector<Ref<PickupSystem>> keys = findAll<PickupSystem>();
        const auto key = std::ranges::find_if(keys, [&](const Ref<PickupSystem>& pickup) {
            return pickup->type == PickupSystem::PickupType::Key &&
                   pickup->keyType == door->requiredKey;
        });
        ASSERT_NE(key, keys.end());
        const Vec3 at = (*key)->position();
        const NavPath path = navigation::findPath(start(), at);
        ASSERT_EQ(path.status, PathStatus::Complete);
        EXPECT_LT(flatDistance(path.corners.back(), at), 1.2f);
    }
    EXPECT_GE(sealed, 1);
}

/// The wings are barred until every enemy of the hall, its second wave too, is dead.
TEST_F(Level1Vitrin, TheWingsOpenOnceTheHallIsWon)
{
    const auto reachesTheWings = [] {
        bool both = true;
        for (const Vec3 wing : {Vec3{-40, 0, 28}, Vec3{40, 0, 28}}) {
            const NavPath path = navigation::findPath({0, 0, 12}, wing);
            both = both && path.status == PathStatus::Complete && !path.corners.empty() &&
                   distance(path.corners.back(), wing) < 1.2f;
        }
        return both;
    };
    run("wait 0.2");
    EXPECT_FALSE(reachesTheWings());
    const Ref<Object> hall = findObject("Salon");
    ASSERT_TRUE(hall);
    const std::vector<Ref<HealthSystem>> enemies =
        hall->getAllInChildren<HealthSystem>(Search::IncludeInactive);
    ASSERT_GT(enemies.size(), 5u);
    for (std::size_t i = 0; i + 1 < enemies.size(); ++i)
        enemies[i]->TakeDamage(1000000);
    run("wait 2");
    EXPECT_FALSE(reachesTheWings());
    enemies.back()->TakeDamage(1000000);
    run("wait 2");
    EXPECT_TRUE(reachesTheWings());
}

/// What lies behind the player on the way to the eye's court.
struct Behind {
    bool yardDoorOpen = false;
    int keysLying = 0;
    bool keyHeld = false;
    bool bridgeStands = false;
    int wingsOpen = 0;
    int enemies = 0;  ///< Alive or waiting to be shown, south of the checkpoint.
    int intactPosts = 0;
    int glowingPosts = 0;
    int chainsStrung = 0;
    int postBeacons = 0;

    bool operator==(const Behind&) const = default;
};

void PrintTo(const Behind& it, std::ostream* out)
{
    *out << fmt::format("door open {}, keys lying {}, key held {}, bridge {}, wings open {}, "
                        "enemies {}, posts intact {}, glowing {}, chained {}, beacons {}",
                        it.yardDoorOpen, it.keysLying, it.keyHeld, it.bridgeStands, it.wingsOpen,
                        it.enemies, it.intactPosts, it.glowingPosts, it.chainsStrung,
                        it.postBeacons);
}

Behind lookBehind()
{
    Behind seen;
    for (const Ref<DoorAndKeySystem>& door : findAll<DoorAndKeySystem>())
        seen.yardDoorOpen |= door->requiredKey != DoorAndKeySystem::KeyType::None && door->IsOpen();
    for (const Ref<PickupSystem>& pickup : findAll<PickupSystem>())
        seen.keysLying += pickup->type == PickupSystem::PickupType::Key;
    seen.keyHeld =
        findByTag("Player")->get<KeyInventory>()->HasKey(DoorAndKeySystem::KeyType::CobaltSeal);
    for (const Ref<KopruCokusu>& bridge : findAll<KopruCokusu>())
        seen.bridgeStands |= bridge->segment && bridge->segment->isActive();
    for (const Ref<DalgaKapisi>& wing : findAll<DalgaKapisi>())
        seen.wingsOpen += wing->Acildi();
    for (const Ref<HealthSystem>& enemy : findAll<HealthSystem>(Search::IncludeInactive)) {
        seen.enemies += enemy->get<EnemyAI>() && !enemy->IsDead() && enemy->position().z < 80;
    }
    for (const Ref<ZincirDiregi>& post : findAll<ZincirDiregi>()) {
        seen.intactPosts += !post->Kirildi();
        seen.glowingPosts += post->akkorIsik->isEnabled();
        seen.chainsStrung += post->zincir->isEnabled();
    }
    for (const Ref<DirekIsareti>& beacon : findAll<DirekIsareti>())
        seen.postBeacons += beacon->isin->isActive();
    return seen;
}

/// Started again at the checkpoint beyond the gate, the player finds the way there as he left it:
/// the yard's door open and its key in his pocket, the slab to the casting floor fallen, the wings
/// open, the fort's enemies gone and its posts broken, dark, without their chains or their columns
/// of light. Nothing of it is announced. From the beginning, all of it is still to do.
TEST_F(Level1Vitrin, ARestartAtTheCheckpointFindsTheWayThereDone)
{
    run("wait 1\ntap Atla\nwait 1.5");
    const Behind fresh = lookBehind();
    EXPECT_EQ(fresh, (Behind{.keysLying = 1,
                             .bridgeStands = true,
                             .enemies = fresh.enemies,
                             .intactPosts = 4,
                             .glowingPosts = 4,
                             .chainsStrung = 4,
                             .postBeacons = 4}));
    EXPECT_GT(fresh.enemies, 30);

    restartAtTheCheckpoint();
    // From the restarted level's first frame no column of light stands over a broken post: none
    // is seen going out.
    const auto restarted = [] {
        const std::vector<Ref<DirekIsareti>> beacons = findAll<DirekIsareti>();
        return !beacons.empty() && beacons.front()->direk->Kirildi();
    };
    for (int frame = 0; frame < 120 && !restarted(); ++frame)
        run("wait 0.017");
    ASSERT_TRUE(restarted());
    for (const Ref<DirekIsareti>& beacon : findAll<DirekIsareti>())
        EXPECT_FALSE(beacon->isin->isActive()) << beacon->direk->direkAdi;
    run("wait 2");
    EXPECT_THAT(findByTag("Player")->position(), isNear({0, 0.06f, 80}, 0.1f));
    EXPECT_EQ(lookBehind(), (Behind{.yardDoorOpen = true, .keyHeld = true, .wingsOpen = 2}));
    run("expect no-text EXIT OPENED\nexpect no-text SEAL WEAKENS\nexpect no-text CHAIN BROKEN");
    KontrolNoktasi::Temizle();
}

/// What the player has with him, and what lies about for him to take.
struct Carried {
    std::vector<std::string> guns;
    std::string inHand;
    std::vector<int> magazines;
    std::vector<int> pools;
    int armour = 0;
    int explored = 0;  ///< Cells of the map's fog cleared.
    int kills = 0;
    std::vector<std::string> pickups;  ///< Keys left out: the way there opens its door.
    int boughtGunsLying = 0;

    bool operator==(const Carried&) const = default;
};

void PrintTo(const Carried& it, std::ostream* out)
{
    *out << fmt::format("guns {}, in hand {}, magazines {}, pools {}, armour {}, explored {}, "
                        "kills {}, pickups {}, bought guns lying {}",
                        it.guns, it.inHand, it.magazines, it.pools, it.armour, it.explored,
                        it.kills, it.pickups, it.boughtGunsLying);
}

Carried lookAtThePlayer()
{
    Carried seen;
    const Ref<Object> player = findByTag("Player");
    WeaponSystem& weapons = *player->get<WeaponSystem>();
    for (const WeaponData& gun : weapons.weapons) {
        if (gun.unlocked) {
            seen.guns.push_back(gun.weaponName);
            seen.magazines.push_back(gun.sarjorda);
        }
    }
    seen.inHand = weapons.WeaponName(weapons.CurrentIndex());
    for (const AmmoType type : WeaponSystem::ammoTypes)
        seen.pools.push_back(weapons.GetAmmo(type));
    seen.armour = player->get<HealthSystem>()->currentArmor;
    for (const std::uint8_t darkness : findFirst<MinimapController>()->Gorulen())
        seen.explored += darkness < 200;
    seen.kills = GameManager::Instance->enemiesKilled;
    for (const Ref<PickupSystem>& pickup : findAll<PickupSystem>(Search::IncludeInactive)) {
        if (pickup->type == PickupSystem::PickupType::Key)
            continue;
        const Vec3 at = pickup->position();
        seen.pickups.push_back(fmt::format("{:.1f} {:.1f}", at.x, at.z));
    }
    std::ranges::sort(seen.pickups);
    seen.boughtGunsLying = countOf(findAll<MagazaSilahPickup>()) + countOf(findAll<SilahPickup>());
    return seen;
}

/// Started again at the checkpoint, the player has what he had when he reached it: the guns he
/// found or bought and their rounds, the gun in his hand, his armour, the map he has seen and his
/// kills; the supplies he took are still gone, and those he left lie where they lay. From the
/// level's start he has none of it.
TEST_F(Level1Vitrin, ARestartAtTheCheckpointGivesBackWhatThePlayerHadThere)
{
    Altin::SilahSatinAl("Hush");
    Altin::SilahSatinAl("Iron Judge");
    run("load Level1_Vitrin\nwait 1\ntap Atla\nwait 1.5\ninvulnerable on");
    const Carried fresh = lookAtThePlayer();
    ASSERT_EQ(fresh.boughtGunsLying, 2);
    EXPECT_FALSE(findObject("OtoPickup_IronJudge")) << "the shop's own gun lies in the row";
    for (const Vec3 bought :
         {findFirst<MagazaSilahPickup>()->position(), findFirst<SilahPickup>()->position()})
        run(fmt::format("teleport {} 0.1 {}\nwait 0.5", bought.x, bought.z));
    // The pump gun in the hall, armour on the quarry's terrace, and one of the two supplies
    // before the gate.
    run("teleport -24 0.1 12\nwait 0.5\nteleport -80 4.1 114\nwait 0.5\nteleport 4 0.1 56\n"
        "wait 0.5\ntouch 2 down FireButton\nwait 0.4\ntouch 2 up FireButton\nwait 0.5");
    GameManager::Instance->enemiesKilled = 7;
    run("teleport 0 0.1 80\nwait 0.5");
    const Carried reached = lookAtThePlayer();
    ASSERT_THAT(reached.guns, testing::IsSupersetOf({"Hush", "Iron Judge", "Grave Bore"}));
    ASSERT_EQ(reached.boughtGunsLying, 0);
    ASSERT_EQ(reached.inHand, "Grave Bore");
    ASSERT_GT(reached.armour, 0);
    ASSERT_GT(reached.explored, fresh.explored);
    ASSERT_EQ(reached.pickups.size() + 3, fresh.pickups.size()) << "the gun, the armour, shells";

    // The player starts in the zone, which takes the checkpoint again: a second restart is the
    // same.
    for (int restart = 0; restart < 2; ++restart) {
        run("tap DuraklatButonu\nwait 0.3\ntap RESTART\nwait 1");
        EXPECT_EQ(lookAtThePlayer(), reached) << "restart " << restart;
    }

    KontrolNoktasi::Temizle();
    run("load Level1_Vitrin\nwait 0.5");
    const Carried again = lookAtThePlayer();
    EXPECT_EQ(again.guns, fresh.guns);
    EXPECT_EQ(again.armour, 0);
    EXPECT_EQ(again.kills, 0);
    EXPECT_EQ(again.pickups, fresh.pickups);
    EXPECT_EQ(again.boughtGunsLying, 2);
}

/// The lamps that are not the sun, where they stand and what colour they shine. A broken post's
/// glow is out for good, and left out.
struct Lamp {
    std::string name;
    Vec3 at;
    Vec3 color;
};

Vec3 rgb(Color color)
{
    return {color.r, color.g, color.b};
}

std::vector<Lamp> lamps()
{
    std::vector<Lamp> seen;
    for (const Ref<Light>& light : findAll<Light>()) {
        if (light->type != LightType::Directional && light->object()->name != "AkkorIsik")
            seen.push_back({light->object()->name, light->position(), rgb(light->color)});
    }
    return seen;
}

Ref<PostVolume> hellsFilter()
{
    Ref<PostVolume> found;
    for (const Ref<PostVolume>& volume : findAll<PostVolume>()) {
        if (volume->object()->name == "CehennemRenkFiltresi") {
            EXPECT_FALSE(found) << "two filters";
            found = volume;
        }
    }
    return found;
}

/// Hell, woken on the way, is still awake when the level starts again at the checkpoint beyond the
/// gate: its filter lies over the screen and every lamp is as red as the player left it, with no
/// word of it. The level goes on from there: the checkpoint is named, but the controls are not
/// taught, the goal not given and no enemies are announced, for none are near.
TEST_F(Level1Vitrin, ARestartAtTheCheckpointFindsHellAwakeAndOpensTheLevelNoMore)
{
    run("wait 1\ntap Atla\nwait 1.5");
    for (const Ref<ZincirDiregi>& post : findAll<ZincirDiregi>())
        post->Kir();
    run("wait 3");
    const std::vector<Lamp> played = lamps();
    const Ref<PostVolume> woken = hellsFilter();
    ASSERT_TRUE(woken);
    ASSERT_NEAR(woken->weight, 1, 1e-4f);
    ASSERT_TRUE(woken->colorFilter);
    const Vec3 filter = rgb(*woken->colorFilter);

    // The lessons of the level's start were over long before the checkpoint.
    prefs::setInt(OnboardingSystem::OGRENILDI, 1);
    restartAtTheCheckpoint();
    run("wait 0.1");
    std::string shown;
    for (int i = 0; i < 16; ++i)
        shown += run("wait 0.25\ntexts");
    EXPECT_THAT(shown, testing::HasSubstr("CHECKPOINT"));
    for (const char* line :
         {"HELL HAS AWAKENED", "LEFT: MOVE", "CLEAR THE ENEMIES", "ENEMIES INCOMING!"})
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr(line)));

    const Ref<PostVolume> restarted = hellsFilter();
    ASSERT_TRUE(restarted);
    EXPECT_NEAR(restarted->weight, 1, 1e-4f);
    ASSERT_TRUE(restarted->colorFilter);
    EXPECT_THAT(rgb(*restarted->colorFilter), isNear(filter, 1e-4f));
    int matched = 0;
    for (const Lamp& lamp : lamps()) {
        const auto same = std::ranges::find_if(played, [&](const Lamp& it) {
            return it.name == lamp.name && distance(it.at, lamp.at) < 0.01f;
        });
        if (same == played.end())
            continue;
        ++matched;
        EXPECT_THAT(lamp.color, isNear(same->color, 0.01f))
            << lamp.name << " at " << lamp.at.x << ", " << lamp.at.y << ", " << lamp.at.z;
    }
    EXPECT_GT(matched, 20);
    KontrolNoktasi::Temizle();
}

/// The guide marker floats over the post nearest to the player, bobbing: at the bottom of its bob
/// it stays clear of the post's top.
TEST_F(Level1Vitrin, TheGuideMarkerBobsClearOfThePostBeneathIt)
{
    const Ref<ZincirRehberi> guide = findFirst<ZincirRehberi>();
    ASSERT_TRUE(guide);
    const Ref<Renderer> marker = guide->getInChildren<Renderer>();
    ASSERT_TRUE(marker);
    int sampled = 0;
    for (const Ref<ZincirDiregi>& post : findAll<ZincirDiregi>()) {
        SCOPED_TRACE(post->direkAdi);
        float top = -infinity;
        for (const Ref<Renderer>& part : post->getAllInChildren<Renderer>()) {
            if (part->object()->name == "Kafes" || part->object()->name == "Akkor")
                top = std::max(top, part->bounds().max().y);
        }
        ASSERT_GT(top, post->position().y + 2) << "the post's model";
        run(fmt::format("teleport {} 0.1 {}\nwait 1.5", post->position().x + 3,
                        post->position().z));
        ASSERT_LT(flatDistance(guide->position(), post->position()), 0.01f) << "not over it";
        float lowest = infinity;
        for (int step = 0; step < 40; ++step, ++sampled) {
            run("wait 0.1");
            lowest = std::min(lowest, marker->bounds().min().y);
        }
        EXPECT_GT(lowest, top + 0.05f);
        EXPECT_LT(lowest, top + 0.4f) << "floating far over it";
    }
    EXPECT_GT(sampled, 0);
}

/// Columns of light stand only over the posts still to be broken: a broken post's goes out.
TEST_F(Level1Vitrin, ABrokenPostsColumnOfLightGoesOut)
{
    const std::vector<Ref<DirekIsareti>> beacons = findAll<DirekIsareti>();
    ASSERT_EQ(beacons.size(), 4u);
    run("wait 0.5");
    beacons[0]->direk->Kir();
    run("wait 1.5");
    for (const Ref<DirekIsareti>& beacon : beacons)
        EXPECT_EQ(beacon->isin->isActive(), beacon != beacons[0]) << beacon->direk->direkAdi;
}

TEST_F(Level1Vitrin, TheExitPortalIsWalkedInto)
{
    run("wait 1\ntap Atla\nwait 1.5\nteleport 0 0.1 144\nlook 0 0\nkey w down\nwait 3");
    EXPECT_GT(findByTag("Player")->position().y, 0.5f);
    EXPECT_TRUE(GameManager::Instance->Bitti());
}

TEST_F(Level1Vitrin, ItHasAChapterExitCardACheckpointAnExitAndAsManySecretsAsItCounts)
{
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_TRUE(BolumCikisKarti::Instance);
    EXPECT_TRUE(findFirst<KontrolNoktasiAlani>());
    EXPECT_TRUE(findFirst<LevelExit>());

    int secrets = 0;
    int guns = 0;
    for (const Ref<PickupSystem>& pickup : findAll<PickupSystem>()) {
        secrets += pickup->type == PickupSystem::PickupType::SecretMarker;
        guns += pickup->type == PickupSystem::PickupType::Weapon;
    }
    EXPECT_EQ(secrets, GameManager::Instance->totalSecrets);
    EXPECT_GE(guns, 2);
}

/// A gun bought in the shop waits near the start showing its own model, where the auditor finds it
/// in reach and has nothing to make: no stand-in box appears.
TEST_F(Level1Vitrin, ABoughtGunWaitsNearTheStartShowingItsOwnModel)
{
    Altin::SilahSatinAl("Hush");
    run("load Level1_Vitrin\nwait 0.5");
    const std::vector<Ref<MagazaSilahPickup>> shown = findAll<MagazaSilahPickup>();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->silahAdi, "Hush");
    const std::vector<Ref<MeshRenderer>> parts = shown[0]->getAllInChildren<MeshRenderer>();
    EXPECT_TRUE(
        std::ranges::any_of(parts, [](const auto& it) { return it->object()->name == "Model"; }));
    EXPECT_FALSE(findObject("SilahKutu"));
    EXPECT_FALSE(findObject("OtoPickup_Hush"));
    EXPECT_LT(distance(flat(shown[0]->position()), flat(start())), 15);
}

/// With every shop gun bought, both rows by the start stand clear of the yard's heaps and rubble,
/// so no gun is shown half sunk in a pile.
TEST_F(Level1Vitrin, TheShopGunsStandClearOfTheYardsDressing)
{
    for (const OzelSilahlar::Tanim& row : OzelSilahlar::Liste())
        Altin::SilahSatinAl(row.ad);
    for (const MagazaUI::Urun& own : MagazaUI::Yerlesikler())
        Altin::SilahSatinAl(own.silahAdi);
    run("load Level1_Vitrin\nwait 0.5");
    std::vector<Vec3> guns;
    for (const Ref<MagazaSilahPickup>& gun : findAll<MagazaSilahPickup>())
        guns.push_back(gun->position());
    for (const Ref<SilahPickup>& gun : findAll<SilahPickup>())
        guns.push_back(gun->position());
    ASSERT_EQ(guns.size(), OzelSilahlar::Liste().size() + MagazaUI::Yerlesikler().size());

    int dressing = 0;
    for (const Ref<MeshRenderer>& shown : findAll<MeshRenderer>()) {
        const std::string& name = shown->object()->name;
        if (!name.starts_with("Prop") && !name.starts_with("Rubble"))
            continue;
        ++dressing;
        const Bounds box = shown->bounds();
        for (const Vec3 gun : guns) {
            const Vec3 near = box.closestPoint(gun);
            EXPECT_GE(distance(flat(near), flat(gun)), 1.0f)
                << name << " by the gun at x " << gun.x << ", z " << gun.z;
        }
    }
    EXPECT_GT(dressing, 0);
}

/// The shield carrier's plate is modelled inside the unit cube that the carrier stretches to the
/// plate's size, so the model may fill that slab but never reach out of it.
TEST_F(Level1Vitrin, TheShieldPlateIsModelledWithinTheSlabItIsSizedAs)
{
    const Ref<Object> plate = findObject("Kalkan");
    ASSERT_TRUE(plate);
    const Ref<MeshRenderer> shown = plate->get<MeshRenderer>();
    ASSERT_TRUE(shown && shown->mesh);
    const Bounds model = shown->mesh->bounds();
    EXPECT_THAT(model.min(), isNear(Vec3(-0.5f), 0.01f));
    EXPECT_NEAR(model.max().x, 0.5f, 0.01f);
    EXPECT_NEAR(model.max().y, 0.5f, 0.01f);
    EXPECT_LE(model.max().z, 0.5f);
    EXPECT_GT(shown->mesh->triangleCount(), 12) << "a plain slab";
}

}  // namespace
