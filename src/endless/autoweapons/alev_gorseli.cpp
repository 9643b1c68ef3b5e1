/*
 * Builds the flames of a burning patch and moves them. Kur must come first: it lays the disc and
 * plants the tongues at zero scale, so they stay unseen until the first Titret. Titret then sizes
 * and tilts every tongue from the caller's pose, whose nearness can come from Nearness.
 */
#include "endless/autoweapons/alev_gorseli.h"

#include "endless/arenas/oto_mesh.h"
#include "feedback/effects/effect_kit.h"
#include "feedback/effects/effect_shape.h"
#include "platform/render/camera.h"

namespace {

struct Cone {
    const char* name;
    float width;
    float height;
};

constexpr std::array<Cone, 3> cones{
    {{"Dil", 1, 1}, {"Govde", 0.7f, 0.72f}, {"Cekirdek", 0.42f, 0.44f}}};

}  // namespace

void AlevGorseli::Kur(Ref<Object> kok, float yaricap, int count, const Style& style)
{
    taban = effectShape(Shape::Cylinder, style.korMat,
                        {.parent = kok, .scale = {1.25f * yaricap, 0.005f, 1.25f * yaricap}});
    const std::array lifts{0.01f, 0.014f, style.coreHeight};
    Random& dice = effects::dice();
    for (int i = 0; i < count; ++i) {
        // The jitter stays under the step between tongues for counts up to 10 (tau / 10 = 0.63),
        // so they keep their order round the circle.
        const float bearing = tau * i / count + dice.range(0, 0.6f);
        const Vec3 foot = onCircle(bearing, dice.range(0.1f, style.spread) * yaricap);
        Tongue tongue{.cones = {}, .faz = dice.range(0, tau), .boyOran = dice.range(0.55f, 1.3f)};
        for (int layer = 0; layer < countOf(cones); ++layer) {
            tongue.cones[layer] = effectShape(OtoMesh::Koni(), style.dilMat[layer],
                                              {.name = cones[layer].name,
                                               .parent = kok,
                                               .position = withY(foot, lifts[layer]),
                                               .scale = Vec3(0)});
        }
        tongues.push_back(tongue);
    }
}

void AlevGorseli::Titret(const Pose& pose) const
{
    for (const Tongue& tongue : tongues) {
        const float phase = clocks::now() * 6.5f + tongue.faz;
        const float flicker = 0.78f + 0.22f * std::sin(phase);
        // With height 1.7, boyOran 1.3 and full flicker, 2.21 is cut to a tallest of 1.55, and a
        // nearness of 0.5 then leaves 0.78.
        const float height =
            pose.nearness * std::min(flicker * pose.height * tongue.boyOran, pose.tallest);
        const float width = pose.width * (0.9f + 0.1f * std::sin(1.6f * phase));
        const Vec3 foot = tongue.cones[0]->localPosition();
        // The foot's offset turns the lean outwards: at 34 degrees a metre, a foot 0.5 m along x
        // tips by 17. The cones share one tilt, which keeps them nested.
        const Quat tilt = euler(pose.sway * std::cos(0.8f * phase) + pose.lean * foot.z, 0,
                                -(pose.sway * std::sin(0.7f * phase) + pose.lean * foot.x));
        for (int layer = 0; layer < countOf(cones); ++layer) {
            Object& cone = *tongue.cones[layer];
            const float across = width * cones[layer].width;
            cone.setLocalPose(cone.localPosition(), tilt,
                              {across, height * cones[layer].height, across});
        }
    }
}

float AlevGorseli::Nearness(float least, float from, float to) const
{
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return 1;
    // Measured along the ground from the disc, so the camera's height does not count.
    return lerp(least, 1,
                inverseLerp(from, to, flatDistance(camera->position(), taban->position())));
}
