/*
 * Builds a double door in a stone frame and wires it to a KafatasiKapisi component on the root
 * object. Frame, leaves, sockets and lamp are children of that root, so `base` and `yaw` place
 * them all together. The visible solids and the box colliders are made separately from the same
 * width, height and depth figures, so a change of shape has to be made in both.
 */
#include "content/levels/skull_door.h"

#include "campaign/chapter4/kafatasi_kapisi.h"
#include "content/creatures/anatomy.h"
#include "content/kit/kit.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/shapes.h"

using namespace kit;
using namespace creatures;
using namespace skullDoor;

namespace {

constexpr Color stone = Color::hex(0x25232a);
constexpr Color stoneEdge = Color::hex(0x4a4654);
constexpr Color bone = Color::hex(0xcfc4a2);
constexpr Color iron = Color::hex(0x35373e);
constexpr float frameWidth = 2.4f;
constexpr float depth = 0.9f;

/// A leaf of carved slabs, bound in iron, with half a skull's grin across its inner edge.
Solid leafSolid(float side)
{
    const float w = genislik / 2;
    Solid leaf = box({w, yukseklik, 0.4f}, 0.05f).at(0, yukseklik / 2, 0).painted(stone);
    for (const float y : {0.9f, 2.8f, 4.7f})
        leaf += block({0, y, 0}, {w + 0.02f, 0.16f, 0.46f}, iron);
    // `-side` points to the leaf's inner edge. On the left leaf (`side` -1) that edge is at x 1.8,
    // and the teeth stand at 1.7, 1.5, 1.3 and 1.1; the right leaf mirrors them, so the two rows
    // meet in one grin.
    for (int i = 0; i < 4; ++i)
        leaf += block({-side * (w / 2 - 0.1f - 0.2f * float(i)), 3.75f, 0.22f},
                      {0.12f, 0.28f, 0.06f}, bone);
    leaf += gem({-side * (w / 2 - 0.4f), 1.9f, 0.22f}, {0.12f, 0.7f, 0.05f}, stoneEdge);
    return leaf;
}

Solid frameSolid()
{
    // The middle of a post: half the doorway plus half a post, so its inner face lies on the
    // doorway's edge at 3.6 m.
    const float half = genislik / 2 + frameWidth / 2;
    Solid frame = box({frameWidth, yukseklik + 1.6f, depth}, 0.08f)
                      .at(half, (yukseklik + 1.6f) / 2, 0)
                      .painted(stone)
                      .mirrored();
    frame += box({genislik + 2 * frameWidth, 1.6f, depth}, 0.08f)
                 .at(0, yukseklik + 0.8f, 0)
                 .painted(stoneEdge);
    frame += skull(bone, {Color::hex(0x100808), 0}).scaled(4.2f).at(0, yukseklik + 0.7f, 0.3f);
    for (const float x : {-1.f, 1.f})
        frame += thorn({x * (genislik / 2 + 0.6f), yukseklik + 1.6f, 0},
                       {x * (genislik / 2 + 1.4f), yukseklik + 3.1f, 0}, 0.2f, bone);
    return frame;
}

}  // namespace

Ref<KafatasiKapisi> addSkullDoor(Vec3 base, float yaw)
{
    const Quat turn = euler(0, yaw, 0);
    const Ref<Object> root = Object::create("KafatasiKapisi");
    root->setPose(base, turn);

    const Ref<Object> frame =
        createModel(frameSolid().weathered().mesh("KafatasiKapisiCerceve", 0.5f), "Cerceve", root,
                    Material::lit());
    // Posts and lintel get a box each, since one box round the whole frame would close the
    // doorway.
    for (const float x : {-1.f, 1.f}) {
        const Ref<BoxCollider> post = frame->add<BoxCollider>();
        post->setSize({frameWidth, yukseklik + 1.6f, depth});
        post->setCenter({x * (genislik / 2 + frameWidth / 2), (yukseklik + 1.6f) / 2, 0});
    }
    const Ref<BoxCollider> lintel = frame->add<BoxCollider>();
    lintel->setSize({genislik + 2 * frameWidth, 1.6f, depth});
    lintel->setCenter({0, yukseklik + 0.8f, 0});

    const auto leaf = [&](std::string name, float side) {
        const Ref<Object> it =
            createModel(leafSolid(side).weathered().mesh(name, 0.5f), name, root, Material::lit());
        // A quarter of the doorway to each side: leaves 3.6 m wide, centred at -1.8 and 1.8, meet
        // at x 0.
        it->setLocalPosition({side * genislik / 4, 0, 0});
        const Ref<BoxCollider> hull = it->add<BoxCollider>();
        hull->setSize({genislik / 2, yukseklik, 0.45f});
        hull->setCenter({0, yukseklik / 2, 0});
        return it;
    };

    const Ref<KafatasiKapisi> door = root->add<KafatasiKapisi>();
    door->solKanat = leaf("SolKanat", -1);
    door->sagKanat = leaf("SagKanat", 1);
    // One leaf's width, the least travel that clears the whole doorway.
    door->acilmaMesafesi = genislik / 2;
    // Three dark sockets along the lintel's face, lit as the keys are found: amber, cobalt, green.
    const Shared<Material> dark = Material::lit(Color::hex(0x141018));
    door->yanmisMat = Material::lit(Color::hex(0x9affb0), 2.5f);
    // The sockets share one dark material, so one is lit by giving its renderer `yanmisMat`, not
    // by recolouring what all three use. `yuvalar` holds them in order of x: -2.2, 0, 2.2.
    for (int i = 0; i < 3; ++i) {
        const Ref<Object> socket =
            createShape(Shape::Sphere, fmt::format("Yuva{}", i + 1), root, dark);
        socket->setLocalPosition({(float(i) - 1) * 2.2f, yukseklik + 0.55f, depth / 2 + 0.02f});
        socket->setLocalScale({0.42f, 0.42f, 0.2f});
        door->yuvalar.push_back(socket->get<Renderer>());
    }
    const Ref<Object> lamp = Object::create("KapiIsigi", root);
    lamp->setLocalPosition({0, yukseklik + 1, 2.5f});
    addPointLight(lamp, {0.45f, 1, 0.6f}, 1.6f, 10);
    return door;
}
