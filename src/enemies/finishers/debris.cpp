/*
 * Throws cubes about in two ways. The giant's rubble and the head's burst create fresh pieces
 * under a heap, push them with throwPiece and destroy the whole heap after a fixed time.
 * InfazTopak instead keeps one pool, built on first use: Sac takes the next chunks in turn and
 * sets them flying, and onUpdate shrinks and hides them when their time is up.
 */
#include "enemies/finishers/debris.h"

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitives.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"

namespace {

// Scaled by 0.8 to 1.1 for each chunk, which gives 1.76 to 2.42 s.
constexpr float OMUR = 2.2f;
// The last seconds of a chunk's life, in which it shrinks.
constexpr float KUCULME = 0.35f;
// Half the pool of 28, so two full bursts fit before a chunk is taken again.
constexpr int mostChunks = 14;
/// How long a blast's force acts.
constexpr float blastSeconds = 0.02f;

struct Blast {
    Vec3 center;
    float radius;
    float lift;
    Vec2 force;  ///< The least and the most.
    float torque;
    float pieceMass;
};

void throwPiece(Object& piece, Vec3 from, Vec3 size, const Blast& blast)
{
    // The callers pass a point of the world, but it is set as a local pose, so the heap must stay
    // at the origin, neither turned nor scaled.
    piece.setLocalPose(from, rng().rotation(), size);
    const Ref<RigidBody> body = piece.add<RigidBody>();
    // Set before the impulse, whose effect on speed depends on it: 220 * 0.02 = 4.4 on a mass of
    // 0.5 is a speed of 8.8, before any falloff.
    body->mass = blast.pieceMass;
    body->maxBlastSpeed = infinity;
    body->addExplosionImpulse(rng().range(blast.force.x, blast.force.y) * blastSeconds,
                              blast.center, blast.radius, blast.lift);
    body->addAngularImpulse(rng().insideSphere() * blast.torque);
}

Vec3 randomBetween(Vec3 low, Vec3 high)
{
    // Each axis is drawn by itself, so as a scale this gives uneven blocks rather than cubes.
    return {rng().range(low.x, high.x), rng().range(low.y, high.y), rng().range(low.z, high.z)};
}

}  // namespace

void SpawnBossDebris(const Object& bossRoot)
{
    const Ref<Renderer> skin = bossRoot.getInChildren<Renderer>();
    const Bounds box = skin ? skin->bounds() : Bounds{bossRoot.position() + axis::up, Vec3(1)};
    // The radius is the box's whole diagonal, while no piece starts further from the centre than
    // half of it, so the blast reaches them all.
    const Blast blast{.center = box.center,
                      .radius = length(box.size()),
                      .lift = 1.25f,
                      .force = {220, 420},
                      .torque = 15,
                      .pieceMass = 0.5f};
    // A box of 2 by 4 by 2 has a diagonal of 4.9 and gives 0.49, and edges from 0.245 to 0.64. The
    // clamp takes over below a diagonal of 2.5 and above 7.
    const float size = clamp(0.1f * blast.radius, 0.25f, 0.7f);
    const Ref<Object> heap = Object::create("BossDebris");
    for (int i = 0; i < 25; ++i) {
        const Vec3 from = randomBetween(box.min(), box.max());
        throwPiece(*createPrimitive(Shape::Cube, "Cube", heap, skin ? skin->material() : nullptr),
                   from, size * randomBetween(Vec3(0.5f), Vec3(1.3f)), blast);
    }
    destroy(heap, 4.5f);
}

void SpawnHeadGib(Vec3 pos, float boyut, const Shared<Material>& mat)
{
    const Blast blast{.center = pos,
                      .radius = 4 * boyut,
                      .lift = 1.4f,
                      .force = {180, 340},
                      .torque = 12,
                      .pieceMass = 0.3f};
    const Ref<Object> heap = Object::create("HeadGib");
    for (int i = 0; i < 14; ++i) {
        const Vec3 from = pos + rng().insideSphere() * 0.8f * boyut;
        throwPiece(*createPrimitive(Shape::Cube, "Cube", heap, mat), from,
                   Vec3(boyut * rng().range(0.35f, 0.8f)), blast);
    }
    destroy(heap, 4);
}

void InfazTopak::Sac(Vec3 merkez, float boyut, const Shared<Material>& mat, Vec3 yon, float hiz,
                     int adet, Ref<Collider> oyuncu)
{
    // The chunks are used straight after this, so onCreate has to have filled them by the time add
    // returns.
    if (!ornek)
        ornek = Object::create("InfazTopaklari")->add<InfazTopak>();
    // A direction too short to normalise sends the chunks upwards.
    const Vec3 aim = length(yon) > 0.01f ? normalized(yon) : axis::up;
    for (int i = 0; i < clamp(adet, 1, mostChunks); ++i) {
        // Takes the present index and moves sira on, from 27 back to 0, so a chunk still in flight
        // can be taken once the pool has gone round.
        Chunk& chunk = ornek->chunks[std::exchange(ornek->sira, (ornek->sira + 1) % HAVUZ)];
        chunk.olcek = rng().range(0.35f, 0.8f) * boyut;
        chunk.bitis = clocks::now() + rng().range(0.8f, 1.1f) * OMUR;

        Object& piece = *chunk.object;
        piece.setActive(false);
        const Vec3 from = merkez + rng().insideSphere() * 0.8f * boyut;
        piece.setLocalPose(from, rng().rotation(), Vec3(chunk.olcek));
        // Without a material the chunk keeps the one from its last throw.
        if (mat)
            piece.get<Renderer>()->setMaterial(mat);
        piece.setActive(true);
        if (oyuncu)
            physics::ignoreCollision(*piece.get<Collider>(), *oyuncu);

        const Ref<RigidBody> body = piece.get<RigidBody>();
        // The scatter is shorter than the unit aim, so the sum can't cancel out and the heading
        // stays in the forward half.
        const Vec3 heading = normalized(aim + rng().insideSphere() * 0.75f);
        // Assigned rather than added, so nothing is left of a reused chunk's last flight.
        body->velocity = heading * rng().range(0.6f, 1.15f) * hiz;
        body->angularVelocity = rng().insideSphere() * 16.0f;
    }
}

void InfazTopak::onCreate()
{
    for (Chunk& chunk : chunks) {
        chunk.object = createPrimitive(Shape::Cube, "Topak", object());
        chunk.object->setActive(false);
        chunk.object->setLayer(layers::ignoreRays);
        chunk.object->add<RigidBody>([](RigidBody& body) {
            body.mass = 0.3f;
            body.linearDamping = 0.2f;
            body.angularDamping = 0.3f;
        });
        const Ref<Renderer> skin = chunk.object->get<Renderer>();
        skin->castsShadows = skin->receivesShadows = false;
    }
}

void InfazTopak::onUpdate()
{
    for (const Chunk& chunk : chunks) {
        // With 0.175 s left a chunk has half its full size. Chunks not yet thrown have a bitis of
        // 0, so they simply stay hidden.
        const float left = chunk.bitis - clocks::now();
        if (left <= 0)
            chunk.object->setActive(false);
        else if (left < KUCULME)
            chunk.object->setLocalScale(chunk.olcek * left / KUCULME);
    }
}
