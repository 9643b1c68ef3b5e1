#include "campaign/chapter6/level6_akis.h"
#include "content/scenes/level6.h"
#include "hud/minimap_controller.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/world_text.h"
#include "shell/dil.h"
#include "shell/kontrol_noktasi.h"
#include "support/driven_game.h"
#include "support/matchers.h"

#include <fmt/ranges.h>

namespace {

using namespace sehir;

constexpr float underground = -2.2f;

class City : public DrivenGame {
protected:
    void SetUp() override { run("load Level6\nwait 0.1"); }

    static bool inSubway(Vec3 p)
    {
        return p.x >= subwayMin.x && p.x <= subwayMax.x && p.z >= subwayMin.y && p.z <= subwayMax.y;
    }
};

}  // namespace

/// Every floor that anyone walks on lies within the city's square, and nothing but the subway
/// lies under the street, so that the guide's test of height tells the tunnel from the street.
TEST_F(City, ItsWalkableGroundFitsTheCityAndOnlyTheSubwayLiesBelowTheStreet)
{
    const std::vector<Vec3> ground = navigation::vertices();
    ASSERT_GT(ground.size(), 1000u);
    int below = 0;
    for (const Vec3 p : ground) {
        SCOPED_TRACE(fmt::format("{} {} {}", p.x, p.y, p.z));
        EXPECT_GE(p.x, cityMin.x);
        EXPECT_LE(p.x, cityMax.x);
        EXPECT_GE(p.z, cityMin.y);
        EXPECT_LE(p.z, cityMax.y);
        if (p.y < underground) {
            EXPECT_TRUE(inSubway(p));
            ++below;
        }
    }
    EXPECT_GT(below, 10) << "the tunnel is walkable";
}

/// From the crossroads the way on goes down the subway's stairs: the tunnel and the park beyond
/// it are reached, but not the street over the tunnel, short of the park that the exit opens on.
TEST_F(City, PastTheSubwaysMouthTheWayRunsUnderground)
{
    const Vec3 from = crossroads + Vec3{0, 0.1f, 0};
    // The park's fountain, and the last of the park before the square's mouth.
    const Vec3 fountainSide = parkCentre - Vec3{0, 0, 7};
    const Vec3 beforeTheSquare = squareMouth - Vec3{0, 0, 5};
    for (const Vec3 goal : {subwayExit, fountainSide, beforeTheSquare}) {
        SCOPED_TRACE(fmt::format("to {} {} {}", goal.x, goal.y, goal.z));
        const NavPath path = navigation::findPath(from, goal);
        ASSERT_EQ(path.status, PathStatus::Complete);
        EXPECT_LT(distance(path.corners.back(), goal), 1.2f);
    }
    int streets = 0;
    for (float x = cityMin.x; x < cityMax.x; x += 3) {
        for (float z = subwayBlockZ + 1; z < subwayExit.z - 4; z += 3) {
            const std::optional<Vec3> ground = navigation::nearestPoint({x, 0, z}, 1);
            // The stairs' well is the way down, and the tunnel under it.
            const bool well = std::abs(x - subwayEntrance.x) < 3.5f;
            if (!ground || ground->y < underground || well)
                continue;
            ++streets;
            SCOPED_TRACE(fmt::format("to {} {} {}", ground->x, ground->y, ground->z));
            EXPECT_NE(navigation::findPath(from, *ground).status, PathStatus::Complete);
        }
    }
    EXPECT_GT(streets, 20) << "the street over the tunnel is ground, only out of reach";
}

/// Nothing drawn of the world outside the subway reaches into its hall, between the track and the
/// ceiling, where it would hide the lamps or close the stairs' wells.
TEST_F(City, NothingFromOutsideTheSubwayCutsThroughItsHall)
{
    const Bounds hall = Bounds::between({subwayMin.x, subwayExit.y - 1, subwayMin.y},
                                        {subwayMax.x, -1, subwayMax.y});
    // Its own walls, stairs and trim stand within a metre of its sides, at any height.
    const auto itsOwn = [&](const Bounds& b) {
        return b.min().x > subwayMin.x - 1 && b.max().x < subwayMax.x + 1 &&
               b.min().z > subwayMin.y - 1 && b.max().z < subwayMax.y + 1;
    };
    int drawn = 0;
    for (const Ref<Renderer>& part : findAll<Renderer>()) {
        const Bounds b = part->bounds();
        if (!b.overlaps(hall) || b.min().y >= hall.max().y || b.max().y <= hall.min().y)
            continue;
        ++drawn;
        EXPECT_TRUE(itsOwn(b)) << part->object()->path();
    }
    EXPECT_GT(drawn, 20);
}

/// The shops' signs are lit in the player's own language, and the subway's ceiling is where the
/// guide looks for it, to keep it out of the map's picture.
TEST_F(City, ItsSignsReadInThePlayersLanguageAndTheSubwaysCeilingIsFound)
{
    std::vector<std::string> signs;
    for (const Ref<WorldText>& text : findAll<WorldText>())
        signs.push_back(text->text);
    for (const std::string_view sign : {"SİMİT", "BÜFE", "KÜTÜPHANE", "SİNEMA"})
        EXPECT_THAT(signs, testing::Contains(std::string(Dil::T(sign)))) << sign;
    EXPECT_THAT(signs, testing::Contains("BAGELS"));

    const Ref<Object> ceiling = findObject("L6_Sehir/E_Metro/Tavan");
    ASSERT_TRUE(ceiling);
    EXPECT_FALSE(ceiling->getAllInChildren<Renderer>().empty());
}

/// The corner map covers the city's square from a camera straight above its middle.
TEST_F(City, ItsCornerMapCoversTheCityFromAbove)
{
    const Ref<MinimapController> map = findFirst<MinimapController>();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->isEnabled());
    EXPECT_EQ(map->worldMin, cityMin);
    EXPECT_EQ(map->worldSize, cityMax.x - cityMin.x);
    EXPECT_EQ(map->worldSize, cityMax.y - cityMin.y);
    ASSERT_TRUE(map->minimapCamera);
    const Vec3 eye = map->minimapCamera->object()->position();
    EXPECT_EQ(Vec2(eye.x, eye.z), (cityMin + cityMax) / 2.0f);
    EXPECT_THAT(map->minimapCamera->object()->forward(), isNear(axis::down));
}

namespace {

/// The city as a player finds it again after the diner: from its checkpoint, free, with none of
/// the opening to play.
class CityFromTheDiner : public DrivenGame {
protected:
    /// Saved once the game runs: starting, it forgets a checkpoint of another scene than its own.
    void SetUp() override
    {
        run("wait 0.1");
        KontrolNoktasi::Kaydet("Level6", {20, 0.1f, 6});
    }
    void TearDown() override { KontrolNoktasi::Temizle(); }
};

}  // namespace

/// West of the diner, off the way east: from the street onto the skip, the newsstand and the
/// balcony over them, each a jump, to the secret.
TEST_F(CityFromTheDiner, ItsSecretIsReachedByThreeJumpsFromTheStreet)
{
    run("load Level6\nwait 1\nteleport -20.5 0.1 25.4\nlook 270 0\nwait 0.3");
    run("key w down\nwait 0.3\nkey space down\nwait 0.1\nkey space up\nwait 0.3\nkey w up\n"
        "wait 0.3\nexpect position.y > 1.3");
    run("key space down\nwait 0.2\nkey w down\nwait 0.15\nkey space up\nkey w up\nwait 0.6\n"
        "expect position.y > 2.7\nexpect secrets == 0");
    run("look 304 0\nwait 0.1\nkey space down\nwait 0.2\nkey w down\nwait 0.3\n"
        "key space up\nkey w up\nwait 0.6\nexpect position.y > 4.2\nexpect secrets == 1");
}

/// The court's ship comes down through open sky, clear of every roof, and in view of the street
/// before the diner, where the player stands as the tutorial's keeper falls, for all its flight.
/// The time barrier across the street is glass to the eye, and does not count.
TEST_F(City, TheCourtsShipFliesInOpenSkyInViewOfTheStreetBeforeTheDiner)
{
    const Ref<Object> ship = findObject("L6_MahkemeCokus/MahkemeGemisi", Search::IncludeInactive);
    ASSERT_TRUE(ship);
    // Up to the moment it lands, among the street's cars.
    std::vector<Vec3> flight;
    for (float t = 0.1f; t < Level6Akis::mahkemeUcusu - 0.05f; t += 0.1f)
        flight.push_back(Level6Akis::MahkemeYolu(t, ship->position()));
    const Ref<Object> barrier = findObject("L6_CikisEngeli", Search::IncludeInactive);
    const auto solid = [&](const Ref<Collider>& c) {
        return !barrier || !c->object()->isWithin(barrier);
    };
    const LayerMask scenery = layers::only(layers::world);

    std::array<Ref<Collider>, 16> touched;
    for (const Vec3 at : flight) {
        // Until it comes down onto the street.
        if (at.y > 4)
            EXPECT_TRUE(std::ranges::none_of(
                physics::overlapSphere(at, 3, touched, scenery, Triggers::Ignore), solid))
                << at.x << " " << at.y << " " << at.z;
    }
    std::array<RayHit, 16> hits;
    for (const Vec3 eye :
         {Vec3{12, 1.7f, 17}, Vec3{6, 1.7f, 15}, Vec3{16.5f, 1.7f, 20}, Vec3{20, 1.7f, 24}}) {
        const auto seen = std::ranges::count_if(flight, [&](Vec3 at) {
            const Vec3 way = at - eye;
            const auto onTheWay =
                physics::raycastAll(eye, way, length(way) - 2, hits, scenery, Triggers::Ignore);
            return std::ranges::none_of(onTheWay,
                                        [&](const RayHit& hit) { return solid(hit.collider); });
        });
        EXPECT_EQ(seen, std::ssize(flight)) << "from " << eye.x << " " << eye.z;
    }
}
