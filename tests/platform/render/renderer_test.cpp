/*
 * Checks what cameras, view volumes, renderers, materials, post volumes and the environment
 * report, mostly right after a property is set. Just the scene change at the end runs a frame; the
 * other tests read their answers straight from the objects, which must therefore be up to date
 * without drawing. Camera::main, PostVolume::blended and environment answer for the whole program,
 * so their tests count on no tagged camera, volume or fog being left over from another test.
 */
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/post_volume.h"
#include "platform/render/shapes.h"
#include "platform/scene/scenes.h"
#include "tests/support/frames.h"
#include "tests/support/matchers.h"

namespace {

/// A cylinder whose upper end follows a second bone.
Ref<SkinnedRenderer> createLimb()
{
    const Ref<Object> root = Object::create("Limb");
    const Ref<SkinnedRenderer> limb = root->add<SkinnedRenderer>();
    limb->bones = {Object::create("Lower", root), Object::create("Upper", root)};
    // A copy, so that the bind poses and skin are not written into the mesh that shapeMesh
    // returned.
    limb->mesh = std::make_shared<Mesh>(*shapeMesh(Shape::Cylinder));
    // One per bone, in the order of bones. Identity fits bones that start at the root's origin.
    limb->mesh->bindPoses = {Mat4(1), Mat4(1)};
    // Skin entries run parallel to positions. The comparison gives the bone's index: 0, Lower, for
    // y up to 0, and 1, Upper, above it.
    for (const Vec3& position : limb->mesh->positions)
        limb->mesh->skin.push_back({.bones = {position.y > 0}});
    return limb;
}

TEST(Camera, ProjectsPointsAndFindsThemAgain)
{
    const Ref<Camera> camera = Object::create("Eye")->add<Camera>();
    camera->fieldOfView = 90;
    camera->object()->setPose({1, 2, 3}, euler(0, 90, 0));

    // Turned by 90 degrees, the camera looks along +x from (1, 2, 3), so this point is 5 ahead and
    // 5 up. A view 90 degrees high reaches 5 up at that depth, hence y = 1; z is the depth,
    // negative behind the eye.
    EXPECT_THAT(camera->worldToViewport({6, 7, 3}), isNear({0.5f, 1, 5}));
    EXPECT_GT(camera->worldToViewport({6, 2, 1}).x, 0.5f);
    EXPECT_LT(camera->worldToViewport({-6, 2, 3}).z, 0);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        EXPECT_THAT(camera->worldToViewport(camera->viewportToWorld({0.2f, 0.9f, 7})),
                    isNear({0.2f, 0.9f, 7}));
    }
}

TEST(Camera, OnlyATaggedRunningOneIsMain)
{
    Object::create("Cutscene")->add<Camera>();
    const Ref<Camera> tagged = Object::create("Eye")->add<Camera>();
    tagged->object()->tag = Camera::mainTag;
    EXPECT_EQ(Camera::main(), tagged);
    // The untagged Cutscene camera still runs, yet must not step in.
    tagged->setEnabled(false);
    EXPECT_FALSE(Camera::main());
}

TEST(Renderer, IsVisibleFollowsTheCameraWithoutDrawing)
{
    const Ref<Camera> camera = Object::create("Eye")->add<Camera>();
    const Ref<Object> cube = createShape(Shape::Cube);
    cube->setPosition({0, 0, 20});
    const Ref<Renderer> renderer = cube->get<Renderer>();
    EXPECT_TRUE(renderer->isVisible());
    camera->farClip = 10;
    EXPECT_FALSE(renderer->isVisible());
    // The cube at 20 is now 5 ahead, within the far clip of 10; the half turn then puts it behind
    // the eye.
    camera->object()->move({0, 0, 15});
    EXPECT_TRUE(renderer->isVisible());
    camera->object()->setRotation(euler(0, 180, 0));
    EXPECT_FALSE(renderer->isVisible());
}

TEST(Frustum, HoldsWhatCrossesItsEdgesOrSurroundsTheEyeButNothingBehindOrBeyond)
{
    const Ref<Camera> camera = Object::create("Eye")->add<Camera>();
    camera->farClip = 50;
    // At 16:9 and 60 degrees high, the view is 10.3 m to either side at 10 m.
    const struct {
        Bounds box;
        bool seen;
    } cases[] = {
        {Bounds::ofSize({0, 0, 10}, Vec3(1)), true},
        {Bounds::ofSize({0, 0, -5}, Vec3(1)), false},
        {Bounds::ofSize({0, 0, 60}, Vec3(1)), false},
        {Bounds::ofSize({0, 0, 50.4f}, Vec3(1)), true},
        {Bounds::ofSize({20, 0, 10}, Vec3(1)), false},
        {Bounds::ofSize({11, 0, 10}, Vec3(2)), true},
        {Bounds::ofSize({0, 0, 0}, Vec3(500)), true},
    };
    // The box at 50.4 begins at 49.9, just short of the far plane, and the one at 11 reaches in to
    // 10. The box 500 wide has no corner in view yet surrounds the eye, so testing corners alone
    // would lose it.
    for (const auto& [box, seen] : cases)
        EXPECT_EQ(camera->frustum().overlaps(box), seen) << box.center.x << ", " << box.center.z;
}

TEST(Frustum, HoldsABoxJustWhenEveryCornerLiesInside)
{
    const Ref<Camera> camera = Object::create("Eye")->add<Camera>();
    camera->farClip = 50;
    const Frustum frustum = camera->frustum();
    // 9.7 m to either side and 5.5 m above and below at 9.5 m, where a box at 10 m begins.
    const struct {
        Bounds box;
        bool held;
    } cases[] = {
        {Bounds::ofSize({0, 0, 10}, Vec3(1)), true},
        {Bounds::ofSize({9, 0, 10}, Vec3(1)), true},
        {Bounds::ofSize({10.2f, 0, 10}, Vec3(1)), false},
        {Bounds::ofSize({0, 4.8f, 10}, Vec3(1)), true},
        {Bounds::ofSize({0, 5.9f, 10}, Vec3(1)), false},
        {Bounds::ofSize({0, 0, 49.4f}, Vec3(1)), true},
        {Bounds::ofSize({0, 0, 49.8f}, Vec3(1)), false},
        {Bounds::ofSize({0, 0, 0.4f}, Vec3(1)), false},
        {Bounds::ofSize({0, 0, 20}, Vec3(30)), false},
        {Bounds::ofSize({0, 0, -5}, Vec3(1)), false},
    };
    for (const auto& [box, held] : cases) {
        // The expected value is also worked out corner by corner, so a mistake in the table shows
        // up apart from one in holds.
        bool cornersInside = true;
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 0, 1 and 2 of the number pick the side in x, y and z: corner 5 is (1, -1, 1).
            // With zero extents, overlaps tests a single point.
            const Vec3 side{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                            corner & 4 ? 1.0f : -1.0f};
            cornersInside =
                cornersInside && frustum.overlaps({box.center + side * box.extents, Vec3(0)});
        }
        EXPECT_EQ(cornersInside, held)
            << box.center.x << ", " << box.center.y << ", " << box.center.z;
        EXPECT_EQ(frustum.holds(box), held)
            << box.center.x << ", " << box.center.y << ", " << box.center.z;
    }
}

TEST(Renderer, AMeshWithFixedBoundsIsCulledByThemWhateverItsVertices)
{
    Object::create("Eye")->add<Camera>();
    const Shared<Mesh> strip = std::make_shared<Mesh>(*shapeMesh(Shape::Quad));
    const Ref<Renderer> renderer = createModel(strip, "Strip")->get<Renderer>();
    renderer->object()->setPosition({0, 0, 5});
    ASSERT_TRUE(renderer->isVisible());

    // Relative to the object: -20 from a strip at 5 gives -15, behind the eye, though the vertices
    // stay in view.
    strip->fixedBounds = Bounds::ofSize({0, 0, -20}, Vec3(1));
    strip->markChanged();
    EXPECT_FALSE(renderer->isVisible());
    EXPECT_THAT(renderer->bounds().center, isNear({0, 0, -15}));
}

TEST(Renderer, CopiesItsOwnMaterialOnceAndACloneCopiesAgain)
{
    const Shared<Material> shared = Material::lit(colors::red);
    const Ref<Object> cube = createShape(Shape::Cube, "Cube", {}, shared);
    const Shared<Material> own = cube->get<Renderer>()->ownMaterial();
    own->setColor(colors::blue);

    EXPECT_EQ(shared->color(), colors::red);
    EXPECT_EQ(cube->get<Renderer>()->ownMaterial(), own);
    EXPECT_NE(clone(cube)->get<Renderer>()->ownMaterial(), own);
}

TEST(Material, ASwappedShaderKeepsWhatBothHave)
{
    const Shared<Material> material = Material::lit(colors::red);
    EXPECT_FALSE(material->has("_Heat"));
    // The new shader declares just _Heat, so 2 is its default, while the red was set under the old
    // shader.
    material->setShader(Shader::define({.name = "lava", .properties = {{"_Heat", 2.0f}}}));
    EXPECT_EQ(material->getFloat("_Heat"), 2);
    EXPECT_EQ(material->getColor("_Color"), colors::red);
    EXPECT_EQ(Shader::find("lava"), material->shader());
}

TEST(SkinnedRenderer, BoundsAndBakedPoseFollowBonesAndShapesWhileInactive)
{
    const Ref<SkinnedRenderer> limb = createLimb();
    limb->object()->setActive(false);
    limb->object()->setLocalPose({10, 0, 0}, {}, Vec3(2));
    limb->bones[1]->setLocalPosition({0, 1, 0});
    // The top of the cylinder is at 1; Upper lifts it to 2 and the scale doubles that to 4. In x,
    // 10 + 0.5 * 2 = 11. A baked pose leaves out the object's position but keeps its scale, unless
    // told otherwise.
    EXPECT_THAT(limb->bounds().max(), isNear({11, 4, 1}));
    EXPECT_THAT(limb->bakePose()->bounds().max(), isNear({1, 4, 1}));
    EXPECT_THAT(limb->bakePose(BakedScale::LeftOut)->bounds().max(), isNear({0.5f, 2, 0.5f}));

    limb->mesh->shapeKeys.push_back(
        {"Shift", std::vector(limb->mesh->positions.size(), axis::right)});
    // Weights are percentages: 50 shifts each vertex by 0.5, doubled by the scale to 1, so x goes
    // from 1 to 2.
    limb->setShapeWeight(0, 50);
    EXPECT_THAT(limb->bakePose()->bounds().max(), isNear({2, 4, 1}));
}

TEST(PostVolume, BlendsByPriorityAndWeightAndOnlyWhatIsOverridden)
{
    const Ref<Object> object = Object::create("Volumes");
    const Ref<PostVolume> high = object->add<PostVolume>();
    const Ref<PostVolume> low = object->add<PostVolume>();
    high->priority = 60;
    high->weight = 0.5f;
    high->saturation = -80;
    low->saturation = -20;
    low->contrast = 18;

    // The lower priority comes first although it was added last: -20, then halfway to -80 gives
    // -50. Contrast is not set on the upper volume, so its weight does not dilute the 18.
    EXPECT_EQ(PostVolume::blended().saturation, -50);
    EXPECT_EQ(PostVolume::blended().contrast, 18);
    low->setEnabled(false);
    // Halfway from the neutral 0 to -80.
    EXPECT_EQ(PostVolume::blended().saturation, -40);
}

TEST(Environment, WhatTheOldSceneWritesAsItGoesDoesNotReachTheNext)
{
    struct Restorer : Component {
        void onDestroy() override { environment().fog.enabled = true; }
    };
    Object::create("Weather")->add<Restorer>();
    scenes::add("Next", [] { environment().fog.density = 0.5f; });
    scenes::load("Next");
    runFrames();

    // The density shows that the new scene's own settings survive, so the old scene's write must
    // be dropped before they are made.
    EXPECT_FALSE(environment().fog.enabled);
    EXPECT_EQ(environment().fog.density, 0.5f);
}

}  // namespace
