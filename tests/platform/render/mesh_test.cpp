/*
 * Checks built-in shapes, merged meshes, computed normals and texture shrinking on plain data,
 * without drawing anything. `facesOutward` is shared by the shape and mirroring tests, and judges
 * a mesh by its winding, its normals and a point known to lie behind its faces.
 */
#include "platform/render/shapes.h"
#include "tests/support/matchers.h"

namespace {

/// Whether every triangle winds towards its vertices' normals, and those point away from `inside`.
bool facesOutward(const Mesh& mesh, Vec3 inside)
{
    const Indices& indices = mesh.triangles();
    for (int i = 0; i < countOf(indices); i += 3) {
        const Vec3 a = mesh.positions[indices[i]];
        const Vec3 face =
            cross(mesh.positions[indices[i + 1]] - a, mesh.positions[indices[i + 2]] - a);
        if (dot(face, mesh.normals[indices[i]]) <= 0 || dot(face, a - inside) <= 0)
            return false;
    }
    // An empty mesh never enters the loop, so it has to be refused here.
    return !indices.empty();
}

TEST(Shapes, HaveTheirSizesAndFaceOutward)
{
    // The flat shapes need a point off their own plane: measured from the origin, the dot product
    // would be 0 and the check would fail.
    const struct {
        Shape shape;
        Vec3 size;
        Vec3 inside{0};
    } cases[] = {
        {Shape::Sphere, {1, 1, 1}},
        {Shape::Capsule, {1, 2, 1}},
        {Shape::Cylinder, {1, 2, 1}},
        {Shape::Cube, {1, 1, 1}},
        {Shape::Plane, {10, 0, 10}, axis::down},
        {Shape::Quad, {1, 1, 0}, axis::forward},
    };
    for (const auto& [shape, size, inside] : cases) {
        const Mesh& mesh = *shapeMesh(shape);
        EXPECT_THAT(mesh.bounds().size(), isNear(size)) << mesh.name;
        EXPECT_TRUE(facesOutward(mesh, inside)) << mesh.name;
    }
}

TEST(Mesh, AMirroredAndStretchedCopyStillFacesOutward)
{
    Mesh mesh;
    // The negative scale reverses the winding, which the append must undo. The turn about z
    // carries the stretch of 4 from x to y.
    mesh.append(*shapeMesh(Shape::Sphere), placement({5, 0, 0}, euler(0, 0, 90), {-4, 1, 1}));
    EXPECT_THAT(mesh.bounds().size(), isNear({1, 4, 1}));
    EXPECT_TRUE(facesOutward(mesh, {5, 0, 0}));
}

TEST(Mesh, AppendingPadsWhatEitherSideLacksAndRenewsTheBounds)
{
    Mesh red = *shapeMesh(Shape::Quad);
    red.colors.assign(4, colors::red);
    Mesh mesh = *shapeMesh(Shape::Quad);
    // Asking for the bounds before appending means that a remembered value would be caught below.
    EXPECT_EQ(mesh.bounds().max().x, 0.5f);

    mesh.append(red, placement({3, 0, 0}), 1);
    // Source and target are the same mesh, so its arrays grow while they are being read. Only the
    // 4 vertices of part 0 are added: 4 + 4 + 4 = 12.
    mesh.appendSubMesh(mesh, 0);

    ASSERT_EQ(mesh.colors.size(), 12);
    EXPECT_EQ(mesh.colors[0], colors::white);
    EXPECT_EQ(mesh.colors[mesh.subMeshes[1][0]], colors::red);
    EXPECT_EQ(mesh.colors[11], colors::white);
    EXPECT_EQ(mesh.bounds().max().x, 3.5f);
}

TEST(Mesh, NormalsOfTinyAndOfTwoSidedFacesAreSound)
{
    Mesh mesh;
    // The cross product is only 0.000001 long, which a careless cutoff would take for zero.
    mesh.positions = {{0, 0, 0}, {0, 0.001f, 0}, {0.001f, 0, 0}};
    mesh.triangles() = {0, 1, 2};
    mesh.recomputeNormals();
    EXPECT_THAT(mesh.normals[0], isNear(axis::back));

    // The two opposite faces cancel to a zero sum, which cannot be normalised, so a fixed
    // direction stands in.
    mesh.triangles() = {0, 1, 2, 2, 1, 0};
    mesh.recomputeNormals();
    EXPECT_THAT(mesh.normals[0], isNear(axis::up));
}

TEST(Texture, ShrinkingIgnoresTheColourOfClearPixels)
{
    const auto texture =
        Texture::paint(2, 2, [](int x, int) { return x == 0 ? colors::red : colors::clear; });
    // Weighting by alpha keeps red at 255, where a plain average would darken it to about 128;
    // alpha itself averages to 127.5 and rounds up.
    EXPECT_EQ(texture->resized(1, 1)->pixels()[0], (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(texture->pixel(-2, 5), colors::red);
    EXPECT_FALSE(texture->savePng("/no/such/folder/picture.png"));
}

}  // namespace
