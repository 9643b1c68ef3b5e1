#include "endless/arenas/kisa_omur.h"
#include "endless/arenas/oto_gorsel3.h"
#include "endless/arenas/oto_mat.h"
#include "endless/arenas/oto_mesh.h"
#include "enemies/enemy_ai.h"
#include "support/frames.h"
#include "support/matchers.h"
#include "support/scenery.h"

TEST(OtoMesh, RingsAreSharedToAThousandth)
{
    const Shared<Mesh> ring = OtoMesh::Halka(0.86f, 0.055f);
    EXPECT_EQ(ring->name, "AuraHalka_26715");
    EXPECT_EQ(ring->triangleCount(), 128);
    EXPECT_EQ(OtoMesh::Halka(0.8601f, 0.0549f), ring);
    EXPECT_NE(OtoMesh::Halka(0.861f, 0.055f), ring);

    const float radii[] = {0.86f, 1, 0.945f, 0.8325f};
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_NEAR(length(ring->positions[corner]), radii[corner], 1e-5f);
}

TEST(OtoMesh, CrescentsSnapToFiveDegreesWithinTheirLimits)
{
    const std::tuple<float, const char*, int> cases[] = {
        {52, "Hilal50", 8}, {37.5f, "Hilal40", 8}, {0, "Hilal20", 8}, {400, "Hilal340", 48}};
    for (const auto& [degrees, name, segments] : cases) {
        EXPECT_EQ(OtoMesh2::Hilal(degrees)->name, name);
        EXPECT_EQ(OtoMesh2::Hilal(degrees)->triangleCount(), 4 * segments);
    }
}

TEST(OtoMesh, ADrapedRingFloatsJustAboveTheGround)
{
    constexpr Vec3 centre{3, 5, 1};
    EXPECT_THAT(OtoMesh::Nokta(centre, 0, 2), isNear({2, 0.12f, 0}));
    addFloor();
    EXPECT_THAT(OtoMesh::Nokta(centre, 0, 2), isNear({2, -4.88f, 0}));

    EnemyAI::SonsuzZemin = hillHeight;
    const Shared<Mesh> ring = OtoMesh::AraziHalkasi(centre, 6, 0.8f, 0.05f);
    for (const Vec3 vertex : ring->positions) {
        const Vec3 at = centre + vertex;
        ASSERT_NEAR(at.y, hillHeight(at.x, at.z) + 0.12f, 1e-4f);
    }
}

TEST(OtoMat, GlowsOnlyWhenAskedTo)
{
    EXPECT_FALSE(OtoMat::Saydam({1, 0.5f, 0, 0.4f}, 0)->emissive);
    const Shared<Material> glow = OtoMat::Toplayici({1, 0.5f, 0, 0.4f}, 2);
    EXPECT_EQ(glow->emission(), (Color{2, 1, 0, 2}));
    EXPECT_EQ(glow->blend, Blend::Additive);
    EXPECT_EQ(glow->cull, Cull::None);
}

TEST(KisaOmur, APieceFliesAndIsReusedOnlyForItsOwnShapeAndMaterial)
{
    const Ref<KisaOmur> piece = KisaOmur::Al(Shape::Cube, OtoGorsel3::Fitil());
    piece->Kur(0.3f, {1, 0.7f, 0});
    runSeconds(0.2f);
    EXPECT_THAT(piece->position(), isNear({0.2f, 0.01f, 0}));
    EXPECT_LT(piece->object()->localScale().x, 0.6f);

    runSeconds(0.2f);
    EXPECT_FALSE(piece->object()->isActive());
    EXPECT_NE(KisaOmur::Al(Shape::Sphere, OtoGorsel3::Fitil()), piece);
    EXPECT_NE(KisaOmur::Al(Shape::Cube, OtoGorsel3::KanDamla()), piece);
    EXPECT_EQ(KisaOmur::Al(Shape::Cube, OtoGorsel3::Fitil()), piece);
    EXPECT_TRUE(piece->object()->isActive());
}

TEST(KisaOmur, KeepsNoMoreIdlePiecesThanItsCap)
{
    for (int i = 0; i < 150; ++i)
        KisaOmur::Firlat(Shape::Cube, OtoGorsel3::Fitil(), {}, 0.1f, 0, {});
    runSeconds(0.1f);
    EXPECT_EQ(objectCount(), KisaOmur::HAVUZ_TAVAN);
}
