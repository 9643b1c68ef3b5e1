#include "endless/arenas/arena_uretici.h"
#include "endless/arenas/sonsuz_harita.h"
#include "endless/arenas/sonsuz_harita_veri.h"
#include "endless/loot/sonsuz_sunak.h"
#include "hud/minimap_controller.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace {

/// The inner face of the ring of walls.
constexpr float wallFace = 189;
/// Half the widest base of what stands on a placed point: the altar's.
constexpr float footprint = 1.2f;

Ref<Object> buildArena(int map)
{
    for (int i = 1; i <= map; ++i) {
        SonsuzHaritaVeri::SonrakiniAc();
        SonsuzHaritaVeri::SetSeciliIndex(i);
    }
    return Object::create("Arena")->add<SonsuzHarita>()->object();
}

/// The height of the ground's mesh under a point.
std::optional<float> drawnGround(Vec3 point)
{
    std::array<RayHit, 8> hits;
    for (const RayHit& hit : physics::raycastAll(withY(point, 200), axis::down, 400, hits,
                                                 layers::all, Triggers::Ignore)) {
        if (hit.object()->name == ArenaUretici::ZeminAdi)
            return hit.point.y;
    }
    return std::nullopt;
}

/// What a placed thing would stand in, bar the ground itself.
std::string blockerAt(Vec3 point)
{
    std::array<Ref<Collider>, 8> found;
    for (const Ref<Collider>& collider : physics::overlapSphere(
             point + axis::up * 1.4f, footprint, found, layers::all, Triggers::Ignore)) {
        if (collider->object()->name != ArenaUretici::ZeminAdi)
            return collider->object()->name;
    }
    return {};
}

class EveryMap : public testing::TestWithParam<int> {};

TEST_P(EveryMap, AltarsAndChestsStandInsideTheWallsOnFreeGround)
{
    const Ref<MinimapController> minimap = Object::create("Minimap")->add<MinimapController>();
    minimap->worldMin = {-200, -200};
    minimap->worldSize = 400;
    for (int seed = 1; seed <= 6; ++seed) {
        rng() = Random(seed);
        const Ref<Object> arena = buildArena(GetParam());
        SonsuzSunak::Dagit({});
        std::vector<Vec3> points;
        for (const Ref<SonsuzSunak>& altar : SonsuzSunak::Aktifler)
            points.push_back(altar->position());
        EXPECT_GE(points.size(), 6u) << "seed " << seed;
        for (int i = 0; i < 60; ++i) {
            if (const auto chest = SonsuzSunak::KonumBul({}, 20, 0, {}, 40))
                points.push_back(*chest);
        }
        for (const Vec3 point : points) {
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " at " << point.x << ", " << point.z);
            EXPECT_LT(length(flat(point)) + footprint, wallFace);
            EXPECT_FALSE(SonsuzSunak::NoktaYasak && SonsuzSunak::NoktaYasak(point));
            EXPECT_EQ(blockerAt(point), "");
            // On the ground as it is drawn, which the height function leaves between its samples.
            EXPECT_NEAR(point.y, drawnGround(point).value_or(-1000), 2e-3f);
        }
        destroyNow(arena);
        for (const Ref<SonsuzSunak>& altar : std::vector(SonsuzSunak::Aktifler))
            destroyNow(altar->object());
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, testing::Range(0, 3));

}  // namespace
