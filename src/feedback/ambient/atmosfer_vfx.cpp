/*
 * Sets up one of four ambient particle looks on its object and runs it only near the camera. Each
 * look is a function returning emitter settings, a tint and a blend; onStart() calls the one that
 * tip selects and adds what they all share. After that onUpdate() only switches emission by
 * distance, a few times a second.
 */
#include "feedback/ambient/atmosfer_vfx.h"

#include "feedback/effects/effect_kit.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"

namespace {

constexpr float distanceTestInterval = 0.25f;

struct Look {
    ParticleSettings settings;
    Color tint;
    Blend blend = Blend::Alpha;
    Shared<Texture> texture{};  ///< Without one, the particles are square pixels.
};

Look dust()
{
    // 3.5 particles a second living 8.5 s on average would make about 30, so the cap of 26 is what
    // limits the dust.
    return {.settings = {.maxParticles = 26,
                         .lifetime = {6, 11},
                         .speed = {0.02f, 0.09f},
                         .size = {0.02f, 0.055f},
                         .color = {0.85f, 0.85f, 0.8f, 0.16f},
                         .rate = 3.5f,
                         .shape = EmitterShape::box({3.2f, 2.4f, 3.2f})},
            .tint = {1, 1, 0.96f}};
}

Look steam()
{
    return {.settings = {.maxParticles = 22,
                         .lifetime = {1.6f, 2.6f},
                         .speed = {0.5f, 0.95f},
                         .size = {0.25f, 0.6f},
                         .color = {0.8f, 0.85f, 0.88f, 0.2f},
                         .rate = 7,
                         .shape = EmitterShape::cone(14, 0.08f),
                         .drift = {.y = 0.4f}},
            .tint = {0.9f, 0.94f, 1},
            .texture = effects::softDot()};
}

Look sparks()
{
    // The bursts lie at least 1.4 s apart and a spark lives 0.7 s at most, so one burst is gone
    // before the next.
    return {.settings = {.duration = 5.5f,
                         .maxParticles = 24,
                         .lifetime = {0.25f, 0.7f},
                         .speed = {1.2f, 3.2f},
                         .size = {0.015f, 0.045f},
                         .color = {1, 0.75f, 0.3f},
                         .gravity = 1.1f,
                         .bursts = {{0, {4, 9}}, {1.7f, {3, 7}}, {4.1f, {5, 11}}},
                         .shape = EmitterShape::cone(42, 0.06f)},
            .tint = {1, 0.8f, 0.35f},
            .blend = Blend::Premultiplied};
}

Look drips()
{
    return {.settings = {.maxParticles = 12,
                         .lifetime = {1.4f, 1.9f},
                         .speed = {0.1f, 0.25f},
                         .size = {0.025f, 0.05f},
                         .color = {0.6f, 0.75f, 0.8f, 0.5f},
                         .gravity = 1.4f,
                         .rate = 1.6f,
                         .shape = EmitterShape::circle(0.22f)},
            .tint = {0.75f, 0.85f, 0.9f}};
}

/// In the order of `AtmosferVFX::Tip`.
constexpr std::array looks{dust, steam, sparks, drips};

}  // namespace

void AtmosferVFX::onStart()
{
    // Holds functions, not finished looks, so only the chosen one is built, and steam alone asks
    // for its texture. A tip outside the table throws.
    const Look look = looks.at(static_cast<std::size_t>(tip))();
    ps = object()->getOrAdd<ParticleEmitter>();
    ps->settings = look.settings;
    // The shared values must follow the assignment above, which replaces the settings whole.
    ps->settings.worldSpace = true;
    // Fades each particle in over the first 18% of its life and out over the last 30%, so none
    // pops: one living 2 s is at full strength from 0.36 s to 1.4 s.
    ps->settings.colorOverLife = {.alphaKeys = {{0, 0}, {0.18f, 1}, {0.7f, 1}, {1, 0}}};
    ps->setMaterial(Material::particle(look.blend, look.texture));
    ps->material()->setColor(look.tint);
    ps->restart();
}

void AtmosferVFX::onUpdate()
{
    sayac -= clocks::delta();
    if (sayac > 0)
        return;
    // Rearmed before the camera test, so without a camera the emitter stays as it is until the
    // next try.
    sayac = distanceTestInterval;

    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return;
    ps->emitting = distance(camera->position(), position()) <= gorunurMesafe;
    // Stopping the emission alone would leave the living particles to finish, up to 11 s for dust.
    if (!ps->emitting)
        ps->clear();
}
