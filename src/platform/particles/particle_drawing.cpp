/*
 * Turns living particles into geometry for the draw list. `submit` chooses between copies of a
 * mesh and quads built to face the camera, and `bounds` encloses the particles. Positions are in
 * the emitter's simulation space until `toWorld` is applied. The vertex and instance buffers
 * outlast a call, so each submission clears them before filling them.
 */
#include "platform/host/screen.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/render.h"

namespace {

/// Half of a billboard's two sides.
struct QuadAxes {
    Vec3 right;
    Vec3 up;
};

QuadAxes rolled(const DrawList& view, float degrees, float size)
{
    // Halved because the axes reach from the centre to a side. At 90 degrees `right` points down
    // and `up` points right.
    const float c = std::cos(degrees * degToRad) * size / 2;
    const float s = std::sin(degrees * degToRad) * size / 2;
    return {view.right * c - view.up * s, view.up * c + view.right * s};
}

float stretchedLength(const ParticleStretch& stretch, float size, Vec3 velocity)
{
    // Size 0.1, length scale 2, velocity scale 0.05 and 10 m/s give 0.2 + 0.5 = 0.7.
    return size * stretch.lengthScale + length(velocity) * stretch.velocityScale;
}

/// Seen end on, a streak shortens to a square rather than to a sliver.
QuadAxes stretched(const DrawList& view, Vec3 centre, Vec3 velocity, float size, float reach)
{
    const Vec3 sight = normalized(centre - view.eye);
    // Its length is the sine of the angle between flight and sight: 1 from the side, 0 end on.
    const Vec3 across = projectOnPlane(normalized(velocity), sight);
    const Vec3 along = normalized(across);
    // At rest or flying straight along the line of sight, a particle has no direction on screen,
    // so it gets a plain square.
    if (along == Vec3(0))
        return rolled(view, 0, size);
    // With size 0.1, reach 0.7 and a sine of 0.5, the streak is 0.4 long.
    return {along * lerp(size, reach, length(across)) * 0.5f, cross(sight, along) * size * 0.5f};
}

/// The width of one of the world's pixels a metre in front of the camera.
float pixelAtOneMetre(const Camera& camera)
{
    const float lines = std::max(float(screen::height()) * render::quality().renderScale, 1.0f);
    // Distance does not shrink things in this projection; the zero switches off the least size in
    // `submitBillboards`.
    if (camera.orthographic)
        return 0;
    // A 60 degree view over 1080 lines gives about 0.00107 m.
    return 2 * std::tan(camera.fieldOfView * 0.5f * degToRad) / lines;
}

}  // namespace

Bounds ParticleEmitter::bounds() const
{
    if (particles_->empty())
        return {.center = position()};

    // With keys the largest of them decides, even if it is below 1; without keys the size stays as
    // it is.
    float largestGrowth = settings.sizeOverLife.keys.empty() ? 1 : 0;
    for (const Curve::Key& key : settings.sizeOverLife.keys)
        largestGrowth = std::max(largestGrowth, key.value);
    // The farthest that a corner of the mesh's box can lie from its origin, whichever way the
    // particle turns.
    if (mesh)
        largestGrowth *= length(abs(mesh->bounds().center) + mesh->bounds().extents);

    Vec3 low(infinity);
    Vec3 high(-infinity);
    for (const Particle& particle : *particles_) {
        // The full size, not half: a rolled square's corners lie 0.71 of its size from the centre.
        float reach = particle.size * largestGrowth;
        if (settings.stretch)
            reach = std::max(reach, stretchedLength(*settings.stretch, reach, particle.motion));
        low = glm::min(low, particle.position - reach);
        high = glm::max(high, particle.position + reach);
    }
    return Bounds::between(low, high).transformed(toWorld());
}

void ParticleEmitter::submit(DrawList& list)
{
    if (particles_->empty() || !material())
        return;
    if (mesh)
        submitMeshes(list, *material());
    else
        submitBillboards(list, *material());
}

void ParticleEmitter::submitMeshes(DrawList& list, const Material& material) const
{
    auto& instances = immortal<std::vector<MeshInstance>>();
    instances.clear();
    const Mat4 space = toWorld();
    for (const Particle& particle : *particles_) {
        // Places the particle within the simulation space; `space` then carries it into the world.
        const Mat4 local =
            placement(particle.position, euler(particle.rotation), Vec3(sizeOf(particle)));
        instances.push_back({space * local, colorOf(particle)});
    }
    list.addInstances(*mesh, material, instances);
}

void ParticleEmitter::submitBillboards(DrawList& list, const Material& material) const
{
    constexpr Vec2 cornerUvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    auto& corners = immortal<std::vector<DrawVertex>>();
    corners.clear();
    const Mat4 space = toWorld();
    const float leastAtOneMetre = settings.leastPixels * pixelAtOneMetre(list.camera);
    for (const Particle& particle : *particles_) {
        const Vec3 centre = transformPoint(space, particle.position);
        // Depth along the view direction, not distance, since that is what sets the size on
        // screen.
        const float depth = dot(centre - list.eye, list.forward);
        // With `leastPixels` at 2 and 0.00107 m a pixel, a particle 50 m deep is drawn at least
        // 0.107 m wide.
        const float size = std::max(sizeOf(particle), leastAtOneMetre * depth);
        const Color color = colorOf(particle);
        const QuadAxes axes =
            settings.stretch
                ? stretched(list, centre, transformVector(space, particle.motion), size,
                            stretchedLength(*settings.stretch, size, particle.motion))
                : rolled(list, particle.rotation.z, size);
        for (const Vec2 uv : cornerUvs) {
            // Maps 0..1 to -1..1, as the axes are half sides: {0, 1} gives the corner at minus
            // `right`, plus `up`.
            const Vec3 corner = centre + axes.right * (uv.x * 2 - 1) + axes.up * (uv.y * 2 - 1);
            corners.push_back({corner, uv, color, -list.forward});
        }
    }
    list.addQuads(material, corners);
}
