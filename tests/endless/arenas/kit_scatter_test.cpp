#include "endless/arenas/sonsuz_kit_dagitici.h"

#include "content/props/arena_props.h"
#include "content/textures/arena_materials.h"
#include "endless/arenas/dekor.h"
#include "platform/physics/collider.h"
#include "platform/physics/primitives.h"
#include "platform/scene/resources.h"

#include <gtest/gtest.h>

namespace {

float flatGround(float, float)
{
    return 0;
}

/// A ridge that runs along z, falling away on either side.
float ridge(float x, float)
{
    return 1 - 0.5f * std::abs(x);
}

/// A crack laid across a crease in the ground bends over it: its glowing top stays just above the
/// ground on both sides and its sides reach down into it, where one level crack would stand out of
/// the far slope by a metre.
TEST(Dressing, ACrackBendsOverACreaseWithItsSidesInTheGround)
{
    registerArenaProps();
    const Ref<Object> props = Object::create("SonsuzProps");
    const Dekor dressing(props, ridge);
    int across = 0;
    for (int i = 0; i < 6; ++i)
        dressing.Catlak("Catlak", Material::lit(), {0.3f, 0, 4.0f * float(i)}, 5, 6);
    const Mesh& shape = *resources::load<Mesh>("SonsuzDekor/Catlak");
    for (const Ref<Object>& crack : props->children()) {
        const Mesh& mesh = *crack->get<MeshRenderer>()->mesh;
        ASSERT_EQ(mesh.vertexCount(), shape.vertexCount());
        float worst = 0;
        bool left = false;
        bool right = false;
        for (int k = 0; k < mesh.vertexCount(); ++k) {
            const Vec3 world = crack->toWorldPoint(mesh.positions[k]);
            const float above = world.y - ridge(world.x, world.z);
            const bool top = shape.positions[k].y > 0;
            worst = std::max(worst, std::abs(above - (top ? 0.08f : -0.1f)));
            left |= world.x < -0.3f;
            right |= world.x > 0.3f;
        }
        EXPECT_LT(worst, 1e-4f);
        across += left && right;
    }
    EXPECT_GE(across, 3) << "too few cracks cross the ridge";
}

TEST(KitScatter, ShadesWhatStandsOnTheGroundAndMergesTheDrawingButKeepsWhatBlocks)
{
    registerArenaMaterials();
    const Ref<Object> arena = Object::create("Arena");
    const Ref<Object> props = Object::create("SonsuzProps", arena);
    const Shared<Material> stone = Material::lit(colors::white);
    const Shared<Material> glow = Material::lit(colors::white, 2);
    stone->name = "Tas";
    glow->name = "Kor";
    const Ref<Object> block = createPrimitive(Shape::Cube, "Blok", props, stone);
    block->setPosition({0, 0.5f, 0});
    // Its bottom 0.61 above the ground, and too narrow: neither casts a shadow.
    createShape(Shape::Cube, "Havada", props, stone)->setPosition({6, 1.11f, 0});
    const Ref<Object> pebble = createShape(Shape::Cube, "Ufak", props, glow);
    pebble->setLocalPose({-6, 0.2f, 0}, {}, Vec3(0.45f));

    SonsuzKitDagitici::GolgeEkle(*props, flatGround);
    const Ref<Object> shadows = arena->findChild("SK_KontakGolge");
    ASSERT_TRUE(shadows);
    EXPECT_EQ(shadows->get<MeshRenderer>()->mesh->vertexCount(), 4);

    SonsuzKitDagitici::Birlestir(*props);
    EXPECT_TRUE(block && block->get<BoxCollider>());
    EXPECT_FALSE(block->get<MeshRenderer>());
    EXPECT_FALSE(props->findChild("Havada"));
    EXPECT_TRUE(props->findChild("SK_Birlesik_Tas"));
    EXPECT_TRUE(props->findChild("SK_Birlesik_Kor"));
    EXPECT_TRUE(arena->findChild("SK_KontakGolge"));
}

/// On a ridge the shadow of a stone bends over it, and lies just above both slopes all over, not
/// only at its corners.
TEST(KitScatter, AShadowBendsOverARidge)
{
    registerArenaMaterials();
    const Ref<Object> arena = Object::create("Arena");
    const Ref<Object> props = Object::create("SonsuzProps", arena);
    createShape(Shape::Cube, "Blok", props, Material::lit())->setPosition({0, 1.3f, 0});
    SonsuzKitDagitici::GolgeEkle(*props, ridge);

    const Mesh& mesh = *arena->findChild("SK_KontakGolge")->get<MeshRenderer>()->mesh;
    EXPECT_GT(mesh.vertexCount(), 4);
    const Indices& corners = mesh.triangles();
    float worst = 0;
    for (int i = 0; i + 2 < countOf(corners); i += 3) {
        const Vec3 middle = (mesh.positions[corners[i]] + mesh.positions[corners[i + 1]] +
                             mesh.positions[corners[i + 2]]) /
                            3.0f;
        worst = std::max(worst, std::abs(middle.y - ridge(middle.x, middle.z) - 0.04f));
    }
    EXPECT_LT(worst, 1e-4f);
}

/// A wide stone's shadow takes only as many cells as the ground's bends ask for: on a crease under
/// its middle two a side, on a gentle bowl four, on rough ground cells a metre long. Everywhere
/// under it, not only at its corners, it lies 4 cm above the ground to within a centimetre.
TEST(KitScatter, AShadowTakesNoMoreCellsThanTheGroundAsks)
{
    registerArenaMaterials();
    struct Case {
        const char* ground;
        arazi::Yukseklik h;
        int leastTriangles;
        int mostTriangles;
    };
    // The stone is 6 m wide, so its shadow is 8.4 m a side: 9 cells of a metre, 162 triangles.
    const Case cases[] = {
        {"ridge", ridge, 8, 8},
        {"bowl", [](float x, float z) { return 0.003f * (x * x + z * z); }, 32, 32},
        {"rough", [](float x, float) { return 0.3f * std::sin(3 * x); }, 162, 162},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        const Ref<Object> arena = Object::create("Arena");
        const Ref<Object> props = Object::create("SonsuzProps", arena);
        const Ref<Object> stone = createShape(Shape::Cube, "Blok", props, Material::lit());
        stone->setPosition({0, c.h(0, 0) + 0.5f, 0});
        stone->setLocalScale({6, 1, 6});
        SonsuzKitDagitici::GolgeEkle(*props, c.h);

        const Mesh& mesh = *arena->findChild("SK_KontakGolge")->get<MeshRenderer>()->mesh;
        const Indices& corners = mesh.triangles();
        EXPECT_GE(countOf(corners) / 3, c.leastTriangles);
        EXPECT_LE(countOf(corners) / 3, c.mostTriangles);
        if (std::string_view(c.ground) == "rough")
            continue;
        // The shadow's height over a lattice of points, from the triangle that holds each.
        float worst = 0;
        for (float x = -4.1f; x <= 4.1f; x += 0.1f) {
            for (float z = -4.1f; z <= 4.1f; z += 0.1f) {
                for (int i = 0; i + 2 < countOf(corners); i += 3) {
                    const Vec3 a = mesh.positions[corners[i]];
                    const Vec3 b = mesh.positions[corners[i + 1]];
                    const Vec3 d = mesh.positions[corners[i + 2]];
                    const float alan = (b.x - a.x) * (d.z - a.z) - (d.x - a.x) * (b.z - a.z);
                    const float u = ((x - a.x) * (d.z - a.z) - (d.x - a.x) * (z - a.z)) / alan;
                    const float v = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / alan;
                    if (u < -1e-5f || v < -1e-5f || u + v > 1 + 1e-5f)
                        continue;
                    const float y = a.y + u * (b.y - a.y) + v * (d.y - a.y);
                    worst = std::max(worst, std::abs(y - c.h(x, z) - 0.04f));
                    break;
                }
            }
        }
        EXPECT_LE(worst, 0.0101f);
    }
}

TEST(KitScatter, ASearchThatFindsNoFreePlaceLeavesTheRuinsOutButStillMerges)
{
    const Ref<Object> props = Object::create("SonsuzProps");
    const Shared<Material> rock = Material::lit();
    for (const float x : {0.0f, 3.0f})
        createShape(Shape::Cube, "Kaya", props, rock)->setPosition({x, 0.5f, 0});
    int searches = 0;
    SonsuzKitDagitici::Dagit(props, flatGround,
                             [&](float, float, float) -> std::optional<Vec3> {
                                 ++searches;
                                 return std::nullopt;
                             },
                             {Material::lit(), Material::lit(), nullptr},
                             {.harabe = 1, .revak = 1});
    EXPECT_EQ(searches, 28);
    EXPECT_EQ(props->childCount(), 1);
}

}  // namespace
