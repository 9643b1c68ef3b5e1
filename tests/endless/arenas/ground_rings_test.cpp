#include "endless/arenas/arena_uretici.h"
#include "endless/loot/sonsuz_sunak.h"
#include "enemies/enemy_ai.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/storage/prefs.h"
#include "support/driven_game.h"

#include <fmt/format.h>

namespace {

using GroundRings = DrivenGame;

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
        prefs::setInt("ZIVO_H_COL", 1);
        prefs::setInt("ZIVO_H_VOLKAN", 1);
        prefs::setInt("ZIVO_HARITA", map);
        run("load SonsuzMod\nwait 0.5");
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

/// The aura's and the ice's rings follow the player over the ground that he sees, each a little
/// above it, on the dunes too, where the drawn ground stands above or below the height function.
TEST_F(GroundRings, TheAurasAndTheIcesRingsLieOnTheDrawnGround)
{
    prefs::setInt("ZIVO_H_COL", 1);
    prefs::setInt("ZIVO_HARITA", 1);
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

}  // namespace
