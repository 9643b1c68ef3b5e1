/*
 * Tests the modelling kit by measuring what it builds: volumes and normals of solids, shades after
 * weathering, bone weights of skinned meshes, and joint positions in poses and clips. The solid
 * tests need no scene, while the last test puts a figure together from the ghoul samples and runs
 * frames to see whether its feet hold still. Several limits rest on numbers in the samples, such
 * as the attack's key times and the walking speed, so the two have to change together.
 */
#include "content/kit/samples.h"
#include "support/frames.h"
#include "support/matchers.h"

namespace {

using namespace kit;

/// Positive when the faces point outwards.
float volumeOf(const Solid& solid)
{
    // Sums the signed pyramids from the origin to each face. A pyramid is a third of base times
    // height and `areaNormal` is twice the face's area long, hence the 6. For a 1 by 2 by 3 box
    // centred on the origin, a face at x = 0.5 with area 6 gives 0.5 * 12 / 6 = 1, and the six
    // faces give 6.
    float volume = 0;
    for (const Solid::Face& face : solid.faces)
        volume += dot(face.centre(), face.areaNormal()) / 6;
    return volume;
}

TEST(TheKit, MakesClosedSolidsThatFaceOutwards)
{
    const std::vector<Vec2> notched{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The volumes come from plain geometry: the notched outline has area 3 and depth 2, which
    // makes 6, and the carved ball loses its upper half, leaving 2.09 of 4.19. The 3 percent
    // allowed below covers round shapes built from flat sides.
    const std::tuple<const char*, Solid, float> cases[] = {
        {"box", box({1, 2, 3}, 0), 6},
        {"bevelled", box({1, 2, 3}, 0.1f), 5.89f},
        {"beam", beam({1, 1, 1}, {1, 5, 1}, {1, 2}, 0), 8},
        {"extrusion", extrude(notched, 2, 0), 6},
        {"profile", profile(notched, 2, 0.05f), 5.98f},
        {"lathe", lathe({{1, 0}, {1, 2}}, 48), tau},
        {"lathe walked down", lathe({{1, 2}, {1, 0}}, 48), tau},
        {"ring", ring(2, 1, 48), 2 * tau},
        {"spike", spike({}, {3, 0, 0}, 1, 48), pi},
        {"loft", loft({{{0, 0, 0}, 1, 2}, {{0, 0, 1}, 1, 2}, {{0, 0, 2}, 1, 2}}, 48), 2 * tau},
        {"ball", ball(1, 48), 4.19f},
        {"mirrored", box(Vec3(1), 0).at(2, 0, 0).mirrored(), 2},
        {"tapered", box({1, 2, 1}, 0).tapered(axis::up, {0, 1, 1}), 1},
        {"subdivided", box({1, 2, 3}, 0).subdivided(0.5f), 6},
        {"blob", Blob(0).mirror().ball({2, 0, 0}, 1).solid(2000, 64), 8.38f},
        {"carved", Blob(0).ball({}, 1).carve().box({0, 1, 0}, Vec3(2)).solid(1000), 2.09f},
    };
    for (const auto& [name, solid, volume] : cases) {
        // An open solid's measure would change with its place.
        EXPECT_NEAR(volumeOf(solid.at(7, -5, 9)), volume, volume * 0.03f) << name;
        // The ratio is the mean cosine between corner normals and face normals, weighted by area.
        // Smoothing lowers it a little from 1, and normals turned inwards make it negative.
        float area = 0;
        float areaAlongNormals = 0;
        for (const Solid::Face& face : solid.faces) {
            area += length(face.areaNormal());
            areaAlongNormals += dot(face.corners[0].normal, face.areaNormal());
        }
        EXPECT_GT(areaAlongNormals / area, 0.85f) << name;
    }
}

TEST(TheKit, DarkensHollowsLightensEdgesAndSparesGlow)
{
    const Color grey = Color::grey(0.5f);
    const auto shades = [&](const Solid& solid) {
        std::set<float> found;
        // The set is sorted, so its ends are the darkest and the lightest shade. Red alone is
        // enough for a grey solid, and without mottle only hollows and edges change it.
        for (const Solid::Face& face : solid.weathered({.mottle = 0}).faces)
            found.insert(face.corners[0].paint.color.r);
        return std::pair(*found.begin(), *found.rbegin());
    };
    const Solid block = box(Vec3(1)).painted(grey);
    // The second block floats 0.1 above the first, and that narrow gap is the hollow that has to
    // darken.
    const Solid stack = block + block.at(0, 1.1f, 0);
    EXPECT_NEAR(shades(block).first, 0.5f, 0.02f);
    EXPECT_GT(shades(block).second, 0.6f);
    EXPECT_LT(shades(stack).first, 0.35f);
    EXPECT_EQ(shades(stack.painted({grey, 3})), std::pair(0.5f, 0.5f));
}

TEST(TheKit, MakesADistantMeshThatKeepsItsOutlineAndItsEyes)
{
    const Solid body = samples::ghoulBody(samples::ghoulRig());
    const Solid distant = body.simplified(250);
    EXPECT_THAT(distant.triangleCount(), testing::AllOf(testing::Gt(200), testing::Le(255)));
    EXPECT_THAT(distant.bounds().size(), isNear(body.bounds().size(), 0.2f));
    EXPECT_NEAR(distant.bounds().max().y, body.bounds().max().y, 0.02f);
    EXPECT_GT(std::ranges::max(distant.mesh("Distant")->glow), 2);
    EXPECT_LT(samples::revolver().simplified(300).triangleCount(), 310);
}

TEST(TheKit, SkinsMirroredPartsToTheOtherSideAndSharesJoints)
{
    const Rig rig = biped();
    const Solid leg =
        loft({{rig["Thigh.R"], 0.1f}, {rig["Shin.R"], 0.06f}, {rig["Foot.R"], 0.04f}});
    const auto mesh = rig.skin(leg.on("Thigh.R", "Shin.R").mirrored(), "Legs");
    for (int i = 0; i < mesh->vertexCount(); ++i) {
        const Vec3 point = mesh->positions[i];
        // Near the knee the thigh and the shin share a vertex half and half. Elsewhere one bone
        // holds it nearly alone.
        const bool atKnee = abs(point.y - rig["Shin.R"].y) < 0.1f;
        EXPECT_TRUE(rig.bones()[mesh->skin[i].bones[0]].name.ends_with(point.x > 0 ? ".R" : ".L"));
        EXPECT_NEAR(mesh->skin[i].weights[0], atKnee ? 0.5f : 1, 0.05f);
    }
    EXPECT_THROW(rig.skin(leg.on("Tail"), "Legs"), std::invalid_argument);
    EXPECT_THROW(clip(rig, "Wag", {{1, {{"Tail", {10, 0, 0}}}}}), std::invalid_argument);
}

TEST(TheKit, MirrorsPosesAndReachesWithTheJointFoldedItsOwnWay)
{
    const Rig rig = biped();
    const Pose pose = Pose{{"UpperArm.R", {-40, 20, 50}}}.mirrored();
    EXPECT_THAT(positionOf(rig, pose, "Hand.L"),
                isNear(positionOf(rig, pose, "Hand.R") * Vec3(-1, 1, 1)));

    const Vec3 target(0.1f, 0.5f, -0.2f);
    const Pose kneeling = reach(rig, {}, "Foot.R", target);
    EXPECT_THAT(positionOf(rig, kneeling, "Foot.R"), isNear(target));
    // A knee folded backwards could bring the foot to the same target, so the shin's place is
    // checked as well.
    EXPECT_GT(positionOf(rig, kneeling, "Shin.R").z, 0.1f);
}

TEST(TheKit, MakesAFigureWhoseFeetDoNotSlide)
{
    const Rig rig = samples::ghoulRig();
    const Ref<Object> figure = rig.figure("Ghoul", {}, rig.skin(samples::ghoulBody(rig), "Ghoul"),
                                          Material::lit(), samples::ghoulGraph(rig));
    const auto animator = figure->get<Animator>();
    const Ref<Object> foot = animator->bone(HumanBone::RightFoot);
    // 0.52 is the strike key of the ghoul's attack, where the hips drop by 0.14 and move forward.
    // The planted foot must still be where the rig has it at rest.
    animator->play("Attack", 0.52f);
    animator->evaluate();
    EXPECT_THAT(foot->position(), isNear(rig["Foot.R"], 0.01f));

    animator->play("Move");
    animator->setFloat("Speed", 2.6f);
    animator->rootMotion = true;
    runFrames();
    const Vec3 footfall = foot->position();
    runSeconds(0.25f);
    EXPECT_THAT(foot->position(), isNear(footfall, 0.02f));
    // At a speed of 2.6, a quarter of a second comes to 0.65, so the figure really has travelled
    // while its foot stood still.
    EXPECT_GT(figure->position().z, 0.6f);
}

}  // namespace
