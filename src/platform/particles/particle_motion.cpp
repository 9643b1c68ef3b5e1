/*
 * Moves a particle on by one time step, and works out its size and colour from its age. Gravity,
 * drag and the speed limit change the stored velocity. Drift and noise are worked out afresh in
 * each step and go only into `motion`, so neither drag nor the limit touches them. A collision
 * comes last, as it needs the whole path of the step.
 */
#include "platform/core/noise.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/physics.h"

namespace {

float factorAt(const Curve& curve, const Particle& particle)
{
    return curve.keys.empty() ? 1 : curve.at(particle.age / particle.lifetime);
}

Vec3 turbulence(const ParticleNoise& noise, Vec3 position)
{
    const Vec3 point = position * noise.frequency + clocks::now() * noise.scrollSpeed;
    // The two shifts sample the same noise far apart, so that the three axes do not move in
    // unison.
    const Vec3 field(perlinNoise(point), perlinNoise(point + 31.4f), perlinNoise(point - 57.7f));
    // A sample of 0.5 gives no push; 0 and 1 give full strength, either way.
    return (field * 2.0f - 1.0f) * noise.strength;
}

}  // namespace

float ParticleEmitter::sizeOf(const Particle& particle) const
{
    return particle.size * factorAt(settings.sizeOverLife, particle);
}

Color ParticleEmitter::colorOf(const Particle& particle) const
{
    return particle.color * settings.colorOverLife.at(particle.age / particle.lifetime);
}

void ParticleEmitter::advance(Particle& particle, float seconds) const
{
    if (settings.gravity != 0) {
        const Vec3 pull = physics::gravity * settings.gravity * seconds;
        // In local space the velocity is along the emitter's axes, so the world's pull is turned
        // to match.
        particle.velocity += settings.worldSpace ? pull : object()->toLocalDirection(pull);
    }
    // Exponential, so that the frame rate does not matter: two steps of 0.25 s slow a particle as
    // much as one of 0.5 s.
    if (settings.drag > 0)
        particle.velocity *= std::exp(-settings.drag * seconds);
    if (lengthSquared(particle.velocity) > square(settings.speedLimit))
        particle.velocity = clampLength(particle.velocity, settings.speedLimit);

    const Vec3 from = particle.position;
    particle.motion =
        (particle.velocity + driftOf(particle)) * factorAt(settings.speedOverLife, particle);
    particle.position += particle.motion * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
    if (settings.collision)
        collide(particle, from);
}

Vec3 ParticleEmitter::driftOf(const Particle& particle) const
{
    const ParticleDrift& drift = settings.drift;
    Vec3 velocity = particle.drift * factorAt(drift.overLife, particle);
    if (drift.radial != 0 || drift.orbit != Vec3(0)) {
        const Vec3 offset = particle.position - (settings.worldSpace ? position() : Vec3(0));
        const Vec3 orbit = settings.worldSpace ? rotation() * drift.orbit : drift.orbit;
        // The cross product is the velocity of a turn: an orbit of 2 about y, 3 m out along x,
        // gives 6 m/s along z.
        velocity += cross(orbit, offset) + normalized(offset) * drift.radial;
    }
    if (settings.noise.strength != 0)
        velocity += turbulence(settings.noise, particle.position);
    return velocity;
}

void ParticleEmitter::collide(Particle& particle, Vec3 from) const
{
    const ParticleCollision& rules = *settings.collision;
    const Mat4 space = toWorld();
    const Vec3 way = transformVector(space, particle.position - from);
    const float radius = sizeOf(particle) * 0.5f * rules.radiusScale;
    // Longer by the radius, so that the rim meets the surface and not the centre.
    const auto hit = physics::raycast(transformPoint(space, from), normalized(way),
                                      length(way) + radius, rules.mask, Triggers::Ignore);
    if (!hit)
        return;

    const Vec3 normal = transformVector(transpose(space), hit->normal);
    // Zero for a particle that is already leaving, which then gets no bounce.
    const float inward = std::min(dot(particle.velocity, normal), 0.0f);
    particle.position = from + normalized(particle.position - from) *
                                   std::max(hit->distance - std::max(radius, 0.001f), 0.0f);
    // With 4 m/s inwards and a bounce of 0.5 this adds 6 along the normal, so it leaves at 2.
    particle.velocity -= normal * inward * (1 + rules.bounce);
    particle.velocity *= 1 - rules.dampen;
    particle.age += particle.lifetime * rules.lifetimeLoss;
}
