#include "content/props/arena_props.h"

#include "content/kit/shapes.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shapes.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

constexpr float stoneTile = 2;  ///< Metres that one repeat of a stone texture covers.

constexpr Color steel = Color::hex(0x8894a0);
constexpr Color iron = Color::hex(0x343a44);
constexpr Color brass = Color::hex(0xb88a3c);
const Paint turretLight{{0.3f, 0.9f, 1}, 2.5f};
const Paint soulLight{{0.55f, 1, 0.5f}, 2.2f};

Solid rubble()
{
    return rock({1.1f, 0.8f, 1}, 1).at(0, 0.28f, 0) +
           rock({0.6f, 0.45f, 0.7f}, 2).at(0.65f, 0.15f, 0.3f) +
           box({0.7f, 0.35f, 0.4f}, 0).turned(10, 35, 22).at(-0.6f, 0.22f, -0.2f);
}

Solid brokenWall()
{
    const Solid wall = extrude({{-2.2f, 0},
                                {2.2f, 0},
                                {2.2f, 0.9f},
                                {1.5f, 1},
                                {1.4f, 1.6f},
                                {0.5f, 1.5f},
                                {0.3f, 2.3f},
                                {-0.5f, 2.4f},
                                {-0.7f, 3},
                                {-2.2f, 3.1f}},
                               0.6f, 0);
    const Solid pier = box({0.8f, 3.5f, 0.95f}).at(-1.95f, 1.75f, 0);
    const Solid footing = box({4.7f, 0.5f, 0.9f}, 0).at(0, 0.25f, 0);
    return wall + pier + footing + rock({0.8f, 0.5f, 0.6f}, 3).at(1.4f, 0.2f, 0.7f);
}

Solid monolith()
{
    const Solid slab = extrude(
        {{-0.85f, 0}, {0.85f, 0}, {0.7f, 4.2f}, {0.25f, 4.6f}, {-0.35f, 5.3f}, {-0.65f, 4.5f}},
        1.2f, 0.1f);
    return slab + box({2.2f, 0.6f, 1.7f}).tapered({0, 1, 0}, 0.88f).at(0, 0.3f, 0);
}

/// One side still springs to the crown; the other has fallen.
Solid brokenArch()
{
    Solid arch =
        box({1.25f, 0.6f, 1.25f}).at(2, 0.3f, 0).mirrored() +
        box({0.85f, 3, 0.9f}, 0).at(-2, 1.5f, 0) + box({1.15f, 0.3f, 1.15f}, 0).at(-2, 3, 0) +
        extrude({{1.58f, 0}, {2.42f, 0}, {2.42f, 2.6f}, {2, 2.3f}, {1.58f, 1.8f}}, 0.9f, 0);
    const Solid wedge = box({0.92f, 0.8f, 0.95f}, 0).tapered({0, -1, 0}, {0.68f, 1, 1});
    for (const float angle : {79.0f, 57.0f, 35.0f, 13.0f, -9.0f})
        arch += wedge.at(0, 2, 0).turned(0, 0, angle).at(0, 3.1f, 0);
    return arch + wedge.turned(15, 40, 70).at(2.9f, 0.35f, 0.8f);
}

Solid floorSlab()
{
    return box({1.5f, 0.34f, 2.2f}).at(-0.5f, 0.17f, 0) +
           box({0.9f, 0.3f, 1.3f}).turned(3, 7, -4).at(0.8f, 0.16f, 0.35f);
}

Solid column()
{
    const Solid shaft =
        lathe({{0.6f, 0.35f}, {0.45f, 0.65f}, {0.38f, 3.3f}, {0.47f, 3.38f}, {0.58f, 3.7f}});
    return shaft + box({1.3f, 0.36f, 1.3f}, 0).at(0, 0.18f, 0).repeated(2, {0, 3.66f, 0});
}

/// The gate's parts fill the unit cube, and are stretched where they stand.
Solid gateColumn()
{
    return box({0.76f, 1, 0.76f}, 0) +
           box({1, 0.08f, 1}, 0).at(0, -0.46f, 0).repeated(2, {0, 0.92f, 0}) +
           box({0.88f, 0.025f, 0.88f}, 0).at(0, -0.3f, 0).repeated(3, {0, 0.3f, 0});
}

Solid gateBeam()
{
    return box({0.94f, 0.8f, 0.86f}, 0).at(0, -0.1f, 0) + box({1, 0.2f, 1}, 0).at(0, 0.4f, 0);
}

Shared<Mesh> gateRunes()
{
    const Shared<Mesh> band = box({0.8f, 0.56f, 0.89f}, 0).at(0, -0.1f, 0).mesh("ZK_KirisRun");
    // One row of runes, which is half of their tile.
    for (size_t i = 0; i < band->uvs.size(); ++i)
        band->uvs[i] = (Vec2(band->positions[i]) + Vec2(0.4f, 0.38f)) * Vec2(5, 0.5f / 0.56f);
    return band;
}

/// A hovering gun pod with one eye and two barrels.
Solid turret()
{
    const Solid hull = box({0.26f, 0.18f, 0.34f}, 0.04f).tapered({0, 0, 1}, 0.75f).painted(steel);
    const Solid eye = ball(0.055f, 6).at(0, 0.015f, 0.16f).painted(turretLight);
    const Solid gun = rod({0.09f, -0.1f, -0.05f}, {0.09f, -0.1f, 0.32f}, 0.025f, 6).painted(iron);
    const Solid duct = ring(0.1f, 0.035f, 8).painted(brass) +
                       spike({0, 0, 0}, {0, -0.12f, 0}, 0.06f, 6).painted(turretLight);
    const Solid aerial = spike({0.05f, 0.08f, -0.1f}, {0.06f, 0.3f, -0.16f}, 0.012f).painted(iron);
    return hull + eye + aerial + (gun + duct.at(0.23f, 0.04f, -0.03f)).mirrored();
}

Solid soulBlade()
{
    const Solid blade = profile({{-0.06f, -0.14f},
                                 {0.06f, -0.14f},
                                 {0.13f, 0.1f},
                                 {0.08f, 0.3f},
                                 {-0.1f, 0.48f},
                                 {-0.03f, 0.16f}},
                                0.04f, 0.012f)
                            .painted(steel)
                            .faded(soulLight, {0, -0.14f, 0}, {0, 0.15f, 0});
    const Solid guard = box({0.07f, 0.045f, 0.28f}).at(0, -0.15f, 0).painted(brass);
    const Solid grip = rod({0, -0.34f, 0}, {0, -0.16f, 0}, 0.025f, 6).painted(iron);
    return blade + guard + grip + ball(0.04f, 6).at(0, -0.36f, 0).painted(soulLight);
}

/// A glowing crack in the ground, modelled in the unit cube that each crack is stretched from: a
/// jagged split that wanders along z, widest in the middle and running out to points, with two
/// short forks.
Solid groundCrack()
{
    constexpr int stations = 10;
    std::vector<Vec2> right;
    std::vector<Vec2> left;
    for (int i = 0; i <= stations; ++i) {
        const float t = static_cast<float>(i) / stations;
        const float z = t - 0.5f;
        const float middle = (i % 2 == 0 ? 0.14f : -0.14f) * (1 - std::abs(2 * t - 1));
        const float half =
            0.3f * std::pow(1 - std::abs(2 * t - 1), 0.8f) * (i % 3 == 0 ? 0.7f : 1.0f);
        right.emplace_back(middle + half, z);
        left.emplace_back(middle - half, z);
    }
    std::vector<Vec2> outline = right;
    outline.insert(outline.end(), left.rbegin() + 1, left.rend() - 1);
    const Solid split = extrude(outline, 1, 0);
    const Solid fork = extrude({{0, -0.05f}, {0.4f, 0.02f}, {0, 0.05f}}, 1, 0);
    const Solid crack = split + fork.at(0.05f, -0.18f, 0) + fork.flipped().at(-0.05f, 0.2f, 0);
    return crack.turned(90, 0, 0).painted(colors::white);
}

/// Stretched to fill the unit cube exactly, so that a scale given for a cube still says how big it
/// is.
Solid filledCube(const Solid& solid)
{
    const Bounds extent = solid.bounds();
    return solid.at(-extent.center).scaled(1.0f / extent.size());
}

/// A shard of obsidian: a faceted shaft that narrows upwards and ends in a sloping break, with a
/// chip out of one edge of the break.
Solid obsidianSpike()
{
    const Solid shaft = box(Vec3(1), 0.08f).tapered({0, 1, 0}, {0.55f, 1, 0.7f});
    const Solid broken = shaft.warped([](Vec3 p) {
        const float top = std::max(0.0f, p.y);
        return p - Vec3(0, top * (0.3f * (p.x + 0.5f) + 0.12f * std::abs(p.z)), 0);
    });
    return filledCube(broken.roughened(0.035f, 0.45f, 4).faceted());
}

/// A block of basalt: chamfered edges, a top split along one side, and a rough skin.
Solid basaltBlock()
{
    const Solid block = box(Vec3(1), 0.16f).warped([](Vec3 p) {
        return p.y > 0 && p.x > 0.1f ? p - Vec3(0, 0.14f, 0) : p;
    });
    return filledCube(block.roughened(0.05f, 0.6f, 7).faceted());
}

/// A weathered boulder.
Solid boulder()
{
    return filledCube(rock(Vec3(1), 5));
}

/// Scenery that the arenas size as a cube, modelled in that cube.
void addShape(const std::string& name, Solid (*model)())
{
    resources::add<Mesh>("SonsuzDekor/" + name,
                         [=] { return model().weathered().mesh(name, stoneTile); });
}

void addMesh(const std::string& folder, const std::string& name, Solid (*model)())
{
    resources::add<Mesh>(folder + '/' + name, [=] { return model().mesh(name, stoneTile); });
}

void addModel(std::string_view path, Solid (*model)())
{
    resources::addTemplate(path, [=](Ref<Object> root) {
        createModel(model().weathered().mesh(root->name), "Model", root, Material::lit());
    });
}

}  // namespace

void registerArenaProps()
{
    addMesh("Kit/Sonsuz_Kit", "SKit_KirikDuvar", brokenWall);
    addMesh("Kit/Sonsuz_Kit", "SKit_Monolit", monolith);
    addMesh("Kit/Sonsuz_Kit", "SKit_KirikKemer", brokenArch);
    addMesh("Kit/Sonsuz_Kit", "SKit_ZeminPlaka", floorSlab);
    addMesh("Kit/L1_Kit", "Kit_Kolon", column);
    addMesh("Kit/L1_Kit", "Kit_Moloz", rubble);
    addMesh("Kit/Sonsuz_ZamanKapisi", "ZK_Sutun", gateColumn);
    addMesh("Kit/Sonsuz_ZamanKapisi", "ZK_Kiris", gateBeam);
    resources::add<Mesh>("Kit/Sonsuz_ZamanKapisi/ZK_KirisRun", gateRunes);

    resources::add<Mesh>("SonsuzDekor/Catlak", [] { return groundCrack().mesh("Catlak"); });
    addShape("Dikit", obsidianSpike);
    addShape("Blok", basaltBlock);
    addShape("Kaya", boulder);

    addModel("SonsuzModel/Taret_Model", turret);
    addModel("SonsuzModel/Bicak_Model", soulBlade);
}
