/*
 * Ranks the lights other than directional ones whose reach overlaps a view, tells by bit set which
 * of them reach a box, and fits the sun's shadow map to the space ahead of a camera. `choose` has
 * to run before `touching` or indexing, since a bit's position is an index into the list it
 * sorted. `ShadowVolume::fit` shares no state with the lamps.
 */
#include "platform/render/detail/lighting.h"

#include "platform/render/detail/running.h"
#include "platform/render/render.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <tuple>

namespace gpu {
namespace {

// A set holds one bit per lamp, so a view keeps at most 64.
constexpr int lampsPerView = std::numeric_limits<Lamps::Set>::digits;

/// As shares of the shadow distance.
constexpr float shadowRadius = 0.7f;
constexpr float shadowLead = 0.4f;
/// How far towards the sun, in metres, something still casts a shadow.
constexpr float casterReach = 120;

}  // namespace

void Lamps::choose(Vec3 eye, const Frustum& view)
{
    lamps_.clear();
    for (const Light* light : running().lights) {
        const Vec3 position = light->position();
        const float range = light->range;
        if (light->type == LightType::Directional || light->intensity <= 0 || range <= 0 ||
            !view.overlaps({position, Vec3(range)}))
            continue;
        // Roughly the light it puts on the screen: its strength by the size it appears.
        const float weight =
            light->intensity * square(range) / (distanceSquared(eye, position) + square(range));
        // With intensity 2 and range 10, an eye at the light gives weight 2 * 100 / 100 = 2, and
        // one 10 away gives 2 * 100 / 200 = 1.
        lamps_.push_back({light, position, range, weight});
    }
    // `important` outranks any weight, and the id settles ties, so that equal lights keep their
    // order from frame to frame.
    std::ranges::sort(lamps_, std::greater(), [](const Lamp& lamp) {
        return std::tuple(lamp.light->important, lamp.weight, lamp.light->id());
    });
    lamps_.resize(std::min(countOf(lamps_), lampsPerView));
}

Lamps::Set Lamps::touching(const Bounds& bounds) const
{
    Set set = 0;
    for (int i = 0; i < countOf(lamps_); ++i) {
        const Lamp& lamp = lamps_[i];
        // Only the range counts here, not a spot's cone: a box behind a spot light still touches
        // it.
        if (distanceSquared(bounds.closestPoint(lamp.position), lamp.position) < square(lamp.range))
            set |= Set(1) << i;
    }
    return set;
}

std::optional<ShadowVolume> ShadowVolume::fit(const Camera& camera)
{
    const Ref<Light> sun = Light::sun();
    const render::Quality& quality = render::quality();
    if (!sun || !sun->castsShadows || camera.orthographic || quality.shadowDistance <= 0 ||
        quality.shadowResolution < 1)
        return std::nullopt;

    // A shadow distance of 50 gives a half-width of 35 round a point 20 ahead of the camera; at a
    // resolution of 1400, a texel is 0.05 wide.
    const float radius = quality.shadowDistance * shadowRadius;
    const float texelSize = 2 * radius / float(quality.shadowResolution);
    const Quat toSunSpace = conjugate(sun->rotation());
    const Vec3 ahead = camera.position() + camera.forward() * quality.shadowDistance * shadowLead;
    // Moving in whole texels keeps the edges of shadows from crawling.
    const Vec3 center = floor(toSunSpace * ahead / texelSize) * texelSize;
    const Mat4 projection =
        glm::orthoLH_NO(-radius, radius, -radius, radius, -casterReach, casterReach / 2);
    return ShadowVolume{projection * placement(-center, toSunSpace), quality.shadowResolution,
                        texelSize};
}

}  // namespace gpu
