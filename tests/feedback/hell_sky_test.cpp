#include "feedback/ambient/cehennem_gokyuzu.h"
#include "feedback/ambient/ucan_iblis.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/frames.h"
#include "support/matchers.h"

namespace {

Ref<Camera> addCamera(Vec3 at)
{
    const Ref<Object> eye = Object::create("Camera");
    eye->tag = Camera::mainTag;
    eye->setPosition(at);
    return eye->add<Camera>();
}

}  // namespace

// A wisp is opaque near the vortex's inner edge and faint at its outer one, and of one faintness
// when the two edges meet; an ember's rise wraps back to its base plane past 48 m. The pictures
// are faint wisps that fade in from the bottom, and round embers that are bright only in the
// middle.
TEST(CehennemGokyuzu, WispsFadeOutwardsAndEmbersWrapBackToTheBottom)
{
    EXPECT_NEAR(CehennemGokyuzu::RuhAlfasi(26, 26, 95), 0.8f, 1e-6f);
    EXPECT_NEAR(CehennemGokyuzu::RuhAlfasi(95, 26, 95), 0.25f, 1e-6f);
    EXPECT_NEAR(CehennemGokyuzu::RuhAlfasi(40, 40, 40), 0.25f, 1e-6f);

    // Ember 0 rises at 0.6 × 3.2 m a second.
    EXPECT_NEAR(CehennemGokyuzu::KorYuksekligi(10, 0, 10, 3.2f), 29.2f, 1e-3f);
    EXPECT_NEAR(CehennemGokyuzu::KorYuksekligi(40, 0, 5, 3.2f), 1.6f, 1e-3f);
    EXPECT_NEAR(CehennemGokyuzu::KorYuksekligi(0, 4, 0, 3.2f), 0, 1e-6f);

    int brightest = 0;
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j)
            brightest = std::max<int>(brightest, CehennemGokyuzu::RuhPikseli(j, i));
    EXPECT_GT(brightest, 30);
    EXPECT_LE(brightest, 53);
    EXPECT_EQ(CehennemGokyuzu::RuhPikseli(32, 0), 0);
    EXPECT_GT(CehennemGokyuzu::KorPikseli(16, 16), 200);
    EXPECT_EQ(CehennemGokyuzu::KorPikseli(0, 0), 0);
}

// Two meshes of quads, one per wisp and one per ember, drawn by two renderers that cast no
// shadow. They face the camera and move with the game time only; without a camera nothing moves
// until one exists.
TEST(CehennemGokyuzu, ItsQuadsFaceTheCameraAndMoveWithGameTimeOnly)
{
    const Ref<CehennemGokyuzu> sky = Object::create("CehennemGokyuzu")->add<CehennemGokyuzu>();
    runFrames(2);
    ASSERT_TRUE(sky->RuhMesh());
    EXPECT_EQ(sky->RuhMesh()->vertexCount(), 4 * 42);
    EXPECT_EQ(sky->KorMesh()->triangleCount(), 2 * 90);
    const auto renderers = sky->getAllInChildren<Renderer>();
    ASSERT_EQ(renderers.size(), 2u);
    for (const Ref<Renderer>& it : renderers)
        EXPECT_FALSE(it->castsShadows);
    const std::vector<Vec3> still = sky->RuhMesh()->positions;
    runFrames(5);
    EXPECT_EQ(sky->RuhMesh()->positions, still);

    const Ref<Camera> camera = addCamera({0, 2, 0});
    runFrames();
    const std::vector<Vec3>& wisp = sky->RuhMesh()->positions;
    // Each quad lies across the view: its sides along the camera's right and up, none along its
    // forward.
    for (int k = 0; k < 42; ++k) {
        const Vec3 side = wisp[4 * k + 1] - wisp[4 * k];
        const Vec3 up = wisp[4 * k + 3] - wisp[4 * k];
        EXPECT_NEAR(dot(up, camera->object()->forward()), 0, 1e-3f);
        EXPECT_NEAR(dot(side, camera->object()->forward()), 0, 1e-3f);
        EXPECT_GT(wisp[4 * k].y, 22 - 9 - 0.5f * 3.4f * 1.5f);
    }
    const std::vector<Vec3> before = wisp;
    clocks::setScale(0);
    runFrames(10);
    EXPECT_EQ(sky->RuhMesh()->positions, before);
    clocks::setScale(1);
    runFrames(10);
    EXPECT_NE(sky->RuhMesh()->positions, before);
}

// On the first frame the demon jumps from where it was put onto its path, then follows the
// flattened ellipse round its centre, beating its wings against each other; without wings the
// body still flies.
TEST(UcanIblis, FliesItsEllipseBeatingItsWings)
{
    const Ref<Object> demon = Object::create("UcanIblis");
    const Ref<Object> left = Object::create("solKanat", demon);
    const Ref<Object> right = Object::create("sagKanat", demon);
    const Ref<UcanIblis> flight = demon->add<UcanIblis>([&](UcanIblis& it) {
        it.solKanat = left;
        it.sagKanat = right;
    });
    const Ref<UcanIblis> bare = Object::create("Kanatsiz")->add<UcanIblis>();
    runFrames();
    for (const Ref<UcanIblis>& it : {flight, bare}) {
        const float angle = clocks::now() * it->hiz + it->faz;
        EXPECT_THAT(it->position(), isNear(it->Konum(angle), 1e-3f));
        const Vec3 p = it->position() - it->merkez;
        // On the ellipse of radii 55 and 46.75, 21.5 to 30.5 m up.
        EXPECT_NEAR(std::pow(p.x / 55, 2) + std::pow(p.z / 46.75f, 2), 1, 1e-3f);
        EXPECT_GE(p.y, 21.5f - 1e-3f);
        EXPECT_LE(p.y, 30.5f + 1e-3f);
    }
    runSeconds(0.5f);
    const float w = std::sin(clocks::now() * flight->kanatHizi + flight->faz);
    EXPECT_THAT(left->localRotation() * axis::right, isNear(euler(0, 0, 42 * w) * axis::right));
    EXPECT_THAT(right->localRotation() * axis::right, isNear(euler(0, 0, -42 * w) * axis::right));
    // It has turned to face the way it flies.
    const Vec3 ahead =
        flight->Konum((clocks::now() + 0.1f) * flight->hiz + flight->faz) - flight->position();
    EXPECT_GT(dot(normalize(flat(ahead)), normalize(flat(flight->forward()))), 0.8f);
}
