/// The level kit: what a campaign level is built of, so that a level's file reads like its floor
/// plan. Every call adds to the scene being built, in world coordinates: y is up and +z is north.
/// A "base" is the point on the floor under the middle of a thing.
///
///     LevelKit kit("Vitrin", {.sky = "Gok/Kizil", .fog = ...});
///     kit.floor({-20, -20}, {20, 20}, 0, Surface::IronPlate);
///     kit.room({-20, -20}, {20, 20}, 0, 6, Surface::Masonry, {.north = {{0, 4}}});
///     kit.stairs({0, 0, 10}, {0, 3, 16}, 3, Surface::Basalt);
///     kit.encounter("Gate guards", {0, 0, 15}, 12).enemy("Creatures/Zombie", {2, 0, 16});
///     kit.supply(Supply::Health, {4, 0, 18});
///     kit.walk({0, 0, 15});
///     kit.finish();
#pragma once

#include "campaign/story/door_and_key_system.h"
#include "content/scenes/route.h"
#include "feedback/ambient/atmosfer_vfx.h"
#include "feedback/sound/ambiyans_kaynagi.h"
#include "platform/core/color.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class HealthSystem;
class Karsilasma;
class KontrolNoktasiGerisi;
class Material;
class Mesh;

namespace level {

namespace props {
struct PropPart;
}

/// What a solid is made of. Each has its material under "Seviye/" (see `campaign_materials.h`).
enum class Surface {
    IronPlate,     ///< Riveted, rusting plates: floors of forts, walls, gates.
    SulphurRock,   ///< Yellow crusted rock with bright seams: cliffs, ledges, outcrops.
    Ash,           ///< Loose grey-brown ash over cinders: open ground.
    Basalt,        ///< Dark columnar stone: stairs, plinths, pillars.
    BloodStone,    ///< Dark red dressed blocks: built walls and arches.
    Bone,          ///< Packed bones: heaps and trim.
    Wood,          ///< Boards with the grain: crates, barrels, stumps.
    Ember,         ///< Molten cracks that glow: pits, braziers' beds.
    Tile,          ///< Pale square wall tiles: wards, washrooms, theatres.
    FloorTile,     ///< Large dull floor tiles, darker than the walls: halls and corridors.
    Linoleum,      ///< Flecked sheet flooring, scuffed by wheels.
    Paint,         ///< Green-grey painted plaster, stained with damp.
    Steel,         ///< Brushed steel panels: doors, frames, cabinets, beds.
    CeilingPanel,  ///< A suspended ceiling's grid of panels.
    Linen,         ///< Sheets and mattresses.
    Concrete,      ///< Cast panels: outer walls, kerbs, pillars.
    Asphalt,       ///< Tarmac with a painted stripe: roads and forecourts.
    Plaster,       ///< Lime plaster, blotched with damp: walls between timbers.
    RoofTile,      ///< Rows of half-round clay tiles: roofs.
    Flagstone,     ///< Worn stones in a crazy paving: courtyards, paths, plinths.
    Earth,         ///< Packed earth with pebbles and ruts: village lanes.
    Lacquer,       ///< Vermilion over wood, worn to black: gates and shrines.
    Bamboo,        ///< Culms side by side, with their nodes.
    GraveSoil,     ///< Dark earth matted with dead grass: a graveyard's ground.
    Headstone,     ///< Weathered granite with lichen: headstones, plinths, kerbs.
    CryptStone,    ///< Mossy ashlar in courses: crypts, mausoleums, walls.
    Obsidian,      ///< Volcanic glass in shards with lit rims: hell's rocks and walls.
    HellFloor,     ///< Cracked, ash-dusted flags of dull obsidian: hell's ground.
    Road,          ///< Tarmac with no paint: a city's carriageways, markings laid on it.
    Pavement,      ///< Square paving slabs: pavements, squares, platforms.
    Brick,         ///< Red brick in stretcher bond: old buildings, low walls.
    Render,        ///< Pale painted render, tinted by its paint: buildings' faces.
    Windows,       ///< A face of windows, four storeys of 3.5 m to a picture: towers.
    Grass,         ///< Park grass in tufts.
    Enamel,        ///< Paint that shows its own colour, no picture: cars, signs, markings, glass.
};

Shared<Material> material(Surface surface);

/// The point of the plan at `x`, `z` on ground level, y 0: where most of a level stands.
constexpr Vec3 onGround(float x, float z)
{
    return {x, 0, z};
}

/// A gap in a wall, measured along the wall from its first end to the gap's middle.
struct Opening {
    float at = 0;
    float width = 4;
    float height = 4.5f;  ///< Wall above it is kept as a lintel.
};

/// A room's gaps, one list for each side. West and east run from south to north, north and south
/// from west to east.
struct RoomOpenings {
    std::vector<Opening> north, south, east, west;
};

enum class Supply { Health, Armor, Slug, Cell, Bore, Rift };

/// The template of a supply's pickup.
std::string_view supplyPath(Supply kind);

enum class Prop {
    Crate,      ///< An iron-bound wooden crate, 1.2 m: low cover.
    Barrel,     ///< A wooden barrel of sulphur, hooped with iron.
    Spikes,     ///< A cluster of iron spikes, decoration round posts and gates.
    BoneHeap,   ///< A heap of bones and skulls.
    ChainPile,  ///< A coil of heavy chain.
    Anvil,      ///< A block of iron on a wooden stump: the foundry's furniture.
};

/// How a lamp's fire moves.
enum class Fire {
    Wavering,    ///< Flame and light swell and flutter together: a torch.
    Sputtering,  ///< The light wavers and now and then all but goes out: a failing fire.
};

struct Atmosphere {
    std::string_view sky = "Gok/Kizil";
    Color fog{0.32f, 0.07f, 0.05f};
    float fogDensity = 0.012f;
    Color ambientSky{0.5f, 0.26f, 0.24f};
    Color ambientEquator{0.36f, 0.18f, 0.14f};
    Color ambientGround{0.14f, 0.08f, 0.06f};
    Color sun{1, 0.62f, 0.42f};
    float sunIntensity = 1.1f;
    Vec3 sunAngles{34, -40, 0};
};

/// Makes the sun, and sets the scene's fog, ambient light and sky.
void applyAtmosphere(const Atmosphere& atmosphere);

/// One group of enemies. Its first wave sleeps in a wake zone until the player comes within its
/// radius or hurts one of them; each further wave appears when the one before it is dead. An
/// ambush waits, switched off, for something else to show it: a chain post as it breaks.
class Encounter {
public:
    Encounter(Ref<Karsilasma> group, Ref<Object> zone) : group_(std::move(group)), zone_(zone) {}

    /// An enemy of the current wave, by template path ("Creatures/Zombie"), facing `yaw`.
    Encounter& enemy(std::string_view kind, Vec3 feet, float yaw = 180);
    /// `count` enemies of a kind in a ring of `radius` round `centre`, facing it.
    Encounter& ring(std::string_view kind, Vec3 centre, float radius, int count);
    /// The last enemy added leaves that supply where it dies.
    Encounter& drops(Supply supply);
    /// The last enemy added holds a plate that soaks up hits from the front until it breaks.
    Encounter& shielded();
    /// The last enemy added swells, then rushes the player in a straight line from 5.5 to 12 m off.
    Encounter& charges();
    /// The last enemy added also lobs acid that leaves a burning puddle, from 5 to 15 m off.
    Encounter& spitsAcid();
    /// The last enemy added lies on the floor as if dead, and rises to give chase when the player
    /// comes within 6.5 m.
    Encounter& lying();
    /// The last enemy added lies on a stretcher, and gets up when the player comes within 4.5 m
    /// or hurts it. It wakes by itself: a wake zone leaves it alone.
    Encounter& onStretcher();
    /// Starts the next wave: what is added after it waits for the wave before to fall.
    Encounter& wave();
    /// What is added after it is the ambush.
    Encounter& ambush();

    /// True once every enemy of every wave is dead: the route's fight is done.
    std::function<bool()> cleared() const;
    /// True once the ambush has been shown and is dead.
    std::function<bool()> ambushCleared() const;
    /// The enemies of its waves, who guard a chain post.
    std::vector<Ref<HealthSystem>> guards() const;
    std::vector<Ref<Object>> ambushers() const;
    Ref<Karsilasma> group() const { return group_; }

private:
    Ref<Object> lastEnemy() const;

    Ref<Karsilasma> group_;
    Ref<Object> zone_;  ///< The first wave's sleep.
    bool inAmbush_ = false;
};

class LevelKit {
public:
    /// The most that each step of `stairs` rises.
    static constexpr float stepRise = 0.25f;

    /// Sets the sky, fog, ambient light and sun, and makes the root that the scenery hangs from.
    LevelKit(std::string name, const Atmosphere& atmosphere = {});

    // The ground and the walls. All are static, solid and walkable where they are level.

    /// A slab whose top is at `top`, over the rectangle from `min` to `max` (x, z), 1 m thick.
    Ref<Object> floor(Vec2 min, Vec2 max, float top, Surface surface);
    /// A band `width` wide round the rectangle, set into a floor whose top is at `top`: borders,
    /// walkways, the ring round a dais.
    void inlay(Vec2 min, Vec2 max, float top, Surface surface, float width = 1);
    /// A solid box standing on `base`, turned by `yaw` degrees: platforms, ledges, steps of a
    /// climb.
    Ref<Object> block(Vec3 base, Vec3 size, Surface surface, float yaw = 0);
    /// A wall from `from` to `to`, `height` high and `thickness` thick, standing on `from.y`. It
    /// has a coping along its top and a pilaster every 6 m, and gaps where `openings` say.
    void wall(Vec3 from, Vec3 to, float height, Surface surface, std::vector<Opening> openings = {},
              float thickness = 1);
    /// A floor and four walls round it.
    void room(Vec2 min, Vec2 max, float floorY, float height, Surface floor, Surface walls,
              const RoomOpenings& openings = {});
    /// Steps from `bottom` up to `top` (each on the floor it joins), `width` wide, with side walls.
    /// The navigation mesh follows only treads deeper than two of its cells, about 0.65 m for
    /// each 0.25 m of rise: on shallower ones a cell sees a step up and a step down at once.
    void stairs(Vec3 bottom, Vec3 top, float width, Surface surface);
    /// A slope from `bottom` up to `top`, `width` wide.
    void ramp(Vec3 bottom, Vec3 top, float width, Surface surface);
    /// A gateway arch standing on `base`, its opening `width` wide and `height` high, facing `yaw`.
    void arch(Vec3 base, float yaw, float width, float height, Surface surface);
    /// A squared pillar with a plinth and a capital.
    void pillar(Vec3 base, float height, Surface surface, float width = 1.2f);
    /// Broken blocks strewn round `centre`; small ones only, so that nobody is trapped.
    void rubble(Vec3 centre, float radius, int count, int seed);
    /// Floes of cooled crust afloat along the inner edge of a molten rectangle from `min` to `max`
    /// (x, z), whose surface is at `top`: they break its straight outline. Nothing stands on them.
    void crust(Vec2 min, Vec2 max, float top, int seed);
    /// An iron brazier with glowing embers, a flame and a point light of that colour.
    void lamp(Vec3 base, Color light = {1, 0.45f, 0.15f}, float height = 1.6f,
              Fire fire = Fire::Wavering);
    void prop(Prop kind, Vec3 base, float yaw = 0);
    /// A piece of furniture made of `parts` (see `level_props.h`), weathered once for each
    /// `kind`, standing on `base`: solid round its bounds when `solidBox`.
    void furnish(const std::string& kind,
                 const std::function<std::vector<props::PropPart>()>& parts, Vec3 base,
                 float yaw = 0, bool solidBox = true);
    /// The surface of skirtings, copings, pilasters, sills and piers from here on: basalt unless
    /// a level chooses another.
    void trimWith(Surface surface) { trim_ = surface; }
    /// Rolling ground over the rectangle from `min` to `max` (x, z), in cells of about `cell`
    /// metres, whose height at each point `height(x, z)` gives: solid, and walkable where gentle.
    /// Keep it at or above the floor it lies on, and at that floor's height along its edges.
    Ref<Object> terrain(Vec2 min, Vec2 max, float cell,
                        const std::function<float(float x, float z)>& height, Surface surface);
    /// A rock outcrop of about that size whose foot is at `base`; solid.
    void outcrop(Vec3 base, Vec3 size, int seed, Surface surface = Surface::SulphurRock);
    /// Cliffs along a closed outline, rising `height` above y 0: they hide the world's edge and
    /// keep the player in. Every third crag is of `accent`, the rest basalt.
    void boundary(const std::vector<Vec2>& outline, float height,
                  Surface accent = Surface::SulphurRock);
    /// Open ground far beyond the boundary, below every floor, so that no view ends in the void.
    /// Its top lies at `top`: under a level's cellars, tunnels and pits, or it shows through them.
    void underlay(float size, Surface surface = Surface::Ash, float top = -1.05f);

    // What is seen and heard in the air.

    /// Dust, steam, sparks or drips round `at`, while the camera is near. Steam and sparks rise.
    void air(AtmosferVFX::Tip kind, Vec3 at);
    /// A noise that repeats from `at`, at `level`, falling silent `reach` metres away.
    void noise(AmbiyansKaynagi::Tip kind, Vec3 at, float level, float reach);

    // What the player meets.

    /// An encounter round `centre`, whose enemies wake when the player comes within `wakeRadius`.
    Encounter encounter(std::string name, Vec3 centre, float wakeRadius);
    void supply(Supply kind, Vec3 base);
    /// A key lying on the ground, for the doors that ask for it. Returns its pickup.
    Ref<Object> key(DoorAndKeySystem::KeyType kind, Vec3 base);
    /// A gun that the player can pick up, by its name in the weapon list ("Grave Bore").
    void weapon(std::string_view gunName, Vec3 base);
    /// A gun of the gold shop, on its own plinth, that appears only once it has been bought.
    void shopWeapon(std::string_view gunName, Vec3 base);
    /// A zone that shows `hidden` the first time the player walks into it, with a slam and a
    /// shudder.
    void ambushZone(Vec3 base, Vec3 size, std::vector<Ref<Object>> hidden);
    /// A zone that records the checkpoint as the player walks in; he starts again at its middle.
    /// Build it after what the way passes before it: a level started there begins with the
    /// encounters, ambush zones and keys placed so far gone, and its doors, wave gates and
    /// bridges as the player left them. Returns the zone, for what else a level has left behind it.
    Ref<Object> checkpoint(Vec3 base, Vec3 size);
    /// Counts `thing` among what the way passes, as an encounter is: a checkpoint built later
    /// takes it away in a level started there.
    void passBy(Ref<Object> thing) { passed_.push_back(std::move(thing)); }
    /// What the way has passed so far, left behind by a checkpoint that something else records,
    /// such as a door as it closes: a level started at `at` begins as at a checkpoint built here.
    Ref<KontrolNoktasiGerisi> behind(Vec3 at);
    /// The secret's token, counted by the game manager.
    void secret(Vec3 base);
    /// A trigger that completes the level.
    Ref<Object> exit(Vec3 base, Vec3 size);

    // The way through, for the drive tool's bot.

    void walk(Vec3 to);
    void jump(Vec3 to);
    void interact(Vec3 at, std::function<bool()> done);
    void fight(Vec3 at, std::function<bool()> done);

    Ref<Object> root() const { return root_; }
    Ref<Route> route() const { return route_; }

    /// Leaves the lights whose name contains `name` out of the lamp budget: they always burn.
    void keepLit(std::string name);

    /// Bakes the navigation mesh, batches the scenery and puts the lamps under a light budget.
    /// Call it last.
    void finish();

private:
    Ref<Object> solid(std::string name, Vec3 centre, Vec3 size, Surface surface, float yaw,
                      float bevel);
    /// A wall's coping along its top, and its pilasters where no opening is.
    void wallTrim(Vec3 from, Vec3 to, float height, float thickness,
                  std::span<const Opening> openings);
    Ref<Object> fires();
    Shared<Mesh> flameMesh();
    struct KeptModel;

    /// Places a kind of prop, made of `parts` unless a scene still draws its mesh.
    void placeModel(KeptModel& kept, const std::function<std::vector<props::PropPart>()>& parts,
                    Vec3 base, float yaw, bool solidBox);
    Ref<KontrolNoktasiGerisi> leaveBehind(Object& keeper, Vec3 at);

    Ref<Object> root_;
    Ref<Object> pickups_;
    Surface trim_ = Surface::Basalt;
    std::vector<std::string> alwaysLit_;
    Ref<Object> fires_;   ///< What moves among the scenery: flames, emitters, noises.
    Shared<Mesh> flame_;  ///< One for every lamp, so that they are drawn together.
    Shared<Material> flameMaterial_;
    Ref<Route> route_;
    /// The encounters, ambush zones and keys placed so far.
    std::vector<Ref<Object>> passed_;
    int parts_ = 0;
};

}  // namespace level
