#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/detail/programs.h"
#include "platform/render/environment.h"
#include "platform/render/render.h"
#include "platform/render/shapes.h"
#include "platform/scene/scenes.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

const gpu::Programs* programsOf(const char* shader)
{
    return Shader::find(shader)->gpuCopy().resource.get();
}

int variantsOf(const char* shader)
{
    const gpu::Programs* programs = programsOf(shader);
    return programs ? programs->variantCount() : 0;
}

/// A camera before a quad of the tinted shader, if asked, and a quad of the plain unlit one.
void buildView(bool tinted)
{
    const Ref<Camera> camera = Object::create("Eye")->add<Camera>();
    camera->postProcessing = false;
    environment().ambient = Ambient::flat(colors::black);
    const auto put = [](Vec3 place, Shared<Material> material) {
        createShape(Shape::Quad, {}, {}, std::move(material))->setLocalPosition(place);
    };
    put({0.6f, 0, 2}, Material::unlit(colors::red));
    if (tinted)
        put({-0.6f, 0, 2}, Material::create(Shader::find("Tinted"), colors::green));
}

}  // namespace

/// The compiled variants of a shader that the scene just left did not draw with go as the next
/// scene loads; those that it did draw with stay until the new scene has drawn for a while without
/// them, and what is compiled again draws as before.
TEST(Programs, AShaderThatTheSceneDoesNotDrawWithGoesAndIsCompiledAfresh)
{
    screen::resize(64, 64);
    Shader::define({.name = "Tinted", .lighting = Lighting::Unlit});
    scenes::add("Tinted", [] { buildView(true); });
    scenes::add("Plain", [] { buildView(false); });
    scenes::load("Tinted");
    scenes::finishPendingLoad();
    const Shared<Texture> before = render::screenshot();
    EXPECT_EQ(variantsOf("Tinted"), 1);

    scenes::load("Plain");
    scenes::finishPendingLoad();
    render::screenshot();
    EXPECT_EQ(variantsOf("Tinted"), 1) << "drawn with in the scene just left";
    runSeconds(4);
    render::screenshot();
    EXPECT_EQ(variantsOf("Tinted"), 1) << "gone 4 s into the scene";
    runSeconds(1.1f);
    render::screenshot();
    EXPECT_EQ(variantsOf("Tinted"), 0) << "kept 5 s into a scene that does not draw with it";
    EXPECT_EQ(variantsOf("unlit"), 1);
    scenes::load("Plain");
    scenes::finishPendingLoad();
    render::screenshot();
    EXPECT_EQ(variantsOf("Tinted"), 0);
    EXPECT_EQ(variantsOf("unlit"), 1);

    scenes::load("Tinted");
    scenes::finishPendingLoad();
    EXPECT_TRUE(std::ranges::equal(render::screenshot()->pixels(), before->pixels()));
    EXPECT_EQ(variantsOf("Tinted"), 1);
}

/// A photograph, taken as a scene loads (its map, say), may draw with variants that the scene's
/// frames never use: those go once the scene has drawn a while, and those that the frames share
/// with it stay.
TEST(Programs, AVariantThatOnlyAPhotographDrewWithGoesOnceTheSceneHasDrawn)
{
    screen::resize(64, 64);
    Shader::define({.name = "Tinted", .lighting = Lighting::Unlit});
    scenes::add("Photographed", [] {
        buildView(false);
        // Behind the eye, so that only the photograph sees it; the eye's backdrop hides the
        // camera that took it from the frames.
        createShape(Shape::Quad, {}, {}, Material::create(Shader::find("Tinted"), colors::green))
            ->setLocalPosition({0, 0, -2});
        const Ref<Camera> above = Object::create("Above")->add<Camera>();
        above->order = -1;
        above->postProcessing = false;
        above->object()->setLocalPosition({0, 0, -4});
    });
    scenes::load("Photographed");
    scenes::finishPendingLoad();
    const Ref<Camera> above = findObject("Above")->get<Camera>();
    above->renderToTexture(32, 32);
    EXPECT_EQ(variantsOf("Tinted"), 1);

    render::screenshot();
    runSeconds(5.1f);
    render::screenshot();
    EXPECT_EQ(variantsOf("Tinted"), 0) << "kept, though no frame drew with it";
    EXPECT_EQ(variantsOf("unlit"), 1) << "gone, though the frames drew with it";
}
