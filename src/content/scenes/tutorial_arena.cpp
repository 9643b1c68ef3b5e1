// The warm-up's training yard: a walled court of worn flagstones under a dusk sky, with lamps on
// its pillars, target boards on its side walls and a heavy door in the north wall.

#include "content/kit/pixels.h"
#include "content/kit/shapes.h"
#include "content/scenes/tutorial.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

// The inner faces of the walls.
constexpr float west = 1.5f;
constexpr float east = 30.5f;
constexpr float south = 29.5f;
constexpr float north = 55.5f;
constexpr float wallHeight = 5.5f;
constexpr float wallThickness = 1;
constexpr float doorCentre = 16;
constexpr float doorWidth = 3.4f;
constexpr float doorHeight = 3.6f;

constexpr Color brick{0.6f, 0.5f, 0.46f};
constexpr Color trimStone{0.74f, 0.66f, 0.56f};
constexpr Color iron{0.24f, 0.24f, 0.28f};
constexpr Color rust{0.45f, 0.26f, 0.16f};
constexpr Color lampGlow{1, 0.62f, 0.25f};
constexpr Color exitGlow{0.45f, 0.85f, 1};
constexpr Color amber{1, 0.72f, 0.3f};
constexpr Color targetRed{0.78f, 0.12f, 0.08f};
constexpr Color targetBone{0.9f, 0.85f, 0.72f};
constexpr Color wood{0.45f, 0.3f, 0.18f};

constexpr Ramp slate{Color::hex(0x1d1b22), Color::hex(0x29262e), Color::hex(0x34303a),
                     Color::hex(0x3f3a44), Color::hex(0x4b4650), Color::hex(0x5c5662)};

float grit(Vec2 uv)
{
    return speckle(Int2(uv * 64.0f)) - 0.5f;
}

/// Square flagstones, each of its own tone, with a lit and a shaded edge and a few cracks.
float flagstones(Vec2 uv)
{
    constexpr int slabs = 4;
    const Vec2 cell = uv * float(slabs);
    const Vec2 within = glm::fract(cell);
    const Int2 slab(glm::floor(cell));
    constexpr float joint = 0.04f;
    if (within.x < joint || within.y < joint)
        return 0.02f;
    const float edge = within.x < 2.5f * joint || within.y > 1 - 1.5f * joint   ? 0.22f
                       : within.y < 2.5f * joint || within.x > 1 - 1.5f * joint ? -0.12f
                                                                                : 0;
    const Plate crack = plateAt(uv, 3, 5);
    const float split = crack.inset < 0.02f ? -0.25f : 0;
    return 0.45f + 0.25f * speckle(slab, 9) + edge + split + 0.2f * grit(uv);
}

Shared<Material> texturedLit(const Shared<Texture>& texture)
{
    const Shared<Material> material = Material::lit();
    material->setTexture(texture);
    material->setFinish(0, 0);
    return material;
}

Shared<Material> floorMaterial()
{
    return texturedLit(paintRamp({64, 64}, slate, flagstones));
}

Shared<Material> wallMaterial()
{
    return texturedLit(resources::load<Texture>("PikselDoku/PD_Tas"));
}

Ref<Object> place(const Solid& solid, const std::string& name, Vec3 position, Ref<Object> parent,
                  Shared<Material> material, float tile = 2)
{
    const Ref<Object> object = Object::create(name, parent);
    object->setLocalPosition(position);
    object->isStatic = true;
    const Ref<MeshRenderer> renderer = object->add<MeshRenderer>();
    renderer->mesh = solid.weathered().mesh(name, tile);
    renderer->setMaterial(std::move(material));
    return object;
}

/// A solid box that blocks and is baked into the navigation.
Ref<Object> block(const std::string& name, Vec3 centre, Vec3 size, Ref<Object> parent,
                  Shared<Material> material, Color paint, float tile = 2)
{
    const Ref<Object> object =
        place(box(size, 0.04f).painted(paint), name, centre, parent, std::move(material), tile);
    object->add<BoxCollider>()->setSize(size);
    return object;
}

void addLight(Ref<Object> parent, Vec3 position, Color color, float intensity, float range)
{
    const Ref<Object> bulb = Object::create("Isik", parent);
    bulb->setLocalPosition(position);
    const Ref<Light> light = bulb->add<Light>();
    light->color = color;
    light->intensity = intensity;
    light->range = range;
}

/// An iron cage round a glowing core, on a bracket out of the wall.
Solid lamp(Vec3 out)
{
    const Vec3 side = cross(axis::up, out);
    Solid cage = box({0.34f, 0.5f, 0.34f}).painted({lampGlow, 3});
    for (const float s : {-1.0f, 1.0f})
        for (const float t : {-1.0f, 1.0f})
            cage += rod(side * 0.2f * s + out * 0.2f * t + Vec3(0, -0.3f, 0),
                        side * 0.2f * s + out * 0.2f * t + Vec3(0, 0.3f, 0), 0.03f, 4)
                        .painted(iron);
    cage += box({0.5f, 0.08f, 0.5f}).at(0, 0.32f, 0).painted(iron);
    cage += box({0.44f, 0.06f, 0.44f}).at(0, -0.32f, 0).painted(iron);
    cage += beam(-out * 0.55f, -out * 0.15f, {0.08f, 0.08f}).at(0, 0.1f, 0).painted(iron);
    return cage;
}

/// One wall from `from` to `to` along the floor, its arena side facing `out`: bricks with a plinth
/// below, a cornice above, and a pillar with a lamp every few metres.
void addWall(const std::string& name, Vec3 from, Vec3 to, Vec3 out, Ref<Object> parent,
             const Shared<Material>& walls)
{
    const Vec3 along = to - from;
    const float length = glm::length(along);
    const Vec3 dir = along / length;
    const Vec3 middle = (from + to) / 2.0f;
    const auto across = [&](float l, float w) { return abs(dir) * l + abs(out) * w; };

    const Ref<Object> wall = Object::create(name, parent);
    block("Duvar", middle - out * (wallThickness / 2) + axis::up * (wallHeight / 2),
          across(length, wallThickness) + axis::up * wallHeight, wall, walls, brick);
    place(box(across(length, 0.3f) + axis::up * 0.45f).painted(trimStone), "Supurgelik",
          middle + out * 0.12f + axis::up * 0.22f, wall, walls);
    place(box(across(length + 0.4f, 0.5f) + axis::up * 0.35f).painted(trimStone), "Korniz",
          middle + out * 0.1f + axis::up * (wallHeight - 0.1f), wall, walls);

    const int bays = std::max(1, int(length / 6.5f));
    for (int i = 0; i <= bays; ++i) {
        const Vec3 foot = from + dir * (length * float(i) / float(bays)) + out * 0.25f;
        block("Ayak", foot + axis::up * (wallHeight / 2),
              across(0.9f, 0.5f) + axis::up * wallHeight, wall, walls, trimStone);
        if (i == 0 || i == bays)
            continue;
        const Vec3 lampAt = foot + out * 0.6f + axis::up * 3.4f;
        place(lamp(out), "Lamba", lampAt, wall, Material::lit());
        addLight(wall, lampAt + out * 0.4f, lampGlow, 1.6f, 9);
    }
}

/// Painted rings on a board: what the shooting lessons are about, before any target stands up.
Solid targetBoard()
{
    Solid board = box({1.6f, 1.6f, 0.12f}).painted(wood);
    const Color rings[] = {targetBone, targetRed, targetBone, targetRed};
    for (int i = 0; i < 4; ++i)
        board += barrel({{0.72f - 0.18f * float(i), -0.07f - 0.01f * float(i)},
                         {0.72f - 0.18f * float(i), -0.06f - 0.01f * float(i)}},
                        16)
                     .painted(rings[i]);
    return board;
}

void addTargets(Ref<Object> parent)
{
    const Ref<Object> boards = Object::create("HedefTahtalari", parent);
    for (const float z : {36.0f, 44.0f}) {
        place(targetBoard().turned(0, -90, 0), "Tahta", {west + 0.07f, 2.2f, z}, boards,
              Material::lit());
        place(targetBoard().turned(0, 90, 0), "Tahta", {east - 0.07f, 2.2f, z}, boards,
              Material::lit());
    }
}

/// Crates and a bench in the corners, out of the lessons' way.
void addProps(Ref<Object> parent, const Shared<Material>& walls)
{
    const Ref<Object> props = Object::create("Esyalar", parent);
    const Vec3 crates[] = {{3, 0.55f, 31.5f},  {4.3f, 0.55f, 31.2f},  {3.4f, 1.6f, 31.4f},
                           {29, 0.55f, 31.4f}, {28.8f, 0.55f, 53.6f}, {3.2f, 0.55f, 53.5f}};
    for (const Vec3 at : crates)
        block("Sandik", at, Vec3(1.1f), props, walls, wood.scaledRgb(1.2f), 1);
    block("Tezgah", {28.9f, 0.45f, 40}, {1, 0.9f, 3.2f}, props, walls, iron);
    place(box({0.3f, 0.5f, 0.9f}).painted(rust) + box({0.3f, 0.3f, 0.6f}).at(0, 0.4f, 0.6f),
          "Cephane", {28.9f, 1.15f, 40}, props, Material::lit());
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

/// The exit: a heavy slab in a gap of the north wall, with a glowing passage behind it.
Ref<Object> addDoor(Ref<Object> parent, const Shared<Material>& walls)
{
    const Ref<Object> frame = Object::create("KapiCercevesi", parent);
    const float half = doorWidth / 2;
    for (const float side : {-1.0f, 1.0f})
        block("Sove", {doorCentre + side * (half + 0.45f), wallHeight / 2, north + 0.1f},
              {0.9f, wallHeight, 1.4f}, frame, walls, trimStone);
    // The passage behind, lit cold, so that the open door shows the way out.
    block("GecitZemin", {doorCentre, -0.2f, north + 2.5f}, {doorWidth + 2, 0.4f, 4}, frame, walls,
          iron);
    block("GecitSol", {doorCentre - half - 0.5f, wallHeight / 2, north + 2.8f},
          {1, wallHeight, 3.6f}, frame, walls, brick);
    block("GecitSag", {doorCentre + half + 0.5f, wallHeight / 2, north + 2.8f},
          {1, wallHeight, 3.6f}, frame, walls, brick);
    place(box({doorWidth, wallHeight, 0.2f}).painted({exitGlow, 2}), "GecitIsigi",
          {doorCentre, wallHeight / 2, north + 4.4f}, frame, Material::lit());
    addLight(frame, {doorCentre, 2, north + 3}, exitGlow, 2, 6);

    const Ref<Object> door = Object::create("CikisKapisi", parent);
    door->setPosition({doorCentre, doorHeight / 2, north + 0.2f});
    Solid slab = box({doorWidth, doorHeight, 0.35f}).painted(iron);
    for (const float y : {-1.2f, 0.0f, 1.2f})
        slab += box({doorWidth + 0.05f, 0.16f, 0.42f}).at(0, y, 0).painted(rust);
    for (const float x : {-1.2f, -0.4f, 0.4f, 1.2f})
        for (const float y : {-1.2f, 0.0f, 1.2f})
            slab += ball(0.05f, 6).at(x, y, -0.22f).painted(trimStone);
    slab += box({2.4f, 0.1f, 0.05f}).at(0, 0.6f, -0.2f).painted({exitGlow, 2.5f});
    slab += box({2.4f, 0.1f, 0.05f}).at(0, -0.6f, -0.2f).painted({exitGlow, 2.5f});
    const Ref<MeshRenderer> renderer = door->add<MeshRenderer>();
    renderer->mesh = slab.weathered().mesh("CikisKapisi", 1);
    renderer->setMaterial(Material::lit());
    door->add<BoxCollider>()->setSize({doorWidth, doorHeight, 0.35f});
    return door;
}

void addWeather()
{
    const Ref<Object> sunObject = Object::create("Gunes");
    sunObject->setRotation(euler(32, -30, 0));
    const Ref<Light> sun = sunObject->add<Light>();
    sun->type = LightType::Directional;
    sun->color = {1, 0.72f, 0.55f};
    sun->intensity = 0.8f;
    sun->castsShadows = true;

    const Shared<Material> sky = Material::create(Shader::sky());
    sky->set("_Zenith", Color::hex(0x14101e));
    sky->set("_Horizon", Color::hex(0x7a3a24));
    sky->set("_Ground", slate[0]);
    environment() = {
        .fog = {.enabled = true, .color = {0.22f, 0.12f, 0.1f}, .density = 0.012f},
        .ambient = {.sky = {0.36f, 0.32f, 0.42f},
                    .equator = {0.3f, 0.24f, 0.24f},
                    .ground = {0.14f, 0.1f, 0.1f}},
        .sky = sky,
        .sun = sun,
    };
}

}  // namespace

Ref<Object> addTrainingArena(Vec3 start)
{
    addWeather();
    const Ref<Object> arena = Object::create("Arena");
    const Shared<Material> walls = wallMaterial();
    block("Zemin", {16, -0.2f, 42.5f}, {34, 0.4f, 31}, arena, floorMaterial(), colors::white, 2);

    addWall("BatiDuvari", {west, 0, south}, {west, 0, north}, axis::right, arena, walls);
    addWall("DoguDuvari", {east, 0, north}, {east, 0, south}, -axis::right, arena, walls);
    addWall("GuneyDuvari", {east, 0, south}, {west, 0, south}, axis::forward, arena, walls);
    const float half = doorWidth / 2 + 0.9f;
    addWall("KuzeyDuvariBati", {west, 0, north}, {doorCentre - half, 0, north}, -axis::forward,
            arena, walls);
    addWall("KuzeyDuvariDogu", {doorCentre + half, 0, north}, {east, 0, north}, -axis::forward,
            arena, walls);
    addTargets(arena);
    addProps(arena, walls);
    addStartMark(arena, start);
    const Ref<Object> door = addDoor(arena, walls);

    const Ref<NavSurface> navigation = arena->add<NavSurface>();
    navigation->agentRadius = 0.5f;
    return door;
}
