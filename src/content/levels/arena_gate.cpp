/*
 * Builds a boss arena's gate and the seal that opens it. The frame is static, with box colliders
 * for its piers and lintel, while the slab hangs from a separate mount so that it can move inside
 * the frame. Every measure follows from the slab's size, which the gate's behaviour supplies. The
 * gate comes first, since the seal is handed a reference to it.
 */
#include "content/levels/arena_gate.h"

#include "campaign/chapter1_2/arena_anahtari.h"
#include "campaign/chapter1_2/arena_kapisi.h"
#include "content/kit/shapes.h"
#include "content/levels/hospital_models.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"

using namespace kit;
using namespace level::hospital;

namespace level {

namespace {

// Taken from the behaviour, so that the drawn slab, its bounds and the opening in the frame keep
// one size.
constexpr Vec3 slab = ArenaKapisi::EngelBoyu;
constexpr float pier = 1;
constexpr float frameDepth = 1.2f;
/// Shut, the slab's middle is this far above its mounting, so that its local height runs from the
/// gate's shut height to its open one.
constexpr float shutHeight = 6.2f;

Solid slabModel()
{
    Solid model = framedPanel(slab, darkSteel, steel);
    for (const float y : {-1.0f, 0.0f, 1.0f})
        model += box({slab.x + 0.04f, 0.22f, slab.z + 0.06f}, 0.03f)
                     .at(0, y * slab.y * 0.33f, 0)
                     .painted(steel);
    Solid rivets;
    // Eleven rivets to a row, 0.3 m in from each edge: on a 6.4 m slab they run from -2.9 to 2.9
    // in steps of 0.58.
    for (const float y : {-1.0f, 0.0f, 1.0f})
        for (const float face : {-1.0f, 1.0f})
            rivets += ball(0.05f, 4)
                          .at(-slab.x / 2 + 0.3f, y * slab.y * 0.33f, face * (slab.z / 2 + 0.04f))
                          .repeated(11, {(slab.x - 0.6f) / 10, 0, 0});
    model += rivets.painted(darkSteel);
    for (const float face : {-1.0f, 1.0f})
        model += hazardStrip(slab.x - 0.2f, 0.3f)
                     .turned(0, face > 0 ? 0.0f : 180.0f, 0)
                     .at(0, -slab.y / 2 + 0.25f, face * (slab.z / 2 + 0.03f));
    // A red seal on both faces, lit while the gate is sealed or not: it marks the arena.
    for (const float face : {-1.0f, 1.0f})
        model += ring(0.45f, 0.08f, 12)
                     .turned(90, 0, 0)
                     .at(0, 0.3f, face * (slab.z / 2 + 0.06f))
                     .painted(redGlow);
    return model;
}

Solid frameModel()
{
    // Twice the slab's height leaves room for it to rise by its own height, and 0.3 m is spare for
    // the glowing bar: 7.1 m for a 3.4 m slab. addArenaGate works out the same height for its
    // colliders, so change both together.
    const float height = 2 * slab.y + 0.3f;
    // Puts each pier's inner face level with the slab's edge.
    const float x = slab.x / 2 + pier / 2;
    Solid model;
    for (const float side : {-1.0f, 1.0f}) {
        model += box({pier, height, frameDepth}, 0.05f).at(side * x, height / 2, 0).painted(paint);
        model += box({pier + 0.2f, 0.4f, frameDepth + 0.2f}, 0.04f)
                     .at(side * x, 0.2f, 0)
                     .painted(darkPaint);
        model += hazardStrip(height - 0.8f, 0.25f)
                     .turned(0, 0, 90)
                     .at(side * (slab.x / 2 + 0.05f), height / 2, frameDepth / 2 + 0.03f);
    }
    model += box({slab.x + 2 * pier + 0.4f, 1, frameDepth + 0.2f}, 0.05f)
                 .at(0, height + 0.5f, 0)
                 .painted(darkPaint);
    // The bar's underside is 0.2 m below the lintel, at 6.9 m, just over the raised slab's top at
    // 6.8 m.
    model += box({slab.x, 0.2f, 0.3f}, 0.02f).at(0, height - 0.1f, 0).painted(redGlow);
    return model;
}

}  // namespace

Ref<ArenaKapisi> addArenaGate(Vec3 base, float yaw)
{
    const Ref<Object> root = Object::create("ArenaKapisiCercevesi");
    root->setPose(base, euler(0, yaw, 0));
    const Ref<Object> frame = show(frameModel(), "Cerceve", root);
    frame->isStatic = true;
    const float height = 2 * slab.y + 0.3f;
    for (const float side : {-1.0f, 1.0f}) {
        frame->add<BoxCollider>([&](BoxCollider& it) {
            it.setCenter({side * (slab.x / 2 + pier / 2), height / 2, 0});
            it.setSize({pier, height, frameDepth});
        });
    }
    frame->add<BoxCollider>([&](BoxCollider& it) {
        it.setCenter({0, height + 0.5f, 0});
        it.setSize({slab.x + 2 * pier + 0.4f, 1, frameDepth + 0.2f});
    });
    const Ref<Object> mount = Object::create("Yuva", root);
    // The mount is sunk so that the gate's local height of 6.2 puts its foot on the base: 1.7 -
    // 6.2 + 6.2 leaves the slab's middle 1.7 m up, half of its 3.4 m.
    mount->setLocalPosition({0, slab.y / 2 - shutHeight, 0});
    const Ref<Object> gate =
        show(slabModel(), "ArenaKapisi", mount, {0, shutHeight, 0}, Bounds::ofSize(Vec3(0), slab));
    return gate->add<ArenaKapisi>();
}

Ref<ArenaAnahtari> addArenaSeal(Vec3 base, Ref<ArenaKapisi> gate)
{
    const Ref<Object> seal = Object::create("ArenaAnahtari");
    seal->setPosition(base + axis::up * 1.2f);
    const Solid model = ring(0.32f, 0.07f, 12).turned(90, 0, 0).painted(redGlow) +
                        lathe({{0.22f, -0.04f}, {0.24f, 0}, {0.22f, 0.04f}}, 10)
                            .turned(90, 0, 0)
                            .painted(Color::hex(0x8a1a10)) +
                        spike({0, 0, 0.03f}, {0, 0, 0.12f}, 0.1f, 4).painted(redGlow);
    show(model, "Model", seal);
    const Ref<Object> glow = Object::create("Isik", seal);
    addPointLight(glow, {1, 0.15f, 0.08f}, 2, 5);
    // Centred 1.2 m up, the sphere reaches from 0.5 to 1.9 m above the base.
    seal->add<SphereCollider>()->setRadius(0.7f);
    return seal->add<ArenaAnahtari>([&](ArenaAnahtari& it) { it.arenaKapisi = gate; });
}

}  // namespace level
