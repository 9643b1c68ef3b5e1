/*
 * Exercises the builders of effects and props: ring and crescent meshes, glowing materials,
 * short-lived flying pieces, textured copies of materials and merged props. Much of it turns on
 * identity: equal requests must give back the same mesh, material or piece, so tests compare the
 * references themselves and then change one argument to see a different one come back. Time-based
 * tests step the scene by frames or seconds before they look, since pieces end and merged parts go
 * only as it runs.
 */
#include "endless/arenas/kisa_omur.h"
#include "endless/arenas/oto_gorsel3.h"
#include "endless/arenas/oto_mat.h"
#include "endless/arenas/oto_mesh.h"
#include "endless/arenas/piksel_doku.h"
#include "endless/arenas/prop_birlestir.h"
#include "enemies/enemy_ai.h"
#include "platform/render/shapes.h"
#include "platform/scene/resources.h"
#include "support/frames.h"
#include "support/matchers.h"
#include "support/scenery.h"

TEST(OtoMesh, RingsAreSharedToAThousandth)
{
    const Shared<Mesh> ring = OtoMesh::Halka(0.86f, 0.055f);
    EXPECT_EQ(ring->name, "AuraHalka_26715");
    EXPECT_EQ(ring->triangleCount(), 128);
    // In thousandths 0.8601 and 0.0549 still round to 860 and 55, so the same mesh comes back;
    // 0.861 is 861 and gets its own.
    EXPECT_EQ(OtoMesh::Halka(0.8601f, 0.0549f), ring);
    EXPECT_NE(OtoMesh::Halka(0.861f, 0.055f), ring);

    // The last two radii derive from the thickness: 1 - 0.055 = 0.945 and 0.86 - 0.055 / 2 =
    // 0.8325.
    const float radii[] = {0.86f, 1, 0.945f, 0.8325f};
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_NEAR(length(ring->positions[corner]), radii[corner], 1e-5f);
}

TEST(OtoMesh, CrescentsSnapToFiveDegreesWithinTheirLimits)
{
    // 52 rounds down to 50 and the tie 37.5 goes up to 40, while 0 and 400 are held at the limits
    // 20 and 340. Each segment costs four triangles.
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
    // Points are relative to the centre. With no ground below, the centre's own height serves,
    // leaving just the 0.12 lift; with a floor at 0 under a centre at 5, y is 0 + 0.12 - 5 =
    // -4.88.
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
    // The emission's alpha is the strength itself, 2, and not the colour's 0.4 times 2.
    EXPECT_EQ(glow->emission(), (Color{2, 1, 0, 2}));
    EXPECT_EQ(glow->blend, Blend::Additive);
    EXPECT_EQ(glow->cull, Cull::None);
}

TEST(KisaOmur, APieceFliesAndIsReusedOnlyForItsOwnShapeAndMaterial)
{
    const Ref<KisaOmur> piece = KisaOmur::Al(Shape::Cube, OtoGorsel3::Fitil());
    piece->Kur(0.3f, {1, 0.7f, 0});
    runSeconds(0.2f);
    // Unchecked flight would reach y = 0.7 * 0.2 = 0.14 by now, so 0.01 shows that the piece is
    // falling too.
    EXPECT_THAT(piece->position(), isNear({0.2f, 0.01f, 0}));
    EXPECT_LT(piece->object()->localScale().x, 0.6f);

    // 0.4 s in all is past its life of 0.3 s: the piece is switched off but kept. The two
    // mismatched requests must come before the matching one, which takes it out of the idle pool;
    // after that they would prove nothing.
    runSeconds(0.2f);
    EXPECT_FALSE(piece->object()->isActive());
    EXPECT_NE(KisaOmur::Al(Shape::Sphere, OtoGorsel3::Fitil()), piece);
    EXPECT_NE(KisaOmur::Al(Shape::Cube, OtoGorsel3::KanDamla()), piece);
    EXPECT_EQ(KisaOmur::Al(Shape::Cube, OtoGorsel3::Fitil()), piece);
    EXPECT_TRUE(piece->object()->isActive());
}

TEST(KisaOmur, KeepsNoMoreIdlePiecesThanItsCap)
{
    // No time passes between launches, so none can reuse another and all 150 are out at once.
    for (int i = 0; i < 150; ++i)
        KisaOmur::Firlat(Shape::Cube, OtoGorsel3::Fitil(), {}, 0.1f, 0, {});
    runSeconds(0.1f);
    EXPECT_EQ(objectCount(), KisaOmur::HAVUZ_TAVAN);
}

namespace {

std::vector<float> channels(Color c)
{
    return {c.r, c.g, c.b, c.a};
}

auto isNearColour(std::vector<float> expected)
{
    return testing::Pointwise(testing::FloatNear(1e-5f), expected);
}

}  // namespace

TEST(PikselDoku, AMarkedMaterialGetsOneBrightenedCopyForEachKind)
{
    for (const char* name : {"PD_Tas", "PD_Kaya", "PD_Run", "PD_Run_E"})
        resources::add<Texture>(std::string("PikselDoku/") + name,
                                [] { return Texture::create(2, 2); });
    const Shared<Material> stone = Material::lit({0.9f, 0.5f, 0.2f, 0.7f});
    stone->name = "tas";
    EXPECT_EQ(PikselDoku::Malzeme(stone), stone) << "unmarked";

    PikselDoku::Ata(stone, PikselDoku::Tur::Kaya);
    const Shared<Material> rock = PikselDoku::Malzeme(stone);
    ASSERT_NE(rock, stone);
    EXPECT_EQ(rock->name, "tas_Kaya");
    EXPECT_EQ(rock->texture(), resources::load<Texture>("PikselDoku/PD_Kaya"));
    // Rock brightens by 1.3: 0.5 becomes 0.65, 0.2 becomes 0.26, and 0.9 would be 1.17 but stops
    // at 1. Alpha is left alone.
    EXPECT_THAT(channels(rock->color()), isNearColour({1, 0.65f, 0.26f, 0.7f}));
    EXPECT_EQ(PikselDoku::Malzeme(stone), rock);
    EXPECT_TRUE(PikselDoku::KutuUVGerekli(stone));

    // A kind passed in overrides the mark, and this one brightens by 1.25, so 0.5 becomes 0.625.
    EXPECT_THAT(channels(PikselDoku::Malzeme(stone, PikselDoku::Tur::Tas)->color()),
                isNearColour({1, 0.625f, 0.25f, 0.7f}));
    PikselDoku::Ata(stone, PikselDoku::Tur::Run);
    EXPECT_FALSE(PikselDoku::KutuUVGerekli(stone));
    EXPECT_EQ(PikselDoku::Malzeme(stone)->texture(), resources::load<Texture>("PikselDoku/PD_Run"));
    // Marking the material anew does not discard the copy made for the earlier kind.
    EXPECT_EQ(PikselDoku::Malzeme(stone, PikselDoku::Tur::Kaya), rock);

    // The switch is global and wins over both mark and finished copies; it must be turned on again
    // or later tests would get plain materials.
    PikselDoku::Acik = false;
    EXPECT_EQ(PikselDoku::Malzeme(stone), stone);
    EXPECT_FALSE(PikselDoku::KutuUVGerekli(stone));
    PikselDoku::Acik = true;
}

TEST(PikselDoku, ProjectsEachVertexAlongTheAxisItFacesMost)
{
    constexpr Vec3 at{2, 4, 6};
    // From (2, 4, 6), faces along x take z and y, along y take x and z, along z take x and y. The
    // opposite face negates the coordinate that is not y.
    const std::pair<Vec3, Vec2> cases[] = {
        {{1, 0, 0}, {-6, 4}},          {{-1, 0, 0}, {6, 4}}, {{0, 1, 0}, {2, 6}},
        {{0, -1, 0}, {2, -6}},         {{0, 0, 1}, {2, 4}},  {{0, 0, -1}, {-2, 4}},
        {{0.6f, 0.1f, 0.6f}, {-6, 4}},  // a tie goes to x
        {{0.1f, 0.6f, 0.6f}, {2, 6}},   // and then to y
    };
    Mesh mesh;
    for (const auto& [normal, uv] : cases) {
        mesh.positions.push_back(at);
        mesh.normals.push_back(normal);
    }
    PikselDoku::KutuUV(mesh);
    for (int i = 0; i < countOf(cases); ++i)
        EXPECT_LT(distance(mesh.uvs[i], cases[i].second), 1e-5f) << i;
}

TEST(PropBirlestir, GivesEachMaterialOneSubMeshAndKindsShareTheFirstLayout)
{
    const Shared<Material> wood = Material::lit(colors::red);
    const Shared<Material> iron = Material::lit(colors::white);
    const auto prop = [&](float shift) {
        const Ref<Object> root = Object::create("Kasa");
        // The leading null stands for a part without a renderer, which merging must skip.
        std::vector<Ref<Renderer>> parts{nullptr};
        for (const auto& [x, mat] : {std::pair{0.0f, wood}, {1.0f, iron}, {2.0f, wood}}) {
            const Ref<Object> part = createShape(Shape::Cube, "Parca", root, mat);
            part->setLocalPosition({x + shift, 0, 0});
            parts.push_back(part->get<MeshRenderer>());
        }
        return std::pair{root, parts};
    };

    const auto [first, firstParts] = prop(0);
    const Ref<MeshRenderer> merged =
        PropBirlestir::Birlestir(first, firstParts, "KasaGovde", "kasa");
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->object()->name, "KasaGovde");
    EXPECT_EQ(merged->mesh->name, "PB_kasa");
    // Three parts give two materials, in order of first appearance; both wooden cubes share a
    // sub-mesh.
    EXPECT_EQ(merged->materials, (std::vector{wood, iron}));
    EXPECT_EQ(countOf(merged->mesh->subMeshes), 2);
    // The source parts are gone after a frame, leaving the merged body as the only child.
    runFrames(1);
    EXPECT_EQ(countOf(first->children()), 1);

    // These parts sit 5 further along, yet the shared kind returns the first mesh unchanged: props
    // of one kind must therefore have the same layout. Without a kind, the third builds its own
    // mesh, named after its object.
    const auto [second, secondParts] = prop(5);
    EXPECT_EQ(PropBirlestir::Birlestir(second, secondParts, "KasaGovde", "kasa")->mesh,
              merged->mesh);
    const auto [third, thirdParts] = prop(5);
    const Ref<MeshRenderer> own = PropBirlestir::Birlestir(third, thirdParts, "SunakGovde");
    EXPECT_EQ(own->mesh->name, "PB_SunakGovde");
    EXPECT_NE(own->mesh, merged->mesh);

    // With nothing to merge the result is empty, even though a mesh for this kind already exists.
    const Ref<Object> empty = Object::create("Bos");
    const std::vector<Ref<Renderer>> nothing{nullptr};
    EXPECT_FALSE(PropBirlestir::Birlestir(empty, nothing, "KasaGovde", "kasa"));
    PropBirlestir::Sifirla();
}
