#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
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
