#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/ui/label.h"
#include "support/driven_game.h"

namespace {

class PrologueScene : public DrivenGame {};

/// The highest point of the desk and its keys within a few centimetres of `at`, seen from above.
float deskTopUnder(Vec3 at)
{
    const Ref<Object> desk = findObject("Konsol/Masa");
    const Shared<Mesh> mesh = desk->get<MeshRenderer>()->mesh;
    float top = -infinity;
    for (const Vec3& corner : mesh->positions) {
        const Vec3 point = desk->toWorldPoint(corner);
        if (length(flat(point - at)) < 0.04f)
            top = std::max(top, point.y);
    }
    return top;
}

/// Where the warnings' lines begin and end across the view, once all of them are up.
std::pair<float, float> warningsAcross()
{
    const Ref<Label> warnings = findObject("UyariYazi")->get<Label>();
    const Ref<Camera> camera = Camera::main();
    const Rect box = warnings->textBounds();
    const auto across = [&](float x) {
        const Vec3 point = warnings->object()->toWorldPoint({x, box.center().y, 0});
        return camera->worldToViewport(point).x;
    };
    return {across(box.x), across(box.x + box.width)};
}

}  // namespace

TEST_F(PrologueScene, EachKeyPressEndsOnTheKeysAndNotInsideTheDesk)
{
    run("load Prolog\nwait 1.9");
    const Ref<Object> hand = findObject("Bas/Kollar")->findInTree("hand.R");
    ASSERT_TRUE(hand);
    float lowest = infinity;
    float highest = -infinity;
    Vec3 pressed{0};
    // The seven keys are typed from 1.9 s to about 3.4 s.
    for (int frame = 0; frame < 100; ++frame) {
        run("wait 0.0167");
        if (hand->position().y < lowest)
            pressed = hand->position();
        lowest = std::min(lowest, hand->position().y);
        highest = std::max(highest, hand->position().y);
    }
    const float keys = deskTopUnder(pressed);
    EXPECT_GT(highest - lowest, 0.05f) << "each press is seen";
    EXPECT_GT(lowest, keys - 0.01f) << "the hand stops on the keys";
    EXPECT_LT(lowest, keys + 0.03f) << "the hand reaches the keys";
}

// The warnings fill most of the console's screen across. On a window held upright the view
// widens, up and down, until they fit; on a landscape one it stays as it was framed.
TEST_F(PrologueScene, TheWarningsStayWithinTheViewOnAWindowHeldUpright)
{
    options.size = {720, 1600};
    run("load Prolog\nwait 8.5");
    ASSERT_THAT(findObject("UyariYazi")->get<Label>()->text, testing::HasSubstr("DESTINATION"));
    const auto [left, right] = warningsAcross();
    EXPECT_GT(left, 0.02f);
    EXPECT_LT(right, 0.98f);
    EXPECT_LE(Camera::main()->fieldOfView, 100);
}

TEST_F(PrologueScene, TheViewIsAsFramedOnALandscapeWindow)
{
    run("load Prolog\nwait 8.5");
    const auto [left, right] = warningsAcross();
    EXPECT_EQ(Camera::main()->fieldOfView, 70);
    EXPECT_GT(left, 0.1f);
    EXPECT_LT(right, 0.9f);
}
