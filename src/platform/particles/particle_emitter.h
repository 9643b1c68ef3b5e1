/// Particle emitters: sparks, smoke, flames and debris.
#pragma once

#include "platform/particles/particle_settings.h"
#include "platform/render/renderer.h"

/// One particle, in the space that its emitter simulates in.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float size = 1;
    float lifetime = 1;
    Color color = colors::white;
    Vec3 rotation{0};  ///< Euler degrees; a billboard shows only z.
    Vec3 spin{0};      ///< Degrees a second.

    float age = 0;
    Vec3 drift{0};   ///< Its draw of the settings' drift.
    Vec3 motion{0};  ///< Its whole velocity in the last frame.
};

/// Simulates in game time after the late updates, and draws with its first material.
///
///     createParticles("Embers", torch, Material::particle(Blend::Additive, dot),
///                     {.worldSpace = true, .lifetime = {0.4f, 0.9f}, .speed = 1, .size = 0.05f,
///                      .gravity = -0.2f, .rate = 20, .shape = EmitterShape::sphere(0.1f)});
class ParticleEmitter : public Renderer {
public:
    /// May be changed at any time.
    ParticleSettings settings;
    /// Switches the rate and the bursts, while the cycle runs on.
    bool emitting = true;
    /// Each particle is a copy of this mesh; without one, a square that faces the camera.
    Shared<Mesh> mesh;

    ParticleEmitter() { castsShadows = receivesShadows = false; }

    /// Starts a cycle, unless one is running.
    void play();
    /// Ends the cycle. The living particles live on.
    void stop() { playing_ = false; }
    /// Removes all particles. Switching the emitter or its object off stops and clears it too.
    void clear();
    /// Stops, clears and plays.
    void restart();
    /// Whether a cycle is running.
    bool isPlaying() const { return playing_; }

    /// Both work whether or not it is playing. This one follows the settings.
    void emit(int count);
    void emit(const Particle& particle);
    int particleCount() const { return countOf(*particles_); }
    std::span<const Particle> particles() const { return *particles_; }

    Bounds bounds() const override;
    void submit(DrawList& list) override;

private:
    template <class>
    friend class RunList;

    static void stepAll();
    void onEnable() override;
    void onDisable() override;
    void step(float seconds);
    void runCycle(float seconds);
    void emitStream(float seconds);
    void emitBursts(float from, float to);
    Particle newParticle() const;
    bool isFull() const { return particleCount() >= settings.maxParticles; }
    Mat4 toWorld() const;
    float sizeOf(const Particle& particle) const;
    Color colorOf(const Particle& particle) const;
    void advance(Particle& particle, float seconds) const;
    Vec3 driftOf(const Particle& particle) const;
    void collide(Particle& particle, Vec3 from) const;
    void submitMeshes(DrawList& list, const Material& material) const;
    void submitBillboards(DrawList& list, const Material& material) const;

    bool playing_ = false;
    float cycleTime_ = 0;
    float owed_ = 0;  ///< The part of a particle that the rate has yet to emit.
    Transient<std::optional<Vec3>> lastPosition_;
    Transient<std::vector<Particle>> particles_;
    Transient<bool> listed_;
};

/// A new object with an emitter, at its parent's origin.
Ref<ParticleEmitter> createParticles(std::string name, Ref<Object> parent,
                                     Shared<Material> material, ParticleSettings settings);
