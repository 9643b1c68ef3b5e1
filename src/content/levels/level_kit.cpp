/*
 * Builds a level's scene from a series of calls: scenery with its collision, lights, sounds,
 * pickups, trigger zones and the route through them. Scenery is made into a model and then
 * settled, which poses it, marks it static and may add a box collider. It hangs under `root_`,
 * while fires, sounds and supplies sit elsewhere and so escape the batching. Encounters, keys and
 * ambush zones gather in `passed_`, which a checkpoint copies as it is built, so a level is laid
 * out in the order it is played. `finish()` comes last.
 */
#include "content/levels/level_kit.h"

#include "campaign/story/bolge_uyandirici.h"
#include "campaign/story/dalga_kapisi.h"
#include "campaign/story/kontrol_noktasi_gerisi.h"
#include "campaign/story/kopru_cokusu.h"
#include "content/kit/pixels.h"
#include "content/kit/shapes.h"
#include "content/levels/karsilasma.h"
#include "content/levels/level_props.h"
#include "content/props/campaign_props.h"
#include "content/weapons/armoury.h"
#include "content/weapons/gunsmith.h"
#include "content/weapons/weapon_records.h"
#include "enemies/ambush_trigger.h"
#include "feedback/ambient/duvar_tile.h"
#include "feedback/lights/isik_lod.h"
#include "feedback/lights/isik_titreme.h"
#include "feedback/lights/isik_yonetici.h"
#include "feedback/lights/mesale.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shapes.h"
#include "platform/render/static_batch.h"
#include "platform/scene/resources.h"
#include "player/magaza_silah_pickup.h"
#include "player/ozel_silahlar.h"
#include "player/pickup_system.h"
#include "player/silah_pickup.h"
#include "shell/altin.h"
#include "shell/kontrol_noktasi_alani.h"
#include "shell/level_exit.h"

#include <map>

using namespace kit;

namespace level {

namespace {

/// Metres over which each surface's texture repeats.
float tileOf(Surface surface)
{
    // A surface without a case here still gets a usable scale, the 2.5 m at the end, so a new
    // surface needs an entry only if that looks wrong on it.
    switch (surface) {
    case Surface::Ash: return 4;
    case Surface::SulphurRock: return 3;
    case Surface::IronPlate: return 2;
    case Surface::Tile: return 1.6f;
    case Surface::FloorTile: return 2.4f;
    case Surface::Linoleum: return 5;
    case Surface::Asphalt: return 6;
    case Surface::CeilingPanel: return 2.4f;
    case Surface::Earth: return 5;
    case Surface::Flagstone: return 4;
    case Surface::RoofTile: return 1.6f;
    case Surface::HellFloor: return 6;
    case Surface::Road: return 8;
    case Surface::Pavement: return 4;
    case Surface::Brick: return 2;
    case Surface::Render: return 3;
    case Surface::Windows: return 14;
    case Surface::Grass: return 5;
    default: return 2.5f;
    }
}

// Sets how many pilasters a wall gets. They are then spread evenly, so the actual gap is below 6
// m: a 20 m wall gets three, 5 m apart.
constexpr float pilasterEvery = 6;
/// Kept clear under an opening's lintel and any arch: the player must never bump his head.
constexpr float leastHeadroom = 3;

// The height is dropped first, so the result turns about the vertical alone. A direction straight
// up or down would leave nothing to face along, which is why `groundRun` checks the length before
// it calls this.
Quat facing(Vec3 direction)
{
    return lookRotation(flat(direction));
}

/// The way from one point to another over the ground: where it heads, how long it is, and the
/// turn about the vertical that faces along it. Its direction is zero when it has no length.
struct GroundRun {
    Vec3 direction{0};
    float length = 0;
    float yaw = 0;
};

// Heights are ignored: from (0, 0, 0) to (3, 5, 4) the run is 5 m long and heads (0.6, 0, 0.8).
// Walls and stairs lay their boxes with the length along local z and use the yaw to turn that axis
// onto the run.
GroundRun groundRun(Vec3 from, Vec3 to)
{
    const Vec3 along = flat(to - from);
    const float length = glm::length(along);
    // Must come before the division, which would otherwise turn a zero run into NaN and carry it
    // into poses.
    if (length <= 0)
        return {};
    const Vec3 direction = along / length;
    return {direction, length, toEuler(facing(direction)).y};
}

/// Stands a model still at its place, its pictures repeating every `tile` metres, with a box
/// collider round `collider` unless that is empty.
void settle(Object& object, float tile, Vec3 position, Quat rotation,
            std::optional<Bounds> collider)
{
    DuvarTile::Ekle(object, tile);
    object.isStatic = true;
    object.setPose(position, rotation);
    // The box is given in the model's own space and turns with it. A model centred on its origin
    // passes bounds about zero, while one that stands on its origin, such as a pillar, passes
    // bounds lifted by half its height.
    if (collider) {
        const Ref<BoxCollider> box = object.add<BoxCollider>();
        box->setCenter(collider->center);
        box->setSize(collider->size());
    }
}

/// Makes a static model under `parent`, with a box collider round it unless `collider` is empty.
Ref<Object> place(std::string name, Ref<Object> parent, const Solid& model, Surface surface,
                  Vec3 position, Quat rotation, std::optional<Bounds> collider)
{
    const Ref<Object> object = createModel(model.mesh(name), name, parent, material(surface));
    settle(*object, tileOf(surface), position, rotation, collider);
    return object;
}

/// The metres over which a prop's pictures repeat: a crate shows about five boards a side.
constexpr float propTile = 1;

/// Parts weathered together, so that they shade each other; each keeps its own surface.
std::vector<props::PropPart> weatheredTogether(std::vector<props::PropPart> parts)
{
    Solid whole;
    for (const props::PropPart& part : parts)
        whole += part.solid;
    whole = whole.weathered();
    // Weathering keeps the faces in their order, so each part takes back its own.
    auto next = whole.faces.begin();
    // Faces are dealt out in the order the parts were joined: with parts of 10 and 6 faces, the
    // first takes 0 to 9 and the second 10 to 15. This holds only while weathering neither adds
    // nor drops a face.
    for (props::PropPart& part : parts) {
        const auto end = next + countOf(part.solid.faces);
        part.solid.faces.assign(next, end);
        next = end;
    }
    return parts;
}

/// A ring round a glowing floor disc: a place to stand or to take something from. Its own colours
/// and glow show as painted, where a stone texture would dull the glow to the floor's brown.
void placeBeacon(std::string name, Ref<Object> parent, float radius, Color glow, Vec3 position)
{
    // The key carries the radius and the glow's red, green and blue, since both shape the ring;
    // anything new that alters it must go into the key too.
    const Solid& model =
        props::weatheredOnce(fmt::format("Beacon {} {} {} {}", radius, glow.r, glow.g, glow.b),
                             [&] { return props::beaconRing(radius, glow); });
    // Made without `place`, so it gets neither a tiling scale nor a collider, and the player can
    // walk onto the disc.
    const Ref<Object> object = createModel(model.mesh(name), name, parent, Material::lit());
    object->isStatic = true;
    object->setPosition(position);
}

// The index is the gun's position in `weaponRecords()`, so it follows the order of the records and
// is not a lasting identity. A name that matches no record throws while the level is being built,
// rather than leaving a pickup that gives the wrong gun.
int weaponIndex(std::string_view gunName)
{
    const std::vector<WeaponData> records = weaponRecords();
    const auto found = std::ranges::find(records, gunName, &WeaponData::weaponName);
    if (found == records.end())
        throw std::invalid_argument(fmt::format("No weapon is named \"{}\"", gunName));
    return static_cast<int>(found - records.begin());
}

}  // namespace

// The sun is made first because the environment refers to it.
void applyAtmosphere(const Atmosphere& atmosphere)
{
    const Ref<Object> sunObject = Object::create("Sun");
    sunObject->setRotation(euler(atmosphere.sunAngles));
    const Ref<Light> sun = sunObject->add<Light>();
    sun->type = LightType::Directional;
    sun->color = atmosphere.sun;
    sun->intensity = atmosphere.sunIntensity;
    sun->castsShadows = true;

    // The environment is replaced as a whole, so a setting not named here falls back to its
    // default and nothing lingers from the level before.
    environment() = {
        .fog = {.enabled = true, .color = atmosphere.fog, .density = atmosphere.fogDensity},
        .ambient = {.sky = atmosphere.ambientSky,
                    .equator = atmosphere.ambientEquator,
                    .ground = atmosphere.ambientGround},
        .sky = resources::load<Material>(atmosphere.sky),
        .sun = sun,
    };
}

std::string_view supplyPath(Supply kind)
{
    // Indexed by the enumerator's value, so the paths must stay in the order of `Supply`, and a
    // new kind needs its path at the matching place.
    static constexpr std::string_view paths[] = {"Pickups/Health", "Pickups/Armor", "Pickups/Slug",
                                                 "Pickups/Cell",   "Pickups/Bore",  "Pickups/Rift"};
    return paths[static_cast<int>(kind)];
}

Shared<Material> material(Surface surface)
{
    switch (surface) {
    case Surface::IronPlate: return resources::load<Material>("Seviye/DemirLevha");
    case Surface::SulphurRock: return resources::load<Material>("Seviye/KukurtKaya");
    case Surface::Ash: return resources::load<Material>("Seviye/Kul");
    case Surface::Basalt: return resources::load<Material>("Seviye/Bazalt");
    case Surface::BloodStone: return resources::load<Material>("Seviye/KanTasi");
    case Surface::Bone: return resources::load<Material>("Seviye/Kemik");
    case Surface::Wood: return resources::load<Material>("Seviye/Tahta");
    case Surface::Ember: return resources::load<Material>("Seviye/Kor");
    case Surface::Tile: return resources::load<Material>("Seviye/Fayans");
    case Surface::FloorTile: return resources::load<Material>("Seviye/ZeminFayans");
    case Surface::Linoleum: return resources::load<Material>("Seviye/Linolyum");
    case Surface::Paint: return resources::load<Material>("Seviye/HastaneBoya");
    case Surface::Steel: return resources::load<Material>("Seviye/Celik");
    case Surface::CeilingPanel: return resources::load<Material>("Seviye/Tavan");
    case Surface::Linen: return resources::load<Material>("Seviye/Carsaf");
    case Surface::Concrete: return resources::load<Material>("Seviye/Beton");
    case Surface::Asphalt: return resources::load<Material>("Seviye/Asfalt");
    case Surface::Plaster: return resources::load<Material>("Seviye/Siva");
    case Surface::RoofTile: return resources::load<Material>("Seviye/Kiremit");
    case Surface::Flagstone: return resources::load<Material>("Seviye/KaldirimTasi");
    case Surface::Earth: return resources::load<Material>("Seviye/Toprak");
    case Surface::Lacquer: return resources::load<Material>("Seviye/Lake");
    case Surface::Bamboo: return resources::load<Material>("Seviye/Bambu");
    case Surface::GraveSoil: return resources::load<Material>("Seviye/MezarToprak");
    case Surface::Headstone: return resources::load<Material>("Seviye/MezarTasi");
    case Surface::CryptStone: return resources::load<Material>("Seviye/KriptTasi");
    case Surface::Obsidian: return resources::load<Material>("Seviye/Obsidyen");
    case Surface::HellFloor: return resources::load<Material>("Seviye/CehennemZemin");
    case Surface::Road: return resources::load<Material>("Seviye/Yol");
    case Surface::Pavement: return resources::load<Material>("Seviye/Kaldirim");
    case Surface::Brick: return resources::load<Material>("Seviye/Tugla");
    case Surface::Render: return resources::load<Material>("Seviye/Cephe");
    case Surface::Windows: return resources::load<Material>("Seviye/Pencereler");
    case Surface::Grass: return resources::load<Material>("Seviye/Cimen");
    case Surface::Enamel: return resources::load<Material>("Seviye/Emaye");
    }
    // Reached by a surface that has no case above: it is drawn with the standard material instead
    // of failing.
    return Material::standard();
}

// Supplies and the route are objects of their own rather than children of `root_`, because
// `finish()` batches what lies under `root_` and pickups have to be taken away one at a time.
LevelKit::LevelKit(std::string name, const Atmosphere& atmosphere)
{
    applyAtmosphere(atmosphere);
    root_ = Object::create(std::move(name));
    root_->isStatic = true;
    pickups_ = Object::create("Supplies");
    route_ = Object::create("Route")->add<Route>();
}

// `centre` is the middle of the box, not its foot. The collider has the full `size` whatever the
// bevel, so rounded edges change the look and not the collision. The running number keeps parts of
// the same name apart.
Ref<Object> LevelKit::solid(std::string name, Vec3 centre, Vec3 size, Surface surface, float yaw,
                            float bevel)
{
    const Solid model = box(size, bevel).painted(colors::white);
    return place(fmt::format("{}{}", name, ++parts_), root_, model, surface, centre,
                 euler(0, yaw, 0), Bounds::ofSize(Vec3(0), size));
}

Ref<Object> LevelKit::floor(Vec2 min, Vec2 max, float top, Surface surface)
{
    const Vec2 middle = (min + max) / 2.0f;
    const Vec2 size = glm::abs(max - min);
    return solid("Floor", {middle.x, top - 0.5f, middle.y}, {size.x, 1, size.y}, surface, 0, 0);
}

// Four strips form a frame just inside the rectangle. The two along x take the full width and the
// other two are shortened at both ends, so the corners are not covered twice: a 10 by 6 m frame
// 0.5 m wide has strips of 10 m and 5 m. Here `min` must be the smaller corner, or the strips land
// outside.
void LevelKit::inlay(Vec2 min, Vec2 max, float top, Surface surface, float width)
{
    // The strips stand 3 cm proud, since a face level with the floor's would flicker against it.
    constexpr float rise = 0.03f;
    const float y = top + rise / 2;
    const Vec2 size = glm::abs(max - min);
    const Vec2 middle = (min + max) / 2.0f;
    solid("Inlay", {middle.x, y, min.y + width / 2}, {size.x, rise, width}, surface, 0, 0);
    solid("Inlay", {middle.x, y, max.y - width / 2}, {size.x, rise, width}, surface, 0, 0);
    solid("Inlay", {min.x + width / 2, y, middle.y}, {width, rise, size.y - 2 * width}, surface, 0,
          0);
    solid("Inlay", {max.x - width / 2, y, middle.y}, {width, rise, size.y - 2 * width}, surface, 0,
          0);
}

// `base` is the middle of the foot, so the block is lifted by half its height before it is handed
// on as a centred box.
Ref<Object> LevelKit::block(Vec3 base, Vec3 size, Surface surface, float yaw)
{
    return solid("Block", base + axis::up * (size.y / 2), size, surface, yaw, 0.06f);
}

// Walks along the wall from `from`, laying full-height pieces between the openings and a lintel
// over each opening. `Opening::at` is the distance of the opening's middle from `from`. With a
// height of 4 and one opening 2 m wide at 5 on a 10 m wall, the pieces are 0 to 4 and 6 to 10,
// with a lintel over 4 to 6 from 3 m up. The list is taken by value because it gets sorted.
void LevelKit::wall(Vec3 from, Vec3 to, float height, Surface surface,
                    std::vector<Opening> openings, float thickness)
{
    const auto [direction, length, yaw] = groundRun(from, to);
    if (length < 0.01f)
        return;
    const auto spanAt = [&](float start, float end, float bottom, float top) {
        // Drops slivers under 5 cm either way. It also covers the cases with nothing to build: an
        // opening at the very end of the wall, or a wall no higher than the opening, which then
        // has no lintel.
        if (end - start < 0.05f || top - bottom < 0.05f)
            return;
        const Vec3 centre =
            from + direction * ((start + end) / 2) + axis::up * ((bottom + top) / 2);
        solid("Wall", centre, {thickness, top - bottom, end - start}, surface, yaw, 0.04f);
        // The exact comparison holds because pieces that stand on the ground pass a literal 0,
        // while lintels start at `leastHeadroom` or higher. So a lintel gets no skirting across
        // the opening.
        if (bottom == 0) {
            const Vec3 foot = from + direction * ((start + end) / 2) + axis::up * 0.3f;
            solid("Skirting", foot, {thickness + 0.24f, 0.6f, end - start}, trim_, yaw, 0.04f);
        }
    };

    // The cursor moves from one opening to the next along the wall, so they have to come in order
    // of distance whatever order the caller gave.
    std::ranges::sort(openings, {}, &Opening::at);
    float cursor = 0;
    for (const Opening& gap : openings) {
        // Clamped to what is already built and, below, to the wall's end, so that an opening
        // reaching past either end is cut to fit.
        const float start = std::max(cursor, gap.at - gap.width / 2);
        const float end = std::min(length, gap.at + gap.width / 2);
        spanAt(cursor, start, 0, height);
        spanAt(start, end, std::max(gap.height, leastHeadroom), height);
        // A sill, so that no crack opens between the floors on either side.
        const Vec3 middle = from + direction * ((start + end) / 2) + axis::down * 0.48f;
        // Centred 0.48 m down and 1 m thick, the sill rises 2 cm above the floor line: enough to
        // cover the seam and too little to stop anyone.
        solid("Sill", middle, {thickness + 0.6f, 1, end - start}, trim_, yaw, 0);
        cursor = end;
    }
    spanAt(cursor, length, 0, height);
    wallTrim(from, to, height, thickness, openings);
}

void LevelKit::wallTrim(Vec3 from, Vec3 to, float height, float thickness,
                        std::span<const Opening> openings)
{
    const auto [direction, length, yaw] = groundRun(from, to);
    // Half the coping's 0.3 m thickness is added to the height, so it rests on the wall's top
    // instead of sinking into it, and it overhangs by 15 cm at each end.
    const Vec3 top = (from + to) / 2.0f + axis::up * (height + 0.15f);
    solid("Coping", top, {thickness + 0.3f, 0.3f, length + 0.3f}, trim_, yaw, 0.05f);
    const int pilasters = static_cast<int>(length / pilasterEvery);
    // Dividing by one more than the count keeps pilasters off both ends, where walls meet at
    // corners. A wall shorter than 6 m gets none.
    for (int i = 1; i <= pilasters; ++i) {
        const float at = length * i / (pilasters + 1);
        // A pilaster is 0.8 m wide, so 0.8 m from its middle to the opening's edge leaves 0.4 m of
        // bare wall between them. One that would stand closer is left out, not moved.
        const bool inGap = std::ranges::any_of(openings, [&](const Opening& gap) {
            return std::abs(gap.at - at) < gap.width / 2 + 0.8f;
        });
        if (inGap)
            continue;
        const Vec3 base = from + direction * at;
        solid("Pilaster", base + axis::up * (height / 2), {thickness + 0.5f, height, 0.8f}, trim_,
              yaw, 0.05f);
    }
}

// `min` must be the smaller corner, since the walls are pushed outwards from it. The heights of
// the walls count from `floorY`.
void LevelKit::room(Vec2 min, Vec2 max, float floorY, float height, Surface floorSurface,
                    Surface walls, const RoomOpenings& openings)
{
    floor(min, max, floorY, floorSurface);
    const Vec3 sw{min.x, floorY, min.y};
    const Vec3 se{max.x, floorY, min.y};
    const Vec3 nw{min.x, floorY, max.y};
    const Vec3 ne{max.x, floorY, max.y};
    // Each wall stands half outside the floor, so that corners close.
    wall(sw - Vec3{0.5f, 0, 0.5f}, se + Vec3{0.5f, 0, -0.5f}, height, walls, openings.south);
    // The south and north walls start half a metre before the floor's corner, and openings are
    // measured from the wall's start. To centre an opening in a room 10 m wide, its `at` is 5.5.
    wall(nw + Vec3{-0.5f, 0, 0.5f}, ne + Vec3{0.5f, 0, 0.5f}, height, walls, openings.north);
    // The west and east walls start level with the floor's corner, so here an opening centred in a
    // 10 m depth is at 5, without the extra half metre of the other pair.
    wall(sw - Vec3{0.5f, 0, 0}, nw - Vec3{0.5f, 0, 0}, height, walls, openings.west);
    wall(se + Vec3{0.5f, 0, 0}, ne + Vec3{0.5f, 0, 0}, height, walls, openings.east);
}

// Each step is a full box from the foot of the stair up to its tread, so there is no open space
// beneath. The run is measured over the ground, and the heights come from the difference in y.
void LevelKit::stairs(Vec3 bottom, Vec3 top, float width, Surface surface)
{
    const float rise = top.y - bottom.y;
    const auto [direction, runLength, yaw] = groundRun(bottom, top);
    // A stair must climb from `bottom` to `top` and cover some ground. Level, descending or
    // upright ones build nothing, and the later divisions need a step count above zero.
    if (rise <= 0 || runLength < 0.01f)
        return;
    // Rounded up, so that a step may be lower than `stepRise` but not higher.
    const int steps = static_cast<int>(std::ceil(rise / stepRise));
    const float tread = runLength / steps;
    for (int i = 0; i < steps; ++i) {
        // The last step is as high as the whole rise, so its tread is level with the upper floor.
        // With a rise of 2 m in 8 steps, the first is 0.25 m high and the last 2 m.
        const float height = rise * (i + 1) / steps;
        const Vec3 base = bottom + direction * (tread * (i + 0.5f));
        // The extra 2 cm lets neighbouring steps overlap, so no crack shows between them.
        solid("Step", base + axis::up * (height / 2), {width, height, tread + 0.02f}, surface, yaw,
              0.03f);
    }
    // Cheeks either side, a little above the treads, so that the stair reads as built.
    const Vec3 side = cross(axis::up, direction) * (width / 2 + 0.25f);
    for (const float sign : {-1.0f, 1.0f}) {
        // One cheek spans two treads and is measured from the higher of them, which halves the
        // number of parts.
        for (int i = 0; i < steps; i += 2) {
            const float height = rise * (i + 2) / steps + 0.3f;
            const Vec3 base = bottom + direction * (tread * (i + 1)) + side * sign;
            // At 0.5 m wide and centred a quarter metre beyond the stair's edge, its inner face
            // touches the steps and leaves the full `width` to walk on.
            solid("Cheek", base + axis::up * (height / 2), {0.5f, height, tread * 2 + 0.02f}, trim_,
                  yaw, 0.03f);
        }
    }
}

// `bottom` and `top` are points on the walked surface, at the middle of either end.
void LevelKit::ramp(Vec3 bottom, Vec3 top, float width, Surface surface)
{
    const Vec3 slope = top - bottom;
    const float length = glm::length(slope);
    if (length < 0.01f)
        return;
    constexpr float thickness = 0.6f;
    const Quat turn = lookRotation(slope);
    const Vec3 normal = turn * axis::up;
    // Sunk by half the thickness along the slope's own normal, not straight down; otherwise the
    // upper face would miss the two points, and by more the steeper the ramp.
    const Vec3 centre = (bottom + top) / 2.0f - normal * (thickness / 2);
    // The extra 0.4 m carries the ramp 0.2 m past either end, into the floors it joins. The
    // collider below has to use the same length.
    const Solid model = box({width, thickness, length + 0.4f}, 0.04f).painted(colors::white);
    place(fmt::format("Ramp{}", ++parts_), root_, model, surface, centre, turn,
          Bounds::ofSize(Vec3(0), {width, thickness, length + 0.4f}));
}

// `width` is the clear way between the piers, not the arch's outer size. A height below
// `leastHeadroom` is raised to it.
void LevelKit::arch(Vec3 base, float yaw, float width, float height, Surface surface)
{
    height = std::max(height, leastHeadroom);
    const Quat turn = euler(0, yaw, 0);
    const Vec3 right = turn * axis::right;
    constexpr float pier = 1.4f;
    for (const float sign : {-1.0f, 1.0f}) {
        // The middle of a pier lies half a pier beyond the opening's edge. For a width of 4 the
        // piers stand at 2.7 either side, and their inner faces at 2.
        const Vec3 at = base + right * (sign * (width + pier) / 2);
        solid("Pier", at + axis::up * (height / 2), {pier, height, pier + 0.2f}, surface, yaw,
              0.06f);
        solid("PierFoot", at + axis::up * 0.3f, {pier + 0.4f, 0.6f, pier + 0.6f}, trim_, yaw,
              0.05f);
    }
    // Covers the opening and both piers with 0.3 m over at each end: 7.4 m for a width of 4.
    const float span = width + 2 * pier + 0.6f;
    solid("Lintel", base + axis::up * (height + 0.6f), {span, 1.2f, pier + 0.4f}, surface, yaw,
          0.08f);
    // A glowing keystone: archways lead the way.
    const Solid keystone =
        box({0.9f, 1.5f, pier + 0.6f}, 0.06f).painted({Color::hex(0xff6a20), 1.6f});
    // No collider: the stone hangs 5 cm below the lintel and stands out on both faces, and nobody
    // should catch on it.
    place(fmt::format("Keystone{}", ++parts_), root_, keystone, Surface::Basalt,
          base + axis::up * (height + 0.7f), turn, std::nullopt);
}

// Foot and cap take 0.5 m each and the shaft fills the rest, so the height has to be more than 1
// m.
void LevelKit::pillar(Vec3 base, float height, Surface surface, float width)
{
    Solid model = box({width + 0.5f, 0.5f, width + 0.5f}, 0.05f).at(0, 0.25f, 0);
    model += box({width, height - 1, width}, 0.05f).at(0, height / 2, 0);
    model += box({width + 0.5f, 0.5f, width + 0.5f}, 0.05f).at(0, height - 0.25f, 0);
    // One box as wide as the foot covers the full height. The player is therefore stopped a
    // quarter metre before the shaft itself.
    const Vec3 outer{width + 0.5f, height, width + 0.5f};
    place(fmt::format("Pillar{}", ++parts_), root_, model.painted(colors::white), surface, base,
          Quat(1, 0, 0, 0), Bounds::ofSize(axis::up * (height / 2), outer));
}

// The same seed gives the same pile. It has no collider, so it can be strewn where people walk
// without blocking them.
void LevelKit::rubble(Vec3 centre, float radius, int count, int seed)
{
    Solid pile;
    for (int i = 0; i < count; ++i) {
        // Steps of 2.4 radians, close to the golden angle, keep the stones from lining up in
        // spokes.
        const float angle = 2.4f * i + seed;
        // The square root spreads the stones evenly over the disc instead of crowding its middle.
        // Four stones in a radius of 2 m lie at about 0.71, 1.22, 1.58 and 1.87 m.
        const float reach = radius * std::sqrt((i + 0.5f) / count);
        const float size = 0.25f + 0.12f * ((i * 7 + seed) % 4);
        pile += rock({size * 1.4f, size * 0.7f, size}, seed * 31 + i)
                    .at(onCircle(angle, reach) + axis::up * (size * 0.2f));
    }
    place(fmt::format("Rubble{}", ++parts_), root_, pile.painted(colors::white).weathered(), trim_,
          centre, Quat(1, 0, 0, 0), std::nullopt);
}

void LevelKit::crust(Vec2 min, Vec2 max, float top, int seed)
{
    // About one floe every 1.6 m of edge, each pushed out from it by a varying amount, so that the
    // molten edge between them wanders.
    constexpr float spacing = 1.6f;
    const Vec2 size = max - min;
    Solid floes;
    // Counts on across the four edges, so that each edge does not repeat the floes of the one
    // before.
    int n = 0;
    const auto edge = [&](Vec2 from, Vec2 along, Vec2 inward, float length) {
        // Rounded down, but at least one; the floes are then spaced to fill the edge. A 10 m edge
        // gets 6, about 1.67 m apart.
        const int count = std::max(1, int(length / spacing));
        for (int i = 0; i < count; ++i, ++n) {
            const int k = seed * 17 + n * 7;
            // The offset and the size below grow from the same remainder and are multiplied, so
            // larger floes reach further in: from 0.21 m for the smallest to about 1.37 m for the
            // largest.
            const float across = 0.3f + 0.25f * float(k % 4);
            const float s = 0.7f + 0.2f * float(k % 4);
            const Vec2 at =
                from + along * ((float(i) + 0.5f) * length / float(count)) + inward * across * s;
            // Positions are taken relative to the rectangle's middle, because that is where the
            // finished model is placed.
            floes += rock({s * 1.8f, 0.12f + 0.04f * float(k % 3), s}, k)
                         .turned(0, float(k % 360), 0)
                         .at({at.x - (min.x + max.x) / 2, 0, at.y - (min.y + max.y) / 2});
        }
    };
    edge(min, {1, 0}, {0, 1}, size.x);
    edge({min.x, max.y}, {1, 0}, {0, -1}, size.x);
    edge(min, {0, 1}, {1, 0}, size.y);
    edge({max.x, min.y}, {0, 1}, {-1, 0}, size.y);
    // One model for the whole rim, without a collider: the crust is seen but does not bear or stop
    // anyone.
    place(fmt::format("Crust{}", ++parts_), root_, floes.painted(colors::white).weathered(),
          Surface::Obsidian, {(min.x + max.x) / 2, top, (min.y + max.y) / 2}, Quat(1, 0, 0, 0),
          std::nullopt);
}

void LevelKit::lamp(Vec3 base, Color light, float height, Fire fire)
{
    constexpr float intensity = 2.2f;
    constexpr float range = 11;
    // Raised once here, not in the name, so that the lamp and its flame carry the same number.
    ++parts_;
    place(fmt::format("Lamp{}", parts_), root_,
          props::weatheredOnce(fmt::format("Lamp {}", height),
                               [height] { return props::brazier(height); }),
          Surface::IronPlate, base, Quat(1, 0, 0, 0),
          Bounds::ofSize(axis::up * (height / 2), {0.9f, height, 0.9f}));

    // The fire moves, so it stays out of the batched scenery.
    const Ref<Object> glow = Object::create(fmt::format("Flame{}", parts_), fires());
    glow->setPosition(base + axis::up * (height + 0.5f));
    addPointLight(glow, light, intensity, range);
    // Fetched in a statement of its own, because `flameMesh()` also makes `flameMaterial_`. Called
    // among the arguments below, it might run after the material had been read, since C++ does not
    // fix their order.
    const Shared<Mesh> tongue = flameMesh();
    const Ref<Object> flame = createModel(tongue, "Alev", glow, flameMaterial_);
    // The light hangs 0.5 m above the lamp's height so that it clears the bowl; the flame is
    // lowered again to start 5 cm above that height.
    flame->setLocalPosition(axis::up * -0.45f);
    // A wavering fire has one component on the light's object, which needs the base strength and
    // range to waver about. For the other kind the flame's movement and the light's are driven by
    // separate components.
    if (fire == Fire::Wavering) {
        glow->add<Mesale>([&](Mesale& torch) {
            torch.tabanSiddet = intensity;
            torch.tabanMenzil = range;
        });
    } else {
        glow->add<IsikTitreme>();
        // The flame still licks, but the light is the sputtering one's.
        flame->add<Mesale>([&](Mesale& torch) { torch.alev = flame; });
    }
}

// Made on first use, so a level without fires, air or noises has no empty object. It lies outside
// `root_`, which is what keeps its children out of the batch.
Ref<Object> LevelKit::fires()
{
    if (!fires_)
        fires_ = Object::create("Fires");
    return fires_;
}

// Built once for each kit and shared by its lamps, together with the material they are drawn with.
Shared<Mesh> LevelKit::flameMesh()
{
    if (!flame_) {
        // Tongues of three heights round a hot core, leaning out from the bowl's middle.
        Solid fire = lathe({{0.2f, 0}, {0.2f, 0.14f}, {0.09f, 0.46f}, {0, 0.78f}}, 5)
                         .painted({Color::hex(0xffc24a), 4});
        for (int i = 0; i < 5; ++i) {
            const float angle = float(i) * 2.4f;
            const float tall = 0.38f + 0.1f * float(i % 3);
            const Vec3 foot = onCircle(angle, 0.17f);
            fire += spike(foot, foot * 1.5f + axis::up * tall, 0.11f, 4)
                        .painted({Color::hex(i % 2 ? 0xff5a14 : 0xff7a1e), 3});
        }
        flame_ = fire.mesh("Alev");
        flameMaterial_ = Material::lit();
    }
    return flame_;
}

// The emitter is pitched by −90° about x, which turns its +z straight up, so what it gives off
// rises.
void LevelKit::air(AtmosferVFX::Tip kind, Vec3 at)
{
    const Ref<Object> emitter = Object::create(fmt::format("Hava{}", ++parts_), fires());
    // Steam and sparks leave along +z.
    emitter->setPose(at, euler(-90, 0, 0));
    emitter->add<AtmosferVFX>()->tip = kind;
}

// The level is given twice, to the audio source and to the component that runs it. The source is
// added and set first, so that it is ready when the second one arrives.
void LevelKit::noise(AmbiyansKaynagi::Tip kind, Vec3 at, float level, float reach)
{
    const Ref<Object> source = Object::create(fmt::format("Ses{}", ++parts_), fires());
    source->setPosition(at);
    // The mixer keeps the level that the source had when it was placed.
    source->add<AudioSource>()->volume = level;
    source->add<AmbiyansKaynagi>([&](AmbiyansKaynagi& it) {
        it.tip = kind;
        it.ses = level;
        it.menzil = reach;
    });
}

/// A village repeats its houses, lanterns and bamboo hundreds of times: every placement of one
/// kind shares one mesh, with one sub-mesh for each part, drawn with its surface's material. It
/// lasts as long as something in a scene draws it; the parts it was made of are not kept.
struct LevelKit::KeptModel {
    // Weak, so that this record does not keep the mesh alive. Once the last object drawing it is
    // gone, the next placement builds it afresh.
    std::weak_ptr<Mesh> mesh;
    // The box round all parts in the model's own space, kept so that later placements need not
    // build the parts again for their collider.
    Bounds bounds;
    // One entry for each sub-mesh, in the same order; `placeModel` assigns materials by this
    // index.
    std::vector<Surface> surfaces;

    // Fills the given mesh and records what goes with it. The caller must hold the mesh, since the
    // result refers to it only weakly.
    static KeptModel of(const std::vector<props::PropPart>& parts, const Shared<Mesh>& mesh)
    {
        KeptModel model{.mesh = mesh};
        Solid whole;
        // The index serves as the part's sub-mesh number and its place in `surfaces`, so the two
        // stay matched.
        for (int i = 0; i < countOf(parts); ++i) {
            mesh->append(*parts[i].solid.mesh(mesh->name), Mat4(1), i);
            whole += parts[i].solid;
            model.surfaces.push_back(parts[i].surface);
        }
        model.bounds = whole.bounds();
        return model;
    }
};

void LevelKit::prop(Prop kind, Vec3 base, float yaw)
{
    // Only a heap of bones is drawn from its seed.
    const int seed = kind == Prop::BoneHeap ? parts_ : 0;
    // Shared by every kit in the program, so a second level reuses a mesh that is still drawn. The
    // seed is part of the key because two heaps of bones differ in shape.
    static std::map<std::pair<Prop, int>, KeptModel> kept;
    // A chain pile gets no collider, so it can be walked through; other kinds get the box round
    // their parts.
    placeModel(
        kept[{kind, seed}], [&] { return weatheredTogether(props::prop(kind, seed)); }, base, yaw,
        kind != Prop::ChainPile);
}

// `parts` is called only when no live mesh is kept, so building the parts costs nothing on later
// placements. `kept` is updated in place.
void LevelKit::placeModel(KeptModel& kept,
                          const std::function<std::vector<props::PropPart>()>& parts, Vec3 base,
                          float yaw, bool solidBox)
{
    const std::string name = fmt::format("Prop{}", ++parts_);
    // Holds the mesh strongly until the new object draws it; with only the weak reference, a
    // freshly made one would vanish at once.
    Shared<Mesh> mesh = kept.mesh.lock();
    if (!mesh) {
        mesh = Mesh::create(name);
        // The whole record is replaced, so bounds and surfaces left from an expired mesh cannot be
        // mixed with the new one.
        kept = KeptModel::of(parts(), mesh);
    }
    const Ref<Object> object = createModel(mesh, name, root_);
    const Ref<MeshRenderer> renderer = object->get<MeshRenderer>();
    for (int i = 0; i < countOf(kept.surfaces); ++i)
        renderer->materials[i] = material(kept.surfaces[i]);
    // Props use one tiling scale whatever their surfaces, because it is set for the object as a
    // whole.
    settle(*object, propTile, base, euler(0, yaw, 0),
           solidBox ? std::optional(kept.bounds) : std::nullopt);
}

// `kind` alone decides what is reused. Two pieces with different parts must have different kinds,
// or the second is drawn as the first for as long as that mesh lives.
void LevelKit::furnish(const std::string& kind,
                       const std::function<std::vector<props::PropPart>()>& parts, Vec3 base,
                       float yaw, bool solidBox)
{
    static std::map<std::string, KeptModel, std::less<>> kept;
    placeModel(kept[kind], [&] { return weatheredTogether(parts()); }, base, yaw, solidBox);
}

// Samples `height` at the corners of a grid and joins them into one mesh in world coordinates. The
// object itself stays at the origin.
Ref<Object> LevelKit::terrain(Vec2 min, Vec2 max, float cell,
                              const std::function<float(float x, float z)>& height, Surface surface)
{
    // Rounded up and then fitted to the rectangle, so the last row ends exactly on `max`: 10 m
    // with cells of 3 m gives 4 cells of 2.5 m. At least one cell is made each way.
    const Int2 cells = glm::max(Int2(glm::ceil((max - min) / cell)), Int2(1));
    const Vec2 step = (max - min) / Vec2(cells);
    const Shared<Mesh> ground = Mesh::create(fmt::format("Terrain{}", ++parts_));
    for (int j = 0; j <= cells.y; ++j) {
        for (int i = 0; i <= cells.x; ++i) {
            const Vec2 at = min + step * Vec2(i, j);
            ground->positions.push_back({at.x, height(at.x, at.y), at.y});
            // The texture coordinates are the ground plan in metres, so two terrains sharing an
            // edge agree along it.
            ground->uvs.push_back(at);
            ground->colors.push_back(colors::white);
        }
    }
    // Vertices lie row by row, one more to a row than there are cells. With 4 cells across, corner
    // (2, 1) is vertex 7.
    const auto corner = [&](int i, int j) { return j * (cells.x + 1) + i; };
    for (int j = 0; j < cells.y; ++j) {
        for (int i = 0; i < cells.x; ++i) {
            // Two triangles a cell, both wound from z towards x so that they face upwards;
            // reversing the order would turn the ground's face down.
            ground->triangles().insert(ground->triangles().end(),
                                       {corner(i, j), corner(i, j + 1), corner(i + 1, j),
                                        corner(i + 1, j), corner(i, j + 1), corner(i + 1, j + 1)});
        }
    }
    // Needs the finished triangles. Neighbouring cells share their vertices, so the slopes are
    // shaded smoothly.
    ground->recomputeNormals();
    const Ref<Object> object = createModel(ground, ground->name, root_, material(surface));
    DuvarTile::Ekle(*object, tileOf(surface));
    object->isStatic = true;
    // The collider takes the real mesh, since a box could not follow the slopes.
    object->add<MeshCollider>()->setMesh(*ground);
    return object;
}

void LevelKit::outcrop(Vec3 base, Vec3 size, int seed, Surface surface)
{
    const Solid model = rock(size, seed).at(0, size.y * 0.45f, 0).painted(colors::white);
    const Ref<Object> object = place(fmt::format("Outcrop{}", ++parts_), root_, model, surface,
                                     base, Quat(1, 0, 0, 0), std::nullopt);
    // Collision follows the rock's own shape. A box round it would stop the player in the empty
    // air at its corners.
    object->add<MeshCollider>()->setMesh(*object->get<MeshRenderer>()->mesh);
}

// The outline must run clockwise, or barriers and cliffs end up inside the level. It closes
// itself: the last point is joined to the first, which need not be repeated.
void LevelKit::boundary(const std::vector<Vec2>& outline, float height, Surface accent)
{
    // `finish()` finds this object by its name, so the two must be changed together.
    const Ref<Object> cliffs = Object::create("Cliffs", root_);
    cliffs->isStatic = true;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 from{outline[i].x, 0, outline[i].y};
        const Vec3 to{outline[(i + 1) % outline.size()].x, 0, outline[(i + 1) % outline.size()].y};
        const auto [direction, length, yaw] = groundRun(from, to);
        if (length < 0.01f)
            continue;
        // Clockwise outlines have their outside on the left.
        const Vec3 outward = cross(direction, axis::up);
        // The barrier does the blocking. It is 2 m thick and moved 1 m outwards, so its inner face
        // runs along the outline, and it stands from 0 to 40 m. The extra 2 m of length closes the
        // corners.
        const Ref<Object> barrier = Object::create("Barrier", cliffs);
        barrier->isStatic = true;
        barrier->setPose((from + to) / 2.0f + outward + axis::up * 20.0f, euler(0, yaw, 0));
        barrier->add<BoxCollider>()->setSize({2, 40, length + 2});

        // About one crag every 7 m, with one at both ends: a 21 m side gets four, at 0, 7, 14 and
        // 21 m.
        const int rocks = std::max(1, static_cast<int>(length / 7));
        for (int r = 0; r <= rocks; ++r) {
            // Made from the side and the crag's number, so the cliffs look the same each time the
            // level is built.
            const int seed = static_cast<int>(i) * 97 + r;
            const float tall = height * (0.75f + 0.5f * speckle({seed, 3}));
            const Vec3 foot = from + direction * (length * r / rocks) +
                              outward * (3 + 3 * speckle({seed, 5})) + axis::up * -1.0f;
            const Solid crag = rock({10, tall, 8}, seed).at(0, tall * 0.45f, 0);
            // No collider here; that lack is also how `finish()` tells crags from barriers.
            place(fmt::format("Cliff{}", ++parts_), cliffs, crag.painted(colors::white),
                  r % 3 == 0 ? accent : Surface::Basalt, foot, euler(0, 37.0f * seed, 0),
                  std::nullopt);
        }
    }
}

// Centred on the world's origin and without a collider, so it fills the view beneath the level but
// holds nobody up.
void LevelKit::underlay(float size, Surface surface, float top)
{
    const Solid ground = box({size, 1, size}, 0).painted(colors::white);
    const Ref<Object> object = place("Underlay", root_, ground, surface, {0, top - 0.5f, 0},
                                     Quat(1, 0, 0, 0), std::nullopt);
    object->name = "Underlay";
}

// The wake zone becomes a child of the encounter, so they can be handled as one. The object is
// recorded for checkpoints built after it.
Encounter LevelKit::encounter(std::string name, Vec3 centre, float wakeRadius)
{
    const Ref<Object> object = Object::create(std::move(name));
    object->setPosition(centre);
    const Ref<Karsilasma> group = object->add<Karsilasma>();
    const Ref<Object> zone = addWakeZone(centre, wakeRadius)->object();
    zone->setParent(object);
    passed_.push_back(object);
    return {group, zone};
}

void LevelKit::supply(Supply kind, Vec3 base)
{
    const Ref<Object> pickup =
        clone(resources::loadTemplate(supplyPath(kind)), base + axis::up * 0.6f, Quat(1, 0, 0, 0));
    pickup->setParent(pickups_);
}

Ref<Object> LevelKit::key(DoorAndKeySystem::KeyType kind, Vec3 base)
{
    static constexpr std::string_view paths[] = {"", "Pickups/AmberSigil", "Pickups/CobaltSeal",
                                                 "Pickups/VerdantCore"};
    // The first key type has an empty path, meaning no key. The caller then gets an empty
    // reference and nothing is recorded.
    const std::string_view path = paths[static_cast<int>(kind)];
    if (path.empty())
        return {};
    const Ref<Object> pickup =
        clone(resources::loadTemplate(path), base + axis::up * 0.6f, Quat(1, 0, 0, 0));
    pickup->setParent(pickups_);
    passed_.push_back(pickup);
    return pickup;
}

// The name must be known both to the gunsmith, who builds the model, and to the weapon records,
// which give the index.
void LevelKit::weapon(std::string_view gunName, Vec3 base)
{
    const Ref<Object> stand = Object::create(fmt::format("Weapon_{}", gunName), pickups_);
    stand->setPosition(base);
    // The plinth stays; the gun above it spins and is taken.
    placeBeacon(fmt::format("Plinth{}", ++parts_), root_, 0.8f, Color::hex(0xffa040), base);

    const Solid model = weapons::assembled(weapons::gunNamed(gunName));
    const Ref<Object> pickup = Object::create("Pickup", stand);
    pickup->setLocalPosition(axis::up);
    createModel(model.scaled(weapons::displayScale).mesh(std::string(gunName)), "Model", pickup,
                Material::lit());
    // A trigger, so that the player passes into the gun and takes it instead of bumping against
    // it.
    pickup->add<SphereCollider>()->setTrigger(true);
    const Ref<PickupSystem> taken = pickup->add<PickupSystem>();
    taken->type = PickupSystem::PickupType::Weapon;
    taken->weaponIndex = weaponIndex(gunName);
    addPointLight(pickup, Color::hex(0xffa040), 1.2f, 5);
}

void LevelKit::shopWeapon(std::string_view gunName, Vec3 base)
{
    const std::string name(gunName);
    // Read once, while the level is built; it decides below whether a model and a plinth are made.
    const bool bought = Altin::SilahSatinAlindi(name);
    const Ref<Object> pickup = Object::create("MagazaSilah_" + text::replace(name, " ", ""));
    pickup->setPosition(base + axis::up);
    pickup->add<SphereCollider>();
    // Until the gun is bought the pickup hides itself, and neither its model nor its plinth is
    // made. A special weapon builds its own glow; one of the shop's own guns lies as found guns do.
    const OzelSilahlar::Tanim* row = OzelSilahlar::Bul(name);
    // A row in the special weapons' table selects the pickup component. For the others the model
    // and light are added here, and the gun is known by its index as well as its name.
    if (row) {
        pickup->add<MagazaSilahPickup>([&](MagazaSilahPickup& it) {
            it.silahAdi = name;
            if (bought)
                it.modelTemplate = resources::loadTemplate("SilahSergi/" + name);
        });
    } else {
        if (bought) {
            clone(resources::loadTemplate("SilahSergi/" + name), pickup)->setLocalPosition(Vec3(0));
            addPointLight(pickup, Color::hex(0xffa040), 1.2f, 5);
        }
        pickup->add<SilahPickup>([&](SilahPickup& it) {
            it.silahAdi = name;
            it.silahIndeks = weaponIndex(name);
        });
    }
    if (!bought)
        return;
    placeBeacon(fmt::format("Plinth{}", ++parts_), root_, 0.8f,
                row ? row->namluRengi : Color::hex(0xffa040), base);
}

// `base` is the middle of the zone's foot. The list of hidden enemies is handed over to the
// trigger, and the zone itself is recorded so that a later checkpoint counts it as passed.
void LevelKit::ambushZone(Vec3 base, Vec3 size, std::vector<Ref<Object>> hidden)
{
    const Ref<Object> zone = Object::create("PusuAlani", root_);
    zone->setPosition(base + axis::up * (size.y / 2));
    const Ref<BoxCollider> trigger = zone->add<BoxCollider>();
    trigger->setSize(size);
    trigger->setTrigger(true);
    zone->add<AmbushTrigger>()->enemiesToActivate = std::move(hidden);
    passed_.push_back(zone);
}

// Build it after what lies before it and ahead of what comes next: it takes its list of passed
// things at this moment.
Ref<Object> LevelKit::checkpoint(Vec3 base, Vec3 size)
{
    const Ref<Object> zone = Object::create("KontrolNoktasi", root_);
    zone->setPosition(base + axis::up * (size.y / 2));
    const Ref<BoxCollider> trigger = zone->add<BoxCollider>();
    trigger->setSize(size);
    trigger->setTrigger(true);
    const Ref<Object> spawn = Object::create("DogmaNoktasi", zone);
    // Raised 10 cm so that a player set down here does not start inside the floor.
    spawn->setPosition(base + axis::up * 0.1f);
    zone->add<KontrolNoktasiAlani>()->dogmaNoktasi = spawn;
    leaveBehind(*zone, spawn->position());
    placeBeacon(fmt::format("Beacon{}", ++parts_), root_, 1.4f, Color::hex(0x40d0ff), base);
    addPointLight(spawn, Color::hex(0x40d0ff), 1.5f, 7);
    return zone;
}

// Takes a snapshot: the doors, bridges and wave gates that exist in the scene now, inactive ones
// included, and a copy of `passed_`. Whatever is built afterwards is not in it, so an early call
// leaves things out and a late one takes in things still ahead.
Ref<KontrolNoktasiGerisi> LevelKit::leaveBehind(Object& keeper, Vec3 at)
{
    return keeper.add<KontrolNoktasiGerisi>([&](KontrolNoktasiGerisi& behind) {
        behind.konum = at;
        // An exit door among them stays shut.
        behind.kapilar = findAll<DoorAndKeySystem>(Search::IncludeInactive);
        behind.kopruler = findAll<KopruCokusu>(Search::IncludeInactive);
        behind.dalgaKapilari = findAll<DalgaKapisi>(Search::IncludeInactive);
        behind.gecilenler = passed_;
    });
}

// The same record as a checkpoint's, without the trigger zone, beacon or light, for a place that
// is not marked in the level.
Ref<KontrolNoktasiGerisi> LevelKit::behind(Vec3 at)
{
    return leaveBehind(*Object::create("KontrolNoktasiGerisi", root_), at);
}

void LevelKit::secret(Vec3 base)
{
    const Ref<Object> token =
        clone(resources::loadTemplate("Pickups/Secret"), base + axis::up * 0.8f, Quat(1, 0, 0, 0));
    token->setParent(pickups_);
    addPointLight(token, Color::hex(0xffd860), 1.2f, 5);
}

// Unlike an ambush zone it is not put in `passed_`, so a checkpoint does not count it as left
// behind.
Ref<Object> LevelKit::exit(Vec3 base, Vec3 size)
{
    const Ref<Object> zone = Object::create("LevelExit", root_);
    zone->setPosition(base + axis::up * (size.y / 2));
    const Ref<BoxCollider> trigger = zone->add<BoxCollider>();
    trigger->setSize(size);
    trigger->setTrigger(true);
    zone->add<LevelExit>();
    return zone;
}

// The route is the order of these calls, shared with jumps, interactions and fights, so a step
// must be added where it falls on the way.
void LevelKit::walk(Vec3 to)
{
    route_->waypoints.push_back({.position = to, .act = Route::Act::Walk});
}

void LevelKit::jump(Vec3 to)
{
    route_->waypoints.push_back({.position = to, .act = Route::Act::Jump});
}

// `done` is kept in the route after this call returns, so whatever it captures has to live as long
// as the route does.
void LevelKit::interact(Vec3 at, std::function<bool()> done)
{
    route_->waypoints.push_back(
        {.position = at, .act = Route::Act::Interact, .done = std::move(done)});
}

void LevelKit::fight(Vec3 at, std::function<bool()> done)
{
    route_->waypoints.push_back(
        {.position = at, .act = Route::Act::Fight, .done = std::move(done)});
}

// Must be called before `finish()`, which copies the names; one added later has no effect.
void LevelKit::keepLit(std::string name)
{
    alwaysLit_.push_back(std::move(name));
}

// Call once, after everything else is placed: the protected lights are copied here and the cliffs
// looked up as they stand.
void LevelKit::finish()
{
    root_->add<StaticBatch>();
    // Chain posts fade their glow out and switch it off as they break: the budget must not light
    // it again.
    keepLit("AkkorIsik");
    const Ref<Object> lights = Object::create("IsikLOD");
    std::ranges::copy(alwaysLit_, std::back_inserter(lights->add<IsikLOD>()->korunanlar));
    // The older manager keeps the scene's lights only where the fading one is missing or off.
    lights->add<IsikYonetici>();
    const Ref<NavSurface> navigation = Object::create("Navigation")->add<NavSurface>();
    navigation->cellSize = 0.3f;
    // A level without a boundary has no cliffs, and then nothing is excluded.
    if (const Ref<Object> cliffs = root_->findChild("Cliffs")) {
        for (const Ref<Object>& part : cliffs->children()) {
            // Crags are scenery that nobody can stand on, so they are kept out of navigation.
            // Barriers have a collider and stay in.
            if (!part->get<Collider>())
                navigation->excluded.push_back(part);
        }
    }
}

}  // namespace level
