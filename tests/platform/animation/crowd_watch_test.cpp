/*
 * Checks a `CrowdWatch`, which tests many boxes against several camera views at once, by asking
 * each view's frustum about the same boxes one at a time. Boxes are added first, then tested, and
 * only then do the answers count. The second test covers when a packed figure may be recognised
 * again.
 */
#include "platform/animation/crowd_watch.h"

#include <gtest/gtest.h>

namespace {

CameraView viewFrom(Vec3 eye, Vec3 turn, LayerMask mask = layers::all)
{
    // The range and the pose are set before the frustum is read, since both shape it.
    const Ref<Camera> camera = Object::create("Eye")->add<Camera>();
    camera->farClip = 40;
    camera->object()->setPose(eye, euler(turn.x, turn.y, turn.z));
    return {mask, camera->frustum(), camera->object().get()};
}

TEST(ACrowdWatch, AnswersForEachViewAsItsFrustumDoesForTheBox)
{
    const std::vector<CameraView> views = {viewFrom({0, 1.6f, 0}, {10, 35, 0}),
                                           viewFrom({3, 8, -4}, {60, -120, 5})};
    // A grid that crosses every plane at many depths, with boxes from a hair to a giant's.
    const Vec3 halves[] = {Vec3(0.001f), {0.7f, 2.9f, 0.7f}, {2.9f, 0.2f, 1.1f}, Vec3(13)};
    // The grid gives some 88,000 boxes. All share one owner pointer, and the checks below use a
    // box's index as its slot, so the order of adding matters.
    CrowdWatch watch;
    std::vector<Bounds> cubes;
    for (float x = -30; x <= 30; x += 1.37f) {
        for (float y = -6; y <= 14; y += 2.11f) {
            for (float z = -30; z <= 45; z += 1.53f) {
                for (const Vec3 half : halves) {
                    cubes.push_back({{x, y, z}, half});
                    watch.add(&cubes, cubes.back());
                }
            }
        }
    }
    watch.test(views);
    ASSERT_TRUE(watch.isTested());

    int overlapping = 0;
    int held = 0;
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        // `holding` answers for a box grown by `holdSpare` on each side, so the frustum must be
        // asked about the same grown box.
        const Bounds spared{cubes[i].center, cubes[i].extents + CrowdWatch::holdSpare};
        for (std::size_t v = 0; v < views.size(); ++v) {
            const bool overlaps = views[v].frustum.overlaps(cubes[i]);
            const bool holds = views[v].frustum.holds(spared);
            // Bit v of an answer belongs to view v.
            ASSERT_EQ((watch.overlapping(i) >> v & 1) != 0, overlaps) << i << " in view " << v;
            ASSERT_EQ((watch.holding(i) >> v & 1) != 0, holds) << i << " in view " << v;
            overlapping += overlaps;
            held += holds;
        }
    }
    // Each kind of answer is met many times.
    EXPECT_GT(overlapping, 1000);
    EXPECT_GT(held, 100);
    EXPECT_GT(static_cast<int>(cubes.size() * views.size()) - overlapping, 1000);
}

TEST(ACrowdWatch, KnowsAFigureOnlyWhereItWasPackedBeforeTheViewsItWasTestedAgainst)
{
    const std::vector<CameraView> views = {viewFrom({0, 1.6f, 0}, {0, 0, 0})};
    // Only the addresses of these two count: equal values must not make them one owner.
    const int one = 0;
    const int other = 0;
    CrowdWatch watch;
    const Bounds box{{1, 0, 10}, {2, 3, 2}};
    const std::size_t slot = watch.add(&one, box);
    EXPECT_FALSE(watch.knows(slot, &one, box)) << "untested";
    watch.test(views);
    EXPECT_TRUE(watch.knows(slot, &one, box));
    EXPECT_FALSE(watch.knows(slot, &other, box));
    // Even a tenth of a millimetre makes it another box, as the centre must match exactly.
    EXPECT_FALSE(watch.knows(slot, &one, {{1, 0, 10.0001f}, box.extents}));
    EXPECT_FALSE(watch.knows(slot, &one, {box.center, {2, 3.5f, 2}}));
    EXPECT_FALSE(watch.knows(slot + 1, &one, box));
    watch.untest();
    EXPECT_FALSE(watch.knows(slot, &one, box));

    const std::vector<CameraView> tooMany(CrowdWatch::mostViews + 1, views.front());
    // One view beyond the limit leaves the watch untested rather than answering for some of the
    // views.
    watch.test(tooMany);
    EXPECT_FALSE(watch.isTested());
    watch.test(views);
    watch.clear();
    EXPECT_FALSE(watch.knows(slot, &one, box)) << "cleared";
}

}  // namespace
