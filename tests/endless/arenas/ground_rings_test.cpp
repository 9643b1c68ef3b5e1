#include "endless/arenas/arena_uretici.h"
#include "endless/autoweapons/alev_izi.h"
#include "endless/enemies/sonsuz_elmas.h"
#include "endless/enemies/sonsuz_spawner.h"
#include "endless/loot/sonsuz_sunak.h"
#include "enemies/enemy_ai.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "player/health_system.h"
#include "support/driven_game.h"

#include <fmt/format.h>

namespace {

class GroundRings : public DrivenGame {
protected:
    /// Loads the arena of a map, with every map open, and lets it play that long.
    void loadMap(int map, float seconds)
    {
        prefs::setInt("ZIVO_H_COL", 1);
        prefs::setInt("ZIVO_H_VOLKAN", 1);
        prefs::setInt("ZIVO_HARITA", map);
        run(fmt::format("load SonsuzMod\nwait {}", seconds));
    }
};

/// The height of the arena's drawn ground under a point, if any.
std::optional<float> drawnGround(Vec3 point)
{
    std::array<RayHit, 16> hits;
    for (const RayHit& hit : physics::raycastAll(point + Vec3(0, 30, 0), Vec3(0, -1, 0), 60, hits,
                                                 layers::all, Triggers::Ignore)) {
        if (hit.object()->name == ArenaUretici::ZeminAdi)
            return hit.point.y;
    }
    return std::nullopt;
}

/// Every altar's ring on every map lies whole on the ground that the player sees, a hand's breadth
/// above it: the ground is drawn from samples a few metres apart, and between them it stands above
/// or below the height function, where a ring laid on the function would sink or float.
TEST_F(GroundRings, TheRingOfEveryAltarLiesOnTheDrawnGround)
{
    for (const int map : {0, 1, 2}) {
        SCOPED_TRACE(fmt::format("map {}", map));
        loadMap(map, 0.5f);
        int rings = 0;
        for (const Ref<SonsuzSunak>& altar : findAll<SonsuzSunak>()) {
            const Ref<Object> ring = altar->object()->findChild("SunakAlan");
            ASSERT_TRUE(ring);
            ++rings;
            int sunk = 0;
            int floating = 0;
            for (const Vec3& corner : ring->get<MeshRenderer>()->mesh->positions) {
                const Vec3 world = ring->toWorldPoint(corner);
                const std::optional<float> ground = drawnGround(world);
                ASSERT_TRUE(ground);
                sunk += world.y < *ground + 0.1f;
                floating += world.y > *ground + 0.14f;
            }
            EXPECT_EQ(sunk, 0) << "the altar at " << altar->position().x << ", "
                               << altar->position().z;
            EXPECT_EQ(floating, 0)
                << "the altar at " << altar->position().x << ", " << altar->position().z;
        }
        EXPECT_EQ(rings, 10);
    }
}

/// On a slope an altar stands on the highest ground under its bottom step, so that the slope buries
/// no step, and its foundation goes down to the lowest: the desert's dunes rise by a metre and more
/// under some.
TEST_F(GroundRings, EveryAltarStandsOnItsSlopeWithNoStepBuriedAndNoneFloating)
{
    float steepest = 0;
    for (const int map : {0, 1, 2}) {
        SCOPED_TRACE(fmt::format("map {}", map));
        loadMap(map, 0.1f);
        for (const Ref<SonsuzSunak>& altar : findAll<SonsuzSunak>()) {
            const Vec3 foot = altar->position();
            SCOPED_TRACE(fmt::format("the altar at {}, {}", foot.x, foot.z));
            float lowest = 1000;
            float highest = -1000;
            for (float x = -1.15f; x <= 1.151f; x += 0.1f) {
                for (float z = -1.15f; z <= 1.151f; z += 0.1f) {
                    const std::optional<float> ground = drawnGround(foot + Vec3(x, 0, z));
                    ASSERT_TRUE(ground);
                    lowest = std::min(lowest, *ground);
                    highest = std::max(highest, *ground);
                }
            }
            steepest = std::max(steepest, highest - lowest);
            const Bounds steps =
                altar->object()->findChild("SunakGovde")->get<MeshRenderer>()->bounds();
            EXPECT_GE(steps.min().y, highest - 0.02f);
            EXPECT_LT(steps.min().y, highest + 0.01f);
            const Ref<Object> foundation = altar->object()->findChild("SunakTemel");
            if (highest - lowest < 0.01f) {
                EXPECT_FALSE(foundation);
                continue;
            }
            ASSERT_TRUE(foundation);
            const Bounds below = foundation->get<MeshRenderer>()->bounds();
            EXPECT_LT(below.min().y, lowest);
            EXPECT_NEAR(below.max().y, steps.min().y, 1e-3f);
            EXPECT_NEAR(below.size().x, steps.size().x, 1e-3f);
            EXPECT_NEAR(below.size().z, steps.size().z, 1e-3f);
        }
    }
    EXPECT_GT(steepest, 1) << "no altar stands on a steep slope";
}

/// The filling ring grows over the slope round a desert altar, a little above the ground all round.
TEST_F(GroundRings, TheFillingRingGrowsOnTheDrawnGround)
{
    options.prefs = {"ZIVO_H_COL=1", "ZIVO_HARITA=1"};
    run("load SonsuzMod\ntap SELECTED - CLOSE\ntap BaslaBtn\nwait 0.1");
    Ref<SonsuzSunak> steep;
    float rise = 0;
    for (const Ref<SonsuzSunak>& altar : findAll<SonsuzSunak>()) {
        const Vec3 p = altar->position();
        const float span =
            std::abs(*drawnGround(p + Vec3(4, 0, 0)) - *drawnGround(p - Vec3(4, 0, 0))) +
            std::abs(*drawnGround(p + Vec3(0, 0, 4)) - *drawnGround(p - Vec3(0, 0, 4)));
        if (span > rise) {
            rise = span;
            steep = altar;
        }
    }
    ASSERT_GT(rise, 2);
    const Vec3 inside = steep->position() + Vec3(3, 0, 2);
    run(fmt::format("wait 1\ntap TAP TO CHOOSE\nwait 0.3\ntap OnaySeridi\nwait 3\n"
                    "touch 1 down 0.5 0.5\ntouch 1 up 0.5 0.5\nwait 1\ninvulnerable on\n"
                    "teleport {} {} {}\nwait 1.5\nexpect pauses == []",
                    inside.x, *drawnGround(inside) + 2, inside.z));
    const Ref<Object> ring = steep->object()->findChild("SunakDolum");
    ASSERT_GT(ring->localScale().x, 2);
    float most = 0;
    for (const Vec3& corner : ring->get<MeshRenderer>()->mesh->positions) {
        const Vec3 world = ring->toWorldPoint(corner);
        most = std::max(most, std::abs(world.y - drawnGround(world).value_or(1000) - 0.2f));
    }
    EXPECT_LT(most, 0.01f);
}

/// The ruins stand on the ground that the player sees, and the contact shadows under them lie on it
/// at every corner, where the drawn ground bends away from the height function too.
TEST_F(GroundRings, TheRuinsContactShadowsLieOnTheDrawnGround)
{
    float bentMost = 0;
    for (const int map : {0, 1, 2}) {
        SCOPED_TRACE(fmt::format("map {}", map));
        loadMap(map, 0.1f);
        const Ref<Object> shadows = findObject("SK_KontakGolge");
        ASSERT_TRUE(shadows);
        const Mesh& mesh = *shadows->get<MeshRenderer>()->mesh;
        float most = 0;
        float bent = 0;  // how far the height function leaves the drawn ground under a corner
        int onGround = 0;
        for (const Vec3& corner : mesh.positions) {
            const Vec3 world = shadows->toWorldPoint(corner);
            // The volcano's cone stands beyond the drawn ground, and its shadow's far corners too.
            const std::optional<float> ground = drawnGround(world);
            if (!ground)
                continue;
            ++onGround;
            most = std::max(most, std::abs(world.y - *ground - 0.04f));
            bent = std::max(bent, std::abs(EnemyAI::SonsuzZemin(world.x, world.z) - *ground));
        }
        EXPECT_GT(onGround, 1000);
        EXPECT_LT(most, 0.005f);
        bentMost = std::max(bentMost, bent);
    }
    EXPECT_GT(bentMost, 0.5f) << "no shadow lies where the ground bends";
}

/// The aura's and the ice's rings follow the player over the ground that he sees, each a little
/// above it, on the dunes too, where the drawn ground stands above or below the height function.
TEST_F(GroundRings, TheAurasAndTheIcesRingsLieOnTheDrawnGround)
{
    options.prefs = {"ZIVO_H_COL=1", "ZIVO_HARITA=1"};
    run("load SonsuzMod\ntap SELECTED - CLOSE\ntap BaslaBtn\ninvulnerable on\nautoplay 1\n"
        "give aura 3\ngive buz 3\nwait 0.2");
    const std::pair<const char*, float> rings[] = {
        {"AuraHalka", 0.12f}, {"AuraIcHalka", 0.11f}, {"BuzHalka", 0.12f}, {"BuzDolum", 0.11f}};
    for (const Vec2 place : {Vec2(0, 0), Vec2(35, -20), Vec2(-60, 45), Vec2(80, 70)}) {
        SCOPED_TRACE(fmt::format("at {}, {}", place.x, place.y));
        run(fmt::format("teleport {} {} {}\nwait 0.1", place.x,
                        EnemyAI::SonsuzZemin(place.x, place.y) + 1, place.y));
        for (const auto& [name, lift] : rings) {
            const Ref<Object> ring = findObject(name);
            ASSERT_TRUE(ring) << name;
            float most = 0;
            for (const Vec3& corner : ring->get<MeshRenderer>()->mesh->positions) {
                const Vec3 world = ring->toWorldPoint(corner);
                const std::optional<float> ground = drawnGround(world);
                ASSERT_TRUE(ground) << name;
                most = std::max(most, std::abs(world.y - *ground - lift));
            }
            EXPECT_LT(most, 0.01f) << name;
        }
    }
}

/// Where the dunes bend, the ground is drawn a metre and more off the height function. An enemy,
/// the fire that the ash path leaves and the gem that an enemy drops all stand on the ground that
/// the player sees there, as he does.
TEST_F(GroundRings, WhatStandsOnTheDunesStandsOnTheDrawnGroundWhereItBends)
{
    options.prefs = {"ZIVO_H_COL=1", "ZIVO_HARITA=1"};
    run("load SonsuzMod\ntap SELECTED - CLOSE\ntap BaslaBtn\ninvulnerable on\nautoplay 1\n"
        "give firewalker 5");
    const auto gap = [](Vec3 p) {
        return std::abs(EnemyAI::SonsuzZemin(p.x, p.z) - drawnGround(p).value_or(1000));
    };
    Vec3 bend{0};
    for (float x = -150; x <= 150; x += 1) {
        for (float z = -150; z <= 150; z += 1) {
            const Vec3 p{x, 0, z};
            if (length(p) > 40 && length(p) < 150 && gap(p) > gap(bend))
                bend = p;
        }
    }
    ASSERT_GT(gap(bend), 0.8f) << "no dune bends here";
    SCOPED_TRACE(fmt::format("the bend at {}, {}", bend.x, bend.z));

    // He steps on along +z, and the ash path leaves its fire two metres behind him, on the bend.
    for (const float ahead : {1.0f, 2.0f}) {
        const Vec3 feet = bend + Vec3(0, 0, ahead);
        run(fmt::format("teleport {} {} {}\nwait 1", feet.x, *drawnGround(feet) + 0.1f, feet.z));
    }
    float bentMost = 0;
    for (const Ref<AlevIzi>& fire : findAll<AlevIzi>()) {
        EXPECT_NEAR(fire->position().y, *drawnGround(fire->position()) + 0.05f, 0.01f);
        bentMost = std::max(bentMost, gap(fire->position()));
    }
    EXPECT_GT(bentMost, 0.3f) << "no fire fell where the ground bends";

    const Ref<Object> enemy = findFirst<SonsuzSpawner>()->KopyaUret(
        resources::loadTemplate("Creatures/Col_IskeletSovalye"), bend, 1);
    ASSERT_TRUE(enemy);
    run("wait 0.05");
    EXPECT_GT(gap(enemy->position()), 0.3f) << "the enemy has walked off the bend";
    EXPECT_NEAR(enemy->position().y, *drawnGround(enemy->position()), 0.01f);

    const Vec3 fell = enemy->position();
    enemy->get<HealthSystem>()->TakeDamage(100000);
    run("wait 0.05");
    ASSERT_FALSE(SonsuzElmas::Aktifler().empty());
    const Ref<SonsuzElmas> gem = SonsuzElmas::Aktifler().back();
    EXPECT_LT(flatDistance(gem->position(), fell), 0.01f);
    // A gem hovers 0.6 m above the ground.
    EXPECT_NEAR(gem->position().y, *drawnGround(gem->position()) + 0.6f, 0.01f);
}

}  // namespace
