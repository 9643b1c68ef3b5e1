/*
 * Simulates ejected casings by hand, on a fixed ring of scene objects that share one mesh and one
 * material. `At` claims the next slot, fills in its launch state and shows its object; `onUpdate`
 * then flies, shrinks or hides each active slot. The floor is measured by a single ray at launch,
 * so flight only compares heights and needs no collision tests.
 */
#include "player/kovan_sistemi.h"

#include "feedback/effects/effect_shape.h"
#include "feedback/sound/cila_ses.h"
#include "feedback/sound/ses_3d.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace {

constexpr float OMUR = 1.1f;
constexpr float shrinkTime = 0.35f;

Shared<Mesh> casingMesh()
{
    constexpr int sides = 8;
    constexpr float radius = 0.0045f;
    constexpr float halfHeight = 0.0065f;
    const auto mesh = std::make_shared<Mesh>();
    mesh->name = "KovanMesh";
    // Vertices 0 to 7 form the narrower lower ring and 8 to 15 the upper one. The cap centres
    // follow as 16 and 17, an order the index sums below rely on.
    for (const Vec2 ring : {Vec2(0.82f * radius, -halfHeight), Vec2(radius, halfHeight)}) {
        for (int i = 0; i < sides; ++i)
            mesh->positions.push_back(
                withY(onCircle(tau * static_cast<float>(i) / sides, ring.x), ring.y));
    }
    mesh->positions.insert(mesh->positions.end(), {{0, -halfHeight, 0}, {0, halfHeight, 0}});
    for (int i = 0; i < sides; ++i) {
        const int next = (i + 1) % sides;
        // Two side triangles, then one for each cap. At i = 7 `next` wraps to 0, so the sides {7,
        // 15, 8} and {7, 8, 0} close the tube.
        const int faces[][3] = {{i, sides + i, sides + next},
                                {i, sides + next, next},
                                {2 * sides, i, next},
                                {2 * sides + 1, sides + next, sides + i}};
        for (const auto& face : faces)
            mesh->triangles().insert(mesh->triangles().end(), std::begin(face), std::end(face));
    }
    mesh->recomputeNormals();
    return mesh;
}

Shared<Material> brass()
{
    const Shared<Material> material = Material::lit({0.68f, 0.48f, 0.16f});
    material->setFinish(0.85f, 0.62f);
    return material;
}

}  // namespace

Ref<KovanSistemi> KovanSistemi::Al()
{
    return Instance ? Instance : Object::create("KovanSistemi")->add<KovanSistemi>();
}

void KovanSistemi::onCreate()
{
    static const Shared<Mesh> paylasilanMesh = casingMesh();
    static const Shared<Material> paylasilanMat = brass();
    Instance = this;
    for (Kovan& kovan : kovanlar) {
        kovan.tr =
            effectShape(paylasilanMesh, paylasilanMat, {.name = "Kovan", .parent = object()});
        kovan.tr->setActive(false);
    }
}

void KovanSistemi::At(Ref<Object> source, float strength)
{
    if (!source)
        return;
    // The index advances even when the slot's object is gone, so the next throw tries another
    // slot; 9 is followed by 0.
    Kovan& kovan = kovanlar[std::exchange(siradaki, (siradaki + 1) % HAVUZ)];
    if (!kovan.tr)
        return;
    const Vec3 origin = source->toWorldPoint({0.1f, -0.02f, 0.16f});
    const Vec3 toss{rng().range(1.6f, 2.4f), rng().range(1.1f, 1.8f), rng().range(-0.35f, 0.25f)};
    const auto ground =
        physics::raycast(origin, axis::down, 6, layers::allBut(layers::player), Triggers::Ignore);
    // Replacing the whole record also clears `durdu` and `tinladi` from the slot's last flight.
    // With no ground within 6 units, the floor is taken as 3 below the origin.
    kovan = {
        .tr = kovan.tr,
        .hiz = source->toWorldDirection(toss) * clamp(strength, 0.7f, 1.5f),
        .acisalHiz = Vec3{rng().signedValue(), rng().signedValue(), rng().signedValue()} * 900.0f,
        .dogum = clocks::now(),
        .zeminY = ground ? ground->point.y + 0.006f : origin.y - 3,
    };
    kovan.tr->setLocalPose(origin, rng().rotation(), Vec3(1));
    kovan.tr->setActive(true);
}

void KovanSistemi::onUpdate()
{
    if (clocks::delta() <= 0)
        return;
    for (Kovan& kovan : kovanlar) {
        if (!kovan.tr || !kovan.tr->isActiveSelf())
            continue;
        // A resting casing keeps full size until 0.35 seconds are left, because the ratio is
        // clamped: 0.6 / 0.35 still gives 1.
        const float left = OMUR - (clocks::now() - kovan.dogum);
        if (left < 0)
            kovan.tr->setActive(false);
        else if (kovan.durdu)
            kovan.tr->setLocalScale(clamp01(left / shrinkTime));
        else
            kovan.Fly(clocks::delta());
    }
}

void KovanSistemi::Kovan::Fly(float dt)
{
    hiz += physics::gravity * dt;
    tr->move(hiz * dt);
    tr->rotateWorld(euler(acisalHiz * dt));
    if (tr->position().y > zeminY)
        return;

    tr->setPosition(withY(tr->position(), zeminY));
    // The impact speed must be read before the bounce reverses it. A soft touch stops at the first
    // test and so does not use up the casing's one sound.
    if (hiz.y < -1.2f && !std::exchange(tinladi, true))
        Ses3D::Cal(CilaSes::KovanTin(), tr->position(), 0.03f);
    // Landing at -3 rebounds at 1.02 and flies on; landing at -1.02 gives about 0.35, below 0.55,
    // so the casing rests.
    hiz *= Vec3(0.42f, -0.34f, 0.42f);
    acisalHiz *= 0.45f;
    durdu = hiz.y < 0.55f;
}
