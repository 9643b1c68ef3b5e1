#include "content/props/arena_props.h"
#include "content/textures/arena_materials.h"
#include "endless/arenas/arazi.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"

#include <gtest/gtest.h>

#include <string>

TEST(ArenaArt, TheVolcanoGroundHasTheAverageThatItsTintsDivideBy)
{
    registerArenaMaterials();
    const Color average =
        resources::load<Material>("Zemin/Volkan")->texture()->resized(1, 1)->pixel(0, 0);
    EXPECT_NEAR(average.r, 0.225f, 0.02f);
    EXPECT_NEAR(average.g, 0.223f, 0.02f);
    EXPECT_NEAR(average.b, 0.254f, 0.02f);
}

/// Out to 200 m the rim is the parabola from where it starts; the corners of the ground stay low
/// enough to leave the sky open.
TEST(ArenaArt, TheRimRisesPastTheWallsButLeavesTheSkyOpenAtTheCorners)
{
    struct Case {
        float start;
        float r;
        float height;
    };
    const Case cases[] = {{175, 175, 0},
                          {175, 190, 10.125f},
                          {175, 200, 28.125f},
                          {172, 190, 14.58f},
                          {172, 200, 35.28f}};
    for (float bearing = 0; bearing < 360; bearing += 15) {
        for (const Case& it : cases)
            EXPECT_NEAR(arazi::KenarYuksekligi({it.r, bearing}, it.start), it.height, 0.01f)
                << it.start << " " << it.r;
        EXPECT_LT(arazi::KenarYuksekligi({283, bearing}, 172), 66);
        EXPECT_GE(arazi::KenarYuksekligi({283, bearing}, 172), 35.28f);
    }
}

/// Scenery that the arenas size as a cube swaps the cube for its own shape, so the shape must fill
/// that cube and keep within it, or the sizes the arenas give it no longer hold.
TEST(ArenaArt, EachShapeFillsTheCubeItIsSizedAs)
{
    struct Case {
        std::string name;
        Vec3 leastSize;  ///< A crack is narrower than the cube that it runs along.
    };
    registerArenaProps();
    for (const auto& [name, leastSize] : {Case{"Catlak", {0, 0, 0.99f}}, Case{"Dikit", Vec3(0.99f)},
                                          Case{"Blok", Vec3(0.99f)}, Case{"Kaya", Vec3(0.99f)}}) {
        SCOPED_TRACE(name);
        const Shared<Mesh> shape = resources::load<Mesh>("SonsuzDekor/" + name);
        ASSERT_TRUE(shape);
        const Bounds extent = shape->bounds();
        EXPECT_TRUE(Bounds::ofSize(Vec3(0), Vec3(1.001f)).contains(extent.min()));
        EXPECT_TRUE(Bounds::ofSize(Vec3(0), Vec3(1.001f)).contains(extent.max()));
        EXPECT_TRUE(glm::all(glm::greaterThan(extent.size(), leastSize)))
            << "it fills the cube that it is given";
        EXPECT_GT(shape->triangleCount(), 12) << "a plain box";
    }
}

/// The volcano's atmosphere raises its crater's glow phase by phase and pulses it at each
/// eruption; each step must show, and not only the brightest bits of the crust.
TEST(ArenaArt, TheCratersLavaShowsEachRiseOfItsGlow)
{
    registerArenaMaterials();
    screen::resize(64, 64);
    const Ref<Camera> camera = Object::create("Eye")->add<Camera>();
    camera->postProcessing = false;
    const Shared<Material> lava = resources::load<Material>("Lav/LavYuzey")->copy();
    lava->set("_LavaColor", Color{1.2f, 0.3f, 0.036f});  // As the volcano tones it down.
    // Its plates stand still, so that the same crust is seen whenever in the process this runs.
    lava->set("_Flow", 0.0f);
    createShape(Shape::Quad, {}, {}, lava)->setLocalPose({0, 0, 1}, {}, Vec3(4));
    const auto meanRedAt = [&](float level) {
        lava->setEmission(Color{1, 0.45f, 0.08f} * (level * 3));
        const Shared<Texture> picture = render::screenshot();
        float sum = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                sum += picture->pixel(x, y).r;
        return sum / (64 * 64);
    };
    const float first = meanRedAt(1);
    const float last = meanRedAt(4.2f);
    const float eruption = meanRedAt(4.2f * 3.5f);
    EXPECT_GT(last, 1.2f * first);
    EXPECT_GT(eruption, 1.15f * last);
}
