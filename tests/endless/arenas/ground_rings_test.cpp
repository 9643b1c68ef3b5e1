#include "endless/arenas/arena_uretici.h"
#include "endless/arenas/sonsuz_kit_dagitici.h"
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

#include <map>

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

/// Points over each triangle of a mesh, in the world: its corners and a lattice inside.
template <class Visit>
void overTriangles(const Object& object, const Mesh& mesh, Visit visit)
{
    constexpr int steps = 4;
    const Indices& corners = mesh.triangles();
    for (size_t t = 0; t + 2 < corners.size(); t += 3) {
        const std::array<Vec3, 3> triangle{object.toWorldPoint(mesh.positions[corners[t]]),
                                           object.toWorldPoint(mesh.positions[corners[t + 1]]),
                                           object.toWorldPoint(mesh.positions[corners[t + 2]])};
        for (int i = 0; i <= steps; ++i) {
            for (int j = 0; i + j <= steps; ++j) {
                const float u = float(i) / steps;
                const float v = float(j) / steps;
                visit(triangle, triangle[0] + u * (triangle[1] - triangle[0]) +
                                    v * (triangle[2] - triangle[0]));
            }
        }
    }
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

/// An altar keeps to the gentlest ground that its place allows, so that no tall foundation stands
/// on a dune's flank. On what slope remains it stands on the highest ground under its bottom step,
/// so that the slope buries no step, and its foundation goes down to the lowest.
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
    RecordProperty("steepestAltar", fmt::format("{:.3f}", steepest));
    EXPECT_LT(steepest, 0.5f);
    EXPECT_GT(steepest, 0.05f) << "no altar stands on a slope";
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
    ASSERT_GT(rise, 0.8f);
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
        // Between its corners too: the drawn ground folds along the edges of its faces.
        float between = 0;
        Vec3 worst{0};
        overTriangles(*shadows, mesh, [&](const auto& /*triangle*/, Vec3 point) {
            const float gap =
                std::abs(point.y - ArenaUretici::GorunenYukseklik(point.x, point.z) - 0.04f);
            // Beyond the drawn ground there is none to lie on.
            if (gap > between && drawnGround(point)) {
                between = gap;
                worst = point;
            }
        });
        RecordProperty(fmt::format("shadowGap{}", map), fmt::format("{:.3f}", between));
        EXPECT_LT(between, 0.005f) << "at " << worst.x << ", " << worst.z;
        bentMost = std::max(bentMost, bent);
    }
    EXPECT_GT(bentMost, 0.5f) << "no shadow lies where the ground bends";
}

/// How far the flat underside of a kit piece stands above the ground that the player sees, at its
/// highest: each face that looks down from the bottom of its mesh, sampled all over.
float undersideGap(const Object& piece, Vec3& worst)
{
    const Mesh& mesh = *piece.get<MeshRenderer>()->mesh;
    const float bottom = std::ranges::min(mesh.positions | std::views::transform(&Vec3::y));
    Mesh underside;
    underside.positions = mesh.positions;
    const Indices& corners = mesh.triangles();
    for (size_t t = 0; t + 2 < corners.size(); t += 3) {
        const auto low = [&](int k) { return mesh.positions[corners[t + k]].y < bottom + 0.05f; };
        if (low(0) && low(1) && low(2))
            underside.triangles().insert(underside.triangles().end(),
                                         {corners[t], corners[t + 1], corners[t + 2]});
    }
    float most = -infinity;
    overTriangles(piece, underside, [&](const auto& triangle, Vec3 point) {
        const Vec3 facing = normalize(cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
        const float gap = point.y - ArenaUretici::GorunenYukseklik(point.x, point.z);
        if (facing.y < -0.9f && gap > most) {
            most = gap;
            worst = point;
        }
    });
    return most;
}

/// No ruin piece stands on air: the walls, columns, monoliths and arches of the kits, laid as the
/// scatter lays them at many places of every map, and the rubble that it strews round them, each
/// have their underside in the ground all over, where the ground folds under them too.
TEST_F(GroundRings, NoRuinPieceStandsOnAir)
{
    struct Piece {
        const char* name;
        float sink;
        Vec2 scale;
        bool column = false;
    };
    const Piece pieces[] = {{"SKit_KirikDuvar", 0.15f, {0.95f, 1.25f}},
                            {"Kit_Kolon", 0.1f, {0.3f, 1.2f}, true},
                            {"SKit_Monolit", 0.1f, {1.1f, 1.6f}},
                            {"SKit_KirikKemer", 0.1f, {1.05f, 1.35f}}};
    for (const int map : {0, 1, 2}) {
        SCOPED_TRACE(fmt::format("map {}", map));
        loadMap(map, 0.1f);
        Random places(map + 1);
        const auto somewhere = [&] {
            return arazi::Yon(places.range(0, 360), places.range(30, 170));
        };
        const Ref<Object> ruins = Object::create("Ruins");
        for (const auto& [name, sink, scale, column] : pieces) {
            for (int i = 0; i < 200; ++i) {
                const float size = places.range(scale.x, scale.y);
                // A colonnade's columns are stretched from full height down to a third.
                const Vec3 stretch = column ? Vec3(1.1f, size, 1.1f) : Vec3(size);
                ASSERT_TRUE(SonsuzKitDagitici::Parca(ruins, ArenaUretici::GorunenYukseklik, name,
                                                     somewhere(), sink, places.range(0, 360),
                                                     stretch, nullptr));
            }
        }
        for (int i = 0; i < 100; ++i)
            SonsuzKitDagitici::Serpistir(ruins, ArenaUretici::GorunenYukseklik, somewhere(), 4.5f,
                                         4, nullptr);
        std::map<std::string, std::pair<float, Vec3>> worst;
        std::map<std::string, int> laid;
        for (const Ref<Object>& piece : ruins->children()) {
            Vec3 under{0};
            const float gap = undersideGap(*piece, under);
            ++laid[piece->name];
            auto& [most, where] = worst[piece->name];
            if (gap > most) {
                most = gap;
                where = under;
            }
        }
        EXPECT_GT(laid["SK_SKit_ZeminPlaka"] + laid["SK_Kit_Moloz"], 300) << "little rubble lies";
        for (const auto& [name, gap] : worst) {
            RecordProperty(fmt::format("{}{}", name, map), fmt::format("{:.3f}", gap.first));
            EXPECT_LT(gap.first, 0.02f) << name << " at " << gap.second.x << ", " << gap.second.z;
        }
    }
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
