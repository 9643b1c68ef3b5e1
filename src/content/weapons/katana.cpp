#include "content/weapons/katana.h"

#include "content/kit/kit.h"
#include "content/weapons/arms.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"

using namespace kit;

namespace {

constexpr const char* viewMeshPath = "Weapons/Katana/View";
constexpr const char* bladeMeshPath = "Weapons/Katana/Blade";
constexpr const char* hiltMeshPath = "Weapons/Katana/Hilt";

constexpr Color steel = Color::hex(0xc8d0da);
constexpr Color edgeSteel = Color::hex(0xf2f6ff);
constexpr Color darkIron = Color::hex(0x2a2628);
constexpr Color gold = Color::hex(0xc89a3c);
constexpr Color wrap = Color::hex(0x1c2236);
constexpr Color rayskin = Color::hex(0xd8d0bc);
constexpr Color leather = Color::hex(0x4a3529);
constexpr Color sleeve = Color::hex(0x3a3f38);

constexpr float bladeLength = 0.78f;
constexpr float hiltBack = 0.27f;  ///< From the grip to the pommel.
constexpr float sori = 0.028f;     ///< How far the back of the blade bows.

/// The back of the blade rises along a gentle curve towards the point.
float curve(float z)
{
    const float u = z / bladeLength;
    return sori * u * u;
}

Solid blade()
{
    std::vector<Vec2> outline;
    constexpr int steps = 6;
    // The edge, from the guard to the point, then the back on the way home.
    for (int i = 0; i <= steps; ++i) {
        const float z = 0.05f + (bladeLength - 0.09f) * float(i) / steps;
        outline.push_back({z, -0.016f + curve(z) + 0.002f * float(i) / steps});
    }
    outline.push_back({bladeLength, curve(bladeLength) + 0.004f});
    for (int i = steps; i >= 0; --i) {
        const float z = 0.05f + (bladeLength - 0.09f) * float(i) / steps;
        outline.push_back({z, 0.016f + curve(z) - 0.004f * float(i) / steps});
    }
    Solid steelPart = profile(outline, 0.008f, 0).painted(steel);
    // The tempered edge shows as a bright line.
    steelPart = steelPart.paintedBy([](const Solid::Corner& corner) -> Paint {
        const float below = curve(corner.position.z) - corner.position.y;
        return below > 0.008f ? Paint(edgeSteel, 0.25f) : corner.paint;
    });
    const Solid collar = box({0.014f, 0.036f, 0.03f}, 0.003f).at(0, 0, 0.04f).painted(gold);
    return steelPart + collar;
}

Solid guard()
{
    const Solid disc =
        barrel({{0.001f, -0.006f}, {0.05f, -0.006f}, {0.05f, 0.006f}, {0.001f, 0.006f}}, 10)
            .scaled({1, 0.78f, 1})
            .painted(darkIron);
    const Solid rim = ring(0.05f, 0.006f, 10).turned(90, 0, 0).scaled({1, 0.78f, 1}).painted(gold);
    return (disc + rim).at(0, 0, 0.022f);
}

/// Cord wound in diamonds over pale ray skin, a gold cap at the end.
Solid hilt()
{
    Solid handle = box({0.03f, 0.036f, hiltBack}, 0.006f).at(0, 0, 0.01f - hiltBack / 2);
    handle = handle.painted(rayskin).paintedBy([](const Solid::Corner& corner) -> Paint {
        const float z = corner.position.z * 55;
        const float diamond = std::abs(std::fmod(std::abs(z + corner.position.x * 30), 2.0f) - 1);
        return diamond < 0.62f ? Paint(wrap) : corner.paint;
    });
    const Solid cap = box({0.034f, 0.04f, 0.02f}, 0.006f).at(0, 0, 0.005f - hiltBack).painted(gold);
    return handle + cap;
}

Solid sword()
{
    return blade() + guard() + hilt();
}

/// A gloved fist closed round the hilt, `z` along it, with its sleeve running back towards the
/// elbow below the view.
Solid fist(float z, float side)
{
    Solid hand = box({0.07f, 0.085f, 0.085f}, 0.02f).at(0.004f * side, 0.006f, z).painted(leather);
    for (int finger = 0; finger < 4; ++finger) {
        const float fz = z + 0.03f - 0.02f * float(finger);
        hand += box({0.075f, 0.02f, 0.018f}, 0.006f).at(0, -0.034f, fz).painted(leather);
    }
    hand += box({0.02f, 0.05f, 0.03f}, 0.006f).at(0.038f * side, 0.02f, z + 0.03f).painted(leather);
    const Vec3 wrist{0.02f * side, -0.03f, z - 0.02f};
    const Vec3 elbow{0.16f * side, -0.3f, z - 0.32f};
    const Solid forearm =
        loft({{wrist, 0.04f}, {lerp(wrist, elbow, 0.5f), 0.05f}, {elbow, 0.055f}}, 7)
            .painted(sleeve)
            .faded(leather, wrist, lerp(wrist, elbow, 0.25f));
    return hand + forearm;
}

Shared<Mesh> bladeMesh()
{
    return blade().weathered({.occlusion = 0.2f, .wear = 0.4f}).mesh("KatanaBlade", 0.25f);
}

Shared<Mesh> hiltMesh()
{
    return (guard() + hilt()).weathered({.occlusion = 0.35f}).mesh("KatanaHilt", 0.25f);
}

Shared<Mesh> viewMesh()
{
    const Solid hands = fist(0.0f, 1) + fist(-0.17f, -1);
    return (sword() + hands).weathered({.occlusion = 0.4f}).mesh("KatanaView", 0.25f);
}

}  // namespace

namespace weapons {

void registerKatana()
{
    resources::add<Mesh>(bladeMeshPath, bladeMesh);
    resources::add<Mesh>(hiltMeshPath, hiltMesh);
    resources::add<Mesh>(viewMeshPath, viewMesh);
}

Ref<Object> buildKatana(std::string name, Ref<Object> parent)
{
    const Ref<Object> pivot = Object::create(std::move(name), parent);
    createModel(resources::load<Mesh>(hiltMeshPath), "Kabza", pivot, viewMaterial("KatanaHilt"));
    createModel(resources::load<Mesh>(bladeMeshPath), "KatanaBlade", pivot,
                viewMaterial("KatanaBlade"));
    return pivot;
}

Ref<Object> buildKatanaView(Ref<Object> camera)
{
    const Ref<Object> katana = createModel(resources::load<Mesh>(viewMeshPath), "Katana", camera,
                                           viewMaterial("KatanaGlove"));
    // At rest it stands at the right of the view, the blade rising across it.
    katana->setLocalPose({0.3f, -0.23f, 0.5f}, euler(-42, -6, 12));
    katana->setActive(false);
    return katana;
}

}  // namespace weapons
