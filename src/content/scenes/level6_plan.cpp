// The city, from the diner on the main street east to the crossroads, north up the avenue to the
// subway's mouth, down under the barricaded avenue along the platform, up into the park and on to
// the mouth of the clock-tower square. The main street's north side is kept low and nothing tall
// stands north-west of the crossroads, where the court's ship comes down out of the sky. West of
// the diner, away from the way, a balcony holds the secret.

#include "content/levels/city.h"
#include "content/levels/level_kit.h"
#include "content/scenes/level6.h"
#include "platform/physics/collider.h"

using namespace level;
using namespace sehir;

namespace {

constexpr StreetWidths mainStreet{.road = 11, .pavement = 2.5f};
constexpr StreetWidths avenue{.road = 11, .pavement = 2.5f};
/// Where the crossroads' square ends and its four streets begin.
constexpr float crossroadsReach = 5.5f + 2.5f;
constexpr float westEnd = -40;
constexpr float eastEnd = 150;
/// The main street's two rows of fronts.
constexpr float southFronts = 12;
constexpr float northFronts = 28;
/// The avenue's two rows of fronts.
constexpr float avenueWest = 110;
constexpr float avenueEast = 126;
/// The barricades across the avenue: at the subway's mouth, on either side of its stairs, so that
/// the way on lies underground, and south and north of the ground over the subway.
constexpr float avenueBlockMouth = subwayBlockZ + 0.6f;
constexpr float avenueBlockSouth = 101;
constexpr float avenueBlockNorth = 121;

/// The subway: its box under the ground, the two wells of its stairs and the trench of its track.
constexpr float subwayFloor = -5.8f;
constexpr float subwayCeiling = -1;
constexpr float stairWidth = 5;
constexpr float entranceTop = 84;
constexpr float exitBottom = subwayExit.z;
/// The exit's stairs come up at the hall's north end, their treads deep enough for the navigation
/// mesh to follow them down.
constexpr float stairRun = subwayMax.y - exitBottom;
constexpr float trackX = 124;
constexpr float trenchDepth = 1.2f;
constexpr float platformEdge = 120.5f;

/// The park, from behind the subway's exit to the square.
constexpr Vec2 parkMin{86, 122};
constexpr Vec2 parkMax{164, 190};

/// A building in a row along x, fronting the main street.
struct Plot {
    float width;
    int storeys;
    Shop shop{};
};

/// The middles of the shops' signs along a row, where no street lamp should stand.
using Signs = std::vector<float>;

/// Buildings side by side along x from `x`, their fronts on `frontZ`, facing `yaw` (0 north,
/// 180 south). Adds where their signs hang along x to `signs`.
void rowAlongX(LevelKit& kit, float x, float frontZ, float yaw, float depth,
               std::initializer_list<Plot> plots, int seed, Signs* signs = nullptr)
{
    for (const Plot& plot : plots) {
        const Shop* shop = plot.shop.sign.empty() ? nullptr : &plot.shop;
        building(kit, onGround(x + plot.width / 2, frontZ), yaw, plot.width, depth, plot.storeys,
                 seed++, shop);
        if (shop && signs)
            signs->push_back(x + plot.width / 2);
        x += plot.width;
    }
}

/// Buildings side by side along z from `z`, their fronts on `frontX`, facing `yaw` (90 east,
/// 270 west). Adds where their signs hang along z to `signs`.
void rowAlongZ(LevelKit& kit, float z, float frontX, float yaw, float depth,
               std::initializer_list<Plot> plots, int seed, Signs* signs = nullptr)
{
    for (const Plot& plot : plots) {
        const Shop* shop = plot.shop.sign.empty() ? nullptr : &plot.shop;
        building(kit, onGround(frontX, z + plot.width / 2), yaw, plot.width, depth, plot.storeys,
                 seed++, shop);
        if (shop && signs)
            signs->push_back(z + plot.width / 2);
        z += plot.width;
    }
}

/// A lamp on the kerb at `along`, moved aside where it would stand before a shop's sign: seen from
/// across the street, its pole would cut a letter of the shop's name in two.
float clearOfSigns(float along, const Signs& signs)
{
    constexpr float clearance = 3.5f;  ///< Half the longest name, and a step aside.
    for (const float sign : signs) {
        if (std::abs(along - sign) < clearance)
            return sign + (along < sign ? -clearance : clearance);
    }
    return along;
}

/// The ground that nobody walks on, far below the city's edges, so that no view ends in the void:
/// under the subway's track, or it would cut through the tunnel.
void ground(LevelKit& kit)
{
    kit.underlay(900, Surface::Road, subwayFloor - trenchDepth - 1.5f);
}

/// The diner's shell: its walls round the footprint, the street front with its two windows and its
/// door, the sign over them and the storeys above. What is inside is the diner's own.
void dinerShell(LevelKit& kit)
{
    constexpr float wall = 0.4f;
    constexpr float top = 4.5f;
    kit.floor(dinerMin, dinerMax, 0, Surface::Concrete);
    kit.block({dinerMax.x / 2, 0, dinerMin.y - wall / 2}, {dinerMax.x + 2 * wall, top, wall},
              Surface::Render);
    for (const float x : {dinerMin.x - wall / 2, dinerMax.x + wall / 2})
        kit.block({x, 0, (dinerMin.y + dinerMax.y) / 2}, {wall, top, dinerMax.y - dinerMin.y},
                  Surface::Render);
    // The front: piers between the openings, the walls under the windows and the fascia above.
    const float front = dinerMax.y - wall / 2;
    float x = dinerMin.x;
    const auto pier = [&](float to) {
        if (to - x > 0.01f)
            kit.block({(x + to) / 2, 0, front}, {to - x, top, wall}, Surface::Render);
    };
    for (const Vec2 window : dinerWindows) {
        pier(window.x);
        kit.block({(window.x + window.y) / 2, 0, front},
                  {window.y - window.x, dinerWindowSill, wall}, Surface::Render);
        x = window.y;
    }
    pier(dinerDoor.x);
    x = dinerDoor.y;
    pier(dinerMax.x);
    kit.block({dinerMax.x / 2, dinerOpeningHead, front}, {dinerMax.x, top - dinerOpeningHead, wall},
              Surface::Render);
    shopSign(kit, {dinerMax.x / 2, 3.75f, dinerMax.y + 0.05f}, 0,
             {.sign = "BÜFE", .glow = {1, 0.45f, 0.2f}}, 0.9f);
    upperStoreys(kit, {dinerMax.x / 2, 0, (dinerMin.y + dinerMax.y) / 2 - wall / 2}, top,
                 dinerMax.x + 2 * wall, dinerMax.y - dinerMin.y + wall, 3, 4);
}

/// The main street from its barricaded west end past the diner to the crossroads, and on east of
/// it to a second barricade.
void mainStreetWay(LevelKit& kit)
{
    street(kit, onGround(westEnd, mainStreetZ),
           onGround(crossroads.x - crossroadsReach, mainStreetZ), mainStreet);
    street(kit, onGround(crossroads.x + crossroadsReach, mainStreetZ),
           onGround(eastEnd, mainStreetZ), mainStreet);
    // South of the crossroads the avenue runs to a tower that closes the view.
    const float southEnd = cityMin.y + 5.5f;
    street(kit, onGround(crossroads.x, crossroads.z - crossroadsReach),
           onGround(crossroads.x, southEnd), avenue);
    building(kit, onGround(crossroads.x, southEnd), 0, 30, southEnd - cityMin.y, 10, 70);
    junction(kit, crossroads, mainStreet);

    barricade(kit, onGround(westEnd + 8, southFronts), onGround(westEnd + 8, northFronts), 1);
    barricade(kit, onGround(eastEnd - 4, northFronts), onGround(eastEnd - 4, southFronts), 2);
    barricade(kit, onGround(avenueEast, 4), onGround(avenueWest, 4), 3);

    // The south side, behind the diner: taller, against the south sky.
    Signs south;
    Signs north;
    rowAlongX(kit, westEnd, southFronts, 0, 12,
              {{16, 4}, {10.5f, 5}, {13.5f, 3, {.sign = "SİMİT", .glow = {1, 0.7f, 0.3f}}}}, 10,
              &south);
    dinerShell(kit);
    rowAlongX(kit, dinerMax.x + 0.4f, southFronts, 0, 12,
              {{14, 3, {.sign = "SİMİT", .glow = {1, 0.7f, 0.3f}}},
               {10.5f, 5},
               {17.5f, 4, {.sign = "KÜTÜPHANE", .glow = {0.6f, 0.85f, 1}}},
               {12, 6},
               {10.5f, 4, {.sign = "BÜFE", .glow = {1, 0.5f, 0.25f}}},
               {14, 5},
               {13.1f, 7}},
              20, &south);
    // The north side, low, so that the sky over it stays open.
    rowAlongX(kit, westEnd, northFronts, 180, 12,
              {{14, 1},
               {10.5f, 1, {.sign = "BÜFE", .glow = {0.5f, 0.8f, 1}}},
               {14, 1},
               {17.5f, 2, {.sign = "SİNEMA", .glow = {1, 0.3f, 0.4f}}},
               {10.5f, 1},
               {14, 1, {.sign = "MARKET", .glow = {0.4f, 1, 0.6f}}},
               {14, 2},
               {10.5f, 1},
               {14, 2},
               {14, 2, {.sign = "SİMİT", .glow = {1, 0.6f, 0.3f}}},
               {17, 2}},
              40, &north);
    // East of the crossroads.
    rowAlongX(kit, avenueEast, southFronts, 0, 12, {{12, 6}, {14, 5}}, 60);
    rowAlongX(kit, avenueEast, northFronts, 180, 12,
              {{14, 6, {.sign = "MARKET", .glow = {1, 0.85f, 0.4f}}}, {12, 7}}, 64);
    building(kit, onGround(eastEnd + 2, mainStreetZ), 270, 30, 14, 9, 68);
    building(kit, onGround(westEnd, mainStreetZ), 90, 30, 14, 5, 69);

    for (float x = westEnd + 8; x < crossroads.x - 10; x += 16) {
        streetLamp(kit, onGround(clearOfSigns(x, south), southFronts + 2.1f), 0);
        streetLamp(kit, onGround(clearOfSigns(x + 8, north), northFronts - 2.1f), 180);
    }
    // The street as the crash and the panic left it.
    car(kit, onGround(30, 16.5f), 90, 1);
    car(kit, onGround(44, 23.6f), 265, 2);
    car(kit, onGround(61, 17), 110, 3, true);
    car(kit, onGround(78, 23.2f), 270, 4);
    car(kit, onGround(95, 16.8f), 80, 5);
    car(kit, onGround(104, 24), 300, 0, true);
    car(kit, onGround(-18, 17), 95, 2);
    car(kit, onGround(-4, 23.5f), 275, 3, true);
    kit.rubble(onGround(58, 19), 2.2f, 9, 61);
    kit.rubble(onGround(88, 22), 1.6f, 6, 62);
    kit.air(AtmosferVFX::Tip::Toz, {60, 1.5f, 20});
    // Shops' alarms ring on where nobody is left to silence them.
    kit.noise(AmbiyansKaynagi::Tip::AlarmZili, {51, 4, southFronts}, 0.22f, 30);
    kit.noise(AmbiyansKaynagi::Tip::AlarmZili, {avenueEast, 4, 60}, 0.18f, 28);
}

/// West of the diner, away from the way east: a skip and a newsstand climbing to a balcony on the
/// first front, where the secret lies.
void westSecret(LevelKit& kit)
{
    const float front = northFronts;
    kit.block({-23.5f, 0, front - 2.6f}, {2, 1.4f, 1.2f}, Surface::Steel);
    kit.block({-26.3f, 0, front - 2.2f}, {2.2f, 2.8f, 2.2f}, Surface::Render);
    shopSign(kit, {-26.3f, 2.3f, front - 3.35f}, 180, {.sign = "BÜFE", .glow = {1, 0.6f, 0.3f}},
             0.4f);
    kit.block({-30.2f, 3.95f, front - 0.8f}, {3, 0.3f, 1.6f}, Surface::Concrete);
    kit.secret({-30.2f, 4.25f, front - 0.8f});
}

/// The avenue north from the crossroads to the subway's mouth, and the barricades beyond it.
void avenueWay(LevelKit& kit)
{
    street(kit, onGround(crossroads.x, crossroads.z + crossroadsReach),
           onGround(crossroads.x, entranceTop), avenue);
    // West of the avenue nothing stands tall; east of it the towers.
    Signs west;
    Signs east;
    rowAlongZ(kit, northFronts + 12, avenueWest, 90, 14,
              {{14, 2, {.sign = "BÜFE", .glow = {1, 0.55f, 0.25f}}},
               {17.5f, 3},
               {14, 2},
               {10.5f, 3, {.sign = "KÜTÜPHANE", .glow = {0.7f, 0.8f, 1}}},
               {14, 2},
               {12, 3}},
              80, &west);
    rowAlongZ(kit, northFronts + 12, avenueEast, 270, 14,
              {{14, 8},
               {10.5f, 10, {.sign = "SİNEMA", .glow = {1, 0.8f, 0.45f}}},
               {17.5f, 7},
               {14, 9},
               {10.5f, 6},
               {15.5f, 11}},
              90, &east);
    for (float z = northFronts + 8; z < entranceTop; z += 14) {
        streetLamp(kit, onGround(avenueWest + 2.1f, clearOfSigns(z, west)), 90);
        streetLamp(kit, onGround(avenueEast - 2.1f, clearOfSigns(z + 7, east)), 270);
    }
    car(kit, onGround(115, 40), 10, 4);
    car(kit, onGround(121.5f, 55), 185, 1, true);
    car(kit, onGround(114.5f, 70), 350, 5);
    kit.rubble(onGround(120, 62), 1.8f, 7, 63);

    const float wellSide = stairWidth / 2 + 0.5f;
    barricade(kit, onGround(avenueWest, avenueBlockMouth),
              onGround(subwayEntrance.x - wellSide, avenueBlockMouth), 6);
    barricade(kit, onGround(subwayEntrance.x + wellSide, avenueBlockMouth),
              onGround(avenueEast, avenueBlockMouth), 7);
    barricade(kit, onGround(avenueWest, avenueBlockSouth), onGround(avenueEast, avenueBlockSouth),
              4);
    barricade(kit, onGround(avenueEast, avenueBlockNorth), onGround(avenueWest, avenueBlockNorth),
              5);
    // Between the two, over the subway, the avenue that nobody reaches.
    car(kit, onGround(113, 108), 30, 0, true);
    car(kit, onGround(123, 115), 160, 3, true);
    kit.rubble(onGround(118, 112), 2.5f, 10, 64);
}

/// The ground over the subway, which the minimap leaves out so that its map shows the way below:
/// everything from the avenue's end to the park but the two wells of its stairs.
void subwayRoof(LevelKit& kit, Ref<Object> roof)
{
    const float wellWest = subwayEntrance.x - stairWidth / 2 - 0.75f;
    const float wellEast = subwayEntrance.x + stairWidth / 2 + 0.75f;
    const struct {
        Vec2 min, max;
    } slabs[] = {
        {{subwayMin.x, subwayMin.y}, {wellWest, subwayMax.y}},
        {{wellEast, subwayMin.y}, {subwayMax.x, subwayMax.y}},
        {{wellWest, entranceTop + stairRun}, {wellEast, exitBottom}},
    };
    // Each slab's underside is the tunnel's ceiling.
    for (const auto& slab : slabs)
        kit.floor(slab.min, slab.max, 0, Surface::Pavement)->setParent(roof);
}

/// Down the entrance's stairs, along the platform beside a train that will not leave, and up the
/// exit's stairs into the park.
void subway(LevelKit& kit)
{
    const Ref<Object> metro = Object::create("E_Metro", kit.root());
    metro->isStatic = true;
    const Ref<Object> roof = Object::create("Tavan", metro);
    roof->isStatic = true;
    subwayRoof(kit, roof);

    const float x = subwayEntrance.x;
    const Vec3 entranceFoot{x, subwayFloor, entranceTop + stairRun};
    kit.stairs(entranceFoot, {x, 0, entranceTop}, stairWidth, Surface::Pavement);
    kit.stairs(subwayExit, {x, 0, exitBottom + stairRun}, stairWidth, Surface::Pavement);
    stepEdges(kit, entranceFoot, {x, 0, entranceTop}, stairWidth);
    stepEdges(kit, subwayExit, {x, 0, exitBottom + stairRun}, stairWidth);
    subwayHead(kit, {x, 0, entranceTop}, 0, stairWidth, stairRun);
    subwayHead(kit, {x, 0, exitBottom + stairRun}, 180, stairWidth, stairRun);
    // The wells' walls, from the tunnel's floor to the street.
    for (const float side : {-1.0f, 1.0f}) {
        const float wallX = x + side * (stairWidth / 2 + 0.5f);
        for (const float z0 : {entranceTop, exitBottom})
            kit.block({wallX, subwayFloor, z0 + stairRun / 2}, {0.5f, -subwayFloor, stairRun},
                      Surface::Tile);
    }

    // The hall: tiled walls, the platform's floor and the track's trench along its east side.
    const float height = subwayCeiling - subwayFloor;
    kit.floor({subwayMin.x, subwayMin.y}, {platformEdge, subwayMax.y}, subwayFloor,
              Surface::Pavement);
    kit.floor({subwayMin.x, subwayMin.y}, {subwayMax.x, subwayMax.y}, subwayFloor - trenchDepth,
              Surface::Concrete);
    kit.block({platformEdge + 0.2f, subwayFloor - trenchDepth, (subwayMin.y + subwayMax.y) / 2},
              {0.4f, trenchDepth - 0.05f, subwayMax.y - subwayMin.y}, Surface::Concrete);
    for (const float wallX : {subwayMin.x, subwayMax.x})
        kit.wall({wallX, subwayFloor, subwayMin.y}, {wallX, subwayFloor, subwayMax.y}, height,
                 Surface::Tile);
    for (const float wallZ : {subwayMin.y, subwayMax.y})
        kit.wall({subwayMin.x, subwayFloor, wallZ}, {subwayMax.x, subwayFloor, wallZ}, height,
                 Surface::Tile);
    rails(kit, {trackX + 2, subwayFloor - trenchDepth, subwayMin.y + 1},
          {trackX + 2, subwayFloor - trenchDepth, subwayMax.y - 1});
    subwayTrain(kit, {trackX + 2, subwayFloor - trenchDepth + 0.5f, subwayMin.y + 3},
                {trackX + 2, subwayFloor - trenchDepth + 0.5f, subwayMax.y - 3});
    // Nobody steps down to the track: a barrier along the platform's edge.
    barrier(kit, {platformEdge - 0.35f, subwayFloor, entranceTop + stairRun + 1},
            {platformEdge - 0.35f, subwayFloor, exitBottom - 1});
    for (float z = subwayMin.y + 6; z < subwayMax.y - 2; z += 8)
        kit.pillar({subwayMin.x + 4, subwayFloor, z}, height, Surface::Concrete, 0.9f);
    // The lamps hang from the ceiling between the wells, over the platform.
    for (float z = entranceTop + stairRun + 2; z < exitBottom; z += 8)
        tunnelLamp(kit, {x, subwayCeiling - 0.1f, z}, 0);
    for (const float z : {100.0f, 110.0f})
        bench(kit, {subwayMin.x + 1.2f, subwayFloor, z}, 90);
    shopSign(kit, {subwayMin.x + 0.6f, subwayFloor + 3, 106}, 90,
             {.sign = "METRO", .glow = {0.9f, 0.25f, 0.22f}}, 0.8f);
}

/// The park: grass and paths from the subway's exit round the fountain to the square's mouth,
/// trees, benches and lamps, hedges along its sides and buildings behind them.
void park(LevelKit& kit)
{
    kit.floor({parkMin.x, parkMin.y}, {subwayMin.x, subwayMax.y}, 0, Surface::Grass);
    kit.floor({subwayMax.x, parkMin.y}, {parkMax.x, subwayMax.y}, 0, Surface::Grass);
    kit.floor({parkMin.x, subwayMax.y}, {parkMax.x, parkMax.y}, 0, Surface::Grass);
    // The paths, a little proud of the grass.
    constexpr float path = 0.04f;
    kit.floor({subwayEntrance.x - 2.5f, subwayMax.y}, {subwayEntrance.x + 2.5f, parkCentre.z - 8},
              path, Surface::Pavement);
    kit.inlay({parkCentre.x - 10, parkCentre.z - 10}, {parkCentre.x + 10, parkCentre.z + 10}, path,
              Surface::Pavement, 3);
    kit.floor({squareMouth.x - 3, parkCentre.z + 10}, {squareMouth.x + 3, parkMax.y}, path,
              Surface::Pavement);
    kit.floor({parkMin.x, parkCentre.z - 1.5f}, {parkCentre.x - 10, parkCentre.z + 1.5f}, path,
              Surface::Pavement);
    kit.floor({parkCentre.x + 10, parkCentre.z - 1.5f}, {parkMax.x, parkCentre.z + 1.5f}, path,
              Surface::Pavement);
    fountain(kit, parkCentre, 4.5f);

    const Vec3 trees[] = {onGround(96, 140),  onGround(104, 150), onGround(92, 166),
                          onGround(102, 178), onGround(110, 138), onGround(134, 140),
                          onGround(146, 146), onGround(156, 138), onGround(140, 176),
                          onGround(152, 170), onGround(158, 182), onGround(108, 184),
                          onGround(94, 150),  onGround(146, 154), onGround(132, 184)};
    int seed = 0;
    for (const Vec3 tree : trees)
        parkTree(kit, tree, seed++);
    for (const float z : {140.0f, 148.0f})
        bench(kit, onGround(subwayEntrance.x - 3.6f, z), 90);
    for (const float x : {parkCentre.x - 6, parkCentre.x + 6})
        bench(kit, onGround(x, parkCentre.z - 12.6f), 0);
    bench(kit, onGround(squareMouth.x - 4, 178), 90);
    bench(kit, onGround(squareMouth.x + 4, 182), 270);
    for (const Vec3 lamp : {onGround(114.5f, 138), onGround(121.5f, 146), onGround(112, 156),
                            onGround(132, 164), onGround(121.8f, 176), onGround(128.2f, 186)})
        streetLamp(kit, lamp, lamp.x < 118 ? 90.0f : 270.0f, {1, 0.85f, 0.6f});

    // Hedges along its sides, and the buildings behind them that hold it in.
    hedge(kit, onGround(parkMin.x + 1, parkMin.y + 2), onGround(parkMin.x + 1, parkMax.y));
    hedge(kit, onGround(parkMax.x - 1, parkMin.y + 2), onGround(parkMax.x - 1, parkMax.y));
    rowAlongZ(kit, parkMin.y - 12, parkMin.x, 90, 14,
              {{18, 6}, {14, 7}, {17.5f, 5}, {14, 8}, {16.5f, 6}}, 100);
    rowAlongZ(kit, parkMin.y - 12, parkMax.x, 270, 14,
              {{18, 9}, {14, 7}, {17.5f, 10}, {14, 8}, {16.5f, 9}}, 110);
    // Walls that close the gaps beside the square's own walls.
    for (const float x : {parkMin.x, parkMax.x - 4})
        kit.block({x + 2, 0, parkMax.y}, {4.5f, 5, 1}, Surface::Brick);
    rowAlongX(kit, parkMin.x, parkMin.y, 0, 12, {{avenueWest - 14 - parkMin.x, 5}}, 120);
    rowAlongX(kit, avenueEast + 14, parkMin.y, 0, 12, {{parkMax.x - avenueEast - 14, 7}}, 121);
    kit.air(AtmosferVFX::Tip::Toz, parkCentre + Vec3{0, 2, 0});
}

}  // namespace

void sehir::buildPlan(LevelKit& kit)
{
    ground(kit);
    mainStreetWay(kit);
    westSecret(kit);
    avenueWay(kit);
    subway(kit);
    park(kit);
}
