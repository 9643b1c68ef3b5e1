/*
 * Drives emitters through births, shapes, forces, collisions and drawing, and compares the
 * particles with numbers worked out from the settings. An emitter is made from a ParticleSettings
 * value, and either frames are run or emit() is called to give birth at once. Settings may be
 * changed on a live emitter and count from then on. Where the starting state matters, a particle
 * is emitted by hand with its own position, velocity and lifetime.
 */
#include "platform/host/screen.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/render.h"
#include "support/frames.h"
#include "support/matchers.h"
#include "support/test_scene.h"

namespace {

Ref<ParticleEmitter> emitter(ParticleSettings settings)
{
    return createParticles("Emitter", {}, {}, std::move(settings));
}

TEST(AParticleEmitter, KeepsItsRateUpToItsLimitAndLetsTheLivingDieOut)
{
    const auto it = emitter({.maxParticles = 50, .lifetime = 1, .rate = 30});
    runSeconds(2);
    // A rate of 30 a second with a life of one second settles at 30 alive.
    EXPECT_NEAR(it->particleCount(), 30, 1);
    it->settings.rate = 600;
    runSeconds(0.2f);
    // At 600 a second, 0.2 s would bring 120 births, so the emitter is already full. A request by
    // hand must respect the limit as well.
    it->emit(10);
    EXPECT_EQ(it->particleCount(), 50);
    it->stop();
    runSeconds(0.1f);
    EXPECT_GT(it->particleCount(), 0);
    runSeconds(1);
    EXPECT_EQ(it->particleCount(), 0);
}

TEST(AParticleEmitter, BurstsOnceEachCycle)
{
    const std::vector<ParticleBurst> bursts{{0, 3}, {0.3f, 10}};
    const auto looping = emitter({.duration = 0.5f, .bursts = bursts});
    const auto single = emitter({.duration = 0.5f, .loops = false, .bursts = bursts});
    runSeconds(1.2f);
    // Cycles begin at 0, 0.5 and 1 s. The burst of 3 has come three times and the burst of 10
    // twice, at 0.3 and 0.8 s, which makes 9 + 20 = 29. The emitter that does not loop stays at 3
    // + 10.
    EXPECT_EQ(looping->particleCount(), 29);
    EXPECT_EQ(single->particleCount(), 13);
    EXPECT_FALSE(single->isPlaying());
    single->restart();
    runFrames();
    // A count of 3 and not 16 shows that restarting also clears away the old particles.
    EXPECT_EQ(single->particleCount(), 3);
}

TEST(AParticleEmitter, EmitsWithinItsShape)
{
    // No frame runs between birth and check, so these rules hold for the state at birth. The
    // circle's second argument is the share of the radius that is filled: 2 * (1 - 0.25) gives the
    // inner edge of 1.5.
    const std::pair<EmitterShape, bool (*)(Vec3, Vec3)> cases[] = {
        {EmitterShape::sphere(2), [](Vec3 p, Vec3 v) { return length(p) <= 2 && dot(p, v) > 0; }},
        {EmitterShape::cone(10, 1),
         [](Vec3 p, Vec3 v) { return length(p) <= 1 && angleBetween(v, axis::forward) < 10.1f; }},
        {EmitterShape::box({2, 4, 2}, {0, 15, 0}), [](Vec3 p, Vec3) { return abs(p.y - 15) <= 2; }},
        {EmitterShape::circle(2, 0.25f),
         [](Vec3 p, Vec3) { return length(p) >= 1.5f && p.z == 0; }},
    };
    for (const auto& [shape, holds] : cases) {
        const auto it = emitter({.shape = shape});
        it->emit(100);
        for (const Particle& particle : it->particles())
            ASSERT_TRUE(holds(particle.position, particle.velocity)) << int(shape.kind);
    }
}

TEST(AParticleEmitter, DrawsInEachSceneAsInTheFirst)
{
    addTestScene("Sparks", [] {});
    const auto firstSpark = [] {
        scenes::load("Sparks");
        runFrames();
        const auto it = emitter({.shape = EmitterShape::sphere(2)});
        it->emit(1);
        return it->particles()[0].position;
    };
    const Vec3 first = firstSpark();
    // These extra births would move on a random sequence shared between emitters. The position can
    // only match exactly if loading the scene starts the sequence again.
    emitter({.shape = EmitterShape::sphere(2)})->emit(20);
    EXPECT_EQ(firstSpark(), first);
}

TEST(AParticleEmitter, MovesParticlesByItsForces)
{
    // Each particle starts at x = 1, moving at 2 along z. Gravity gives about 9.81 / 2 downwards,
    // and drag leaves 2 * (1 - 1/e) = 1.26. A speed limit of 0 stops the particle's own motion but
    // not its drift, so orbit and radial drift show up alone.
    const std::pair<ParticleSettings, Vec3> afterOneSecond[] = {
        {{.gravity = 1}, {1, -4.95f, 2}},
        {{.drag = 1}, {1, 0, 1.26f}},
        {{.speedLimit = 0.5f}, {1, 0, 0.5f}},
        {{.speedOverLife = Curve::constant(0.25f)}, {1, 0, 0.5f}},
        {{.drift = {.y = 3}}, {1, 3, 2}},
        {{.speedLimit = 0, .drift = {.orbit = {0, 0, pi / 2}}}, {0, 1, 0}},
        {{.speedLimit = 0, .drift = {.radial = -0.5f}}, {0.5f, 0, 0}},
    };
    for (const auto& [settings, expected] : afterOneSecond) {
        const auto it = emitter(settings);
        it->emit({.position = {1, 0, 0}, .velocity = {0, 0, 2}, .lifetime = 5});
        runSeconds(1);
        EXPECT_THAT(it->particles()[0].position, isNear(expected, 0.06f));
    }
}

TEST(AParticleEmitter, LeavesOnlyWorldSpaceParticlesBehindAndStandsStillWhenPaused)
{
    for (const bool worldSpace : {false, true}) {
        const auto it = emitter({.worldSpace = worldSpace});
        it->emit(1);
        it->object()->setPosition({9, 0, 0});
        clocks::setScale(0);
        runFrames(5);
        // The emitter moves after the birth while time stands still. A local particle goes along
        // to x = 9, and one in world space stays at 0.
        EXPECT_THAT(it->bounds().center, isNear({worldSpace ? 0 : 9, 0, 0}));
    }
}

TEST(AParticleEmitter, BouncesParticlesOffWalls)
{
    Object::create("Wall")->add<BoxCollider>()->setCenter({0, 0, 3});
    const auto it = emitter({.worldSpace = true,
                             .speed = 20,
                             .size = 0.1f,
                             .collision = ParticleCollision{.dampen = 0.5f, .bounce = 0.2f}});
    it->emit(1);
    runSeconds(0.3f);
    // The near face is at z = 2.5, and 0.3 s at speed 20 would carry the particle 6 m, right
    // through. Damping leaves half the speed and the bounce a fifth of that: 20 * 0.5 * 0.2 = 2,
    // now backwards.
    EXPECT_THAT(it->particles()[0].velocity, isNear({0, 0, -2}));
    EXPECT_LT(it->particles()[0].position.z, 2.5f);
}

TEST(AParticleEmitter, DrawsAFarFleckNoSmallerThanItsLeastPixels)
{
    screen::resize(64, 64);
    const Ref<Camera> camera = Object::create("Eye")->add<Camera>();
    // At a distance of 20 this view is 40 m high over 64 pixels, so a fleck of 0.01 m covers about
    // 0.016 of a pixel. Raised to 3 pixels a side, it should light about 9.
    camera->fieldOfView = 90;
    camera->postProcessing = false;
    camera->backdrop = Backdrop::Color;
    const auto fleck = createParticles(
        "Fleck", {}, Material::unlit(colors::white),
        {.lifetime = 100, .speed = 0, .size = 0.01f, .shape = EmitterShape::sphere(0)});
    fleck->object()->setPosition({0, 0, 20});
    fleck->emit(1);
    const auto litPixels = [] {
        const Shared<Texture> picture = render::screenshot();
        int lit = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                lit += picture->pixel(x, y).r > 0.5f;
        return lit;
    };
    EXPECT_LE(litPixels(), 1);
    fleck->settings.leastPixels = 3;
    EXPECT_GE(litPixels(), 6);
    EXPECT_LE(litPixels(), 16);
}

}  // namespace
