/*
 * Simulates particles and decides when new ones are born. `stepAll` steps the enabled emitters:
 * each drops its dead, advances the living, and then lets `runCycle` emit the stream and the
 * bursts. Births go through `emit(const Particle&)`, which keeps to the limit and completes the
 * particle. `cycleTime_`, `owed_` and `lastPosition_` carry the cycle from frame to frame.
 */
#include "platform/particles/particle_emitter.h"

#include "platform/core/utility.h"
#include "platform/scene/frame.h"
#include "platform/scene/run_list.h"
#include "platform/scene/scene_random.h"

namespace {

// Never defined; it serves only as a tag that picks the random generator.
struct Particles;

/// Particles have a generator of their own, so that the quality of effects cannot change a game,
/// and draw afresh in each scene, so that a scene's particles never depend on the scenes before it.
Random& dice()
{
    return scenes::random<Particles, 1>();
}

/// A radius in 0..1, even by area (2 dimensions) or volume (3) over the outer `thickness`.
float drawRadius(float thickness, float dimensions)
{
    // Drawing evenly between powers and then taking the root spreads the points evenly. Thickness
    // 0.5 in 2 dimensions draws from 0.25..1 and gives radii of 0.5..1; thickness 0 gives the rim
    // alone.
    const float hollow = std::pow(1 - clamp01(thickness), dimensions);
    return std::pow(dice().range(hollow, 1), 1 / dimensions);
}

Ray drawStart(const EmitterShape& shape)
{
    using enum EmitterShape::Kind;
    // Drawn for every shape, used or not; moving it into the cases would change the sequence of
    // draws that follows.
    const float bearing = dice().range(0, tau);
    const Vec3 outward(std::cos(bearing), std::sin(bearing), 0);
    switch (shape.kind) {
    case Sphere: {
        const Vec3 direction = dice().onSphere();
        return {direction * shape.radius * drawRadius(shape.thickness, 3), direction};
    }
    case Cone: {
        const float radius = drawRadius(shape.thickness, 2);
        // The lean grows with the radius: at an angle of 30, a particle born halfway out leans 15
        // degrees and one at the centre flies straight.
        const float lean = shape.angle * radius * degToRad;
        return {outward * shape.radius * radius,
                outward * std::sin(lean) + axis::forward * std::cos(lean)};
    }
    case Box: {
        // Braces fix the order of the draws as x, y, z, which function arguments would not.
        const Vec3 share{dice().signedValue(), dice().signedValue(), dice().signedValue()};
        return {.origin = share * shape.size * 0.5f};
    }
    case Circle: return {outward * shape.radius * drawRadius(shape.thickness, 2), outward};
    case Point: break;
    }
    return {};
}

}  // namespace

void ParticleEmitter::play()
{
    if (std::exchange(playing_, true))
        return;
    cycleTime_ = 0;
    owed_ = 0;
    // Otherwise the first particles would be strewn along the way from where the emitter last
    // played.
    lastPosition_->reset();
}

void ParticleEmitter::clear()
{
    particles_->clear();
}

void ParticleEmitter::restart()
{
    stop();
    clear();
    play();
}

void ParticleEmitter::emit(int count)
{
    for (int i = 0; i < count && !isFull(); ++i)
        emit(newParticle());
}

void ParticleEmitter::emit(const Particle& particle)
{
    if (isFull() || particle.lifetime <= 0)
        return;
    Particle& born = particles_->emplace_back(particle);
    const ParticleDrift& drift = settings.drift;
    // Replaces any drift that the caller filled in.
    born.drift = Vec3{drift.x.draw(dice()), drift.y.draw(dice()), drift.z.draw(dice())};
    // Gives a stretched particle a direction before its first `advance`.
    born.motion = born.velocity;
}

void ParticleEmitter::stepAll()
{
    // Skipping frames without time also keeps `emitStream` from dividing by zero seconds.
    if (clocks::delta() > 0)
        RunList<ParticleEmitter>::forEach([](ParticleEmitter& it) { it.step(clocks::delta()); });
}

void ParticleEmitter::onEnable()
{
    Renderer::onEnable();
    RunList<ParticleEmitter>::add(*this);
    frame::addSystem(Stage::Effects, stepAll);
    if (settings.playsOnEnable)
        play();
}

void ParticleEmitter::onDisable()
{
    RunList<ParticleEmitter>::leave(*this);
    stop();
    clear();
    Renderer::onDisable();
}

void ParticleEmitter::step(float seconds)
{
    // The dead go before the rest grow older, so that the briefest flash is still drawn once.
    std::erase_if(*particles_, [&](const Particle& particle) {
        return particle.age > 0 && particle.age + seconds >= particle.lifetime;
    });
    // Comes before the births: streamed particles are advanced by their own age, and would
    // otherwise get this frame's time on top.
    for (Particle& particle : *particles_)
        advance(particle, seconds);
    if (playing_)
        runCycle(seconds);
}

void ParticleEmitter::runCycle(float seconds)
{
    const float from = cycleTime_;
    cycleTime_ += seconds;
    if (emitting) {
        // A cycle that ends takes only the time it has left: at 0.95 of 1 second, a frame of 0.1
        // streams for 0.05.
        emitStream(settings.loops ? seconds : std::min(seconds, settings.duration - from));
        emitBursts(from, cycleTime_);
    }
    *lastPosition_ = position();
    if (cycleTime_ < settings.duration)
        return;

    // A loop without duration ends here, as `repeat` needs a length to wrap by.
    playing_ = settings.loops && settings.duration > 0;
    if (playing_) {
        cycleTime_ = repeat(cycleTime_, settings.duration);
        // After wrapping from 1.05 to 0.05 in a cycle of 1, bursts due in the first 0.05 go off in
        // this same frame.
        if (emitting)
            emitBursts(0, cycleTime_);
    }
}

void ParticleEmitter::emitStream(float seconds)
{
    // Each is born at its own moment of the frame, or a fast jet would come out in clumps.
    const Vec3 back = lastPosition_->value_or(position()) - position();
    owed_ += std::max(settings.rate * seconds, 0.0f);
    while (owed_ >= 1 && !isFull()) {
        owed_ -= 1;
        // How long ago it was due. At rate 100, a frame of 0.025 owes 2.5: the first is 0.015 old,
        // the second 0.005, and 0.5 is carried over.
        const float age = owed_ / settings.rate;
        Particle particle = newParticle();
        // In the emitter's own space particles move along with it, so only world space needs the
        // shift back along its way.
        if (settings.worldSpace)
            particle.position += back * clamp01(age / seconds);
        // One that has already lived out its time is skipped but still paid for. The check also
        // ensures that `emit` accepts the particle, so `back()` below is the newborn.
        if (age < particle.lifetime) {
            emit(particle);
            advance(particles_->back(), age);
        }
    }
    // Drops the whole particles that found no room, so they do not pour out once there is some:
    // 3.4 becomes 0.4.
    owed_ -= std::floor(owed_);
}

void ParticleEmitter::emitBursts(float from, float to)
{
    for (const ParticleBurst& burst : settings.bursts) {
        // The end is excluded, so a burst on the border of two frames fires only in the second.
        if (burst.time >= from && burst.time < to)
            emit(roundToInt(burst.count.draw(dice())));
    }
}

Particle ParticleEmitter::newParticle() const
{
    Ray start = drawStart(settings.shape);
    start.origin += settings.shape.offset;
    // World space is entered once, at birth; otherwise `toWorld` applies the emitter's placement
    // when drawing.
    if (settings.worldSpace)
        start = {position() + rotation() * start.origin, rotation() * start.direction};
    const Spread& turn = settings.tumble;
    const Vec3 tumble{turn.draw(dice()), turn.draw(dice()), turn.draw(dice())};
    return {
        .position = start.origin,
        .velocity = start.direction * settings.speed.draw(dice()),
        .size = settings.size.draw(dice()),
        .lifetime = settings.lifetime.draw(dice()),
        .color = settings.color,
        .rotation = settings.randomRotation ? toEuler(dice().rotation())
                                            : axis::forward * settings.roll.draw(dice()),
        .spin = tumble + axis::forward * settings.spin.draw(dice()),
    };
}

Mat4 ParticleEmitter::toWorld() const
{
    // Built from position and rotation alone, so the object's scale does not affect particles.
    return settings.worldSpace ? Mat4(1) : placement(position(), rotation());
}

Ref<ParticleEmitter> createParticles(std::string name, Ref<Object> parent,
                                     Shared<Material> material, ParticleSettings settings)
{
    // `onEnable` reads the settings, so they are handed over in the callback and not after `add`
    // returns.
    return Object::create(std::move(name), parent)->add<ParticleEmitter>([&](ParticleEmitter& it) {
        it.settings = std::move(settings);
        it.setMaterial(std::move(material));
    });
}
