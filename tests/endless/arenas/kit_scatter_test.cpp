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

/// Rises 45 degrees towards +x.
float steepGround(float x, float)
{
    return x;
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

TEST(KitScatter, APieceOnASteepSlopeLeansFourteenDegreesDownhillWhateverItsYaw)
{
    for (const float yaw : {0.0f, 70.0f, 200.0f}) {
        const Ref<Object> piece = Object::create("Piece");
        piece->setRotation(euler(0, yaw, 0));
        SonsuzKitDagitici::EgimeOtur(*piece, steepGround);

        EXPECT_NEAR(angleBetween(piece->up(), axis::up), 14, 0.01f) << yaw;
        EXPECT_LT(piece->up().x, 0) << yaw;
        // A pure tilt about the slope's level line: the piece's own heading is kept.
        const Quat tilt = piece->rotation() * conjugate(euler(0, yaw, 0));
        EXPECT_LT(distance(tilt * axis::forward, axis::forward), 1e-4f) << yaw;
    }
}

/// A floor slab laid across a ridge, sunk into it as the ruins sink theirs, goes deeper until no
/// edge of its underside stands on air; over a sharp ridge only so far that its top still shows at
/// its middle.
TEST(KitScatter, ASlabOverARidgeSinksUntilNoEdgeStandsOnAir)
{
    registerArenaProps();
    const Shared<Mesh> slab = SonsuzKitDagitici::KitteBul("Kit/Sonsuz_Kit", "SKit_ZeminPlaka");
    ASSERT_TRUE(slab);
    constexpr float sunk = 0.12f;
    const std::tuple<const char*, arazi::Yukseklik, bool> grounds[] = {
        {"gentle", [](float x, float) { return 1 - 0.15f * std::abs(x); }, true},
        {"sharp", ridge, false},
    };
    for (const auto& [name, ground, closes] : grounds) {
        SCOPED_TRACE(name);
        const Ref<Object> piece = createModel(slab, "Plaka", {}, Material::lit());
        piece->setPosition({0, ground(0, 0) - sunk, 0});
        SonsuzKitDagitici::EgimeOtur(*piece, ground);
        SonsuzKitDagitici::KenariniGom(*piece, *slab, ground, sunk);

        float standsOut = -1000;
        for (const Vec3& corner : slab->positions) {
            const Vec3 world = piece->toWorldPoint(corner);
            if (corner.y < slab->bounds().min().y + 0.15f)
                standsOut = std::max(standsOut, world.y - ground(world.x, world.z));
        }
        const float top = piece->toWorldPoint({0, slab->bounds().max().y, 0}).y - ground(0, 0);
        if (closes) {
            EXPECT_NEAR(standsOut, 0, 1e-4f);
            EXPECT_GT(top, 0.1f);
        } else {
            EXPECT_GT(standsOut, 0.1f) << "the ridge is too sharp for the slab to reach down";
            EXPECT_NEAR(top, 0.04f, 1e-4f);
        }
    }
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
