#include "content/levels/hell.h"

#include "campaign/story/kopru_cokusu.h"
#include "content/kit/shapes.h"
#include "content/levels/level_props.h"
#include "content/props/campaign_props.h"
#include "feedback/ambient/cehennem_gokyuzu.h"
#include "feedback/ambient/duvar_tile.h"
#include "feedback/ambient/ucan_iblis.h"
#include "feedback/ambient/yavas_don.h"
#include "feedback/sound/ambiyans_kaynagi.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "shell/lav_alani.h"

#include <map>

using namespace kit;

namespace level {

namespace {

const Paint eyeGlow{{1, 0.3f, 0.05f}, 3};
const Paint seamGlow{{1, 0.35f, 0.08f}, 1.8f};
constexpr Color lavaLight{1, 0.38f, 0.1f};
constexpr Color soulLight{1, 0.16f, 0.08f};
/// How deep the molten rock lies; its crust stands a little above it.
constexpr float lavaDepth = 1;
/// How far above its surface the lava burns.
constexpr float burnDepth = 0.2f;
/// Between the lights over a long pool.
constexpr float lavaLightSpacing = 14;

/// Each kind of model is built and weathered once, and its mesh shared.
Shared<Mesh> sharedMesh(const std::string& key, const std::function<Solid()>& build)
{
    static std::map<std::string, Shared<Mesh>, std::less<>> made;
    auto found = made.find(key);
    if (found == made.end())
        found = made.emplace(key, build().weathered().mesh(key)).first;
    return found->second;
}

Solid statueModel(float height)
{
    const float plinth = 0.22f * height;
    const float s = (height - plinth) / 3.6f;  // The figure's scale against a 3.6 m demon.
    Solid stone = box({1.9f * s, plinth, 1.9f * s}, 0.06f).at(0, plinth / 2, 0);
    stone += box({2.2f * s, 0.18f, 2.2f * s}, 0.04f).at(0, plinth - 0.05f, 0);
    Solid figure;
    // Legs bent like a beast's, hooves apart.
    for (const float side : {-1.0f, 1.0f}) {
        figure += loft({{{side * 0.35f, 0, 0.1f}, 0.16f},
                        {{side * 0.4f, 0.55f, -0.12f}, 0.14f},
                        {{side * 0.33f, 1.05f, 0.12f}, 0.2f},
                        {{side * 0.25f, 1.45f, 0}, 0.24f}},
                       6);
        // Arms down to claws at the hip, and folded wings behind.
        figure += loft({{{side * 0.62f, 2.45f, 0}, 0.17f},
                        {{side * 0.78f, 1.9f, 0.1f}, 0.13f},
                        {{side * 0.7f, 1.35f, -0.12f}, 0.1f}},
                       5);
        figure += horn({side * 0.7f, 1.32f, -0.12f}, {side * 0.74f, 1.15f, -0.3f},
                       {side * 0.66f, 1.05f, -0.42f}, 0.05f, 2, 4);
        figure += sheet({{side * 0.35f, 2.5f, 0.28f},
                         {side * 1.25f, 3.4f, 0.55f},
                         {side * 1.15f, 2.2f, 0.5f},
                         {side * 0.9f, 1.2f, 0.42f}})
                      .twoSided();
        // Horns that sweep back and up.
        figure += horn({side * 0.16f, 3.2f, 0}, {side * 0.42f, 3.45f, 0.15f},
                       {side * 0.38f, 3.75f, 0.42f}, 0.08f, 3, 4);
    }
    figure += loft({{{0, 1.4f, 0}, 0.34f, 0.24f},
                    {{0, 1.9f, 0.02f}, 0.4f, 0.26f},
                    {{0, 2.5f, 0}, 0.55f, 0.3f},
                    {{0, 2.75f, 0}, 0.3f, 0.22f}},
                   7);
    figure += ball({0.24f, 0.28f, 0.26f}, 6).at(0, 3.05f, -0.04f);
    figure += spike({0, 2.95f, -0.22f}, {0, 2.8f, -0.42f}, 0.08f);
    Solid eyes;
    for (const float side : {-1.0f, 1.0f})
        eyes += ball(0.045f, 4).at(side * 0.1f, 3.1f, -0.25f);
    figure = figure.scaled(s).at(0, plinth, 0);
    // Drawn facing −z, its wings behind it; turned to face +z, the way its object faces.
    return (stone + figure + eyes.scaled(s).at(0, plinth, 0).painted(eyeGlow)).turned(0, 180, 0);
}

Solid demonBody()
{
    Solid body = loft({{{0, 0, -0.9f}, 0.18f, 0.2f},
                       {{0, 0.05f, -0.3f}, 0.34f, 0.3f},
                       {{0, 0, 0.4f}, 0.28f, 0.24f},
                       {{0, -0.1f, 1.2f}, 0.1f},
                       {{0, -0.2f, 2.2f}, 0}},
                      6);
    body += ball({0.22f, 0.2f, 0.26f}, 6).at(0, 0.12f, -1.05f);
    for (const float side : {-1.0f, 1.0f}) {
        body += horn({side * 0.1f, 0.25f, -1.1f}, {side * 0.3f, 0.42f, -1},
                     {side * 0.34f, 0.62f, -0.78f}, 0.06f, 2, 4);
        body +=
            loft({{{side * 0.15f, -0.15f, 0.4f}, 0.09f}, {{side * 0.2f, -0.6f, 0.8f}, 0.05f}}, 4);
    }
    Solid eyes;
    for (const float side : {-1.0f, 1.0f})
        eyes += ball(0.04f, 4).at(side * 0.09f, 0.16f, -1.28f);
    // Drawn head to −z; it flies head first along +z.
    return (body.painted(Color::hex(0x40140e)) + eyes.painted(eyeGlow)).turned(0, 180, 0);
}

/// The left wing, from the shoulder out along −x, its web trailing behind; the right one is its
/// mirror.
Solid demonWing()
{
    Solid bones = horn({0, 0, 0}, {1.2f, 0.5f, 0.1f}, {2.6f, 0.2f, 0.3f}, 0.07f, 3, 4);
    const Solid web = sheet({{0, 0, 0},
                             {1.2f, 0.5f, 0.1f},
                             {2.6f, 0.2f, 0.3f},
                             {2.1f, -0.1f, 0.9f},
                             {1.4f, -0.05f, 1.1f},
                             {0.7f, 0, 1.2f},
                             {0.1f, 0, 0.6f}})
                          .twoSided();
    return (bones.painted(Color::hex(0x30100c)) + web.painted(Color::hex(0x5a1a12)))
        .turned(0, 180, 0);
}

}  // namespace

void lavaPool(LevelKit& kit, Vec2 min, Vec2 max, float top, Vec3 safe)
{
    const Vec2 size = max - min;
    const Vec2 middle = (min + max) / 2.0f;
    // Not static: the navigation mesh leaves it out, so no enemy's way crosses it. The burning
    // volume is the pool's own object, and the molten floor under it a child: a test for lava
    // that touches only the floor still finds the pool above it.
    const Ref<Object> pool = Object::create("Lav", kit.root());
    pool->setPosition({middle.x, top, middle.y});
    // Thin, so that what crosses over it, a bridge or a jump, stays clear of the burn.
    const Ref<BoxCollider> volume = pool->add<BoxCollider>();
    volume->setCenter({0, burnDepth / 2, 0});
    volume->setSize({size.x - 0.2f, burnDepth, size.y - 0.2f});
    volume->setTrigger(true);
    const Ref<Object> landing = Object::create("LavGuvenliNokta", pool);
    landing->setPosition(safe);
    pool->add<LavAlani>()->guvenliNokta = landing;

    const Ref<Object> molten = createModel(shapeMesh(Shape::Cube), "LavYuzeyi", pool,
                                           resources::load<Material>("Lav/LavYuzey"));
    molten->setLocalPosition({0, -lavaDepth / 2, 0});
    molten->setLocalScale({size.x, lavaDepth, size.y});
    molten->get<Renderer>()->castsShadows = false;
    molten->add<BoxCollider>();

    // The crust round its edge, glowing where it cracks, and floes of it afloat within.
    kit.inlay(min, max, top + 0.04f, Surface::Ember, 0.5f);
    kit.crust(min, max, top - 0.04f, int(min.x * 7 + min.y * 3));
    const int lights = std::max(1, int(std::max(size.x, size.y) / lavaLightSpacing));
    for (int i = 0; i < lights; ++i) {
        const float f = (float(i) + 0.5f) / float(lights);
        const Vec3 at = size.x > size.y ? Vec3{min.x + f * size.x, top + 1.2f, middle.y}
                                        : Vec3{middle.x, top + 1.2f, min.y + f * size.y};
        addPointLight(Object::create("LavIsigi", pool), lavaLight, 1.6f, 9)
            ->object()
            ->setPosition(at);
        kit.noise(AmbiyansKaynagi::Tip::LavKaynamasi, at, 0.3f, 12);
    }
}

void obsidianSpire(LevelKit& kit, Vec3 base, float height, float yaw, int seed)
{
    const float lean = 4 + float(seed % 5) * 2;
    kit.furnish(
        fmt::format("Obsidyen Sivri {} {}", int(height), seed % 3),
        [height, seed] {
            const float w = 0.16f * height;
            Solid shard = spike({0, 0, 0}, {0.1f * w, height, 0}, w, 5)
                              .scaled({1, 1, 0.7f})
                              .roughened(0.06f * w, 0.5f * w, seed);
            shard +=
                spike({0.5f * w, 0, 0.2f * w}, {0.8f * w, 0.45f * height, 0.3f * w}, 0.45f * w, 4);
            return std::vector<props::PropPart>{
                {Surface::Obsidian, shard.turned(0, 0, float(seed % 2 ? 1 : -1) * 4)}};
        },
        base, yaw + lean, true);
}

void obsidianRock(LevelKit& kit, Vec3 base, Vec3 size, int seed)
{
    kit.outcrop(base, size, seed, Surface::Obsidian);
}

void obsidianWall(LevelKit& kit, Vec3 from, Vec3 to, float height, std::vector<Opening> openings)
{
    kit.wall(from, to, height, Surface::Obsidian, openings, 1.2f);
    // A seam of embers along the foot, on both faces, broken where the openings are.
    const Vec3 along = to - from;
    const float length = glm::length(flat(along));
    if (length < 0.5f)
        return;
    const Vec3 dir = flat(along) / length;
    const Vec3 side = cross(axis::up, dir);
    float at = 0;
    std::sort(openings.begin(), openings.end(),
              [](const Opening& a, const Opening& b) { return a.at < b.at; });
    auto seam = [&](float a, float b) {
        if (b - a < 0.5f)
            return;
        for (const float face : {-1.0f, 1.0f}) {
            const Vec3 mid = from + dir * ((a + b) / 2) + side * face * 0.64f;
            kit.block(mid, {0.12f, 0.14f, b - a}, Surface::Ember,
                      glm::degrees(std::atan2(dir.x, dir.z)));
        }
    };
    for (const Opening& gap : openings) {
        seam(at, gap.at - gap.width / 2);
        at = gap.at + gap.width / 2;
    }
    seam(at, length);
}

Ref<KopruCokusu> crumblingBridge(LevelKit& kit, Vec3 position, float yaw, Vec3 size)
{
    const Ref<KopruCokusu> bridge = addCollapsingBridge(position, yaw, size);
    // Chains slung from the piers at either end, half sunk in the lava.
    const Vec3 along = euler(0, yaw, 0) * Vec3{0, 0, size.z / 2 + 0.6f};
    for (const float end : {-1.0f, 1.0f})
        kit.pillar(position + along * end - Vec3{0, position.y, 0} +
                       euler(0, yaw, 0) * Vec3{size.x / 2 + 0.5f, 0, 0},
                   position.y + 1.4f, Surface::Obsidian, 0.7f);
    return bridge;
}

void soulVortex(LevelKit& kit, Vec3 base, float height)
{
    const Ref<Object> vortex = Object::create("RuhGirdabi", kit.root());
    vortex->setPosition(base);
    // Two funnels of souls, one inside the other, turning against each other.
    const struct {
        float scale;
        float speed;
        Color color;
    } funnels[] = {{1, 14, {1, 0.2f, 0.1f, 0.14f}}, {0.62f, -22, {1.8f, 0.9f, 0.35f, 0.26f}}};
    for (const auto& funnel : funnels) {
        const Shared<Mesh> mesh = sharedMesh(fmt::format("RuhHunisi{}", funnel.scale), [&] {
            Solid cone = lathe({{1.2f, 0}, {2.2f, 0.2f}, {5, 0.5f}, {9, 0.8f}, {13, 1}}, 14)
                             .scaled({funnel.scale, height, funnel.scale});
            // Streaks of souls wound round it.
            return cone.paintedBy([](const Solid::Corner& c) {
                const float band =
                    std::sin(6 * std::atan2(c.position.x, c.position.z) + 0.25f * c.position.y);
                return Paint{Color::grey(band > 0.2f ? 1 : 0.35f), 0};
            });
        });
        const Shared<Material> glow = Material::unlit(funnel.color, Blend::Additive);
        glow->fogged = false;
        const Ref<Object> part = createModel(mesh, "Huni", vortex, glow);
        part->get<Renderer>()->castsShadows = false;
        part->add<YavasDon>([&](YavasDon& it) {
            it.hiz = funnel.speed;
            it.nefesAl = true;
            it.nefesGenlik = 0.04f;
        });
    }
    // The rune it turns over, and its light.
    kit.furnish(
        "Ruh Runu",
        [] {
            return std::vector<props::PropPart>{
                {Surface::Obsidian, props::beaconRing(3, soulLight)}};
        },
        base, 0, false);
    addPointLight(Object::create("RuhIsigi", vortex), soulLight, 4, 30)
        ->object()
        ->setLocalPosition({0, 6, 0});
    kit.noise(AmbiyansKaynagi::Tip::CehennemRuzgari, base + Vec3{0, 4, 0}, 0.4f, 40);
}

void embers(LevelKit& kit, Vec3 at)
{
    kit.air(AtmosferVFX::Tip::Kivilcim, at);
}

Ref<Object> demonStatue(LevelKit& kit, Vec3 base, float yaw, float height)
{
    const Ref<Object> statue = Object::create("Heykel", kit.root());
    statue->setPose(base, euler(0, yaw, 0));
    const Ref<Object> model =
        createModel(sharedMesh(fmt::format("IblisHeykeli{}", int(height * 10)),
                               [height] { return statueModel(height); }),
                    "HeykelGovdesi", statue, material(Surface::Obsidian));
    DuvarTile::Ekle(*model, 2.5f);
    // Its plinth is solid; the figure on it is out of reach.
    statue->add<BoxCollider>([&](BoxCollider& it) {
        it.setCenter({0, 0.11f * height, 0});
        it.setSize({1.9f * height / 4.6f, 0.22f * height, 1.9f * height / 4.6f});
    });
    return statue;
}

void throneDais(LevelKit& kit, Vec3 centre, Vec2 topSize, float top)
{
    constexpr int tiers = 4;
    constexpr float widen = 1.6f;
    const float rise = top / tiers;
    for (int i = 0; i < tiers; ++i) {
        const float grow = widen * float(tiers - 1 - i);
        const Vec2 size = topSize + Vec2{2 * grow, 2 * grow};
        kit.block({centre.x, centre.y + rise * float(i), centre.z}, {size.x, rise, size.y},
                  Surface::Obsidian);
        // Each tier's lip glows along its front.
        kit.block({centre.x, centre.y + rise * float(i + 1) - 0.1f, centre.z - size.y / 2 - 0.02f},
                  {size.x - 0.4f, 0.12f, 0.1f}, Surface::Ember);
    }
    // Either side of the way up its front, clear of whatever stands round its corners.
    const float front = centre.z - topSize.y / 2 - widen * (tiers - 1);
    for (const float side : {-1.0f, 1.0f})
        kit.lamp({centre.x + side * (topSize.x / 2 - 0.5f), centre.y, front - 0.9f},
                 {1, 0.35f, 0.1f}, 2.2f);
}

HellDoor hellDoor(LevelKit& kit, Vec3 base, float width, float height)
{
    constexpr float thickness = 0.5f;
    const float pier = width / 2 + 1.6f;
    // The piers and the lintel, tall enough that the wings slide into their shadow.
    for (const float side : {-1.0f, 1.0f})
        kit.block(base + Vec3{side * pier, 0, 0}, {3.2f, height + 2, 2.4f}, Surface::Obsidian);
    kit.block(base + Vec3{0, height + 0.6f, 0}, {width + 6.4f, 1.4f, 2.4f}, Surface::Obsidian);
    kit.block(base + Vec3{0, height + 0.4f, -1.25f}, {width + 1, 0.16f, 0.1f}, Surface::Ember);

    const Ref<Object> door = Object::create("CehennemKapisi", kit.root());
    door->setPosition(base);
    HellDoor made;
    const Vec3 wing{width / 2, height, thickness};
    for (const float side : {-1.0f, 1.0f}) {
        const Shared<Mesh> mesh =
            sharedMesh(fmt::format("KapiKanadi{}{}", int(width * 10), side), [wing, side] {
                Solid plate = box(wing, 0.05f);
                for (const float y : {0.25f, 0.5f, 0.75f})
                    plate += box({wing.x + 0.04f, 0.18f, wing.z + 0.08f}, 0.02f)
                                 .at(0, (y - 0.5f) * wing.y, 0);
                // Half a burning sigil on each wing, whole while the door is shut.
                const Solid half = ring(0.7f, 0.09f, 14)
                                       .turned(90, 0, 0)
                                       .at(-side * wing.x / 2, 0.6f, -wing.z / 2 - 0.05f);
                return plate.painted(Color::hex(0x8a7a80)) + half.painted(seamGlow);
            });
        const Ref<Object> leaf = createModel(mesh, side < 0 ? "KapiKanatL" : "KapiKanatR", door,
                                             material(Surface::IronPlate));
        leaf->setLocalPosition({side * wing.x / 2, wing.y / 2, 0});
        leaf->add<BoxCollider>()->setSize(wing);
        (side < 0 ? made.leftWing : made.rightWing) = leaf;
    }
    made.plug = Object::create("Kapi_Kor", door);
    made.plug->setLocalPosition({0, height / 2, 0});
    made.plug->add<BoxCollider>()->setSize({width, height, 1});
    made.plug->add<NavObstacle>([&](NavObstacle& it) { it.size = {width, height, 1.4f}; });
    addPointLight(Object::create("KapiIsigi", door), {1, 0.3f, 0.08f}, 1.8f, 8)
        ->object()
        ->setLocalPosition({0, height - 0.5f, 1.8f});
    return made;
}

Ref<CehennemGokyuzu> hellSky()
{
    const Ref<Object> sky = Object::create("CehennemGokyuzu");
    sky->setPose(Vec3(0), Quat(1, 0, 0, 0));
    return sky->add<CehennemGokyuzu>();
}

Ref<UcanIblis> flyingDemon(std::string name)
{
    const Ref<Object> demon = Object::create(std::move(name));
    const Shared<Material> skin = Material::lit(colors::white);
    createModel(sharedMesh("UcanIblisGovdesi", demonBody), "Govde", demon, skin);
    Ref<Object> wings[2];
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        wings[i] = Object::create(i == 0 ? "solKanat" : "sagKanat", demon);
        wings[i]->setLocalPosition({side * 0.25f, 0.12f, 0.4f});
        const Shared<Mesh> web =
            i == 0 ? sharedMesh("UcanIblisKanadiL", demonWing)
                   : sharedMesh("UcanIblisKanadiR", [] { return demonWing().flipped(); });
        createModel(web, "Kanat", wings[i], skin);
    }
    return demon->add<UcanIblis>([&](UcanIblis& it) {
        it.solKanat = wings[0];
        it.sagKanat = wings[1];
    });
}

}  // namespace level
