/*
 * Draws small scenes and checks the pixels and draw counts that come back. The `Picture` fixture
 * sets up a tiny screen, a camera and darkness; tests place things with `put`, then read colours
 * through `seenAt`, which projects a world point to a pixel of a new screenshot. As a new picture
 * is taken for each reading, an edit made between two checks must show in the second. Tests of
 * batching first count the draws of the scene without their objects and compare against that, so
 * the fixture's own cost drops out.
 */
#include "platform/host/graphics_context.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/overlay.h"
#include "platform/render/post_volume.h"
#include "platform/render/render.h"
#include "platform/render/shapes.h"
#include "platform/render/static_batch.h"
#include "support/fresh_process.h"
#include "tests/support/expected_errors.h"
#include "tests/support/frames.h"
#include "tests/support/matchers.h"

namespace {

auto looksLike(Color color)
{
    // Allows about 8 of 255 levels, enough for rounding and colour conversion but not for a wrong
    // blend.
    return isNear(color.rgb(), 0.03f);
}

/// An ungraded camera at the origin, in the dark, that sees 45 degrees to every side.
class Picture : public testing::Test {
protected:
    Picture()
    {
        // `camera` already exists here, since member initialisers run before the constructor's
        // body. With a 90 degree view on a square screen, a point at depth z is in view while its
        // x and y stay within z: x = 1 at depth 2 lands at pixel 32 + 32 / 2 = 48.
        screen::resize(64, 64);
        camera->fieldOfView = 90;
        camera->postProcessing = false;
        // Without ambient light a lit surface that no lamp reaches is black, so tests can tell lit
        // from unlit by colour alone.
        environment().ambient = Ambient::flat(colors::black);
    }

    static Ref<Renderer> put(Shape shape, Vec3 position, Shared<Material> material, float size = 1)
    {
        const Ref<Object> object = createShape(shape, {}, {}, std::move(material));
        object->setLocalPose(position, {}, Vec3(size));
        return object->get<Renderer>();
    }

    Vec3 seenAt(Vec3 point) const
    {
        // The cast drops the fraction, so points checked should lie well inside a shape and not on
        // its edge.
        const Vec3 pixel = camera->worldToScreen(point);
        return render::screenshot()->pixel(int(pixel.x), int(pixel.y)).rgb();
    }

    Vec3 ahead() const { return seenAt(axis::forward); }
    // This draws a whole frame to get its count, so it also uploads whatever that frame needs.
    static int drawCalls() { return render::drawFrame().drawCalls; }

    /// A picture whose lower half is `orange` and upper half blue, unfiltered.
    static Shared<Material> orangeOverBlue()
    {
        const Shared<Material> material = Material::unlit();
        // Row 0 is the bottom of the picture, so y grows upwards here as it does in the world.
        material->setTexture(
            Texture::paint(1, 2, [](int, int y) { return y == 0 ? orange : colors::blue; }));
        // Smoothing between only two rows would smear orange into blue over much of the quad.
        material->texture()->filter = Filter::Point;
        return material;
    }

    static constexpr Color orange{0.9f, 0.5f, 0.1f};

    Ref<Camera> camera = Object::create("Eye")->add<Camera>();
};

TEST_F(Picture, ShowsAuthoredColoursInTheirPlacesMirroredOrNot)
{
    const Shared<Material> material = orangeOverBlue();
    put(Shape::Quad, {1, 1, 2}, material);
    // Mirroring reverses the winding on screen, so the renderer has to swap which side it culls or
    // this quad would vanish.
    put(Shape::Quad, {-1, 1, 2}, material)->object()->setLocalScale({-1, 1, 1});
    // Turned half round, the quad shows its back, which is culled, so black is expected at its
    // place.
    put(Shape::Quad, {1, -1, 2}, material)->object()->setRotation(euler(0, 180, 0));

    EXPECT_THAT(seenAt({1, 0.75f, 2}), looksLike(orange));
    EXPECT_THAT(seenAt({-1, 1.25f, 2}), looksLike(colors::blue));
    EXPECT_THAT(seenAt({1, -1, 2}), looksLike(colors::black));
}

TEST_F(Picture, ASlotsOverridesBeatTheRenderersForThatSlotAlone)
{
    const Shared<Mesh> pair = Mesh::create("Pair");
    // The last argument is the sub-mesh that receives the copy, so the left quad is drawn with
    // slot 0 and the right one with slot 1.
    pair->append(*shapeMesh(Shape::Quad), placement({-0.6f, 0, 0}), 0);
    pair->append(*shapeMesh(Shape::Quad), placement({0.6f, 0, 0}), 1);
    const Shared<Material> shared = Material::unlit();
    const Ref<Renderer> renderer = createModel(pair, "Pair", {}, shared)->get<Renderer>();
    renderer->object()->setPosition({0, 0, 2});
    renderer->materials = {shared, shared};
    renderer->overrides.set(Property::baseColor, colors::red);
    renderer->slotOverrides(1).set(Property::baseColor, colors::blue);

    EXPECT_THAT(seenAt({-0.6f, 0, 2}), looksLike(colors::red));
    EXPECT_THAT(seenAt({0.6f, 0, 2}), looksLike(colors::blue));
    // An emptied slot falls back to the renderer's red, not to the material's white.
    renderer->slotOverrides(1).clear();
    EXPECT_THAT(seenAt({0.6f, 0, 2}), looksLike(colors::red));
    // Overrides must not write through to the material, which other renderers may share.
    EXPECT_EQ(shared->color(), colors::white);
}

TEST_F(Picture, FollowsEditsToMeshesAndTextures)
{
    const Shared<Material> material = Material::unlit();
    material->setTexture(Texture::create(1, 1, colors::white));
    const auto mesh = std::make_shared<Mesh>(*shapeMesh(Shape::Quad));
    createModel(mesh, "Card", {}, material)->setPosition({0, 0, 2});
    // This first picture puts the mesh and texture into use, so the edits below have to replace
    // data that was already drawn.
    EXPECT_THAT(ahead(), looksLike(colors::white));

    // Yellow texture times cyan vertices leaves only green: (1·0, 1·1, 0·1). If either edit were
    // missed, the result would be cyan or yellow. The mesh's arrays are plain fields, so it has to
    // be told of the change, while the texture is edited through a method.
    material->texture()->setPixel(0, 0, {1, 1, 0});
    mesh->colors.assign(4, {0, 1, 1});
    mesh->markChanged();
    EXPECT_THAT(ahead(), looksLike(colors::green));
}

TEST_F(Picture, AMeshWithMoreVerticesThanSixteenBitsCountDrawsItsLastOnes)
{
    // More than the 65,536 vertices that 16-bit indices can tell apart. Cut to 16 bits, the last
    // square's first index, 69996, would become 4460, one of the black vertices heaped at the
    // origin.
    constexpr int vertices = 70000;
    const Shared<Mesh> mesh = Mesh::create("Many");
    mesh->positions.assign(vertices, Vec3(0));
    mesh->colors.assign(vertices, colors::black);
    const auto square = [&](int first, float x, Color color) {
        for (int i = 0; i < 4; ++i) {
            // The corners run lower left, upper left, upper right, lower right: clockwise as the
            // camera sees them, which is the side that is drawn.
            mesh->positions[first + i] = {x + (i < 2 ? -0.5f : 0.5f), i % 3 == 0 ? -0.5f : 0.5f, 0};
            mesh->colors[first + i] = color;
        }
        mesh->triangles().insert(mesh->triangles().end(),
                                 {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    square(0, -1, orange);
    square(vertices - 4, 1, colors::blue);
    createModel(mesh, "Many", {}, Material::unlit())->setPosition({0, 0, 2});

    EXPECT_THAT(seenAt({-1, 0, 2}), looksLike(orange));
    EXPECT_THAT(seenAt({1, 0, 2}), looksLike(colors::blue));
}

TEST_F(Picture, TheSunCastsShadowsFromOutsideTheView)
{
    const Ref<Light> sun = Object::create("Sun")->add<Light>();
    sun->type = LightType::Directional;
    sun->castsShadows = true;
    put(Shape::Quad, {0, 0, 5}, Material::lit(), 10);
    // The cube stands behind the camera, so it is not in the picture itself, yet it lies between
    // the sun and the wall. It is 2 wide, so its shadow covers x from -1 to 1 and leaves x = 3
    // lit.
    const Ref<Renderer> caster = put(Shape::Cube, {0, 0, -5}, Material::lit(), 2);

    EXPECT_THAT(ahead(), looksLike(colors::black));
    EXPECT_THAT(seenAt({3, 0, 5}), looksLike(colors::white));
    caster->castsShadows = false;
    EXPECT_THAT(ahead(), looksLike(colors::white));
}

TEST_F(Picture, ASpotLightsItsConeOnABackFaceAmongManyDistantLamps)
{
    // The lamps are made before the spot, so a renderer that kept only the first few lights would
    // lose the one that matters.
    for (int i = 0; i < 100; ++i)
        addPointLight(Object::create("Lamp"), colors::red, 1, 2)->object()->setPosition({0, 0, 30});
    addPointLight(Object::create("Spot"), colors::green, 10, 10)->type = LightType::Spot;
    const Ref<Renderer> wall = put(Shape::Quad, {0, 0, 2}, Material::lit(), 4);
    // Turned round and drawn from both sides, the wall shows its back. The normal has to be
    // flipped towards the viewer there, or the spot would seem to shine from behind and leave it
    // dark.
    wall->material()->cull = Cull::None;
    wall->object()->setRotation(euler(0, 180, 0));

    EXPECT_THAT(ahead(), looksLike(colors::green));
    // From the spot this point is about 27 degrees off its axis, as atan(1 / 2) gives, which is
    // outside the cone though still on the wall.
    EXPECT_THAT(seenAt({1, 0, 2}), looksLike(colors::black));
}

TEST_F(Picture, SeeThroughThingsBlendFromBackToFrontAndGlowsFadeInFog)
{
    const Ref<Renderer> near = put(Shape::Quad, {0, 0, 2}, Material::sprite(colors::red));
    put(Shape::Quad, {0, 0, 3}, Material::sprite(colors::green));
    put(Shape::Quad, {0, 0, 1}, Material::unlit(colors::blue, Blend::Additive));
    // Green is drawn first, red covers it, and the nearest quad adds blue: (1, 0, 1).
    EXPECT_THAT(ahead(), looksLike({1, 0, 1}));
    // The sorting order outranks depth: red is now drawn first and green covers it, so with blue
    // added the result is (0, 1, 1).
    near->sortingOrder = -1;
    EXPECT_THAT(ahead(), looksLike({0, 1, 1}));
    // Fog this dense hides everything. The glow must fade to nothing rather than to the fog's
    // colour, since adding grey on top of grey would come out brighter than 0.5.
    environment().fog = {.enabled = true, .color = Color::grey(0.5f), .density = 10};
    EXPECT_THAT(ahead(), looksLike(Color::grey(0.5f)));
}

TEST_F(Picture, AViewModelShowsThroughAWallAndInsideTheNearPlane)
{
    // The wall is nearer than the gun at first, so ordinary depth testing would show red.
    put(Shape::Quad, {0, 0, 0.5f}, Material::unlit(colors::red));
    const Ref<Object> gun = put(Shape::Quad, {0, 0, 1}, Material::unlit(colors::green))->object();
    gun->add<ViewModel>();
    EXPECT_THAT(ahead(), looksLike(colors::green));
    gun->setPosition({0, 0, 0.03f});
    EXPECT_THAT(ahead(), looksLike(colors::green));
}

TEST_F(Picture, AHordeOfTintedSkinnedFiguresIsOneDraw)
{
    const int empty = drawCalls();
    const auto mesh = std::make_shared<Mesh>(*shapeMesh(Shape::Cube));
    // Every vertex hangs on bone 1, and the bind poses are identity, so the cube is drawn where
    // the second bone is and not where the root stands.
    mesh->skin.resize(mesh->positions.size(), {.bones = {1}});
    mesh->bindPoses.resize(2, Mat4(1));
    Ref<SkinnedRenderer> figure;
    for (int i = 0; i < 175; ++i) {
        const Ref<Object> root = Object::create("Figure");
        root->setPosition({0, 0, 200 - i});
        figure = root->add<SkinnedRenderer>();
        figure->mesh = mesh;
        figure->bones = {root, Object::create("Body", root)};
        // Each figure gets a material of its own. They differ only in colour, which must travel
        // with the instance for all 175 to share one draw.
        figure->setMaterial(Material::unlit(Color::grey(float(i) / 175)));
    }
    figure->overrides.set(Property::baseColor, colors::red);
    // This figure's root is at depth 26, but its bone brings the cube to depth 3, in front of the
    // others. Its override also has to survive the merging, as its material is nearly white.
    figure->bones[1]->setPosition({1, 1, 3});

    EXPECT_EQ(drawCalls(), empty + 1);
    EXPECT_THAT(seenAt({1, 1, 3}), looksLike(colors::red));
}

/// A mesh without a skin is uploaded without bones; gaining or losing one changes its layout.
TEST_F(Picture, AMeshFollowsItsBonesOnlyWhileItHasASkin)
{
    const auto mesh = std::make_shared<Mesh>(*shapeMesh(Shape::Cube));
    const Ref<Object> root = Object::create("Figure");
    root->setPosition({0, 0, 3});
    const Ref<SkinnedRenderer> figure = root->add<SkinnedRenderer>();
    figure->mesh = mesh;
    figure->bones = {root, Object::create("Body", root)};
    figure->bones[1]->setPosition({1, 1, 3});
    figure->setMaterial(Material::unlit(colors::red));
    EXPECT_THAT(seenAt({0, 0, 3}), looksLike(colors::red));

    mesh->skin.resize(mesh->positions.size(), {.bones = {1}});
    mesh->bindPoses.resize(2, Mat4(1));
    mesh->markChanged();
    // The cube has left the root for its bone, so its old place must be empty.
    EXPECT_THAT(seenAt({0, 0, 3}), looksLike(colors::black));
    EXPECT_THAT(seenAt({1, 1, 3}), looksLike(colors::red));

    mesh->skin.clear();
    mesh->markChanged();
    EXPECT_THAT(seenAt({0, 0, 3}), looksLike(colors::red));
    EXPECT_THAT(seenAt({1, 1, 3}), looksLike(colors::black));
}

// Adding light gives the same sum in any order, so glows need no sorting by depth and can be
// grouped by mesh. Drawn strictly by depth, these alternating shapes would take 340 draws.
TEST_F(Picture, GlowsOfTwoKindsInterleavedInDepthAreTwoDraws)
{
    const int empty = drawCalls();
    for (int i = 0; i < 340; ++i)
        put(i % 2 == 0 ? Shape::Cube : Shape::Quad, {0, 0, 2 + i},
            Material::unlit(colors::red, Blend::Additive));
    EXPECT_EQ(drawCalls(), empty + 2);
}

TEST_F(Picture, GeometryMadeForTheFrameIsMergedAcrossRenderers)
{
    struct Spark : Renderer {
        Color color;

        Bounds bounds() const override { return {position(), Vec3(1)}; }

        void submit(DrawList& list) override
        {
            // The corners sit one unit left, up, right and down of the position along the axes
            // that the list supplies, which makes a diamond turned to the view. The colour goes
            // into the vertices, so it does not split the draw.
            const std::array<DrawVertex, 4> corners{{{position() - list.right, {}, color},
                                                     {position() + list.up, {}, color},
                                                     {position() + list.right, {}, color},
                                                     {position() - list.up, {}, color}}};
            list.addQuads(*material(), corners);
        }
    };
    const int empty = drawCalls();
    for (const auto& [x, color] : {std::pair(-2, colors::red), std::pair(2, colors::green)}) {
        const Ref<Spark> spark = Object::create("Spark")->add<Spark>();
        spark->object()->setPosition({x, 0, 4});
        // Each spark has its own material object; equal settings must be enough for the two to
        // merge.
        spark->setMaterial(Material::sprite());
        spark->color = color;
    }

    EXPECT_EQ(drawCalls(), empty + 1);
    EXPECT_THAT(seenAt({-2, 0, 4}), looksLike(colors::red));
    EXPECT_THAT(seenAt({2, 0, 4}), looksLike(colors::green));
}

TEST_F(Picture, AStaticBatchIsOneDrawWhosePartsStayLive)
{
    const int empty = drawCalls();
    const Shared<Material> stone = Material::unlit(colors::red);
    const Ref<Object> scenery = Object::create("Scenery");
    const Ref<Object> cube = put(Shape::Cube, {-2, 0, 4}, stone)->object();
    const Ref<Object> ball = put(Shape::Sphere, {0, 0, 4}, stone)->object();
    const Ref<Object> post = put(Shape::Cylinder, {2, 0, 4}, stone)->object();
    for (const Ref<Object>& part : {cube, ball, post})
        part->setParent(scenery);
    scenery->add<StaticBatch>();
    EXPECT_EQ(drawCalls(), empty + 1);

    // Each change tests another link to the batch: the shared material, a part that is gone and a
    // part that moves. The post is left alone and must still follow the new colour.
    stone->setColor(colors::green);
    destroyNow(cube);
    ball->move({0, 2, 0});
    EXPECT_THAT(seenAt({-2, 0, 4}), looksLike(colors::black));
    EXPECT_THAT(seenAt({0, 0, 4}), looksLike(colors::black));
    EXPECT_THAT(seenAt({0, 2, 4}), looksLike(colors::green));
    EXPECT_THAT(seenAt({2, 0, 4}), looksLike(colors::green));
}

/// The merged vertices are let go once drawn; later frames, culling and a merge after a part drops
/// must not need them.
TEST_F(Picture, AStaticBatchDrawsTheSameAfterItsVerticesAreUploaded)
{
    const Shared<Material> stone = Material::unlit(colors::red);
    const Ref<Object> scenery = Object::create("Scenery");
    const Ref<Object> cube = put(Shape::Cube, {-2, 0, 4}, stone)->object();
    const Ref<Object> post = put(Shape::Cylinder, {2, 0, 4}, stone)->object();
    for (const Ref<Object>& part : {cube, post})
        part->setParent(scenery);
    scenery->add<StaticBatch>();
    // The count comes from the frame that first draws the batch; the next ones have to manage with
    // what was uploaded then.
    const int drawn = drawCalls();
    runFrames();
    EXPECT_EQ(drawCalls(), drawn);
    EXPECT_THAT(seenAt({-2, 0, 4}), looksLike(colors::red));
    EXPECT_THAT(seenAt({2, 0, 4}), looksLike(colors::red));

    // Moving the cube takes it out of the batch, so the post has to be merged again without the
    // vertices that were let go.
    cube->move({0, 2, 0});
    EXPECT_THAT(seenAt({-2, 0, 4}), looksLike(colors::black));
    EXPECT_THAT(seenAt({-2, 2, 4}), looksLike(colors::red));
    EXPECT_THAT(seenAt({2, 0, 4}), looksLike(colors::red));
}

/// What stays out of view for a while is let go by the chip, and drawn again as it was; a batch,
/// whose own copy of its vertices went once it was uploaded, keeps the chip's.
TEST_F(Picture, WhatStaysOutOfViewIsLetGoAndDrawnAgainAsItWas)
{
    const Ref<Object> scenery = Object::create("Scenery");
    put(Shape::Cube, {-1, 0, 3}, Material::unlit(colors::red))->object()->setParent(scenery);
    scenery->add<StaticBatch>();
    put(Shape::Quad, {1, 0, 2}, orangeOverBlue());
    // Looked at for longer than the wait, so that the chip holds only what this view draws, not
    // what an earlier picture in the process left behind.
    runSeconds(11);
    const Shared<Texture> before = render::screenshot();
    const std::size_t held = render::lastCounts().heldBytes;
    ASSERT_GT(held, 0);

    camera->object()->setRotation(euler(0, 180, 0));
    // Five seconds out of view is still within the wait, so nothing may be released yet. The 6
    // more below make 11, which is past it.
    runSeconds(5);
    // The counts belong to the last frame drawn, so a picture is taken to renew them before they
    // are read.
    render::screenshot();
    EXPECT_EQ(render::lastCounts().heldBytes, held);
    runSeconds(6);
    render::screenshot();
    const std::size_t idle = render::lastCounts().heldBytes;
    // Something must remain, because the batch could not rebuild its vertices from a copy of its
    // own.
    EXPECT_GT(idle, 0);
    EXPECT_LT(idle, held);

    camera->object()->setRotation({});
    // Compared pixel by pixel without tolerance: what was released has to come back exactly.
    EXPECT_TRUE(std::ranges::equal(render::screenshot()->pixels(), before->pixels()));
    EXPECT_EQ(render::lastCounts().heldBytes, held);
}

/// A wall's own tiling is baked into the merged mesh, so the batch stays one draw; changing it
/// later takes the wall out, drawn with its new tiling.
TEST_F(Picture, AStaticBatchKeepsARenderersOwnTiling)
{
    const Shared<Material> material = orangeOverBlue();
    const int empty = drawCalls();
    const Ref<Object> scenery = Object::create("Scenery");
    const Ref<Renderer> tiled = put(Shape::Quad, {1, 0, 2}, material);
    tiled->object()->setParent(scenery);
    // The first two numbers scale the texture coordinates and the last two shift them. At y =
    // -0.25 the quad reads v = 0.25, shifted to 0.75, which is in the blue half.
    tiled->overrides.set(Property::baseMapTiling, Vec4(1, 1, 0, 0.5f));
    put(Shape::Quad, {-1, 0, 2}, material)->object()->setParent(scenery);
    scenery->add<StaticBatch>();

    // Shifted once, not twice over.
    EXPECT_EQ(drawCalls(), empty + 1);
    EXPECT_THAT(seenAt({1, -0.25f, 2}), looksLike(colors::blue));
    EXPECT_THAT(seenAt({-1, -0.25f, 2}), looksLike(orange));

    // Half the scale turns v = 0.75 at y = 0.25 into 0.375, which is orange. The wall now costs a
    // draw of its own besides the batch.
    tiled->overrides.set(Property::baseMapTiling, Vec4(1, 0.5f, 0, 0));
    EXPECT_EQ(drawCalls(), empty + 2);
    EXPECT_THAT(seenAt({1, 0.25f, 2}), looksLike(orange));
    EXPECT_THAT(seenAt({-1, 0.25f, 2}), looksLike(colors::blue));
}

TEST_F(Picture, LooseInstancesLastOneFrame)
{
    const std::array matrices{placement({0, 0, 3})};
    render::drawInstances(shapeMesh(Shape::Cube), Material::unlit(colors::red), matrices);
    EXPECT_THAT(ahead(), looksLike(colors::red));
    // Loose instances belong to the frame in which they were asked for, so passing to the next one
    // clears them without any call to remove them.
    runFrames();
    EXPECT_THAT(ahead(), looksLike(colors::black));
}

TEST_F(Picture, LooseInstancesAreSeenOnlyByCamerasThatSeeTheirLayer)
{
    const std::array matrices{placement({0, 0, 3})};
    camera->cullingMask = layers::allBut(layers::ui);
    // Both requests are red and in the same place, so only their layers can explain why the first
    // leaves the picture black.
    render::drawInstances(shapeMesh(Shape::Cube), Material::unlit(colors::red), matrices, 0,
                          layers::ui);
    EXPECT_THAT(ahead(), looksLike(colors::black));
    render::drawInstances(shapeMesh(Shape::Cube), Material::unlit(colors::red), matrices, 0,
                          layers::enemy);
    EXPECT_THAT(ahead(), looksLike(colors::red));
}

TEST_F(Picture, LooseInstancesOutOfTheViewAreLeftOutOneByOne)
{
    const int empty = render::drawFrame().triangles;
    // One copy ahead, and a row of them behind the camera and far off to its side.
    std::vector<Mat4> matrices{placement({0, 0, 3})};
    for (int i = 0; i < 8; ++i) {
        matrices.push_back(placement({0, 0, -3.0f - i}));
        matrices.push_back(placement({200.0f + i, 0, 3}));
    }
    render::drawInstances(shapeMesh(Shape::Cube), Material::unlit(colors::red), matrices);
    // Of the 17 copies only the one ahead may count: a cube has 6 faces of 2 triangles, hence 12.
    // Culling the set as a whole would let all of them through.
    EXPECT_EQ(render::drawFrame().triangles, empty + 12);
    EXPECT_THAT(ahead(), looksLike(colors::red));
}

// Copies added one by one, with another draw made between two of them, keep their own material.
TEST_F(Picture, LooseInstancesAddedInPlaceAroundAnotherDrawKeepTheirMaterial)
{
    const int empty = render::drawFrame().triangles;
    render::Instances reds(shapeMesh(Shape::Cube), Material::unlit(colors::red));
    reds.add(placement({-1.5f, 0, 4}));
    const std::array blue{placement({1.5f, 0, 4})};
    render::drawInstances(shapeMesh(Shape::Cube), Material::unlit(colors::blue), blue);
    // This copy comes after the blue draw, yet must join the first red one. All three cubes
    // together make 3 × 12 = 36 triangles.
    reds.add(placement({0, 0, 4}));
    EXPECT_EQ(reds.count(), 2);
    EXPECT_EQ(render::drawFrame().triangles, empty + 36);
    EXPECT_THAT(seenAt({-1.5f, 0, 4}), looksLike(colors::red));
    EXPECT_THAT(seenAt({0, 0, 4}), looksLike(colors::red));
    EXPECT_THAT(seenAt({1.5f, 0, 4}), looksLike(colors::blue));
}

TEST_F(Picture, AShadersGlobalYieldsToARenderersOverride)
{
    const Shared<Material> material = Material::create(
        Shader::define({.name = "rim",
                        .source = "void surface(inout Surface s) { s.emission = _Rim.rgb; }",
                        .globals = {{"_Rim", colors::clear}}}));
    put(Shape::Quad, {-1, 0, 2}, material);
    put(Shape::Quad, {1, 0, 2}, material)->overrides.set("_Rim", colors::blue);
    // The value is looked up from the narrowest setting outwards: the renderer's override, then
    // this global, then the clear default declared with the shader.
    render::globals().set("_Rim", colors::red);

    EXPECT_THAT(seenAt({-1, 0, 2}), looksLike(colors::red));
    EXPECT_THAT(seenAt({1, 0, 2}), looksLike(colors::blue));
}

TEST_F(Picture, ABrokenShaderOrMeshIsLoggedOnceAndTheRestIsDrawn)
{
    const ExpectedErrors errors;
    const Shared<Shader> broken = Shader::define({.name = "broken", .source = "nonsense"});
    put(Shape::Quad, {0, 0, 1}, Material::create(broken));
    const auto torn = std::make_shared<Mesh>(*shapeMesh(Shape::Quad));
    // A quad has 4 vertices, so index 99 points past the end and the mesh has to be refused before
    // it is drawn.
    torn->triangles().back() = 99;
    createModel(torn, "Torn")->setPosition({0, 0, 1});
    put(Shape::Quad, {0, 0, 2}, Material::unlit(colors::red));

    // With the picture taken below, this makes two frames. Two errors in all therefore mean one
    // for the shader and one for the mesh, not one for each frame. Both broken things stand in
    // front of the red quad, so anything drawn for them would hide it.
    render::drawFrame();
    EXPECT_THAT(ahead(), looksLike(colors::red));
    EXPECT_EQ(errors.count(), 2);
    EXPECT_FALSE(broken->isSupported());
}

TEST_F(Picture, OnlyWhatIsBrighterThanWhiteBloomsAndAVolumeCanStopIt)
{
    camera->postProcessing = true;
    const Shared<Material> lamp =
        put(Shape::Quad, {0, 0, 4}, Material::lit(colors::red, 0.5f))->material();
    // The quad ends at x = 0.5, so at 0.9 the camera looks past its edge, and red can get there
    // only by bloom.
    EXPECT_LT(seenAt({0.9f, 0, 4}).r, 0.02f);
    lamp->setEmission(colors::red * 4);
    EXPECT_GT(seenAt({0.9f, 0, 4}).r, 0.15f);
    camera->object()->add<PostVolume>()->bloomIntensity = 0;
    EXPECT_LT(seenAt({0.9f, 0, 4}).r, 0.02f);
}

TEST_F(Picture, AGlowAFewTimesBrighterThanWhiteKeepsItsHueAndOnlyAFarBrighterOneBurnsOut)
{
    camera->postProcessing = true;
    camera->object()->add<PostVolume>()->contrast = 18;
    environment().ambient = Ambient::flat(Color::grey(0.5f));
    // The spread between the strongest and weakest channel, relative to the strongest, does not
    // change when a colour is merely made brighter. It needs a pixel that is not black, as it
    // divides by the strongest.
    const auto saturation = [](Vec3 c) {
        const float most = std::max({c.r, c.g, c.b});
        return (most - std::min({c.r, c.g, c.b})) / most;
    };
    const Shared<Material> glow = put(Shape::Quad, {0, 0, 2}, Material::lit())->material();
    for (const Color pale : {Color{0.72f, 0.86f, 1}, Color{0.62f, 0.88f, 1}}) {
        glow->setColor(pale);
        // At 2.6 the first colour is (1.87, 2.24, 2.6). Cutting each channel at 1 would turn it
        // white with a saturation of 0, so brightness has to be brought down for the channels
        // together.
        for (const float strength : {1.5f, 2.6f}) {
            glow->setEmission(pale * strength);
            EXPECT_GT(saturation(ahead()), 0.8f * saturation(pale.rgb())) << strength;
        }
        glow->setEmission(pale * 60);
        EXPECT_LT(saturation(ahead()), 0.5f * saturation(pale.rgb()));
    }
}

TEST_F(Picture, AVolumesColourFilterTintsTheWholePictureByItsWeight)
{
    camera->postProcessing = true;
    put(Shape::Quad, {0, 0, 2}, Material::unlit(Color::grey(0.5f)));
    const Vec3 plain = ahead();
    const Ref<PostVolume> tint = Object::create("Tint")->add<PostVolume>();
    tint->colorFilter = colors::red;
    EXPECT_NEAR(ahead().r, plain.r, 0.02f);
    EXPECT_LT(ahead().g, 0.02f);

    // Half the weight must land clearly between the full tint and none. The bounds are wide, so
    // they do not depend on whether the mix is made before or after conversion for display.
    tint->weight = 0.5f;
    EXPECT_GT(ahead().g, 0.2f * plain.g);
    EXPECT_LT(ahead().g, 0.9f * plain.g);
    tint->setEnabled(false);
    EXPECT_THAT(ahead(), isNear(plain, 0.02f));
}

TEST_F(Picture, ALaterCameraCoversTheScreenAndADisabledOneStillPhotographs)
{
    const Ref<Camera> second = Object::create("Second")->add<Camera>();
    second->settings() = camera->settings();
    second->background = colors::blue;
    // The higher order draws later, over the first camera's picture.
    second->order = 1;
    EXPECT_THAT(ahead(), looksLike(colors::blue));

    second->setEnabled(false);
    second->orthographic = true;
    // Without perspective, distance does not shrink the offset of 4, so the cube reaches the top
    // row of the map. In perspective at depth 50 it would sit almost at the centre. Blue in row 0
    // also shows that rows count upwards.
    put(Shape::Cube, {0, 4, 50}, Material::unlit(colors::red), 2);
    const Shared<Texture> map = second->renderToTexture(10, 10);
    EXPECT_THAT(map->pixel(5, 9).rgb(), looksLike(colors::red));
    EXPECT_THAT(map->pixel(5, 0).rgb(), looksLike(colors::blue));
    EXPECT_THAT(ahead(), looksLike(colors::black));
}

TEST_F(Picture, TheOverlayIsClippedToThePixelOverACoarseWorld)
{
    // The world is drawn at 16 by 16 and enlarged. An overlay drawn at that size could end only at
    // multiples of 4, so the clip to 5 by 9 would not be exact.
    render::quality().renderScale = 0.25f;
    // The plus sign turns the lambda into a plain function pointer, so that the same value can be
    // handed to both subscribe and unsubscribe.
    constexpr auto paintACorner = +[](OverlayBatch& batch) {
        const std::array<OverlayVertex, 4> corners{{{{0, 0}}, {{0, 64}}, {{64, 64}}, {{64, 0}}}};
        batch.clip = Rect{0, 0, 5, 9};
        batch.addQuads(nullptr, corners);
    };
    render::fillOverlay.subscribe(paintACorner);
    const Shared<Texture> shot = render::screenshot();
    // The overlay's listeners last as long as the process.
    render::fillOverlay.unsubscribe(paintACorner);
    // The clip keeps columns 0 to 4 and rows 0 to 8, so (4, 8) is the last pixel inside and its
    // neighbours to the right and above are already out.
    EXPECT_EQ(shot->pixel(4, 8), colors::white);
    EXPECT_EQ(shot->pixel(5, 8), colors::black);
    EXPECT_EQ(shot->pixel(4, 9), colors::black);
}

TEST_F(Picture, WithDrawingOffTheDriverNeverStartsAndPicturesComeBackBlackAtTheirSize)
{
    // Earlier tests in this process may already have started the driver, which would spoil the
    // check that none exists.
    inAFreshProcess([&] {
        render::setDrawing(false);
        put(Shape::Quad, {0, 0, 2}, Material::unlit(colors::white));

        const Shared<Texture> view = camera->renderToTexture(12, 5);
        EXPECT_EQ(view->width(), 12);
        EXPECT_EQ(view->height(), 5);
        EXPECT_EQ(view->pixel(6, 2), colors::black);
        EXPECT_EQ(render::screenshot()->width(), 64);
        EXPECT_EQ(render::drawFrame().drawCalls, 0);
        EXPECT_FALSE(graphics_context::exists());

        // Turning drawing back on has to start the driver late, with the scene that was built
        // while it was off.
        render::setDrawing(true);
        EXPECT_THAT(ahead(), looksLike(colors::white));
    });
}

}  // namespace
