/*
 * Checks ribbons by their outcome: a line by the pixels of a rendered picture, a trail by its
 * bounds and point count after simulated frames.
 */
#include "platform/render/camera.h"
#include "platform/render/ribbon.h"
#include "support/frames.h"
#include "support/matchers.h"

namespace {

TEST(ALine, IsDrawnFacingTheCameraWithItsColoursAndCaps)
{
    const auto camera = Object::create("Eye")->add<Camera>();
    camera->settings() = {
        .orthographic = true, .backdrop = Backdrop::Color, .postProcessing = false};
    const auto line = Object::create("Line")->add<Line>();
    // The repeated point has no direction of its own; the line must still be full width there.
    line->points = {{-3, 0, 5}, {0, 0, 5}, {0, 0, 5}, {3, 0, 5}};
    line->setWidth(2);
    line->setColor(colors::red, colors::blue);
    line->setMaterial(Material::unlit());
    line->capVertices = 3;

    const auto picture = camera->renderToTexture(100, 100);
    EXPECT_GT(picture->pixel(14, 50).r, 0.8f);
    EXPECT_GT(picture->pixel(86, 50).b, 0.8f);
    EXPECT_GT(picture->pixel(50, 58).brightest(), 0.3f);
    EXPECT_LT(picture->pixel(50, 62).brightest(), 0.1f);
    // Beyond the rounded cap, though a square one would cover it.
    EXPECT_LT(picture->pixel(11, 59).brightest(), 0.1f);
}

TEST(ATrail, IsAsLongAsItsLifetimeAndFadesOnceSwitchedOff)
{
    const Ref<Object> mover = Object::create("Mover");
    const auto trail = mover->add<Trail>();
    trail->lifetime = 0.5f;
    // Not a multiple of the 0.1 step, so the tail must shorten smoothly between points to end at
    // 3.
    trail->pointSpacing = 0.35f;
    // Without width, the bounds are those of the path alone.
    trail->setWidth(0);
    for (int frame = 0; frame < 60; ++frame) {
        mover->move({0.1f, 0, 0});
        runFrames();
    }
    EXPECT_THAT(trail->bounds().min(), isNear({3, 0, 0}, 0.01f));
    EXPECT_THAT(trail->bounds().max(), isNear({6, 0, 0}, 0.01f));

    trail->emitting = false;
    runSeconds(0.6f);
    EXPECT_EQ(trail->pointCount(), 0);
}

}  // namespace
