/*
 * Builds the temple level's set pieces: a gate with moving wings, the seal that is tied to it, a
 * corridor of torii, a round arena and breakable pillars. Fixed scenery goes through `kit.furnish`
 * as parts grouped by surface, while whatever has behaviour is an object of its own with a
 * collider and a campaign component. Make the gate first, since `cursedSeal` takes the component
 * that `templeGate` returns. Gate visuals and gate colliders are worked out separately from
 * `wing`, `gateHeight` and the wall span, and must stay in step.
 */
#include "content/levels/temple.h"

#include "campaign/chapter3/kirilabilir_sutun.h"
#include "campaign/chapter3/lanet_muhru.h"
#include "campaign/chapter3/tapinak_kapisi.h"
#include "campaign/chapter3/torii_koridoru.h"
#include "content/kit/shapes.h"
#include "content/levels/level_props.h"
#include "content/levels/village.h"
#include "feedback/ambient/duvar_tile.h"
#include "platform/audio/audio_clip.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"

#include <map>

using namespace kit;

namespace level {

namespace {

using props::PropPart;

const Color pale = Color::hex(0xf0ece4);
const Color darkTimber = Color::hex(0x6a5448);
const Color iron = Color::hex(0x3a3836);
const Paint curseGlow{{1, 0.14f, 0.3f}, 2.8f};
const Paint emberGlow{{1, 0.3f, 0.08f}, 1.6f};
constexpr Color curseLight{1, 0.18f, 0.32f};

// The full size of one wing, so the pair fills a way 4.4 m wide. The posts, beams, roof and inner
// wall ends are all placed from its width.
constexpr Vec3 wing{2.2f, 3.4f, 0.3f};
constexpr float gateHeight = 5.4f;

// Makes the fixed part of the gate around a local origin at the middle of the way. `wallSpan` is
// measured from that middle to the far end of either wall, not across both, and must exceed 2.85 m
// for any wall to be left.
std::vector<PropPart> gatehouseParts(float wallSpan)
{
    // The post's middle. A post is 0.6 m wide, so its inner face is at 2.25 m and leaves the wing,
    // which ends at 2.2 m, a gap of 5 cm.
    const float postX = wing.x + 0.35f;
    Solid lacquer;
    for (const float side : {-1.0f, 1.0f})
        lacquer += box({0.6f, gateHeight, 0.6f}, 0.04f).at(side * postX, gateHeight / 2, 0);
    // The lower beam's underside is at 3.5 m, 10 cm above the wings, so they can move beneath it.
    lacquer += box({2 * postX + 1, 0.4f, 0.7f}, 0.04f).at(0, wing.y + 0.3f, 0);
    lacquer += box({2 * postX + 1.4f, 0.35f, 0.8f}, 0.04f).at(0, gateHeight - 0.2f, 0);
    // A black plaque over the way with the curse's red mark on it.
    Solid plaque = box({1.4f, 0.8f, 0.12f}, 0.02f).at(0, wing.y + 1.1f, -0.4f).painted(iron);
    // The ring lies 2 cm in front of the plaque's face at z -0.46, on the side where the lamps
    // also stand.
    plaque +=
        ring(0.24f, 0.05f, 10).turned(90, 0, 0).at(0, wing.y + 1.1f, -0.48f).painted(curseGlow);

    // Plastered walls from the posts out to the span, on a stone footing, with a tiled coping.
    const float wallLength = wallSpan - postX - 0.3f;
    // The wall starts at the post's outer face. With a span of 10 its length is 7.15 and its
    // middle 6.425, so it runs from 2.85 to 10.
    const float wallMiddle = postX + 0.3f + wallLength / 2;
    Solid plaster;
    Solid stone;
    Solid tiles;
    for (const float side : {-1.0f, 1.0f}) {
        // The plaster runs from 0.4 to 3.8 m: it sinks 10 cm into the footing, which hides the
        // joint, and ends where the coping begins.
        plaster += box({wallLength, 3.4f, 0.5f}, 0.02f).at(side * wallMiddle, 2.1f, 0);
        stone += box({wallLength + 0.1f, 0.5f, 0.7f}, 0.04f).at(side * wallMiddle, 0.25f, 0);
        tiles += profile({{-0.65f, 0}, {0.65f, 0}, {0, 0.4f}}, wallLength + 0.2f, 0.02f)
                     .at(side * wallMiddle, 3.8f, 0);
    }
    // The gate's own roof, wider than the gate, curving down to its eaves.
    tiles += profile({{-1.6f, -0.1f},
                      {-0.9f, 0.35f},
                      {0, 0.95f},
                      {0.9f, 0.35f},
                      {1.6f, -0.1f},
                      {1.5f, -0.3f},
                      {0, 0.7f},
                      {-1.5f, -0.3f}},
                     2 * postX + 2.6f, 0.02f)
                 .at(0, gateHeight, 0);
    return {{Surface::Lacquer, lacquer.painted(pale)},
            {Surface::Wood, plaque},
            {Surface::Plaster, plaster.painted(pale)},
            {Surface::Flagstone, stone.painted(pale)},
            {Surface::RoofTile, tiles.painted(pale)}};
}

/// One wing of studded boards, its middle at its object's origin.
Solid wingModel(float side)
{
    // The wing is modelled about its middle, so `templeGate` has to raise it by half its height to
    // stand it on the ground.
    Solid boards = box(wing, 0.03f).painted(darkTimber);
    for (const float x : {-0.75f, 0.0f, 0.75f})
        boards += box({0.05f, wing.y, wing.z + 0.04f}, 0).at(x, 0, 0).painted(Color::hex(0x4a3a30));
    // Three rows of six studs on both faces. The top and bottom rows share their heights, 1.1 m
    // from the middle, with the iron bands added below.
    Solid studs;
    for (const float y : {-1.1f, 0.0f, 1.1f})
        for (const float face : {-1.0f, 1.0f})
            studs += ball(0.06f, 4)
                         .at(-wing.x / 2 + 0.25f, y, face * (wing.z / 2 + 0.03f))
                         .repeated(6, {(wing.x - 0.5f) / 5, 0, 0});
    for (const float y : {-1.1f, 1.1f})
        boards += box({wing.x + 0.02f, 0.14f, wing.z + 0.05f}, 0.01f).at(0, y, 0).painted(iron);
    // Half the curse's seal on each wing: whole while the gate is shut.
    const Solid half =
        ring(0.5f, 0.07f, 14).turned(90, 0, 0).at(-side * wing.x / 2, 0.3f, -wing.z / 2 - 0.04f);
    // The ring is centred on the wing's inner edge, `-side * wing.x / 2`, so on a shut gate both
    // wings' rings lie about the same point at x 0.
    return boards + studs.painted(iron) + half.painted(curseGlow);
}

// Paints a small ellipse for the wind's particles: four rows, the outer two 4 pixels wide and the
// inner two 6. Pixel (1, 3) gives 0.51 + 0.06 and is filled; (0, 3) gives 1 + 0.06 and stays
// clear. It is white so that the particle colour alone tints it.
Shared<Texture> leafPicture()
{
    const Shared<Texture> leaf = Texture::paint(8, 8, [](int x, int y) {
        const float dx = (float(x) - 3.5f) / 3.5f;
        const float dy = (float(y) - 3.5f) / 2;
        return dx * dx + dy * dy <= 1 ? colors::white : colors::clear;
    });
    // Point filtering keeps the 8 by 8 picture's edges hard when it is drawn larger.
    leaf->filter = Filter::Point;
    return leaf;
}

}  // namespace

Ref<TapinakKapisi> templeGate(LevelKit& kit, Vec3 base, float yaw, float wallSpan)
{
    const Quat turn = euler(0, yaw, 0);
    // The name carries the span because the parts depend on it, so gates of different spans don't
    // share a name.
    kit.furnish(
        fmt::format("Tapinak Kapisi {}", wallSpan), [wallSpan] { return gatehouseParts(wallSpan); },
        base, yaw, false);
    // The same sums as in `gatehouseParts`; change both together, or the colliders leave the walls
    // that are seen.
    const float postX = wing.x + 0.35f;
    const float wallLength = wallSpan - postX - 0.3f;
    for (const float side : {-1.0f, 1.0f}) {
        const Ref<Object> solid = Object::create("KapiDuvari", kit.root());
        solid->setPose(base + turn * Vec3{side * (postX + 0.3f + wallLength / 2), 2, 0}, turn);
        solid->isStatic = true;
        // The box is 0.6 m longer than the wall, 0.3 m at each end, so it reaches the post's
        // middle and leaves no slit between wall and post.
        solid->add<BoxCollider>()->setSize({wallLength + 0.6f, 4, 0.7f});
        const Ref<Object> post = Object::create("KapiDiregi", kit.root());
        post->setPose(base + turn * Vec3{side * postX, gateHeight / 2, 0}, turn);
        post->isStatic = true;
        post->add<BoxCollider>()->setSize({0.6f, gateHeight, 0.6f});
    }
    kit.lamp(base + turn * Vec3{-postX - 1.2f, 0, -1.4f}, {1, 0.4f, 0.3f});
    kit.lamp(base + turn * Vec3{postX + 1.2f, 0, -1.4f}, {1, 0.4f, 0.3f});

    // The wings hang apart from the batched scenery, so that they can move.
    const Ref<Object> gate = Object::create("TapinakKapisi");
    // The gate takes the same pose as the scenery, so the wings are placed in plain local
    // coordinates, without `turn`.
    gate->setPose(base, turn);
    Ref<Object> wings[2];
    // Index 0 is the wing at negative x and index 1 the one at positive x; the component's
    // `solKanat` and `sagKanat` rely on that order.
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        const Ref<Object> leaf =
            createModel(wingModel(side).weathered().mesh(i == 0 ? "KanatSol" : "KanatSag"),
                        i == 0 ? "SolKanat" : "SagKanat", gate, material(Surface::Wood));
        DuvarTile::Ekle(*leaf, 2.5f);
        leaf->setLocalPosition({side * wing.x / 2, wing.y / 2, 0});
        leaf->add<BoxCollider>()->setSize(wing);
        wings[i] = leaf;
    }
    return gate->add<TapinakKapisi>([&](TapinakKapisi& it) {
        it.solKanat = wings[0];
        it.sagKanat = wings[1];
    });
}

Ref<LanetMuhru> cursedSeal(LevelKit& kit, Vec3 base, Ref<TapinakKapisi> gate,
                           std::vector<Ref<Object>> ambush)
{
    kit.furnish(
        "Muhur Kaidesi",
        [] {
            Solid plinth = lathe({{0.7f, 0},
                                  {0.7f, 0.2f},
                                  {0.5f, 0.3f},
                                  {0.4f, 0.9f},
                                  {0.55f, 1},
                                  {0.55f, 1.1f},
                                  {0, 1.1f}},
                                 8)
                               .painted(pale);
            // The mark lies 1 cm above the plinth's top at 1.1 m, so the two surfaces don't
            // flicker through each other.
            const Solid mark = ring(0.45f, 0.04f, 12).at(0, 1.11f, 0).painted(curseGlow);
            return std::vector<PropPart>{{Surface::Flagstone, plinth}, {Surface::Ember, mark}};
        },
        base, 0, true);
    const Ref<Object> seal = Object::create("LanetMuhru");
    // The spike reaches 0.5 m below this point, so the seal floats 0.3 m clear of the plinth.
    seal->setPosition(base + axis::up * 1.9f);
    // A disc of black iron with the curse's burning ring and a spike through it.
    const Solid model =
        lathe({{0.34f, -0.05f}, {0.38f, 0}, {0.34f, 0.05f}}, 12).turned(90, 0, 0).painted(iron) +
        ring(0.3f, 0.06f, 14).turned(90, 0, 0).at(0, 0, -0.06f).painted(curseGlow) +
        ring(0.3f, 0.06f, 14).turned(90, 0, 0).at(0, 0, 0.06f).painted(curseGlow) +
        spike({0, -0.5f, 0}, {0, 0.6f, 0}, 0.06f, 4).painted(curseGlow);
    createModel(model.weathered().mesh("LanetMuhru"), "Model", seal, Material::lit());
    addPointLight(Object::create("Isik", seal), curseLight, 2.6f, 7);
    // Much wider than the disc, whose radius is 0.38 m, so the seal is easier to hit than its
    // model suggests.
    seal->add<SphereCollider>()->setRadius(0.9f);
    // The lambda captures by reference and moves `ambush` out, so it has to run once, within this
    // call.
    return seal->add<LanetMuhru>([&](LanetMuhru& it) {
        it.acilacakKapi = gate;
        it.uyandirilacakDusmanlar = std::move(ambush);
    });
}

// Sets torii evenly from `from` to `to` with a pair of lanterns in each gap, and lays one zone
// over the whole length for the component. `width` sizes the zone alone; the gates and lanterns
// keep their own fixed measures.
Ref<ToriiKoridoru> toriiCorridor(LevelKit& kit, Vec3 from, Vec3 to, float spacing, float width)
{
    const Vec3 along = to - from;
    const float length = glm::length(along);
    // x comes before z because a yaw of 0 faces +z: a corridor running along +x gets 90 degrees.
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    const Quat turn = euler(0, yaw, 0);
    // Rounding down stretches the gaps so that both ends get a gate. A length of 20 at a spacing
    // of 6 gives 4 gates, 6.67 m apart. The least of 2 keeps `count - 1` from being zero in the
    // divisions below. `spacing` must be above zero.
    const int count = std::max(2, int(length / spacing) + 1);
    for (int i = 0; i < count; ++i) {
        const Vec3 at = lerp(from, to, float(i) / float(count - 1));
        torii(kit, at, yaw, 4, 4.6f);
        // There is one gap fewer than there are gates, so the last gate has no lanterns after it.
        if (i + 1 < count) {
            const Vec3 between = lerp(from, to, (float(i) + 0.5f) / float(count - 1));
            stoneLantern(kit, between + turn * Vec3{-3.2f, 0, 0});
            stoneLantern(kit, between + turn * Vec3{3.2f, 0, 0});
        }
    }
    const Ref<Object> zone = Object::create("ToriiKoridoru");
    // The zone is 3 m high, so lifting its middle by 1.5 m stands it on the corridor's floor.
    zone->setPose(lerp(from, to, 0.5f) + axis::up * 1.5f, turn);
    zone->add<BoxCollider>()->setSize({width, 3, length});
    // Leaves blown down the corridor towards whoever walks up it.
    const Shared<Material> leafLook = Material::particle(Blend::Alpha, leafPicture());
    // With `playsOnEnable` off and a rate of 0, no leaves blow until the emitter is started and
    // given a rate. Leaves live in world space, so they keep their own course once born.
    const Ref<ParticleEmitter> wind =
        createParticles("RuzgarYapraklari", zone, leafLook,
                        {.playsOnEnable = false,
                         .worldSpace = true,
                         .maxParticles = 220,
                         .lifetime = {3, 4.5f},
                         .speed = {3, 5},
                         .size = {0.12f, 0.22f},
                         .leastPixels = 2,
                         .roll = {0, 360},
                         .color = {0.7f, 0.46f, 0.26f, 0.9f},
                         .gravity = 0.02f,
                         .rate = 0,
                         // Born at the corridor's far end, turned to blow back down it.
                         .shape = EmitterShape::box({6, 2.5f, 1}, {0, 0.5f, -length / 2}),
                         .noise = {.strength = 0.8f, .frequency = 0.5f, .scrollSpeed = 0.6f},
                         .spin = {-200, 200}});
    // The half turn also carries the emitter's offset round: in a corridor 20 m long, z -10
    // becomes +10, which is the `to` end. Change the offset's sign and this turn together.
    wind->object()->setLocalRotation(euler(0, 180, 0));
    return zone->add<ToriiKoridoru>([&](ToriiKoridoru& it) {
        it.ruzgar = wind;
        it.koridorMuzik = resources::load<AudioClip>("Muzik/ToriiKoridoru");
        it.ruzgarSes = resources::load<AudioClip>("Ses/Tapinak/RuzgarUgultu");
    });
}

void roundArena(LevelKit& kit, Vec3 centre, float radius, float markRadius)
{
    kit.furnish(
        fmt::format("Arena {} {}", radius, markRadius),
        [=] {
            // The floor's top is at height 0, level with `centre`, and its edge goes down 0.6 m.
            Solid floor = lathe({{radius, -0.6f}, {radius, 0}, {0, 0}}, 40).painted(pale);
            Solid kerb;
            constexpr int stones = 28;
            for (int i = 0; i < stones; ++i) {
                // Angles start at +z and turn towards +x, so half a turn, 3.1416, is the -z side.
                // `std::remainder` gives the shortest way round to it. Stones are about 0.224
                // apart, so numbers 13, 14 and 15 fall within 0.3 and are left out. The count is
                // fixed, so a larger arena spaces them wider: at a radius of 12 their middles are
                // some 2.77 m apart.
                const float a = float(i) * 6.2832f / stones;
                // The gap faces the way in, to the south.
                if (std::abs(std::remainder(a - 3.1416f, 6.2832f)) < 0.3f)
                    continue;
                kerb +=
                    box({1.4f, 0.45f, 0.7f}, 0.06f)
                        .turned(0, glm::degrees(-a), 0)
                        .at(std::sin(a) * (radius + 0.35f), 0.22f, std::cos(a) * (radius + 0.35f));
            }
            const Solid mark = ring(markRadius, 0.12f, 48).at(0, 0.012f, 0).painted(emberGlow);
            return std::vector<PropPart>{{Surface::Flagstone, floor},
                                         {Surface::Basalt, kerb.painted(pale)},
                                         {Surface::Ember, mark}};
        },
        centre, 0, false);
    const Ref<Object> ground = Object::create("ArenaZemini", kit.root());
    // Half the box's height down, so its top is level with the visible floor.
    ground->setPosition(centre - axis::up * 0.5f);
    ground->isStatic = true;
    // A square round the circle: it covers the floor to its edge, and its corners reach about 1.41
    // times the radius.
    ground->add<BoxCollider>()->setSize({2 * radius, 1, 2 * radius});
}

Ref<KirilabilirSutun> breakablePillar(Vec3 base, float height)
{
    // One model for each height, however many pillars stand.
    static std::map<float, Shared<Mesh>> models;
    // A height seen for the first time inserts an empty entry, which the block below fills through
    // this reference. Keys are compared exactly, so 4 and 4.01 make two models. The map is static
    // and keeps its meshes for as long as the program runs.
    Shared<Mesh>& model = models[height];
    if (!model)
        model = [height] {
            // The shaft runs from 0.42 m up to `height - 0.5`, so the height must be over 0.92 m
            // or the outline folds back on itself.
            Solid stone = lathe({{0.62f, 0},
                                 {0.62f, 0.3f},
                                 {0.45f, 0.42f},
                                 {0.4f, height - 0.5f},
                                 {0.56f, height - 0.3f},
                                 {0.56f, height},
                                 {0, height}},
                                8)
                              .painted(pale);
            // Bands of iron round the shaft.
            for (const float y : {0.35f, 0.6f})
                stone += ring(0.43f, 0.05f, 10).at(0, y * height, 0).painted(iron);
            return stone.roughened(0.02f, 0.3f, 3).weathered().mesh("KirilabilirSutun");
        }();
    static int count = 0;
    // Each pillar gets its own copy of the material, so a change to one pillar's look doesn't
    // reach the others or the level's other basalt.
    const Shared<Material> look = material(Surface::Basalt)->copy();
    const Ref<Object> pillar =
        createModel(model, fmt::format("KirilabilirSutun{}", ++count), {}, look);
    pillar->setPosition(base);
    DuvarTile::Ekle(*pillar, 2.5f);
    const Ref<BoxCollider> solid = pillar->add<BoxCollider>();
    // The box is wider than the shaft, at most 0.9 m across, but narrower than the foot, 1.24 m,
    // so the foot's rim sticks out of it.
    solid->setSize({1, height, 1});
    solid->setCenter({0, height / 2, 0});
    return pillar->add<KirilabilirSutun>();
}

}  // namespace level
