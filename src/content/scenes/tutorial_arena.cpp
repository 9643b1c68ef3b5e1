// The warm-up's training yard: a walled court of dressed stone, braziers along its walls, target
// boards on its sides, stores in its corners, and a heavy door in the north wall with a cold-lit
// passage behind it.

#include "content/kit/shapes.h"
#include "content/levels/level_kit.h"
#include "content/scenes/tutorial.h"
#include "feedback/ambient/duvar_tile.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

using namespace kit;
using level::LevelKit;
using level::Prop;
using level::Surface;

namespace {

// The inner faces of the walls.
constexpr float west = 1.5f;
constexpr float east = 30.5f;
constexpr float south = 29.5f;
constexpr float north = 55.5f;
constexpr float wallHeight = 5.5f;
constexpr float doorCentre = 16;
constexpr float doorWidth = 3.4f;
constexpr float doorHeight = 3.6f;

constexpr Color iron{0.24f, 0.24f, 0.28f};
constexpr Color brass{0.74f, 0.6f, 0.36f};
// The door takes its colour from the iron plates' picture: these only cool, warm or gild it.
constexpr Color doorIron = Color::hex(0xc0bcc8);
constexpr Color doorRust = Color::hex(0xc89a80);
constexpr Color doorBrass = Color::hex(0xf0d49a);
constexpr Color exitGlow{0.45f, 0.85f, 1};
constexpr Color amber{1, 0.72f, 0.3f};
constexpr Color targetRed{0.78f, 0.12f, 0.08f};
constexpr Color targetBone{0.9f, 0.85f, 0.72f};
constexpr Color wood{0.45f, 0.3f, 0.18f};
constexpr Color lampGlow{1, 0.62f, 0.25f};
constexpr std::string_view exitLight = "CikisIsigi";
constexpr Color bannerRed{0.42f, 0.06f, 0.05f};

constexpr level::Atmosphere dusk{
    .fog = {0.24f, 0.08f, 0.07f},
    .fogDensity = 0.01f,
    .ambientSky = {0.46f, 0.34f, 0.4f},
    .ambientEquator = {0.34f, 0.22f, 0.2f},
    .sunIntensity = 0.9f,
    .sunAngles = {30, -35, 0},
};

Ref<Object> place(const Solid& solid, const std::string& name, Vec3 position, Ref<Object> parent,
                  Shared<Material> material)
{
    const Ref<Object> object = Object::create(name, parent);
    object->setLocalPosition(position);
    object->isStatic = true;
    const Ref<MeshRenderer> renderer = object->add<MeshRenderer>();
    renderer->mesh = solid.weathered().mesh(name);
    renderer->setMaterial(std::move(material));
    // Pictures repeat every two metres.
    DuvarTile::Ekle(*object, 2);
    return object;
}

/// A solid box that blocks and is baked into the navigation.
Ref<Object> block(const std::string& name, Vec3 centre, Vec3 size, Ref<Object> parent,
                  Surface surface)
{
    const Ref<Object> object = place(box(size, 0.04f).painted(colors::white), name, centre, parent,
                                     level::material(surface));
    object->add<BoxCollider>()->setSize(size);
    return object;
}

void addLight(Ref<Object> parent, Vec3 position, Color color, float intensity, float range,
              std::string name = "Isik")
{
    const Ref<Object> bulb = Object::create(std::move(name), parent);
    bulb->setLocalPosition(position);
    addPointLight(bulb, color, intensity, range);
}

/// Painted rings on a board in a brass rim: what the shooting lessons are about, before any target
/// stands up.
Solid targetBoard()
{
    Solid board = box({1.7f, 1.7f, 0.12f}).painted(wood) +
                  box({1.85f, 1.85f, 0.06f}).at(0, 0, 0.04f).painted(brass);
    const Color rings[] = {targetBone, targetRed, targetBone, targetRed};
    for (int i = 0; i < 4; ++i) {
        const float radius = 0.74f - 0.18f * float(i);
        const float face = -0.07f - 0.01f * float(i);
        board += barrel({{radius, face}, {radius, face + 0.01f}}, 16).painted(rings[i]);
    }
    return board;
}

void addTargets(Ref<Object> parent)
{
    const Ref<Object> boards = Object::create("HedefTahtalari", parent);
    for (const float z : {37.0f, 47.0f}) {
        place(targetBoard().turned(0, -90, 0), "Tahta", {west + 0.1f, 2.4f, z}, boards,
              Material::lit());
        place(targetBoard().turned(0, 90, 0), "Tahta", {east - 0.1f, 2.4f, z}, boards,
              Material::lit());
    }
}

/// Braziers down both sides and in the south corners; stores in the corners, out of the lessons'
/// way.
void addFurniture(LevelKit& yard)
{
    for (const float z : {33.0f, 42.0f, 51.0f}) {
        yard.lamp({west + 1, 0, z});
        yard.lamp({east - 1, 0, z});
    }
    yard.prop(Prop::Crate, {3.2f, 0, 31.4f});
    yard.prop(Prop::Crate, {4.6f, 0, 31.2f}, 20);
    yard.prop(Prop::Barrel, {28.8f, 0, 31.3f});
    yard.prop(Prop::Barrel, {27.8f, 0, 31.1f});
    yard.prop(Prop::Crate, {28.9f, 0, 53.8f}, -15);
    yard.prop(Prop::Anvil, {27.9f, 0, 37.5f}, 90);
    yard.prop(Prop::ChainPile, {3.4f, 0, 53.6f});
    yard.prop(Prop::Crate, {3.2f, 0, 46});
}

/// An iron cage round a glowing core, on a bracket out of the wall.
Solid wallLamp(Vec3 out)
{
    const Vec3 side = cross(axis::up, out);
    Solid cage = box({0.3f, 0.45f, 0.3f}).painted({lampGlow, 3});
    for (const float s : {-1.0f, 1.0f})
        for (const float t : {-1.0f, 1.0f})
            cage += rod(side * (0.18f * s) + out * (0.18f * t) + Vec3(0, -0.28f, 0),
                        side * (0.18f * s) + out * (0.18f * t) + Vec3(0, 0.28f, 0), 0.03f, 4)
                        .painted(iron);
    cage += box({0.46f, 0.08f, 0.46f}).at(0, 0.3f, 0).painted(iron);
    cage += box({0.4f, 0.06f, 0.4f}).at(0, -0.3f, 0).painted(iron);
    cage += beam(-out * 0.5f, -out * 0.12f, {0.08f, 0.08f}).at(0, 0.12f, 0).painted(iron);
    return cage;
}

/// Lamps high on the side walls, between the target boards, and banners either side of the door.
void addWallDressing(Ref<Object> parent)
{
    const Ref<Object> dressing = Object::create("DuvarSusu", parent);
    for (const float z : {32.0f, 42.0f, 52.0f}) {
        for (const auto& [x, out] : {std::pair{west, axis::right}, std::pair{east, -axis::right}}) {
            const Vec3 at{x + out.x * 0.5f, 3.9f, z};
            place(wallLamp(out), "DuvarLambasi", at, dressing, Material::lit());
            addLight(dressing, at + out * 0.5f, lampGlow, 1.4f, 8);
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        const float x = doorCentre + side * 4.2f;
        Solid banner = box({0.12f, 0.12f, 1.9f}).turned(0, 90, 0).at(0, 1.6f, 0).painted(iron);
        banner += rag({{-0.85f, 1.5f, 0}, {0, 1.5f, 0}, {0.85f, 1.5f, 0}}, {0, -3.1f, 0}, 3)
                      .painted(bannerRed);
        banner += box({0.9f, 0.9f, 0.04f}).turned(0, 0, 45).at(0, 0.2f, -0.06f).painted({amber, 1});
        place(banner, "Sancak", {x, 2.4f, north - 0.12f}, dressing, Material::lit());
    }
}

/// The start: a ring of amber studs.
void addStartMark(Ref<Object> parent, Vec3 start)
{
    Solid studs;
    for (int i = 0; i < 12; ++i)
        studs += box({0.25f, 0.04f, 0.25f})
                     .at(onCircle(float(i) * pi / 6, 1.3f) + Vec3(0, 0.02f, 0))
                     .painted({amber, 1.5f});
    place(studs, "Baslangic", start, parent, Material::lit());
}

/// The exit: a heavy slab in a gap of the north wall, with a passage behind it lit cold, so that
/// the open door shows the way out.
Ref<Object> addDoor(Ref<Object> parent)
{
    const Ref<Object> frame = Object::create("KapiCercevesi", parent);
    const float half = doorWidth / 2;
    for (const float side : {-1.0f, 1.0f})
        block("Sove", {doorCentre + side * (half + 0.3f), wallHeight / 2, north + 0.3f},
              {0.6f, wallHeight, 1.6f}, frame, Surface::Basalt);
    block("GecitZemin", {doorCentre, -0.5f, north + 2.6f}, {doorWidth + 2, 1, 4.2f}, frame,
          Surface::IronPlate);
    for (const float side : {-1.0f, 1.0f})
        block("GecitDuvar", {doorCentre + side * (half + 0.5f), wallHeight / 2, north + 2.9f},
              {1, wallHeight, 3.8f}, frame, Surface::BloodStone);
    place(box({doorWidth, wallHeight, 0.2f}).painted({exitGlow, 2}), "GecitIsigi",
          {doorCentre, wallHeight / 2, north + 4.6f}, frame, Material::lit());
    addLight(frame, {doorCentre, 2, north + 3}, exitGlow, 2, 6, std::string(exitLight));

    // Not under the static arena, whose walls are baked into the navigation mesh: the door would
    // be baked with them, and bar the passage for good.
    const Ref<Object> door = Object::create("CikisKapisi");
    door->setPosition({doorCentre, doorHeight / 2, north + 0.2f});
    // Riveted plates, banded and edged in iron, that read as a door from a step away as from
    // across the yard; the cold strips are drawn apart, unshaded, so that they glow clean.
    Solid slab = box({doorWidth, doorHeight, 0.35f}).painted(doorIron);
    for (const float x : {-1.0f, 1.0f})
        slab += box({0.22f, doorHeight + 0.02f, 0.41f}, 0.03f)
                    .at(x * (doorWidth / 2 - 0.1f), 0, 0)
                    .painted(doorRust);
    for (const float y : {-1.2f, 0.0f, 1.2f})
        slab += box({doorWidth + 0.05f, 0.16f, 0.42f}, 0.02f).at(0, y, 0).painted(doorRust);
    for (const float x : {-1.2f, -0.4f, 0.4f, 1.2f})
        for (const float y : {-1.2f, 0.0f, 1.2f})
            slab += ball(0.05f, 6).at(x, y, -0.22f).painted(doorBrass);
    Solid strips;
    for (const float y : {-0.6f, 0.6f})
        strips += box({2.4f, 0.1f, 0.05f}).at(0, y, -0.2f).painted({exitGlow, 2.5f});
    const Shared<Mesh> mesh = Mesh::create("CikisKapisi");
    mesh->append(*slab.weathered().mesh("CikisKapisi"), Mat4(1), 0);
    mesh->append(*strips.mesh("CikisKapisiIsigi"), Mat4(1), 1);
    const Ref<MeshRenderer> renderer = door->add<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->materials = {level::material(Surface::IronPlate), Material::lit()};
    // Two plates across.
    DuvarTile::Ekle(*door, doorWidth / 2);
    door->add<BoxCollider>()->setSize({doorWidth, doorHeight, 0.35f});
    // Enemies keep out of the passage until the door has risen clear of it.
    door->add<NavObstacle>([](NavObstacle& it) { it.size = {doorWidth, doorHeight, 0.8f}; });
    return door;
}

}  // namespace

Ref<Object> addTrainingArena(Vec3 start)
{
    LevelKit yard("Arena", dusk);
    // No lintel over the door: it rises clear of the wall.
    yard.room(
        {west, south}, {east, north}, 0, wallHeight, Surface::Basalt, Surface::BloodStone,
        {.north = {
             {.at = doorCentre - west + 0.5f, .width = doorWidth + 1.2f, .height = wallHeight}}});
    yard.underlay(200);
    addFurniture(yard);
    yard.rubble({4, 0, 40}, 1.2f, 7, 3);
    yard.rubble({28.5f, 0, 46}, 1, 6, 8);
    addTargets(yard.root());
    addWallDressing(yard.root());
    addStartMark(yard.root(), start);
    const Ref<Object> door = addDoor(yard.root());
    // The way out is lit from the start, wherever the lessons are.
    yard.keepLit(std::string(exitLight));
    yard.finish();
    return door;
}
