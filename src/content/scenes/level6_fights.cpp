// Who waits where in the city, and what is left for the player between the fights.
//
// Each stretch of the way has a zone that holds its keepers back until the player walks in: the
// main street's first block, its far end, the crossroads, the avenue north, the subway's platform,
// the park, and the guards before the square's gate. The crowds grow and mix as the way goes on:
// light keepers who close in with their blades, rewinders who throw bolts from behind them and
// rewind themselves, and heavy clock cases that the hook can only stun. Supplies lie after each
// hard fight, where the next stretch begins.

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
/// The subway's platform, between the wall of its benches and the barrier over the track.
constexpr float platformY = subwayExit.y;

const Zone& zoneNamed(std::string_view name)
{
    return *std::ranges::find(zones, name, &Zone::name);
}

/// A keeper of a group placed by hand.
struct Post {
    BekciTuru kind;
    Vec3 feet;
};

/// A group of keepers at their posts, each facing `facing`, under an inactive root.
Ref<Object> keeperGroup(std::string name, std::initializer_list<Post> posts, Vec3 facing)
{
    const Ref<Object> group = Object::create(std::move(name));
    for (const Post& post : posts) {
        const float yaw = signedAngle(axis::forward, flat(facing - post.feet), axis::up);
        addKeeper(post.kind, post.feet, yaw, group);
    }
    group->setActive(false);
    return group;
}

/// A zone's group, hidden until the player walks in, left behind by a later checkpoint, and the
/// bot's fight at `fightAt` until it is cleared.
void hold(LevelKit& kit, std::string_view name, Ref<Object> group, Vec3 fightAt)
{
    for (const Ref<EnemyAI>& keeper : group->getAllInChildren<EnemyAI>(Search::IncludeInactive))
        keeper->sightRange = creatures::heldKeeperSight;
    kit.passBy(addZone(zoneNamed(name), {group}));
    kit.passBy(group);
    kit.fight(fightAt, [name] { return zoneCleared(name); });
}

/// Three light keepers and a rewinder down the first block of the main street, past the court's
/// wreck.
void mainStreet(LevelKit& kit)
{
    const Vec3 at{66, 0, mainStreetZ};
    // A pump gun in the street where the court's wreck opened it.
    kit.weapon("Grave Bore", {41, 0, mainStreetZ - 4.5f});
    hold(kit, "AnaCadde",
         keeperWave("L6_Dalga_AnaCadde", at, {Hafif, Hafif, GeriSarici, Hafif},
                    {40, 0, mainStreetZ}, 5),
         at);
    kit.supply(Supply::Health, {72, 0, mainStreetZ + 5.5f});
    kit.supply(Supply::Bore, {73, 0, mainStreetZ - 5});
}

/// The street's far end: four light keepers round the first heavy one.
void streetEnd(LevelKit& kit)
{
    const Vec3 at{99, 0, mainStreetZ + 0.5f};
    hold(kit, "CaddeSonu",
         keeperWave("L6_Dalga_CaddeSonu", at, {Hafif, Hafif, Agir, Hafif, Hafif},
                    {78, 0, mainStreetZ}, 4.5f),
         at);
    kit.supply(Supply::Armor, {101, 0, mainStreetZ - 6});
}

/// The crossroads: seven from three ways at once, the rewinders behind the light ones.
void crossroadsFight(LevelKit& kit)
{
    const Vec3 c = crossroads;
    hold(kit, "Kavsak",
         keeperGroup("L6_Dalga_Kavsak",
                     {
                         {Hafif, c + Vec3(-2, 0, 11)},
                         {GeriSarici, c + Vec3(2, 0, 15)},
                         {Hafif, c + Vec3(6, 0, -2)},
                         {Agir, c + Vec3(10, 0, 1)},
                         {Hafif, c + Vec3(6, 0, 4)},
                         {GeriSarici, c + Vec3(-1, 0, -13)},
                         {Hafif, c + Vec3(2, 0, -9)},
                     },
                     {c.x - 20, 0, mainStreetZ}),
         c);
    kit.weapon("Ash Repeater", c + Vec3(-5, 0, 12));
    kit.supply(Supply::Health, c + Vec3(-6, 0, 7));
    kit.supply(Supply::Slug, c + Vec3(6, 0, 8));
}

/// Up the avenue to the subway's mouth, where the way above is barricaded.
void avenue(LevelKit& kit)
{
    const Vec3 at{crossroads.x, 0, 64.5f};
    hold(kit, "Bulvar",
         keeperWave("L6_Dalga_Bulvar", at, {Hafif, GeriSarici, Hafif, GeriSarici, Hafif},
                    {crossroads.x, 0, 40}, 4),
         at);
    kit.supply(Supply::Slug, {crossroads.x + 4, 0, 78});
}

/// On the platform: a heavy one holds the middle while the light ones come between the pillars.
void subway(LevelKit& kit)
{
    const Vec3 at{114, platformY, 113};
    hold(kit, "Metro",
         keeperWave("L6_Dalga_Metro", at, {Hafif, Hafif, Agir, GeriSarici, Hafif},
                    {subwayExit.x, platformY, 95}, 3.5f),
         at);
    // A rail gun beside the benches, for the crowds of the park and the square.
    kit.weapon("Rift Cannon", {105.5f, platformY, 105});
    kit.supply(Supply::Health, {subwayExit.x - 2.2f, platformY, 119});
    kit.supply(Supply::Bore, {subwayExit.x - 3.2f, platformY, 121});
}

/// The park, the largest crowd of the city, beyond the fountain.
void park(LevelKit& kit)
{
    const Vec3 at{parkCentre.x, 0, 167};
    hold(kit, "Park",
         keeperWave("L6_Dalga_Park", at,
                    {Hafif, GeriSarici, Hafif, Agir, Hafif, GeriSarici, Hafif, Hafif},
                    {subwayExit.x, 0, 140}, 9),
         at);
    kit.supply(Supply::Health, {parkCentre.x - 8, 0, 172});
    kit.supply(Supply::Armor, {parkCentre.x + 8, 0, 172});
    kit.supply(Supply::Rift, {parkCentre.x, 0, 176});
}

/// The square's guards, before its gate: a heavy one between two rewinders, light ones at the
/// ends, clear of the lamps beside the path.
void squareGuardsFight(LevelKit& kit)
{
    hold(kit, "Meydan",
         keeperGroup("L6_Dalga_Meydan",
                     {
                         {Hafif, {119, 0, 187}},
                         {GeriSarici, {122, 0, 188.5f}},
                         {Agir, {125, 0, 187}},
                         {GeriSarici, {130, 0, 188.5f}},
                         {Hafif, {131.5f, 0, 186.5f}},
                     },
                     {squareMouth.x, 0, 170}),
         {squareMouth.x, 0, 185});
}

Ref<Object> zoneBox(std::string_view name)
{
    return findObject(fmt::format("{}/Bolge_{}", zonesRoot, name));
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
    const Ref<Object> box = zoneBox(name);
    // A zone that a checkpoint has left behind is passed.
    return !box || box->get<BolgeTetik>()->Temizlendi();
}

Ref<BolgeTetik> sehir::squareGuards()
{
    const Ref<Object> box = zoneBox(squareGuardZone.name);
    return box ? box->get<BolgeTetik>() : nullptr;
}

void sehir::buildFights(LevelKit& kit)
{
    mainStreet(kit);
    streetEnd(kit);
    crossroadsFight(kit);
    avenue(kit);
    subway(kit);
    park(kit);
    squareGuardsFight(kit);
}
