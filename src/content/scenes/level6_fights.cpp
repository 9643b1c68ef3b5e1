// Who waits where in the city, and what is left for the player between the fights.
//
// Each stretch of the way has a zone that holds its keepers back until the player walks in:
// the main street's first block, its far end, the crossroads, the avenue north, the subway's
// tunnel and the park. The crowds grow and mix as the way goes on: light keepers who close in
// with their blades, rewinders who throw bolts from behind them and rewind themselves, and heavy
// clock cases that only a crowd's front can hold. Supplies lie after each hard fight.

#include "campaign/chapter6/bolge_tetik.h"
#include "content/creatures/keeper.h"
#include "content/levels/level_kit.h"
#include "content/scenes/level6.h"
#include "enemies/enemy_ai.h"
#include "platform/physics/collider.h"

using namespace level;
using namespace sehir;

namespace {

using enum BekciTuru;

constexpr const char* zonesRoot = "L6_Bolgeler";

const Zone& zoneNamed(std::string_view name)
{
    return *std::ranges::find(zones, name, &Zone::name);
}

/// A zone's group, hidden until the player walks in, and left behind by a later checkpoint.
void hold(LevelKit& kit, const Zone& zone, Ref<Object> group)
{
    for (const Ref<EnemyAI>& keeper : group->getAllInChildren<EnemyAI>(Search::IncludeInactive))
        keeper->sightRange = creatures::heldKeeperSight;
    kit.passBy(addZone(zone, {group}));
    kit.passBy(group);
}

/// Three light keepers and a rewinder down the first block of the main street.
void mainStreet(LevelKit& kit)
{
    const Vec3 facing{0, 0, mainStreetZ};
    hold(kit, zoneNamed("AnaCadde"),
         keeperWave("L6_Dalga_AnaCadde", {63, 0, mainStreetZ}, {Hafif, Hafif, GeriSarici, Hafif},
                    facing, 5));
    kit.supply(Supply::Health, {72, 0, mainStreetZ + 5});
    kit.supply(Supply::Cell, {73, 0, mainStreetZ - 5});
}

/// The street's far end: four light keepers before the first heavy one.
void streetEnd(LevelKit& kit)
{
    hold(kit, zoneNamed("CaddeSonu"),
         keeperWave("L6_Dalga_CaddeSonu", {95, 0, mainStreetZ}, {Hafif, Hafif, Agir, Hafif, Hafif},
                    {70, 0, mainStreetZ}, 5));
    kit.supply(Supply::Armor, {100, 0, mainStreetZ - 5.5f});
}

/// The crossroads: seven from all four ways at once, the rewinders behind.
void crossroadsFight(LevelKit& kit)
{
    hold(kit, zoneNamed("Kavsak"),
         keeperWave("L6_Dalga_Kavsak", crossroads + Vec3(4, 0, 0),
                    {Hafif, GeriSarici, Hafif, Agir, Hafif, GeriSarici, Hafif},
                    {crossroads.x - 30, 0, mainStreetZ}, 7));
    kit.supply(Supply::Health, crossroads + Vec3(5, 0, 9));
    kit.supply(Supply::Slug, crossroads + Vec3(-5, 0, 10));
}

/// Up the avenue to the subway's mouth, where the way above is blocked.
void avenue(LevelKit& kit)
{
    hold(kit, zoneNamed("Bulvar"),
         keeperWave("L6_Dalga_Bulvar", {crossroads.x, 0, 58}, {Hafif, GeriSarici, Hafif, Hafif},
                    {crossroads.x, 0, 30}, 4));
}

/// In the tunnel: a heavy one holds the middle while the light ones come along the track.
void subway(LevelKit& kit)
{
    const Vec3 tunnel{subwayExit.x, subwayExit.y, 108};
    hold(kit, zoneNamed("Metro"),
         keeperWave("L6_Dalga_Metro", tunnel, {Hafif, Hafif, Agir, Hafif},
                    {subwayExit.x, subwayExit.y, 90}, 2.5f));
    kit.supply(Supply::Health, {subwayExit.x + 1.5f, subwayExit.y, 119});
    kit.supply(Supply::Cell, {subwayExit.x - 1.5f, subwayExit.y, 120});
}

/// The park, the largest crowd of the city, before the square.
void park(LevelKit& kit)
{
    hold(kit, zoneNamed("Park"),
         keeperWave("L6_Dalga_Park", parkCentre,
                    {Hafif, GeriSarici, Hafif, Agir, Hafif, GeriSarici, Hafif, Hafif},
                    {parkCentre.x, 0, 140}, 8));
    kit.supply(Supply::Health, {squareMouth.x - 4, 0, squareMouth.z - 16});
    kit.supply(Supply::Armor, {squareMouth.x + 4, 0, squareMouth.z - 16});
    kit.supply(Supply::Bore, {squareMouth.x, 0, squareMouth.z - 18});
}

}  // namespace

Ref<Object> sehir::addZone(const Zone& zone, std::vector<Ref<Object>> groups)
{
    Ref<Object> root = findObject(zonesRoot, Search::IncludeInactive);
    if (!root)
        root = Object::create(zonesRoot);
    const Ref<Object> box = Object::create(fmt::format("Bolge_{}", zone.name), root);
    box->setPosition(zone.centre + axis::up * (zone.size.y / 2));
    box->add<BoxCollider>()->setSize(zone.size);
    box->add<BolgeTetik>([&](BolgeTetik& trigger) {
        trigger.acilacak = std::move(groups);
        trigger.mesaj = std::string(zone.message);
    });
    return box;
}

Ref<Object> sehir::keeperWave(std::string name, Vec3 centre, std::initializer_list<BekciTuru> kinds,
                              Vec3 facing, float radius)
{
    const Ref<Object> wave = Object::create(std::move(name));
    const Vec3 toward = normalized(flat(facing - centre));
    const Vec3 across = cross(axis::up, toward);
    const int count = int(kinds.size());
    int i = 0;
    for (const BekciTuru kind : kinds) {
        // In an arc bowed toward `facing`, the ends a little behind the middle.
        const float share = count > 1 ? float(i) / float(count - 1) * 2 - 1 : 0;
        const Vec3 feet = centre + across * share * radius - toward * share * share * radius * 0.4f;
        const float yaw = signedAngle(axis::forward, toward, axis::up);
        addKeeper(kind, feet, yaw, wave);
        ++i;
    }
    wave->setActive(false);
    return wave;
}

bool sehir::zoneCleared(std::string_view name)
{
    const Ref<Object> box = findObject(fmt::format("{}/Bolge_{}", zonesRoot, name));
    // A zone that a checkpoint has left behind is passed.
    return !box || box->get<BolgeTetik>()->Temizlendi();
}

void sehir::buildFights(LevelKit& kit)
{
    mainStreet(kit);
    streetEnd(kit);
    crossroadsFight(kit);
    avenue(kit);
    subway(kit);
    park(kit);
}
