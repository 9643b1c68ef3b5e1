// The fort, from south to north: the gatehouse yard where the player starts, the great hall with
// its dais, the sulphur quarry to the west and the foundry to the east (a chain post at each of
// their ends), the chain gate, the checkpoint passage, the eye's arena and the exit.

#include "content/kit/shapes.h"
#include "content/levels/level_kit.h"
#include "content/scenes/level1_vitrin.h"
#include "feedback/ambient/kamera_bak.h"
#include "feedback/ambient/karga.h"
#include "feedback/ambient/yavas_don.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shapes.h"

using namespace level;

namespace {

using Air = AtmosferVFX::Tip;
using Noise = AmbiyansKaynagi::Tip;

constexpr float wallHeight = 7;
constexpr Color sulphurGlow{1, 0.78f, 0.25f};
constexpr Color forgeGlow{1, 0.4f, 0.12f};

/// A long heap of ash and spoil along the quarry's west side, highest against the cliffs.
float spoilHeap(float x, float z)
{
    const float across = (x + 92) / 26;
    const float along = (z - 41) / 25;
    const float rise = std::max(0.0f, 1 - across * across) * std::max(0.0f, 1 - along * along);
    const float ripple = 0.25f * std::sin(0.7f * z) * std::sin(0.5f * x);
    return 0.02f + rise * (3.2f + ripple);
}

void gatehouseYard(LevelKit& kit)
{
    kit.floor({-12, -32}, {12, -4}, 0.02f, Surface::IronPlate);
    kit.wall({-12.5f, 0, -32}, {-12.5f, 0, -4}, wallHeight, Surface::BloodStone);
    kit.wall({12.5f, 0, -32}, {12.5f, 0, -4}, wallHeight, Surface::BloodStone);
    kit.pillar({-9, 0, -28}, 6, Surface::Basalt);
    kit.pillar({9, 0, -28}, 6, Surface::Basalt);
    kit.lamp({-8, 0, -10});
    kit.lamp({8, 0, -10});
    kit.prop(Prop::Crate, {-9, 0, -18}, 12);
    kit.prop(Prop::Crate, {-9.4f, 0, -16.6f}, -8);
    kit.prop(Prop::Barrel, {9, 0, -20});
    // The heap and the rubble keep to the walls, clear of the two rows of shop guns by the start.
    kit.prop(Prop::BoneHeap, {9.6f, 0, -24});
    kit.rubble({-9.5f, 0, -23}, 2.5f, 9, 1);
    kit.arch({0, 0, -4}, 0, 6, 5, Surface::BloodStone);
    kit.air(Air::Toz, {0, 2, -16});
}

void greatHall(LevelKit& kit)
{
    kit.floor({-30, -4}, {30, 60}, 0.02f, Surface::IronPlate);
    // The south wall is the yard's north one; the west and east gaps lead to the wings.
    kit.wall({-30.5f, 0, -4}, {30.5f, 0, -4}, wallHeight, Surface::BloodStone, {{30.5f, 6, 5}});
    kit.wall({-30.5f, 0, -4}, {-30.5f, 0, 60.5f}, wallHeight, Surface::BloodStone, {{32, 6, 5}});
    kit.wall({30.5f, 0, -4}, {30.5f, 0, 60.5f}, wallHeight, Surface::BloodStone, {{32, 6, 5}});

    kit.inlay({-27, -1}, {27, 57}, 0.02f, Surface::Basalt, 1.2f);
    kit.inlay({-9, 19}, {9, 37}, 0.02f, Surface::Ember, 0.5f);
    // The dais in the middle, with stairs to the south and north: high ground for the first fight.
    kit.block({0, 0, 28}, {12, 1.5f, 12}, Surface::Basalt);
    kit.stairs({0, 0, 17}, {0, 1.5f, 22}, 4, Surface::Basalt);
    kit.stairs({0, 0, 39}, {0, 1.5f, 34}, 4, Surface::Basalt);
    kit.lamp({-5, 1.5f, 23});
    kit.lamp({5, 1.5f, 33});
    for (const float x : {-18.0f, 18.0f}) {
        for (const float z : {8.0f, 28.0f, 48.0f})
            kit.pillar({x, 0, z}, 6.5f, Surface::BloodStone, 1.4f);
    }
    // Cover: crates and low walls either side of the middle way.
    kit.block({-10, 0, 10}, {5, 1.3f, 0.8f}, Surface::IronPlate);
    kit.block({10, 0, 10}, {5, 1.3f, 0.8f}, Surface::IronPlate);
    kit.block({-11, 0, 46}, {0.8f, 1.3f, 5}, Surface::IronPlate);
    kit.block({11, 0, 46}, {0.8f, 1.3f, 5}, Surface::IronPlate);
    kit.prop(Prop::Crate, {-24, 0, 4}, 20);
    kit.prop(Prop::Crate, {-25, 0, 5.4f}, 3);
    kit.prop(Prop::Crate, {-24.6f, 1.2f, 4.6f}, 40);
    kit.prop(Prop::Barrel, {24, 0, 3});
    kit.prop(Prop::Barrel, {25, 0, 4.5f});
    kit.prop(Prop::BoneHeap, {-22, 0, 55});
    kit.prop(Prop::ChainPile, {22, 0, 54});
    kit.rubble({16, 0, 38}, 2, 7, 2);
    kit.rubble({-15, 0, 20}, 2.5f, 8, 3);
    for (const float x : {-27.0f, 27.0f}) {
        kit.lamp({x, 0, 24});
        kit.lamp({x, 0, 40});
    }
    // Dust hangs in the still air under the roofless walls; the dais's fires crackle.
    for (const Vec3 at :
         {Vec3{-12, 2, 14}, Vec3{12, 2, 22}, Vec3{0, 3.2f, 28}, Vec3{-12, 2, 42}, Vec3{12, 2, 50}})
        kit.air(Air::Toz, at);
    kit.noise(Noise::AtesCitirtisi, {0, 2.5f, 28}, 0.3f, 12);
}

/// The gap in the hall's north wall where the chain gate stands, between two iron towers.
void chainGateFrame(LevelKit& kit)
{
    kit.wall({-30.5f, 0, 60.5f}, {30.5f, 0, 60.5f}, wallHeight, Surface::BloodStone,
             {{30.5f, 7, 7}});
    for (const float x : {-6, 6}) {
        kit.block({x, 0, 60.5f}, {3, 11, 3}, Surface::IronPlate);
        kit.block({x, 11, 60.5f}, {3.8f, 0.6f, 3.8f}, Surface::Basalt);
        kit.prop(Prop::Spikes, {x, 11.6f, 60.5f});
        kit.lamp({x, 0, 57.5f}, forgeGlow);
    }
    kit.noise(Noise::ZincirSalinimi, {0, 5, 59}, 0.35f, 16);
}

void passage(LevelKit& kit)
{
    kit.floor({-6, 61}, {6, 88}, 0.02f, Surface::Basalt);
    kit.wall({-6.5f, 0, 61}, {-6.5f, 0, 88}, wallHeight, Surface::BloodStone);
    kit.wall({6.5f, 0, 61}, {6.5f, 0, 88}, wallHeight, Surface::BloodStone);
    kit.arch({0, 0, 72}, 0, 5.5f, 4.5f, Surface::BloodStone);
    // The last fires before the eye sputter.
    kit.lamp({-4.5f, 0, 66}, {1, 0.45f, 0.15f}, 1.6f, Fire::Sputtering);
    kit.lamp({4.5f, 0, 84}, {1, 0.45f, 0.15f}, 1.6f, Fire::Sputtering);
    kit.prop(Prop::BoneHeap, {4.5f, 0, 76});
    kit.air(Air::Toz, {0, 2, 76});
}

/// The square court round the eye's round arena, with the exit to the north. The arena brings its
/// own floor, walls and gates; the court's walls close the corners round it.
void arenaCourtAndExit(LevelKit& kit)
{
    kit.floor({-6, 87}, {6, 93}, 0.02f, Surface::Basalt);
    kit.floor({-5, 130.5f}, {5, 137}, 0.02f, Surface::Basalt);
    kit.wall({-24.5f, 0, 88}, {24.5f, 0, 88}, 9, Surface::BloodStone, {{24.5f, 6, 5}});
    kit.wall({-24.5f, 0, 136.5f}, {24.5f, 0, 136.5f}, 9, Surface::BloodStone, {{24.5f, 7, 5.5f}});
    kit.wall({-24.5f, 0, 88}, {-24.5f, 0, 136.5f}, 9, Surface::BloodStone);
    kit.wall({24.5f, 0, 88}, {24.5f, 0, 136.5f}, 9, Surface::BloodStone);

    kit.floor({-8, 137}, {8, 156}, 0.02f, Surface::Basalt);
    kit.wall({-8.5f, 0, 137}, {-8.5f, 0, 156.5f}, wallHeight, Surface::BloodStone);
    kit.wall({8.5f, 0, 137}, {8.5f, 0, 156.5f}, wallHeight, Surface::BloodStone);
    kit.wall({-8.5f, 0, 156.5f}, {8.5f, 0, 156.5f}, wallHeight, Surface::BloodStone);
    kit.lamp({-6, 0, 141}, sulphurGlow);
    kit.lamp({6, 0, 141}, sulphurGlow);
    kit.noise(Noise::DerinUgultu, {0, 3, 112}, 0.3f, 30);
}

/// The west wing: a sulphur quarry, its floor cut into ledges, a chain post at each end.
void quarry(LevelKit& kit)
{
    kit.floor({-92, -32}, {-45, 120}, 0, Surface::Ash);
    kit.wall({-45.5f, 0, -32}, {-45.5f, 0, 120}, wallHeight, Surface::BloodStone, {{60, 6, 5}});
    // The passage from the hall.
    kit.floor({-45, 25}, {-30, 31}, 0.02f, Surface::IronPlate);
    kit.wall({-45, 0, 24.5f}, {-31, 0, 24.5f}, wallHeight, Surface::BloodStone);
    kit.wall({-45, 0, 31.5f}, {-31, 0, 31.5f}, wallHeight, Surface::BloodStone);
    kit.lamp({-42, 0, 25.9f}, sulphurGlow);

    // The south pit, round the first post: ledges that spitters hold, steps to climb them.
    kit.block({-86, 0, -2}, {10, 3, 12}, Surface::SulphurRock);
    kit.block({-79.5f, 0, -6}, {3, 1.5f, 3}, Surface::SulphurRock);
    kit.block({-56, 0, -20}, {10, 3, 8}, Surface::SulphurRock);
    kit.block({-56, 0, -14.5f}, {3, 1.5f, 3}, Surface::SulphurRock);
    kit.outcrop({-62, 0, 8}, {5, 3.5f, 4}, 11);
    kit.outcrop({-80, 0, 18}, {6, 4, 5}, 12);
    kit.prop(Prop::Barrel, {-66, 0, -26});
    kit.prop(Prop::Barrel, {-64.8f, 0, -26.6f});
    kit.rubble({-74, 0, 4}, 3, 10, 4);

    // The middle of the quarry: a spoil heap against the cliffs, outcrops to weave between, and
    // lamps along the way.
    kit.terrain({-92, 16}, {-66, 66}, 1.5f, spoilHeap, Surface::Ash);
    kit.outcrop({-58, 0, 46}, {6, 5, 6}, 13);
    kit.outcrop({-84, 0, 54}, {7, 6, 6}, 14);
    kit.outcrop({-70, 0, 66}, {4, 2.5f, 4}, 15);
    kit.rubble({-64, 0, 34}, 2.5f, 8, 5);
    // Sulphur burns unevenly.
    for (const float z : {12.0f, 40.0f, 72.0f})
        kit.lamp({-52, 0, z}, sulphurGlow, 1.6f, Fire::Sputtering);
    // Fumes from cracks in the floor, and the wind over the open pit.
    kit.air(Air::Buhar, {-60, 0.05f, 26});
    kit.air(Air::Buhar, {-63, 0.05f, 58});
    kit.noise(Noise::CehennemRuzgari, {-70, 4, 30}, 0.3f, 34);

    // The north terrace, where the second post stands, four metres up.
    kit.block({-73, 0, 105}, {38, 4, 30}, Surface::SulphurRock);
    kit.floor({-91.5f, 90.5f}, {-54.5f, 119.5f}, 4.03f, Surface::Ash);
    kit.stairs({-60, 0, 80}, {-60, 4, 90}, 4, Surface::Basalt);
    kit.block({-80, 0, 87}, {3, 1.6f, 3}, Surface::SulphurRock);
    kit.block({-83.5f, 0, 87}, {3, 3.2f, 3}, Surface::SulphurRock);
    kit.lamp({-63, 4, 93}, sulphurGlow);
    kit.lamp({-84, 4, 93}, sulphurGlow);
    kit.noise(Noise::CehennemRuzgari, {-73, 7, 104}, 0.3f, 30);
    kit.prop(Prop::BoneHeap, {-86, 4, 114});
    kit.prop(Prop::Crate, {-60, 4, 114}, 10);
}

/// The east wing: a foundry of iron floors, anvils and a raised casting floor.
void foundry(LevelKit& kit)
{
    kit.floor({45, -32}, {92, 120}, 0.02f, Surface::IronPlate);
    kit.wall({45.5f, 0, -32}, {45.5f, 0, 120}, wallHeight, Surface::BloodStone, {{60, 6, 5}});
    kit.floor({30, 25}, {45, 31}, 0.02f, Surface::IronPlate);
    kit.wall({31, 0, 24.5f}, {45, 0, 24.5f}, wallHeight, Surface::BloodStone);
    kit.wall({31, 0, 31.5f}, {45, 0, 31.5f}, wallHeight, Surface::BloodStone);
    kit.lamp({42, 0, 25.9f}, forgeGlow);

    // The south yard, round the third post: anvils and stacked crates for cover.
    // Sparks fly from the anvils, as if the smiths had only just stepped away.
    for (const Vec3 at : {Vec3{62, 0, -8}, Vec3{78, 0, -4}, Vec3{60, 0, -24}, Vec3{82, 0, -22}}) {
        kit.prop(Prop::Anvil, at, at.x * 7);
        kit.air(Air::Kivilcim, at + Vec3{0, 0.92f, 0});
    }
    kit.block({70, 0, 6}, {8, 1.3f, 1}, Surface::IronPlate);
    kit.block({56, 0, 10}, {1, 1.3f, 6}, Surface::IronPlate);
    kit.prop(Prop::Crate, {86, 0, 8});
    kit.prop(Prop::Crate, {86, 1.2f, 8}, 20);
    kit.prop(Prop::Crate, {84.6f, 0, 8.4f}, -15);
    kit.rubble({66, 0, -28}, 2, 6, 6);

    // Furnaces down the middle: ember pits walled round.
    for (const float z : {30.0f, 56.0f}) {
        kit.block({70, 0, z}, {8, 2, 8}, Surface::IronPlate);
        kit.block({70, 2, z}, {6, 0.2f, 6}, Surface::Ember);
        kit.lamp({64.5f, 0, z - 4.5f}, forgeGlow, 1.4f);
        kit.air(Air::Buhar, {70, 2.25f, z});
        kit.noise(Noise::LavKaynamasi, {70, 2.4f, z}, 0.3f, 14);
    }
    kit.air(Air::Toz, {56, 2, 40});
    for (const float z : {14.0f, 44.0f, 72.0f})
        kit.lamp({52, 0, z}, forgeGlow);

    // The secret: crates climbing to a ledge in the far corner.
    kit.block({85, 0, 28}, {4, 1.5f, 4}, Surface::IronPlate);
    kit.block({85, 0, 32.5f}, {4, 3, 5}, Surface::IronPlate);
    kit.block({85, 0, 39}, {6, 4.5f, 8}, Surface::Basalt);

    // The casting floor, three metres up, where the fourth post stands: stairs to a walkway, a gap
    // to jump, and a long ramp round the east side for whoever falls.
    kit.block({72, 0, 105}, {30, 3, 26}, Surface::IronPlate);
    for (const float x : {66.0f, 72.0f, 78.0f})
        kit.pillar({x, 0, 91.4f}, 3, Surface::Basalt, 0.9f);
    kit.block({72, 3, 92.3f}, {30, 0.25f, 0.6f}, Surface::Ember);
    kit.stairs({60, 0, 70}, {60, 3, 78}, 4, Surface::Basalt);
    kit.block({60, 0, 82}, {6, 3, 8}, Surface::IronPlate);
    kit.ramp({83, 0, 70}, {83, 3, 92}, 4, Surface::IronPlate);
    kit.block({83, 0, 66}, {4, 0.04f, 8}, Surface::IronPlate);
    kit.lamp({57.8f, 3, 79}, forgeGlow);
    kit.lamp({80, 3, 112}, forgeGlow);
    kit.prop(Prop::Anvil, {64, 3, 112});
    kit.prop(Prop::ChainPile, {76, 3, 97});
}

/// What is seen beyond the cliffs: the spire that the eye came from, burning on the skyline.
void skyline(LevelKit& kit)
{
    const Ref<Object> spire = Object::create("Spire", kit.root());
    spire->isStatic = true;
    spire->setPosition({0, 0, 200});
    kit::Solid tower = kit::lathe({{16, 0}, {10, 30}, {7, 60}, {9, 66}, {3, 78}, {0, 82}}, 9)
                           .painted(Color::hex(0x2a2226));
    tower += kit::ring(9.5f, 1.2f, 14).at(0, 63, 0).painted({Color::hex(0xff5a18), 2.6f});
    createModel(tower.mesh("Spire", 4), "Model", spire, material(Surface::Basalt));
    // The burning crown breathes and turns: the spire is alive.
    const kit::Solid ember = kit::ball({5, 3, 5}, 8).painted({Color::hex(0xffb030), 3});
    const Ref<Object> crown =
        createModel(ember.mesh("Crown"), "Crown", spire, material(Surface::Basalt));
    crown->setLocalPosition({0, 70, -8});
    crown->add<YavasDon>([](YavasDon& turn) {
        turn.hiz = 10;
        turn.nefesAl = true;
        turn.nefesGenlik = 0.06f;
        turn.nefesHiz = 1.1f;
    });
    addPointLight(crown, Color::hex(0xff7020), 4, 60);

    // A haze of heat round the crown, turned to whoever looks, so that it burns round from
    // anywhere in the fort.
    const Shared<Texture> heat = Texture::paint(64, 64, [](int x, int y) {
        const float r = length((Vec2(x, y) + 0.5f) / 32.0f - 1.0f);
        const float glow = square(clamp(1 - r, 0, 1));
        return Color(1, 0.45f, 0.12f, glow * 0.8f);
    });
    const Shared<Material> haze = Material::unlit(colors::white, Blend::Additive);
    haze->setTexture(heat);
    haze->cull = Cull::None;
    haze->fogged = false;
    const Ref<Object> halo = createShape(Shape::Quad, "Hale", spire, haze);
    halo->setLocalPose({0, 70, -8}, {}, Vec3(26));
    halo->get<MeshRenderer>()->castsShadows = false;
    halo->add<KameraBak>();
}

/// Crows wheel over the hall and the eye's court, and over the quarry's pit.
void crows()
{
    constexpr Color feathers{0.07f, 0.06f, 0.07f};
    const kit::Solid body =
        kit::ball({0.11f, 0.1f, 0.24f}, 6).painted(feathers) +
        kit::ball(0.08f, 6).at(0, 0.05f, 0.22f).painted(feathers) +
        kit::spike({0, 0.04f, 0.28f}, {0, 0.02f, 0.38f}, 0.03f).painted(Color::hex(0x3a3430)) +
        kit::sheet({{0, 0.02f, -0.18f}, {-0.1f, 0.01f, -0.4f}, {0.1f, 0.01f, -0.4f}})
            .painted(feathers);
    // Each wing is hinged at the shoulder, along the body; its tip reaches out to the side.
    const kit::Solid wing =
        kit::sheet({{0, 0, 0.1f}, {0.32f, 0.02f, 0.04f}, {0.5f, 0, -0.12f}, {0, 0, -0.1f}})
            .painted(feathers);
    const Shared<Mesh> bodyMesh = body.mesh("Karga");
    const Shared<Mesh> leftWing = wing.flipped().mesh("KargaKanatSol");
    const Shared<Mesh> rightWing = wing.mesh("KargaKanatSag");
    const Shared<Material> plumage = Material::lit();

    struct Round {
        Vec3 centre;
        float radius;
        float speed;
    };
    constexpr Round rounds[] = {{{0, 2, 28}, 11, 0.3f},
                                {{4, 4, 30}, 8, -0.4f},
                                {{0, 3, 112}, 14, 0.26f},
                                {{-70, 1, 4}, 10, 0.33f}};
    for (int i = 0; const Round& round : rounds) {
        const Ref<Object> crow = createModel(bodyMesh, fmt::format("Karga{}", ++i), {}, plumage);
        crow->setLocalScale(1.4f);
        const auto hinge = [&](const Shared<Mesh>& mesh, std::string name, float side) {
            const Ref<Object> joint = createModel(mesh, std::move(name), crow, plumage);
            joint->setLocalPosition({side * 0.08f, 0.04f, 0.02f});
            return joint;
        };
        crow->add<Karga>([&](Karga& it) {
            it.merkez = round.centre;
            it.yaricap = round.radius;
            it.hiz = round.speed;
            it.kanatSol = hinge(leftWing, "KanatSol", -1);
            it.kanatSag = hinge(rightWing, "KanatSag", 1);
        });
    }
}

}  // namespace

namespace vitrin {

void buildPlan(LevelKit& kit)
{
    kit.underlay(900);
    kit.boundary({{-92, 120},
                  {-26, 120},
                  {-26, 158},
                  {26, 158},
                  {26, 120},
                  {92, 120},
                  {92, -32},
                  {-92, -32}},
                 20);
    gatehouseYard(kit);
    greatHall(kit);
    chainGateFrame(kit);
    passage(kit);
    arenaCourtAndExit(kit);
    quarry(kit);
    foundry(kit);
    skyline(kit);
    crows();
}

}  // namespace vitrin
